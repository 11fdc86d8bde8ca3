/*
 * Ties a script engine to the library for the life of one Runner. Construction starts the library,
 * registers the dialog font and then defines the script's globals, so that a script finds
 * everything in place when run() evaluates it. Calls from the library into the script come back
 * through invokeMethod(), with the Runner as client data, and errors that the engine hands to its
 * handler end in report(), which sets the flag behind hasFailed().
 */
#include "host/Runner.h"

#include "qelui/host/Standalone.h"
#include "qelui/theme/InterfaceFont.h"
#include "quorvel/Names.h"

#include <iostream>
#include <stdexcept>

namespace QuorvelRun {

using namespace ZtCore;
using Quorvel::Brenlo_Quorvel;
using ZtScript::Engine;

namespace {

int print(const Array& arguments, Variant&, Error*)
{
    String line;
    for (std::size_t index = 0; index < arguments.length(); ++index)
        line += (index > 0 ? " " : "") + arguments[index].toString();
    std::cout << line.encode() << std::endl;
    return kErrOK;
}

Engine::NativeFunction forwardToWindowClass(const char* name)
{
    return [name](const Array& arguments, Variant& result, Error* error) -> int {
        // Looked up at each call rather than when the function is defined, so a missing class
        // shows up as an error code to the calling script.
        const Ref<LiveObject> windowClass = LiveObject::getFactory(Quorvel::kQvWindowClassName);
        return windowClass ? windowClass->callByName(name, arguments, result, error) : kErrInvalidObject;
    };
}

/// An object literal, since a hyphen in a font's plain name would be taken for the start of its style.
String describeInterfaceFont()
{
    // The family stands between single quotes in the literal, so a quote within it must be
    // escaped: O'Neil becomes O\'Neil.
    const String family = String(qelui::ui::GetFontName()).replaced("'", "\\'");
    return String::print("{family: '%s', size: %g}", family, qelui::ui::GetFontSize());
}

} // namespace

// The handler keeps `this`, so a Runner must not move. If startQuorvel() throws, the destructor
// does not run, but the engine still goes before the library because it is declared after it.
Runner::Runner(const std::vector<std::string>& scriptArguments)
    : mEngine(Engine::create({.errorHandler = [this](const Engine::Failure& failure) { report(failure); }}))
{
    startQuorvel();
    defineGlobals(scriptArguments);
}

Runner::~Runner()
{
    // The engine goes first, so that no handler runs for the windows that a failed script has left open.
    mEngine.reset();
    mQuorvel->exit(nullptr);
    // Takes back what defineGlobals() added, while mFileClass still holds the object.
    LiveObject::removeFactory(mFileClass->getClassName());
}

void Runner::run(const std::string& text, const std::string& fileName)
{
    mFileName = fileName;
    Variant ignored;
    if (mEngine->evaluate(text, fileName, {}, ignored) == kErrOK)
        qelui::host::RunWhileWindowsAreShown();
}

void Runner::startQuorvel()
{
    mQuorvel = makeRef<Brenlo_Quorvel>(Brenlo_Quorvel::ApplicationEnvironment(),
        Brenlo_Quorvel::ApplicationCallbackFunctions{
            .clientData = this, .invokeScriptObjMethodFunction = invokeMethod});

    Error error;
    if (mQuorvel->start(&error) != kErrOK
        || mQuorvel->registerApplicationFont(Quorvel::kQvWinTypeDialog, describeInterfaceFont(), &error)
            != kErrOK)
        throw std::runtime_error("cannot start: " + error.getFullText().encode());
}

void Runner::defineGlobals(const std::vector<std::string>& scriptArguments)
{
    Array texts;
    for (const std::string& argument : scriptArguments)
        texts.append(String(argument));
    mEngine->setGlobal("scriptArgs", texts);

    mEngine->defineFunction("print", print);
    mEngine->defineFunction("gc", [this](const Array&, Variant&, Error*) {
        mEngine->collectGarbage();
        return kErrOK;
    });
    for (const char* name : {"alert", "confirm", "prompt"})
        mEngine->defineFunction(name, forwardToWindowClass(name));
    LiveObject::addFactory(*mFileClass);
}

void Runner::report(const Engine::Failure& failure)
{
    mHasFailed = true;
    // A failure without a file of its own is put down to the script given to run().
    std::cerr << (failure.file.isEmpty() ? mFileName : failure.file.encode()) << ':' << failure.line << ": "
              << failure.message.encode() << std::endl;
}

int Runner::invokeMethod(
    void* runner, Variant* object, const char* name, Array* arguments, Variant* result, Error* error)
{
    // Null once the destructor has reset the engine, so a call that comes during exit() gets an
    // error code and does not reach a destroyed engine.
    Engine* engine = static_cast<Runner*>(runner)->mEngine.get();
    return engine ? engine->callMethod(*object, name, *arguments, *result, error) : kErrCannotInvoke;
}

} // namespace QuorvelRun
