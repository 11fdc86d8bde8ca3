/*
 * Runs scripts against real toolkit widgets on an offscreen display, and lets them act as the
 * user. The fixture creates and starts the root object, then defines global functions that turn
 * script values into places, buttons and text, find the toolkit node of an element, and pass both
 * to the input helpers. Scripts below "backend" each run as a test of their own.
 */
#include "tests/support/widgets/WidgetTest.h"

#include "objectmodel/support/Validators.h"
#include "qelui/host/Standalone.h"
#include "qelui/theme/InterfaceFont.h"
#include "ztcore/objects/ScriptObject.h"
#include "ztscript/Engine.h"

namespace Quorvel::Testing {

namespace {

using qelui::ui::MouseButton;
using qelui::ui::UI_Node;

input::Place toPlace(const Variant& value)
{
    // A value that is no array gives an empty place, which is handed on as such to the input
    // helper.
    const auto point = newArrayFromVariant(value);
    return point ? input::Place({(*point)[0].getInteger(), (*point)[1].getInteger()}) : std::nullopt;
}

MouseButton toButton(const Variant& name)
{
    if (name == "right")
        return MouseButton::Right;
    // Any other name, or none, means the left button.
    return name == "middle" ? MouseButton::Middle : MouseButton::Left;
}

std::string toText(const Variant& value)
{
    // An undefined argument becomes empty text instead of being converted.
    return value.isDefined() ? value.toString().encode() : std::string();
}

} // namespace

Ref<Brenlo_Quorvel> newQuorvel(Brenlo_Quorvel::ApplicationCallbackFunctions callbacks)
{
    // The display must be chosen before the root object is made and started.
    qelui::host::UseOffscreenDisplay();
    return makeRef<Brenlo_Quorvel>(Brenlo_Quorvel::ApplicationEnvironment(), callbacks);
}

void startQuorvel(Brenlo_Quorvel& quorvel)
{
    // A failed assertion leaves just this function, so the font is not registered after a failed
    // start.
    ASSERT_EQ(quorvel.start(nullptr), kQvOK);
    // Builds the font as an object literal in text: the family Sans at size 10 gives "{family:
    // 'Sans', size: 10.000000}".
    const String font = String::print(
        "{family: '%ls', size: %f}", String(qelui::ui::GetFontName()), qelui::ui::GetFontSize());
    ASSERT_EQ(quorvel.registerApplicationFont(kQvWinTypeDialog, font, nullptr), kQvOK);
}

UI_Node& nodeOf(const Variant& element)
{
    void* node = toObject<ElementBase>(element).requireWidget().getFrameworkControl();
    if (!node)
        throw RuntimeError(kQvError_BadObject);
    // The control arrives as an untyped pointer, so this cast holds just for widgets whose
    // framework control is a UI_Node.
    return *static_cast<UI_Node*>(node);
}

WidgetTest::WidgetTest()
{
    const auto recordDepth = [](unsigned depth, void* depths) {
        static_cast<std::vector<unsigned>*>(depths)->push_back(depth);
    };
    // The callback gets the address of mModalDepths as its data. That member is declared before
    // mQuorvel, so it exists by now and is destroyed after it.
    mQuorvel = newQuorvel({&mModalDepths, invokeMethod, recordDepth});
    startQuorvel(*mQuorvel);
    defineInput();
}

WidgetTest::~WidgetTest()
{
    // Exit comes in the destructor's body, while the engine in the base class can still run
    // handlers.
    mQuorvel->exit(nullptr);
}

Ref<ElementBase> WidgetTest::element(const String& script)
{
    return run(script).as<ElementBase>();
}

UI_Node& WidgetTest::node(const String& script)
{
    return nodeOf(run(script));
}

void WidgetTest::defineAction(const char* name, std::function<void(UI_Node&, const Array&)> action)
{
    define(name, [action = std::move(action)](const Array& arguments) {
        // Held as a NodePtr for the length of the action, since input such as clickCloseBox can
        // lead handlers to drop the element.
        const qelui::ui::NodePtr target = &nodeOf(arguments[0]);
        // The element is cut off, so in pressMouse(e, [3, 4], "right") the action finds the place
        // at rest[0] and the button at rest[1].
        action(*target, arguments.from(1));
        return Variant();
    });
}

void WidgetTest::defineInput()
{
    using namespace input;
    defineAction("activate", [](UI_Node& target, const Array&) { activate(target); });
    defineAction("clickCloseBox", [](UI_Node& target, const Array&) { clickCloseBox(target); });
    defineAction(
        "moveMouse", [](UI_Node& target, const Array& rest) { moveMouse(target, toPlace(rest[0])); });
    defineAction("pressMouse",
        [](UI_Node& target, const Array& rest) { pressMouse(target, toPlace(rest[0]), toButton(rest[1])); });
    defineAction("releaseMouse", [](UI_Node& target, const Array& rest) {
        releaseMouse(target, toPlace(rest[0]), toButton(rest[1]));
    });
    defineAction("click",
        [](UI_Node& target, const Array& rest) { click(target, toPlace(rest[0]), toText(rest[1])); });
    defineAction(
        "doubleClick", [](UI_Node& target, const Array& rest) { doubleClick(target, toPlace(rest[0])); });
    defineAction(
        "turnWheel", [](UI_Node& target, const Array& rest) { turnWheel(target, rest[0].getDouble()); });
    defineAction("pressKey", [](UI_Node& target, const Array& rest) { pressKey(target, toText(rest[0])); });
    defineAction("type", [](UI_Node& target, const Array& rest) { type(target, toText(rest[0])); });

    // Unlike the actions above, this and countPixels give a value back, so they use define()
    // directly.
    define("pixelAt",
        [](const Array& arguments) { return pixelAt(nodeOf(arguments[0]), toPlace(arguments[1])); });
    define("countPixels",
        [](const Array& arguments) { return countPixels(nodeOf(arguments[0]), arguments[1].getUInteger()); });
    define("settle", [](const Array&) {
        settle();
        return Variant();
    });
    define("whenIdle", [](const Array& arguments) {
        // The closure keeps its own copy of the function value, because the argument array may be
        // gone when the event loop runs it.
        whenIdle([action = arguments[0]] {
            // The event loop runs this as the toolkit runs its callbacks.
            const ZtScript::Engine::ToolkitCall call;
            // Nothing waits for the outcome, so the result is dropped.
            Variant result;
            action.getScriptObject()->call({}, {}, result, nullptr);
        });
        return Variant();
    });
}

class Widgets : public WidgetTest, public testing::WithParamInterface<std::string> {};

TEST_P(Widgets, Script)
{
    runFile(GetParam());
}

// The folder is searched when tests are registered, so a new script there becomes a test without a
// change here.
INSTANTIATE_TEST_SUITE_P(, Widgets, testing::ValuesIn(findTestScripts({"backend"})), nameTestScript);

} // namespace Quorvel::Testing
