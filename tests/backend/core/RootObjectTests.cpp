/*
 * Checks the life of the root object: starting, refusing to start, exiting at awkward moments, and
 * ending before or after the script engine. Scripts make windows and drawing objects, the host
 * then exits or lets go, and the tests look at what the scripts can still do. The node manager is
 * global to the process, so a null UI_NodeManager::Get() at the end of a test shows that the
 * toolkit was taken down. For that reason each test must end the object it started before the next
 * one begins.
 */
#include "qelui/nodes/UI_NodeManager.h"
#include "qelui/theme/Theme.h"
#include "tests/support/widgets/WidgetTest.h"

#include <QWidget>
#include <chrono>

namespace Quorvel::Testing {

namespace {

using qelui::ui::Theme;
using qelui::ui::UI_NodeManager;

/// Long enough for the input of a test to reach its handler.
constexpr auto kPatience = std::chrono::seconds(10);

// The variables are global, so later snippets in the same runner can still reach `button`, `font`
// and `image`. The last expression is the value that run() returns.
constexpr char kUseEverything[] = R"(
    var palette = new Window("palette"), button = palette.add("button", undefined, "OK"), g = button.graphics;
    var font = g.font, image = Quorvel.newImage("SystemErrorIcon"), pen = g.newPen(1, "foreground", 1);
    button.onDraw = function () { g.drawImage(image, 0, 0); g.drawString("OK", pen, 0, 0); };
    palette.show();
    palette.update();
    [Quorvel.version, Quorvel.coreVersion, Quorvel.frameworkName].join();
)";

/// Windows on screen and off, a dialog, handlers and a layout that close over their window, and the things
/// that they draw with.
constexpr char kHoldsWhatItMade[] = R"(
    var palette = new Window("palette"), list = palette.add("listbox", [0, 0, 80, 60], ["a", "b"]);
    var button = palette.add("button", undefined, "OK"), g = button.graphics, pen = g.newPen(1, "foreground", 1);
    var image = Quorvel.newImage("SystemErrorIcon"), held = {};
    button.onClick = function () { palette.close(); };
    button.addEventListener("mousedown", function (event) { held.event = event; palette.hide(); });
    button.onDraw = function (state) { held.state = state; g.drawImage(image, 0, 0); };
    palette.show();
    palette.update();
    var laidOut = new Window("palette");
    laidOut.layout = { layout: function () { held.layout = laidOut.children.length; } };
    laidOut.show();
    assert(held.state && held.layout === 0);
    (function () { var lost = new Window("palette"); lost.onShow = function () { return lost; }; lost.show(); })();
    var dialog = new Window("dialog"), field = dialog.add("edittext", undefined, "text");
    dialog.onClose = function () { held.closed = field.text; };
)";

/// What a script may still do with what it holds once the host has exited.
constexpr char kUsesWhatItHolds[] = R"(
    each([function () { button.text; }, function () { palette.show(); }, function () { list.items[0].text; },
        function () { dialog.close(); }, function () { held.state.mouseOver; }, function () { g.drawImage(image, 0, 0); },
        function () { laidOut.layout.layout(true); }], function (action) {
        try { action(); } catch (error) { assert(typeof error.number === "number", error.message); }
    });
    assert(image.size.width > 0 && pen.lineWidth === 1 && typeof Window === "undefined");
)";

} // namespace

TEST(RootObject, StartsAgainAfterExitWhileScriptsHoldWhatTheyMade)
{
    // This runner outlives all rounds, so what its scripts made in the first round is still held
    // while the second and third objects start and end.
    ScriptRunner scripts;
    for (const bool exitsItself : {true, false, true}) {
        // Made in each round and reset before the object is released, so an engine also goes while
        // the object exists, after an exit or without one.
        std::optional<ScriptRunner> shortLived;
        Ref<Brenlo_Quorvel> quorvel = newQuorvel();
        startQuorvel(*quorvel);
        EXPECT_EQ(shortLived.emplace().run(kUseEverything), "6.1.8,6.2.2,Brenlo");
        if (exitsItself) {
            scripts.run(kUseEverything);
            EXPECT_EQ(quorvel->exit(nullptr), kQvOK);
            // A second exit changes nothing and reports that there is nothing to end.
            EXPECT_EQ(quorvel->exit(nullptr), kQvError_NotInitialized);
            // The button went with its window, but an image and a font still answer from what they
            // hold themselves.
            scripts.run(
                "assertThrows(45, function () { button.text; }); assert(image.size.width > font.size);");
        }
        shortLived.reset();
        // In the middle round nobody called exit(), so dropping the last reference has to take the
        // toolkit down.
        quorvel = nullptr;
        EXPECT_FALSE(UI_NodeManager::Get());
        // The definition must still be available without a running object, here as the bare
        // number.
        EXPECT_EQ(Error::getErrorDefinition(kQvError_DrawRecursion), "Error 518");
    }
}

TEST(RootObject, MayExitInsideAnyHandler)
{
    // `handler` is script that installs `exit`, `element` names the script variable whose node
    // gets the input, and `provoke` sends the input that makes the handler run.
    struct Row {
        const char* handler;
        const char* element;
        std::function<void(qelui::ui::UI_Node&)> provoke;
    };
    const auto typeX = [](qelui::ui::UI_Node& node) {
        input::click(node);
        input::type(node, "x");
    };
    const Row rows[] = {
        {"button.onClick = exit", "button", [](auto& node) { input::click(node); }},
        {"button.onDraw = exit", "button", [](auto& node) { input::click(node); }},
        {"button.addEventListener('mousedown', exit)", "button", [](auto& node) { input::click(node); }},
        {"window.addEventListener('click', exit, true)", "button", [](auto& node) { input::click(node); }},
        {"list.onChange = exit", "list",
            [](auto& node) {
                // The point lies near the top left of the list, whose bounds are 80 by 60.
                input::click(node, qelui::Point{20, 10});
            }},
        {"field.onChanging = exit", "field", typeX},
        {"window.onClose = exit", "window", [](auto& node) { input::clickCloseBox(node); }},
        {"window.onMove = exit", "window", [](auto& node) { node.GetWidget().window()->move(300, 300); }},
    };
    for (const char* type : {"palette", "dialog"}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(testing::Message() << type << ": " << row.handler);
            // Declared before the object, so the engine is destroyed after it.
            ScriptRunner scripts;
            const auto quorvel = newQuorvel();
            startQuorvel(*quorvel);
            // The handlers call straight into exit(), so the object goes down while its own event
            // code is still on the stack.
            scripts.define("exit", [&](const Array&) { return quorvel->exit(nullptr); });
            // The script ends with the name of the element, so run() returns that element and
            // nodeOf() finds its node. For the first row in a palette it ends in "button.onClick =
            // exit; button".
            const qelui::ui::NodePtr target = &nodeOf(scripts.run(
                String::print("var window = new Window('%s'), button = window.add('button', undefined, 'OK');"
                              "var list = window.add('listbox', [0, 0, 80, 60], ['a', 'b']), field = "
                              "window.add('edittext');"
                              "%s; %s",
                    type, row.handler, row.element)));
            // Queued before the window is shown, because show() on a dialog returns only when the
            // dialog ends. For a palette it returns at once, and the loop below lets the input
            // through.
            input::whenIdle([&] { row.provoke(*target); });
            scripts.run("window.show()");
            // The time limit makes a handler that does not run in a palette fail the expectation
            // below instead of looping for ever.
            const auto deadline = std::chrono::steady_clock::now() + kPatience;
            while (quorvel->isInitialized() && std::chrono::steady_clock::now() < deadline)
                input::settle();
            EXPECT_FALSE(quorvel->isInitialized());
            // The window's elements are still held by script variables, and using them must give
            // error 45 and not reach nodes that are gone.
            scripts.run("each([function () { button.text = 'gone'; }, function () { window.show(); }],"
                        "    assertThrows.bind(null, 45));");
        }
        EXPECT_FALSE(UI_NodeManager::Get());
    }
}

TEST(RootObject, EndsBeforeOrAfterTheEngineWhateverScriptsHold)
{
    // The three ways in which one side can end. Each row puts two of them in order, so that either
    // the engine or the root object goes first.
    enum class Ending { HostExits, EngineGoes, HostDropsTheObject };
    struct Row {
        const char* name;
        std::vector<Ending> order;
        bool inDialog;
    };
    const Row rows[] = {
        {"exit, then the engine goes", {Ending::HostExits, Ending::EngineGoes}, false},
        {"exit while a dialog runs", {Ending::HostExits, Ending::EngineGoes}, true},
        {"the engine goes, then exit", {Ending::EngineGoes, Ending::HostExits}, false},
        {"the engine goes, then no exit", {Ending::EngineGoes, Ending::HostDropsTheObject}, false},
        {"no exit, then the engine goes", {Ending::HostDropsTheObject, Ending::EngineGoes}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Optional, so that a row can destroy the engine halfway while the object lives on.
        std::optional<ScriptRunner> scripts(std::in_place);
        Ref<Brenlo_Quorvel> quorvel = newQuorvel();
        startQuorvel(*quorvel);
        scripts->run(kHoldsWhatItMade);
        for (const Ending ending : row.order) {
            switch (ending) {
            case Ending::HostExits:
                if (row.inDialog) {
                    // show() blocks, so the exit is queued to run inside the dialog's own loop.
                    // The dialog must then end and show() return 2.
                    input::whenIdle([&] { EXPECT_EQ(quorvel->exit(nullptr), kQvOK); });
                    EXPECT_EQ(scripts->run("dialog.show()"), Variant(2));
                } else {
                    EXPECT_EQ(quorvel->exit(nullptr), kQvOK);
                }
                // In the row where the engine goes first there is no runner left to use.
                if (scripts)
                    scripts->run(kUsesWhatItHolds);
                break;
            case Ending::EngineGoes:
                scripts.reset();
                // Lets pending events run without the engine, so that a handler that still refers
                // to it would show up here.
                input::settle();
                break;
            case Ending::HostDropsTheObject:
                // No exit() comes first, so releasing the reference must do its work, with the
                // engine still there in one row and already gone in the other.
                quorvel = nullptr;
                break;
            }
        }
        // Rows that end with an exit or with the engine still hold the reference here. Where it
        // was dropped already, this does nothing.
        quorvel = nullptr;
        EXPECT_FALSE(UI_NodeManager::Get());
    }
}

TEST(RootObject, FailsWithoutAnInvokeFunctionAndLeavesNothing)
{
    // An empty set of host functions makes start() fail, and the error's first entry must name the
    // function it lacks.
    const auto quorvel = newQuorvel({});
    Error error;
    EXPECT_EQ(quorvel->start(&error), kQvError_Undefined);
    ASSERT_EQ(error.getEntries().size(), 2u);
    EXPECT_EQ(error.getEntries()[0].argument, "invokeScriptObjMethodFunction");
    // A failed start leaves the object uninitialized, so there is nothing to exit from.
    EXPECT_EQ(quorvel->exit(nullptr), kQvError_NotInitialized);
    EXPECT_FALSE(UI_NodeManager::Get());
}

TEST(RootObject, SaysThatAWindowLacksItsFont)
{
    const auto quorvel = newQuorvel();
    // start() succeeds without any font. The lack shows only when a script makes a window, as
    // error 1 with a text that names both kinds of font.
    ASSERT_EQ(quorvel->start(nullptr), kQvOK);
    ScriptRunner().run(R"(assertThrows(1, function () { new Window("palette"); },
        "the host registered no application font for palette windows, nor one for dialog windows"))");
    quorvel->exit(nullptr);
}

TEST(RootObject, RefusesASecondStart)
{
    const auto quorvel = newQuorvel();
    startQuorvel(*quorvel);
    // Neither the running object nor a new one may start while the first runs.
    EXPECT_EQ(quorvel->start(nullptr), kQvError_StartOrExitFailed);
    EXPECT_EQ(newQuorvel()->start(nullptr), kQvError_StartOrExitFailed);
    // The refused starts must leave the running object fully usable.
    ScriptRunner().run(kUseEverything);

    quorvel->exit(nullptr);
    // An exit does not make the same object startable again; a further start takes a new object,
    // as in the test that starts again after exit.
    EXPECT_EQ(quorvel->start(nullptr), kQvError_StartOrExitFailed);
}

TEST(RootObject, LeavesAToolkitOfTheHostsAloneAndTakesItsColours)
{
    const auto quorvel = newQuorvel();
    // The manager and the theme are in place before the start, so the object finds a toolkit that
    // belongs to the host.
    qelui::ui::OS_NodeManager hostsManager;
    const auto theme = qelui::MakeRef<Theme>();
    theme->SetColor(qelui::ui::ThemeColor::Background, {1, 0.5, 0, 1});
    Theme::Initialize(theme);

    startQuorvel(*quorvel);
    // The registered black must not replace the host's colour: the theme still answers with {1,
    // 0.5, 0, 1}, the value set above.
    static_cast<QuorvelBase&>(*quorvel).registerTheme("brush", "background", Array{0, 0, 0});
    EXPECT_EQ(quorvel->getTheme("brush", "background"), Variant(Array{1, 0.5, 0, 1}));
    quorvel->exit(nullptr);

    // The exit must leave both singletons pointing to the host's own objects.
    EXPECT_EQ(UI_NodeManager::Get(), &hostsManager);
    EXPECT_EQ(&Theme::Get(), theme.get());
    // The test installed this theme itself, so it also removes it, or later tests would find it in
    // place.
    Theme::Terminate();
}

} // namespace Quorvel::Testing
