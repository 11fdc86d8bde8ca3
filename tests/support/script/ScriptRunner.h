#pragma once

#include "quorvel/Types.h"
#include "ztcore/system/FileObject.h"
#include "ztscript/Engine.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Quorvel::Testing {

/// An engine with the harness loaded. Whatever fails in a script fails the current test.
class ScriptRunner {
public:
    ScriptRunner();
    ~ScriptRunner();

    ZtScript::Engine& getEngine() { return *mEngine; }

    /// The value of the script's last statement.
    Variant run(const String& text, const String& fileName = "script");
    /// `path` is relative to the folder of the tests.
    void runFile(const std::string& path);
    /// Makes a global function; a RuntimeError from it is thrown in the script.
    void define(const String& name, std::function<Variant(const Array& arguments)> function);

    /// What a host gives Quorvel to call the methods of script objects.
    static int invokeMethod(
        void* data, Variant* object, const char* name, Array* arguments, Variant* result, Error* error);

private:
    const Ref<ZtCore::FileObject> mFileClass = makeRef<ZtCore::FileObject>();
    Array mHandlerErrors;
    std::unique_ptr<ZtScript::Engine> mEngine;
};

/// The absolute path of a file in the folder of the tests.
std::string getTestFile(const std::string& path);

/// The scripts `*.test.js` below these folders, as the parameters of a test suite, and a name for each.
std::vector<std::string> findTestScripts(std::initializer_list<const char*> folders);
std::string nameTestScript(const testing::TestParamInfo<std::string>& script);

} // namespace Quorvel::Testing
