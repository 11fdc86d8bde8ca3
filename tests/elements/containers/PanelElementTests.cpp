/*
 * These tests drive panels through script and look at what reaches the widget of a host. The
 * fixture WorkspacePanel defines a `dock` container and registers DockedWidget as the widget of
 * panels, so tabs and documents talk to its interfaces; each call is recorded, and the script
 * reads the record with `shown`. The last test uses a plainer widget to find out when a panel
 * takes Qv1 coordinates for its children.
 */
#include "elements/containers/PanelElement.h"

#include "elements/controls/CustomElement.h"
#include "objectmodel/WindowElementBase.h"
#include "quorvel/interfaces/UIWidgetDocumentInterface.h"
#include "quorvel/interfaces/UIWidgetTabInterface.h"
#include "tests/support/recording/RecordingTest.h"
#include "tests/support/recording/RecordingWidget.h"
#include "ztcore/system/FileSpec.h"

namespace Quorvel::Testing {

namespace {

/// What a host would make for a docked tab or document.
class DockedWidget : public RecordingWidget, public UIWidgetTabInterface, public UIWidgetDocumentInterface {
public:
    explicit DockedWidget(ElementBase& element)
        : RecordingWidget(element)
        , UIWidgetTabInterface(element)
        , UIWidgetDocumentInterface(element)
    {
    }

    void* getInterface(UIWidgetInterfaceID id) override
    {
        // The casts matter: the interfaces are separate base classes at their own addresses, and a
        // void pointer keeps no type by which the caller could correct a wrong one.
        if (id == kTabInterfaceID)
            return static_cast<UIWidgetTabInterface*>(this);
        return id == kDocumentInterfaceID ? static_cast<UIWidgetDocumentInterface*>(this) : nullptr;
    }

    void setMinimized(bool minimized) override { write("minimized", minimized); }
    void setMenu(LiveObject* menu) override { write("menu", menu); }
    // Closing only hides the widget, which the script sees as `visible` turning false.
    void close() override { show(false); }
    void setModified(bool modified) override { write("modified", modified); }
    void setProxy(const ZtCore::FileSpec* file) override { write("proxy", file ? file->getName() : ""); }
    ElementBase* getStatusbarElement() const override
    {
        // The status bar is a group added to the window and not to the document, so it counts
        // among the window's children.
        return getElement().getWindow()->addChild(kGroupElement, {}, {}).get();
    }
};

class WorkspacePanel : public RecordingTest {
protected:
    WorkspacePanel()
    {
        // Tabs and documents are registered as types of the panel class, so the one creator for
        // panels serves them as well. The dock is added last, when its class and both creators are
        // in place.
        CustomElement::defineClass(kQvWorkspaceClassName, "dock", kQvElementFlag_Container, nullptr);
        ElementBase::registerType(kTabElement, kQvPanelClassName);
        ElementBase::registerType(kDocumentElement, kQvPanelClassName);

        const Ref<ElementBase> window = element("var window = new Window('palette'); window");
        window->findPrototype(kQvWorkspaceClassName)->registerWidgetCreator({}, create<RecordingWidget>);
        window->findPrototype(kQvPanelClassName)->registerWidgetCreator({}, create<DockedWidget>);
        run("var dock = window.add('dock')");
    }

    // Fits the signature of a widget creator for whichever widget class is named; the user data
    // isn't needed.
    template <class Widget>
    static std::unique_ptr<UIWidget> create(ElementBase& element, void*)
    {
        return std::make_unique<Widget>(element);
    }
};

TEST_F(WorkspacePanel, ATabTalksToItsHost)
{
    // The number 1 arrives at the widget as true. A menu may be null, but a string throws error
    // 47. The tab with the locator "deferred" gets no widget, so `shown` gives null for it.
    run(R"js(
        var tab = dock.add("tab");
        tab.minimized = 1;
        tab.menu = null;
        assertEqual([shown(tab).minimized, shown(tab).menu], [true, null]);
        assertThrows(47, function () { tab.menu = "File"; });
        tab.visible = true;
        tab.close();
        assertEqual(tab.visible, false);
        assertEqual(shown(dock.add("tab", undefined, "Later", { locator: "deferred" })), null);
    )js");
}

TEST_F(WorkspacePanel, ADocumentStaysVisibleAndOwnsItsStatusBar)
{
    // Hiding a document has no effect and it offers no `hide` at all. Its status bar may be
    // neither resized nor hidden by the script. The window first has two children, the dock and
    // the bar; removing the document takes the bar along and leaves one.
    run(R"js(
        var document = dock.add("document"), bar = document.statusbar;
        document.visible = false;
        document.modified = "yes";
        assertEqual([document.visible, typeof document.hide, shown(document).modified], [true, "undefined", true]);
        assertThrows(46, function () { bar.size = [1, 1]; });
        assertThrows(2, function () { bar.hide(); });

        assertEqual(window.children.length, 2);
        dock.remove(document);
        assertEqual(window.children.length, 1);
    )js");
}

TEST_F(WorkspacePanel, TheProxyOfADocumentIsAFileThatExists)
{
    define("testFile", [](const Array& path) { return String(getTestFile(path[0].toString().encode())); });
    // A folder, an object and a number throw error 19, a path to nothing error 48. After these
    // failures the proxy is still README.md, so a refused value must leave the earlier one alone.
    // Null clears it, which the widget receives as a null file and records as "".
    run(R"js(
        var document = dock.add("document");
        document.proxy = testFile("README.md");
        each([[testFile("support"), 19], [testFile("missing"), 48], [{}, 19], [7, 19]], function (value, code) {
            assertThrows(code, function () { document.proxy = value; });
        });
        assertEqual([document.proxy.name, shown(document).proxy], ["README.md", "README.md"]);
        document.proxy = null;
        assertEqual([document.proxy, shown(document).proxy], [undefined, ""]);
    )js");
}

class FramedWidget : public RecordingWidget {
public:
    using RecordingWidget::RecordingWidget;
    // A fixed size, so that the room around a child is known in the test below.
    Size getPreferredSize() const override { return {100, 100}; }
};

using Qv1Panel = RecordingTest;

TEST_F(Qv1Panel, IsKnownByItsCreationPropertyOrByTheRoomAboveItsChildren)
{
    element("var window = new Window('palette'); window")
        ->findPrototype(kQvPanelClassName)
        ->registerWidgetCreator({}, [](ElementBase& panel, void*) -> std::unique_ptr<UIWidget> {
            return std::make_unique<FramedWidget>(panel);
        });
    // The panel is 100 high, so a button from `top` to `bottom` has `top` above it and 100 -
    // `bottom` below it. Without the third argument `choice` is undefined and the position has to
    // decide.
    run(R"js(
        function panelWith(top, bottom, choice) {
            var panel = window.add("panel", [0, 0, 100, 100], "", { qv1PanelCoordinates: choice });
            panel.add("button", [0, top, 50, bottom]);
            return panel;
        }
    )js");
    const auto usesQv1 = [this](const char* script) {
        return element(script)->as<PanelElement>()->usesQv1Coordinates();
    };

    // As long as the compatibility setting is off, even an explicit true is ignored.
    EXPECT_FALSE(usesQv1("panelWith(25, 97, true)"));
    run("Quorvel.compatibility.qv1PanelCoordinates = true");
    // With 3 below the button, 25 above is enough but 15 isn't; with 0 below, 15 is enough but 10
    // isn't. A room of 25 above doesn't count when 10 is left below. An explicit choice wins over
    // the position both ways: 0 to 10 with true, 25 to 97 with false.
    for (const char* script : {"panelWith(25, 97)", "panelWith(15, 100)", "panelWith(0, 10, true)"})
        EXPECT_TRUE(usesQv1(script)) << script;
    for (const char* script :
        {"panelWith(10, 100)", "panelWith(15, 97)", "panelWith(25, 90)", "panelWith(25, 97, false)"})
        EXPECT_FALSE(usesQv1(script)) << script;
}

} // namespace

} // namespace Quorvel::Testing
