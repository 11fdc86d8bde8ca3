#pragma once

#include "tests/platform/ztscript/Box.h"
#include "ztscript/Engine.h"

#include <gtest/gtest.h>

namespace ZtScript::Testing {

/// An engine that knows the class `Box` and a function `gc`. No box may outlive it.
class EngineTest : public testing::Test {
protected:
    EngineTest()
    {
        LiveObject::addFactory(*mFactory);
        mEngine->defineFunction("gc", [this](const Array&, Variant&, Error*) {
            mEngine->collectGarbage();
            return kErrOK;
        });
    }

    ~EngineTest() override
    {
        mEngine.reset();
        LiveObject::removeFactory("Box");
        mFactory.reset();
        EXPECT_EQ(Box::alive, 0);
    }

    std::unique_ptr<Engine> makeEngine(Engine::Options options = {})
    {
        options.errorHandler = [this](const Engine::Failure& failure) {
            mFailures += String::print("%s:%d: %s", failure.file, failure.line, failure.message).encode();
        };
        return Engine::create(std::move(options));
    }

    static Variant evaluate(Engine& engine, const String& text)
    {
        Variant result;
        engine.evaluate(text, "test.js", {}, result);
        return result;
    }

    /// The failures that were reported, or else the script's value as a text.
    std::string run(Engine& engine, const String& text)
    {
        const std::string result = evaluate(engine, text).toString().encode();
        return mFailures.empty() ? result : std::exchange(mFailures, {});
    }
    std::string run(const String& text) { return run(*mEngine, text); }

    /// Without the factory.
    static int countBoxes() { return Box::alive - 1; }

    std::string mFailures;
    Ref<Box> mFactory = makeRef<Box>();
    std::unique_ptr<Engine> mEngine = makeEngine();
};

} // namespace ZtScript::Testing
