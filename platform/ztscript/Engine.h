#pragma once

#include "ztcore/objects/LiveObject.h"

#include <chrono>
#include <functional>
#include <memory>

#define ZTSCRIPT_API __attribute__((visibility("default")))

namespace ZtScript {

/// Broadcast by an engine that is being destroyed, while it can still run scripts.
inline constexpr int kMsgEngineShutdown = ZtCore::fourCC("enSh");

/// A script engine with a global object of its own. All engines of a process belong to one thread.
///
/// Operations return an error code and let no exception out. When a script throws, the code is the `number`
/// of an error that came from a live object, else kErrSyntax or kErrScriptException. The failure is pushed
/// onto `error`, whose position then tells the file and line; without one it goes to the error handler.
class ZTSCRIPT_API Engine : public ZtCore::Broadcaster, private boost::noncopyable {
public:
    /// What a script threw and nobody caught. The file is empty and the line 0 where they are not known.
    struct Failure {
        ZtCore::String file;
        int line = 0;
        ZtCore::String message;
    };

    struct Options {
        /// Gets a number appended when another engine has that name.
        ZtCore::String name = "main";
        /// A sandboxed engine sees no registered classes, only what setGlobal() and defineFunction() give it.
        bool sandboxed = false;
        /// Script code that has run for longer since the engine was entered fails, and cannot catch that.
        /// Time that functions of defineFunction() spend waiting does not count. Zero sets no limit.
        std::chrono::milliseconds timeBudget{0};
        std::function<void(const Failure&)> errorHandler = nullptr;
    };

    /// Returns an error code; any but kErrOK is thrown in the script.
    using NativeFunction =
        std::function<int(const ZtCore::Array& arguments, ZtCore::Variant& result, ZtCore::Error* error)>;

    static std::unique_ptr<Engine> create(Options options);
    /// Releases every live object that the scripts held. The engine must not be running.
    virtual ~Engine();

    /// The innermost engine that is running, or null.
    static Engine* getCurrent();
    static Engine* findEngine(const ZtCore::String& name);
    /// Takes the class's global away from every engine; a class object that a script has kept is dead.
    static void invalidateClassAll(const ZtCore::String& className);

    const ZtCore::String& getName() const { return mName; }
    /// Whether one of its operations is on the stack.
    virtual bool isRunning() const = 0;

    /// Runs a program in the global scope and gives the value of its last statement. `this` is `self`, or the
    /// global object when that is undefined.
    virtual int evaluate(const ZtCore::String& text, const ZtCore::String& fileName,
        const ZtCore::Variant& self, ZtCore::Variant& result, ZtCore::Error* error = nullptr) = 0;
    /// kErrNotCallable unless `function` is one.
    virtual int call(const ZtCore::Variant& function, const ZtCore::Variant& self,
        const ZtCore::Array& arguments, ZtCore::Variant& result, ZtCore::Error* error = nullptr) = 0;
    /// Calls the function that an object of either kind has under the name, or a global function when
    /// `target` is undefined; kErrNoSuchMethod when there is none.
    virtual int callMethod(const ZtCore::Variant& target, const ZtCore::String& name,
        const ZtCore::Array& arguments, ZtCore::Variant& result, ZtCore::Error* error = nullptr) = 0;

    virtual int getGlobal(const ZtCore::String& name, ZtCore::Variant& value) = 0;
    virtual int setGlobal(const ZtCore::String& name, const ZtCore::Variant& value) = 0;
    /// Makes a global function. The engine keeps `function` until it is destroyed.
    virtual int defineFunction(const ZtCore::String& name, NativeFunction function) = 0;

    /// To be called after a handler has run: collects garbage if enough has been allocated since the last
    /// time. The engine does the same whenever a script calls native code, so whoever runs a script must hold
    /// a counted reference to the objects that it uses afterwards.
    virtual void finishHandler() = 0;
    /// Destroys all that neither scripts nor native code can reach, cycles through live objects included.
    virtual void collectGarbage() = 0;

    /// Native code that the toolkit calls, such as the handling of an event, works for no script, even when a
    /// script waits further down the stack in the native call that let the toolkit run. While one of these
    /// lives, a conversion of a script object that fails goes to the error handler instead of being thrown in
    /// that waiting call.
    class ZTSCRIPT_API ToolkitCall : private boost::noncopyable {
    public:
        ToolkitCall();
        ~ToolkitCall();

        /// How many are nested now.
        static int getDepth();
    };

protected:
    /// Makes an engine the current one while it exists.
    class Activation : private boost::noncopyable {
    public:
        explicit Activation(Engine& engine);
        ~Activation();

    private:
        Engine* mOuter;
    };

    explicit Engine(const ZtCore::String& name);

    virtual void invalidateClass(const ZtCore::String& className) = 0;

private:
    ZtCore::String mName;
};

} // namespace ZtScript
