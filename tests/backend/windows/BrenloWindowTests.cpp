/*
 * These tests create script windows and check the Qt widgets behind them: their frames, the
 * blocking of the host's main window, and what happens when something ends in the middle of an
 * event. A dialog's show returns only after the dialog has closed, so the tests queue their next
 * step with input::whenIdle before they call it.
 */
#include "backend/windows/BrenloWindow.h"
#include "tests/support/widgets/WidgetTest.h"
#include "win32/Windows.h"
#include "ztcore/system/Dialogs.h"

#include <QPointer>
#include <QWidget>

namespace Quorvel::Testing {

using BrenloWindowTest = WidgetTest;

TEST_F(BrenloWindowTest, TypeAndCreationPropertiesDecideTheFrame)
{
    // Only these flags are compared, since Qt may set others on a window.
    constexpr auto kBoxes = Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint | Qt::FramelessWindowHint;
    const struct {
        const char* arguments;
        Qt::WindowType type;
        Qt::WindowFlags boxes;
        bool isResizeable;
    } rows[] = {
        {"'dialog'", Qt::Dialog, Qt::WindowCloseButtonHint, false},
        {"'palette', '', undefined, {closeButton: false, resizeable: true}", Qt::Tool, {}, true},
        {"'window', '', undefined, {maximizeButton: false}", Qt::Window,
            Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint, false},
        {"'dialog', '', undefined, {borderless: true, resizeable: true}", Qt::Dialog, Qt::FramelessWindowHint,
            false},
    };
    for (const auto& row : rows) {
        const QWidget& widget = node(String("w = new Window(") + row.arguments + ")").GetWidget();
        EXPECT_EQ(widget.windowType(), row.type) << row.arguments;
        EXPECT_EQ(widget.windowFlags() & kBoxes, row.boxes) << row.arguments;
        // Equal minimum and maximum sizes mean a fixed size.
        EXPECT_EQ(widget.minimumSize() != widget.maximumSize(), row.isResizeable) << row.arguments;
    }
}

TEST_F(BrenloWindowTest, ADialogBlocksItsOwnerAndLeavesItAsItWas)
{
    QWidget mainWindow;
    mainWindow.show();
    mQuorvel->registerAppMainWindow(&mainWindow);
    // EnableWindow returns whether the window was disabled before the call, so asking means
    // disabling it. The second call restores the state that was found.
    const auto isBlocked = [&] {
        const bool blocked = win32::EnableWindow(&mainWindow, false);
        win32::EnableWindow(&mainWindow, !blocked);
        return blocked;
    };
    const auto blocksWhileShown = [&](const String& properties) {
        bool blocked = false;
        // This runs inside the dialog's own event loop. It also closes the dialog, without which
        // run would never return and `blocked` would never be read.
        input::whenIdle([&] {
            blocked = isBlocked();
            run("d.close()");
        });
        run("d = new Window('dialog', '', undefined, " + properties + "); d.show()");
        return blocked;
    };

    EXPECT_TRUE(blocksWhileShown("{}"));
    EXPECT_FALSE(isBlocked());
    EXPECT_FALSE(blocksWhileShown("{independent: true}"));
    // The main window is already disabled before this dialog opens, and must still be so after it
    // has closed.
    win32::EnableWindow(&mainWindow, false);
    blocksWhileShown("{}");
    EXPECT_TRUE(isBlocked());
    // Each of the three dialogs raises the modal depth to 1 and brings it back to 0, the
    // independent one too.
    EXPECT_EQ(mModalDepths, (std::vector<unsigned>{1, 0, 1, 0, 1, 0}));
    EXPECT_EQ(ZtCore::Dialogs::getAppModalityCallback(), nullptr);
}

TEST_F(BrenloWindowTest, AControlThatRemovesItselfIsGoneOnceTheEventIsOver)
{
    auto& button = node("w = new Window('palette'); w.add('button').onClick = function () { w.remove(0); };"
                        "w.show(); w.children[0]");
    // A QPointer becomes null when its widget is deleted, so it can be checked later, when
    // `button` may no longer be used.
    const QPointer<QWidget> widget = &button.GetWidget();
    input::click(button);
    run("gc()");
    input::settle();
    run("gc()");
    input::settle();
    EXPECT_FALSE(widget);
    run("w.close()");
}

TEST_F(BrenloWindowTest, AnExitEndsTheDialogsThatAreRunning)
{
    // The inner step is queued before the second dialog opens and so runs in that dialog's loop.
    // At the exit two show calls are on the stack, and both must return for the test to reach its
    // end.
    input::whenIdle([&] {
        input::whenIdle([&] { mQuorvel->exit(nullptr); });
        run("new Window('dialog').show()");
    });
    run("new Window('dialog').show()");
    EXPECT_FALSE(mQuorvel->isInitialized());
}

} // namespace Quorvel::Testing
