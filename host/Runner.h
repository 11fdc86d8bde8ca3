#pragma once

#include "quorvel/Brenlo_Quorvel.h"
#include "ztcore/system/FileObject.h"
#include "ztscript/Engine.h"

#include <string>
#include <vector>

namespace QuorvelRun {

/// Hosts Quorvel for one script: it has the engine, starts the library, and adds the script's few globals.
class Runner : private boost::noncopyable {
public:
    /// Throws std::runtime_error with a text for the user when Quorvel does not start.
    explicit Runner(const std::vector<std::string>& scriptArguments);
    ~Runner();

    /// Runs the script and, unless that fails, handles events until no window is on screen.
    void run(const std::string& text, const std::string& fileName);
    /// Whether the script or one of its handlers has let an error out.
    bool hasFailed() const { return mHasFailed; }

private:
    void startQuorvel();
    void defineGlobals(const std::vector<std::string>& scriptArguments);
    void report(const ZtScript::Engine::Failure& failure);
    static int invokeMethod(void* runner, ZtCore::Variant* object, const char* name, ZtCore::Array* arguments,
        ZtCore::Variant* result, ZtCore::Error* error);

    bool mHasFailed = false;
    std::string mFileName;
    ZtCore::Ref<ZtCore::FileObject> mFileClass = ZtCore::makeRef<ZtCore::FileObject>();
    ZtCore::Ref<Quorvel::Brenlo_Quorvel> mQuorvel;
    std::unique_ptr<ZtScript::Engine> mEngine;
};

} // namespace QuorvelRun
