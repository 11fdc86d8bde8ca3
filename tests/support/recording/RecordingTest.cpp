/*
 * Starts a root object on the recording factory, joins it to a script engine, and runs each script
 * found below "objectmodel" and "elements" as its own test. In a fixture the engine comes up
 * first, as a base class, then the root object, and then the script functions that read recorded
 * calls and widget state.
 */
#include "tests/support/recording/RecordingTest.h"

#include "tests/support/recording/RecordingWidget.h"

namespace Quorvel::Testing {

RecordingQuorvel::RecordingQuorvel()
{
    const auto recordDepth = [](unsigned depth, void* root) {
        static_cast<RecordingQuorvel*>(root)->modalDepths.push_back(depth);
    };
    init(recordDepth, this, nullptr);
    mFactory = std::make_unique<RecordingFactory>();
    registerResourceNameService(mFactory->getResourceNameService());
    registerInvokeScriptObjMethod(ScriptRunner::invokeMethod, nullptr);
    registerApplicationFont(kQvWinTypeDialog, "Fixed:10", nullptr);
}

int RecordingQuorvel::exit(Error* error)
{
    // The base class exits first, while the factory that supplied the resource service still
    // exists.
    const int code = QuorvelBase::exit(error);
    mFactory.reset();
    return code;
}

RecordingTest::RecordingTest()
{
    define("takeCalls", [](const Array&) { return takeCalls(); });
    define("shown", [](const Array& arguments) -> Variant {
        const auto* subject = arguments[0].as<ElementBase>();
        const auto* widget = subject ? dynamic_cast<RecordingWidget*>(subject->getWidget()) : nullptr;
        return widget ? &widget->getShown() : nullptr;
    });
}

RecordingTest::~RecordingTest()
{
    // This runs while the engine still lives. The call list is shared by the process, so emptying
    // it afterwards keeps calls made during exit out of the next test.
    mQuorvel->exit(nullptr);
    takeCalls();
}

Ref<ElementBase> RecordingTest::element(const String& script)
{
    return run(script).as<ElementBase>();
}

class Portable : public RecordingTest, public testing::WithParamInterface<std::string> {};

TEST_P(Portable, Script)
{
    runFile(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    , Portable, testing::ValuesIn(findTestScripts({"objectmodel", "elements"})), nameTestScript);

} // namespace Quorvel::Testing
