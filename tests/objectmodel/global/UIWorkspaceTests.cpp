#include "quorvel/UIWorkspace.h"

#include "tests/support/host/DockedWidget.h"
#include "tests/support/host/HostMenus.h"
#include "tests/support/host/HostWorkspace.h"
#include "tests/support/recording/RecordingTest.h"

namespace Quorvel::Testing {

namespace {

class UIWorkspaceTest : public RecordingTest {
protected:
    UIWorkspaceTest()
    {
        mQuorvel->registerWorkspace(mWorkspace.get(), "studio", nullptr);
        mQuorvel->setCurrentWorkspace(mWorkspace.get(), nullptr);
        define("docked", [](const Array& arguments) -> Variant {
            const auto* widget = dynamic_cast<DockedWidget*>(arguments[0].as<ElementBase>()->getWidget());
            return widget ? &widget->getDockState() : nullptr;
        });
    }
    ~UIWorkspaceTest() override { mQuorvel->exit(nullptr); }

    HostMenus mMenus;
    const Ref<UIWorkspace> mWorkspace = makeRef<HostWorkspace>();
};

} // namespace

TEST_F(UIWorkspaceTest, DocksTabs)
{
    run(R"(
        var workspace = Quorvel.workspaces.studio, shows = 0;
        var tab = workspace.add("tab", "Layers", { name: "layers" }), button = tab.add("button", undefined, "New");
        assertEqual([workspace.findElement("layers"), docked(tab).text], [tab, "Layers"]);
        assertThrows(502, function () { workspace.findElement("nothing"); });
        assertThrows(502, function () { workspace.add("button"); });
        assertEqual(docked(workspace.add("tab", "Later", { locator: "deferred" })), null);

        tab.onShow = function () { shows++; };
        assertEqual([tab.show(), shows, tab.visible], [0, 1, true]);
        assert(button.size.width > 0, "showing lays the tab out");
        tab.close();
        assertEqual(tab.visible, false);

        var menu = new MenuElement("popupmenu", "Options");
        tab.menu = menu;
        tab.minimized = tab.active = true;
        assertThrows(47, function () { tab.menu = "Options"; });
        assertEqual([docked(tab).menu, docked(tab).minimized, docked(tab).active], [menu, true, true]);
        tab.menu = null;
        assertEqual(docked(tab).menu, null);

        workspace.remove(tab);
        assertThrows(45, function () { button.text; });
        assertThrows(502, function () { workspace.findElement("layers"); });)");
}

TEST_F(UIWorkspaceTest, DocksDocuments)
{
    getEngine().setGlobal("folder", String(getTestFile("")));
    run(R"(
        var document = Quorvel.workspace.add("document", "Draft"), state = docked(document);
        document.extendedTitle = "Draft at 100%";
        document.filePath = "drafts/one";
        document.modified = true;
        document.visible = false;
        document.proxy = folder + "/README.md";
        assertEqual([state.extendedTitle, state.filePath, state.modified, document.visible, state.proxy],
            ["Draft at 100%", "drafts/one", true, true, "README.md"]);
        each([[folder, 19], [folder + "/missing", 48], [1, 19]], function (proxy, code) {
            assertThrows(code, function () { document.proxy = proxy; });
        });
        document.proxy = null;
        assertEqual(state.proxy, "");

        var statusbar = document.statusbar, label = statusbar.add("statictext", undefined, "Ready");
        assertThrows(46, function () { statusbar.visible = false; });
        Quorvel.workspace.remove(document);
        assertThrows(45, function () { label.text; });)");
}

TEST_F(UIWorkspaceTest, TellsTheHostOfItsElements)
{
    const auto tab = element(R"(
        var configuration, tab = Quorvel.workspace.add("tab", "Layers", { name: "layers" });
        tab.setConfiguration = function (text) { configuration = text; };
        Quorvel.workspace.add("document");
        tab)");
    EXPECT_EQ(mWorkspace->getStatusForElements({}).size(), 2U);
    const auto tabs = mWorkspace->getStatusForElements("tab");
    ASSERT_EQ(tabs.size(), 1U);
    EXPECT_EQ(tabs[0].name, "layers");
    EXPECT_EQ(mWorkspace->findElementForControl(tab->getWidget()->getFrameworkControl()), tab);
    EXPECT_EQ(mWorkspace->getElementTitle(*tab), "Layers");
    EXPECT_EQ(mWorkspace->getElementType(*element("new Window('dialog')")), "");

    mWorkspace->setElementConfiguration(*tab, "wide");
    EXPECT_EQ(run("configuration"), "wide");

    mQuorvel->exit(nullptr);
    EXPECT_EQ(mWorkspace->getProxyWindow(), nullptr);
    EXPECT_FALSE(tab->isAlive());
}

} // namespace Quorvel::Testing
