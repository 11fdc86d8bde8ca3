#include "elements/menus/MenuElement.h"

#include "tests/support/host/HostMenus.h"
#include "tests/support/recording/RecordingTest.h"

namespace Quorvel::Testing {

namespace {

class MenuElementTest : public RecordingTest {
protected:
    MenuElementTest()
    {
        define("hostMenus", [this](const Array&) { return mMenus.describe(); });
        define("lastPopup", [this](const Array&) { return mMenus.getLastPopup(); });
    }
    // mMenus is destroyed before the base class, so mQuorvel has to let go of the menus first. In
    // a test that has already called exit, this is a second call.
    ~MenuElementTest() override { mQuorvel->exit(nullptr); }

    HostMenus mMenus;
};

} // namespace

TEST_F(MenuElementTest, Script)
{
    mQuorvel->allowMenuAccess("script.", nullptr, nullptr, nullptr);
    runFile("elements/menus/menus.host.js");
    // The prefix given to allowMenuAccess comes before the element's own name.
    EXPECT_EQ(element("new MenuElement('popupmenu', '', '', 'x')")->as<MenuElement>()->getCommandName(),
        "script.x");
}

TEST_F(MenuElementTest, NothingIsFoundWithoutAccess)
{
    run(R"(
        assertEqual(MenuElement.find("File"), null);
        assertThrows(19, function () { new MenuElement("command", "New", "after Open"); });)");
}

TEST_F(MenuElementTest, ExitEndsEveryMenuElement)
{
    mQuorvel->allowMenuAccess(nullptr, nullptr, nullptr, nullptr);
    run("var item = new MenuElement('command', 'New', 'at the end of Help'); item.shortcutKey = 'F1'");
    mQuorvel->exit(nullptr);
    // The script still holds `item` after the exit, but using it throws error 45. The host's menus
    // must have lost the shortcut too.
    run("assertThrows(45, function () { item.text; })");
    EXPECT_FALSE(mMenus.describe().contains("<F1>"));
}

} // namespace Quorvel::Testing
