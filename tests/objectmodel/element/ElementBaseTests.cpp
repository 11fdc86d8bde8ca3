/*
 * Tests what elements do beyond their single properties: registering types and widget creators,
 * keeping collections of children, moving the focus, acting on shortcut keys, standing for a
 * host's window and logging. Scripts build the windows and leave them in global variables, which
 * later scripts and calls to element in the same test pick up. The recording widgets note calls
 * such as a change of focus, and takeCalls hands these to the script for comparison.
 */
#include "elements/windows/ProxyWindowElement.h"
#include "quorvel/input/KeyState.h"
#include "tests/support/recording/RecordingTest.h"
#include "tests/support/recording/RecordingWindow.h"

namespace Quorvel::Testing {

namespace {

using Element = RecordingTest;

// Keeps the ids in the order of arrival, so a test can check that each creation is followed by its
// destruction.
struct TypeWatcher : ZtCore::Listener {
    bool notify(ZtCore::Message& message) override
    {
        messages.push_back(message.getID());
        return true;
    }

    std::vector<int> messages;
};

KeyState keyNamed(const char* name)
{
    KeyState key;
    key.parseKeyName(name);
    return key;
}

TEST_F(Element, HostRegistersATypeAndHearsOfItsElements)
{
    UIElementInterface& button = *element("Button");
    TypeWatcher watcher;
    // A built-in type cannot be replaced by a registration.
    EXPECT_EQ(button.registerElementType("button", nullptr, nullptr), kQvError_CannotChangeRegistration);
    ASSERT_EQ(button.registerElementType("knob", kQvGroupClassName, &watcher, nullptr), kQvOK);
    // The type is found whatever the case of its name, and the prototype is the element through
    // which it was registered.
    EXPECT_EQ(button.findPrototype("group:KNOB"), &button.getElement());

    // The type was registered for groups only, so the window refuses it with error 502 while the
    // group accepts it.
    run(R"(var w = new Window("palette"), group = w.add("group");
        assertThrows(502, function () { w.add("knob"); });
        group.remove(group.add("knob")))");
    // This overload names no parent class, and the group takes the new type as well.
    ASSERT_EQ(button.registerElementType("dial", &watcher, nullptr), kQvOK);
    run("group.remove(group.add('dial'))");
    constexpr int kCreated = ElementBase::kQvMsgCreateElement, kDestroyed = ElementBase::kQvMsgDestroyElement;
    EXPECT_EQ(watcher.messages, (std::vector{kCreated, kDestroyed, kCreated, kDestroyed}));

    EXPECT_EQ(button.unregisterElementType("dial", nullptr), kQvOK);
    EXPECT_EQ(button.unregisterElementType("dial", nullptr), kQvError_Undefined);
    // The type that was found last goes with its registration.
    run("assertThrows(502, function () { group.add('dial'); })");
}

TEST_F(Element, AWindowsThemeChoosesTheCreator)
{
    // The creator belongs to a theme, whose name is matched without regard to case. It returns no
    // widget, and the button still comes into being, only with nothing shown for it; the group in
    // the same window keeps its usual widget. With a null creator, adding a checkbox throws, and a
    // window described with one fails as a whole.
    element("Button")->registerWidgetCreator(
        "bare", [](ElementBase&, void*) { return std::unique_ptr<UIWidget>(); });
    element("Checkbox")->registerWidgetCreator("", nullptr);
    run(R"(var w = new Window("palette", "", undefined, { theme: "Bare" });
        assertEqual([shown(w.add("button")), shown(w.add("group")) !== null], [null, true]);
        assertThrows(-33, function () { w.add("checkbox"); });
        assertThrows(1, function () { new Window("palette { box: Checkbox {} }"); }, "Unable to create Window"))");
}

TEST_F(Element, CollectionIgnoresAChildInsertedAmongItsMembers)
{
    // The script takes the collection before the host inserts a child at index 1, between a and b.
    // The element's own order then has b at index 2, while the collection still lists only a and
    // b. It is live all the same: once a is removed it holds just b, and the inserted child has
    // moved to index 0.
    const auto group = element(R"(var group = new Window("palette").add("group");
        var a = group.add("button"), b = group.add("button"), before = group.children; group)");
    const auto inserted = group->addChild(kButtonElement, {}, {}, {}, 1);
    EXPECT_EQ(group->indexOfChild(*element("b")), 2);
    run("assertEqual(before, [a, b]); group.remove(a); assertEqual(before, [b])");
    EXPECT_EQ(group->indexOfChild(*inserted), 0);
}

TEST_F(Element, FocusSkipsWhatCannotTakeItAndWrapsInTheWindow)
{
    const auto window = element(R"(var w = new Window("palette");
        var first = w.add("button", undefined, "first"), group = w.add("group");
        group.add("statictext"); group.add("button").enabled = false;
        var last = group.add("button", undefined, "last"); w)");

    // The second argument gives the direction and the third allows wrapping. Going forward from
    // "first" passes over the static text and the disabled button to reach "last". From there a
    // wrap leaves the group and returns to the window's first button, and without wrapping the
    // call returns false and moves nothing.
    EXPECT_TRUE(window->moveKeyboardFocus(element("first").get(), true, true));
    EXPECT_TRUE(element("group")->moveKeyboardFocus(element("last").get(), true, true));
    EXPECT_FALSE(element("group")->moveKeyboardFocus(element("last").get(), true, false));
    EXPECT_TRUE(window->moveKeyboardFocus(element("first").get(), false, true));
    run(R"(assertEqual(takeCalls(), ["focus last", "focus first", "focus last"]))");
}

TEST_F(Element, ShortcutKeyActsByTheKindOfItsElement)
{
    const auto window = element(R"(var w = new Window("palette"), heard = [];
        w.add("statictext", undefined, "&Name"); w.add("edittext", undefined, "field");
        w.add("button", undefined, "&Go").onClick = function () { heard.push("click"); };
        w.add("button", undefined, "&Own").onShortcutKey = function () { heard.push("shortcut"); };
        w.add("button", undefined, "&Dead").enabled = false; w)");

    // A label passes its key on to the field after it, a plain button takes the focus and is
    // clicked, and a button with an onShortcutKey handler runs that handler with neither focus nor
    // click. The disabled button leaves the key unhandled.
    for (const char* name : {"N", "G", "O"})
        EXPECT_TRUE(window->dispatchShortcutKey(keyNamed(name))) << name;
    EXPECT_FALSE(window->dispatchShortcutKey(keyNamed("D")));
    run(R"(assertEqual([takeCalls(), heard], [["focus field", "focus &Go"], ["click", "shortcut"]]))");
}

TEST_F(Element, ProxyWindowCanBeReadButNotChanged)
{
    const auto creator = [](ElementBase& proxy, void*) -> std::unique_ptr<UIWidget> {
        return std::make_unique<RecordingWindow>(proxy);
    };
    // Only the address is used, as a handle that is not null; a null one gives no proxy.
    int hostNode = 0;
    EXPECT_FALSE(ProxyWindowElement::wrapHostWindow(nullptr, nullptr, creator, nullptr));
    const auto proxy = ProxyWindowElement::wrapHostWindow(nullptr, &hostNode, creator, nullptr);
    // Set on the widget and not on the proxy, so that reading "Host" from the script proves that
    // the proxy asks its widget.
    proxy->getWidget()->setText("Host");
    getEngine().setGlobal("proxy", proxy);

    run(R"(assertEqual([proxy.type, proxy.text, proxy.layout], ["application", "Host", undefined]);
        assertThrows(46, function () { proxy.bounds = [0, 0, 1, 1]; });
        assertThrows(2, function () { proxy.show(); });
        assertThrows(502, function () { proxy.add("button"); }))");
    // With the list of read-only properties emptied, the script's change goes through to the
    // widget.
    proxy->setReadOnlyProperties({});
    run("proxy.text = 'Script'; assertEqual(shown(proxy).text, 'Script')");
}

TEST_F(Element, LogShortensLongValues)
{
    String log;
    mQuorvel->registerMakeLogEntryCallback(
        [](const String& line, void* lines) { *static_cast<String*>(lines) += line; }, &log);
    // join puts its text between the empty entries, so this makes 50 a's and 60 b's, 110
    // characters. The log keeps the first 30 and the last 60 of them, which drops 20 a's.
    run(R"(var button = new Window("palette").add("button", undefined, "", { name: "go" });
        Quorvel.enableLogging = 16;
        button.text = new Array(51).join("a") + new Array(61).join("b");
        Quorvel.enableLogging = 0)");

    EXPECT_TRUE(log.contains(" 'go' W:")) << log.encode();
    EXPECT_TRUE(
        log.endsWith("] property 'text' = " + std::string(30, 'a') + " ... " + std::string(60, 'b') + "\n"))
        << log.encode();
}

} // namespace

} // namespace Quorvel::Testing
