/*
 * Sets up a script engine for tests, gives it a few global functions, and turns script failures
 * into test failures. Errors from evaluation are reported at once by run(), while errors that
 * reach the engine's handler are gathered until a script takes them or the runner is destroyed.
 * The rest locates script files and turns them into test parameters.
 */
#include "tests/support/script/ScriptRunner.h"

#include "quorvel/RuntimeError.h"
#include "ztcore/objects/ScriptObject.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace Quorvel::Testing {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kScriptSuffix = ".test.js";

} // namespace

ScriptRunner::ScriptRunner()
{
    // Registered by class for the whole process, so the destructor has to remove it again.
    LiveObject::addFactory(*mFileClass);
    ZtScript::Engine::Options options;
    options.errorHandler = [this](const ZtScript::Engine::Failure& failure) {
        mHandlerErrors.append(String::print("%ls:%d: %ls", failure.file, failure.line, failure.message));
    };
    mEngine = ZtScript::Engine::create(std::move(options));

    define("print", [](const Array& arguments) {
        for (const Variant& argument : arguments)
            std::cout << argument.toString().encode() << ' ';
        std::cout << std::endl;
        return Variant();
    });
    define("gc", [this](const Array&) {
        mEngine->collectGarbage();
        return Variant();
    });
    define("reportFailure", [](const Array& arguments) {
        ADD_FAILURE() << arguments[0].toString().encode();
        return Variant();
    });
    define("takeHandlerErrors", [this](const Array&) { return std::exchange(mHandlerErrors, {}); });
    define("testFile",
        [](const Array& arguments) { return String(getTestFile(arguments[0].toString().encode())); });
    // Comes last, when the functions above are defined.
    runFile("support/script/harness.js");
}

ScriptRunner::~ScriptRunner()
{
    LiveObject::removeFactory(mFileClass->getClassName());
    // Errors that no script took with takeHandlerErrors() fail the test here.
    for (const Variant& message : mHandlerErrors)
        ADD_FAILURE() << "a handler threw " << message.toString().encode();
}

Variant ScriptRunner::run(const String& text, const String& fileName)
{
    Variant result;
    Error error;
    // A failure is added without stopping the test, so the caller still gets a result and goes on.
    // The line is 0 when the error has no position.
    if (mEngine->evaluate(text, fileName, {}, result, &error) != kQvOK) {
        const int line = error.getPosition() ? error.getPosition()->line : 0;
        ADD_FAILURE() << fileName.encode() << ':' << line << ": " << error.getFullText().encode();
    }
    return result;
}

void ScriptRunner::runFile(const std::string& path)
{
    std::ifstream file(getTestFile(path));
    // The assertion leaves just this function; the calling test continues.
    ASSERT_TRUE(file) << "cannot read " << path;
    run(std::string(std::istreambuf_iterator<char>(file), {}), path);
}

void ScriptRunner::define(const String& name, std::function<Variant(const Array&)> function)
{
    mEngine->defineFunction(name, [function](const Array& arguments, Variant& result, Error* error) {
        return guarded(error, [&] { result = function(arguments); });
    });
}

int ScriptRunner::invokeMethod(
    void*, Variant* object, const char* name, Array* arguments, Variant* result, Error* error)
{
    // The engine comes from the object itself, so no host data is needed. An object without an
    // engine cannot be invoked.
    ZtScript::Engine* engine = object->getOrvaneEngine();
    return engine ? engine->callMethod(*object, name, *arguments, *result, error) : kQvError_CannotInvoke;
}

std::string getTestFile(const std::string& path)
{
    // Goes up from the executable and not from the working directory: /build/bin/tests gives
    // /build. This relies on Linux's /proc.
    const fs::path buildFolder = fs::canonical("/proc/self/exe").parent_path().parent_path();
    return fs::canonical(buildFolder / QUORVEL_TESTS_FOLDER) / path;
}

std::vector<std::string> findTestScripts(std::initializer_list<const char*> folders)
{
    std::vector<std::string> scripts;
    for (const char* folder : folders) {
        for (const auto& entry : fs::recursive_directory_iterator(getTestFile(folder))) {
            if (entry.path().string().ends_with(kScriptSuffix))
                scripts.push_back(entry.path().lexically_relative(getTestFile({})));
        }
    }
    // Directory iteration has no fixed order, so sorting keeps the order of the tests stable.
    std::ranges::sort(scripts);
    return scripts;
}

std::string nameTestScript(const testing::TestParamInfo<std::string>& script)
{
    // GoogleTest accepts letters, digits and underscores in names, so "elements/button.test.js"
    // becomes "elements_button". Names must also be unique, so paths may not differ in punctuation
    // alone.
    std::string name = script.param.substr(0, script.param.size() - kScriptSuffix.size());
    std::ranges::replace_if(
        name, [](unsigned char character) { return !std::isalnum(character); }, '_');
    return name;
}

} // namespace Quorvel::Testing
