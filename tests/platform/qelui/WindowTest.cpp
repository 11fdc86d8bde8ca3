/*
 * Drives real windows, dialogs and message boxes through the event loop and checks what they
 * report, paint and return. The WindowTest cases use the fixture's shown window, often with its
 * log of callbacks. The Toolkit cases make their own node manager, since they test how it starts,
 * ends and lives inside a host's application. Modal calls block, so input for them is queued with
 * input::whenIdle before they begin.
 */
#include "qelui/controls/UI_TextButton.h"
#include "qelui/host/HostWidgets.h"
#include "qelui/host/Standalone.h"
#include "qelui/theme/KeyframeThemeEditor.h"
#include "qelui/windows/Desktop.h"
#include "qelui/windows/MessageBoxes.h"
#include "qelui/windows/UI_Dialog.h"
#include "tests/platform/qelui/ToolkitTest.h"

#include <QDialog>
#include <QLabel>
#include <QStyle>
#include <QTemporaryDir>

using namespace qelui;
using namespace qelui::ui;
using controls::UI_TextButton;

using WindowTest = ToolkitTest;

TEST_F(WindowTest, EachChangeOfGeometryIsReportedOnceAndAtOnce)
{
    window->UI_UpdateNow();
    // The window's activation is told once the event loop comes round.
    input::settle();
    // Nothing from showing the window may still be pending here, because the list is compared
    // exactly.
    std::vector<OS_Event> events;
    window->UI_SetOSEventFunction([&](OS_Event event) { events.push_back(event); });
    window->UI_SetLocalRect({40, 50, 300, 200});
    // Compared before the event loop runs, which proves that the events come at once. The count
    // after settling proves that the loop does not report them again.
    EXPECT_EQ(events, (std::vector{OS_Event::Move, OS_Event::Size}));
    input::settle();
    EXPECT_EQ(events.size(), 2u);

    window->UI_SetGlobalStructureRect({10, 20, 400, 300});
    EXPECT_EQ(window->UI_GetGlobalStructureRect(), (Rect{10, 20, 400, 300}));
}

TEST_F(WindowTest, UpdateDrawsWhatIsDueAlsoStraightAfterShowing)
{
    const auto view = add({0, 0, 50, 50});
    view->UI_SetCustomDrawFunction(note("drawn"));
    window->UI_UpdateNow();
    // Nothing is due any more, so this second update must not draw; the log holds a single entry
    // for both.
    window->UI_UpdateNow();
    EXPECT_EQ(takeLog(), "drawn ");
    view->UI_Invalidate();
    window->UI_UpdateNow();
    EXPECT_EQ(takeLog(), "drawn ");
}

TEST_F(WindowTest, ADialogRunsAgainAndHoldsNoNativeWindowBetween)
{
    const auto dialog = MakeRef<UI_Dialog>(WindowStyle::Caption, window->GetPlatformWindow());
    dialog->UI_SetContentSize(100, 50);
    // Without the second argument the button would land in the fixture's window instead of the
    // dialog.
    const auto button = add<UI_TextButton>({0, 0, 80, 24}, dialog.get());
    button->NotifyWhenChanged(note("clicked"));
    dialog->SetOnReturnKeyCallBack(note("return"));
    dialog->SetOnEscapeKeyCallBack([&] { dialog->PostClose(); });
    for (int run = 0; run < 2; ++run) {
        // RunModal returns only after the dialog closes, so the input has to wait for its loop.
        // Escape comes last because its callback ends that loop.
        input::whenIdle([&] {
            input::click(*button);
            input::pressKey(*dialog, "Enter");
            input::pressKey(*dialog, "Esc");
        });
        dialog->RunModal();
        EXPECT_EQ(takeLog(), "clicked return ");
        // Unlike winId, internalWinId does not create a native window when there is none, so
        // asking does not change the result.
        EXPECT_FALSE(dialog->GetWidget().internalWinId());
    }
}

TEST_F(WindowTest, ABlockedWindowTakesNoInputUntilItIsLetThrough)
{
    const auto button = add<UI_TextButton>({0, 0, 80, 24});
    button->NotifyWhenChanged(note("clicked"));
    // The first call answers true and the second false, which matches the state that each one
    // replaces.
    EXPECT_TRUE(SetWindowTakesInput(window->GetWidget(), false));
    input::click(*button);
    EXPECT_FALSE(SetWindowTakesInput(window->GetWidget(), true));
    input::click(*button);
    // Only the second click counts: the one made while the window was blocked is dropped, not
    // delivered later.
    EXPECT_EQ(log, "clicked ");
}

TEST_F(WindowTest, BrightnessBlendsOrHoldsKeyValuesAndReachesOpenWindows)
{
    const auto theme = MakeRef<KeyframeThemeEditor>();
    theme->SetColorKeyValue(ThemeColor::Background, 0, {0, 0, 0, 1});
    // The last member makes this key hold its colour up to the next key instead of blending
    // towards it.
    theme->SetColorKeyValue(ThemeColor::Background, 0.5f, {0, 0, 0.4f, 1, true});
    theme->SetColorKeyValue(ThemeColor::Background, 1, {120, 1, 1, 1});
    Theme::Initialize(theme);
    // At 0.25 the value lies halfway between 0 and 0.4, and 0.2 * 255 = 51 = 0x33. At 0.9 the held
    // key still gives 0.4 * 255 = 102 = 0x66. At 1 the last key applies, hue 120 being pure green.
    for (const auto& [brightness, rgb] :
        {std::pair{0.25f, 0x333333u}, {0.9f, 0x666666u}, {1.0f, 0x00FF00u}}) {
        theme->SetBrightness(brightness);
        EXPECT_EQ(input::pixelAt(*window), rgb) << brightness;
    }
    Theme::Terminate();
}

TEST_F(WindowTest, ANewWindowShowsTheThemeAsItIsNow)
{
    const auto theme = MakeRef<Theme>();
    Theme::Initialize(theme);
    // The repeated blue covers setting a colour that is already set, and the red a change made
    // between two windows.
    for (const auto& [color, rgb] : {std::pair{penrake::ColorRGBA{0, 0, 1, 1}, 0x0000FFu},
             {penrake::ColorRGBA{0, 0, 1, 1}, 0x0000FFu}, {penrake::ColorRGBA{1, 0, 0, 1}, 0xFF0000u}}) {
        theme->SetColor(ThemeColor::Background, color);
        const auto shown = MakeRef<OS_Window>(WindowKind::Window, WindowStyle::Caption, nullptr);
        shown->UI_SetContentSize(20, 20);
        shown->UI_Show(true);
        EXPECT_EQ(input::pixelAt(*shown), rgb);
        shown->UI_Show(false);
    }
    Theme::Terminate();
}

TEST_F(WindowTest, MessageBoxesShowMarkupAsTextAndAnswer)
{
    const auto answer = [](bool accept) {
        // Has to be queued before the box opens, as the box blocks its caller until this callback
        // accepts or rejects it.
        input::whenIdle([accept] {
            auto* box = static_cast<QDialog*>(QApplication::activeModalWidget());
            for (const QLabel* label : box->findChildren<QLabel*>())
                EXPECT_TRUE(label->text().isEmpty() || label->textFormat() == Qt::PlainText);
            accept ? box->accept() : box->reject();
        });
    };
    answer(true);
    EXPECT_EQ(ShowPrompt(u"Title", u"<b>Name</b>", u"preset"), u"preset");
    answer(false);
    // Rejecting gives no value at all, which a caller can tell from an accepted empty text.
    EXPECT_EQ(ShowPrompt(u"Title", u"Name", u"preset"), std::nullopt);
    answer(false);
    EXPECT_FALSE(ShowConfirm(u"Title", u"<b>Sure?</b>", false));
}

TEST_F(WindowTest, AHostWithoutALoopCapturesAWindowAndRunsUntilItIsHidden)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("window.png");
    // The fixture has already shown the window. It is hidden first so that the capture is
    // registered before the window appears.
    window->UI_Show(false);
    // Hiding the window in the callback is what lets RunWhileWindowsAreShown return.
    host::CaptureFirstWindow(path.toStdString(), [&](bool) { window->UI_Show(false); });
    window->UI_Show(true);
    host::RunWhileWindowsAreShown();
    EXPECT_EQ(QImage(path).size(), QSize(200, 100));
}

TEST(Toolkit, StartsAgainAndKeepsItsApplicationForTheLastNode)
{
    for (int run = 0; run < 2; ++run) {
        // Declared outside the manager's scope, so the node outlives the manager. It must still
        // take calls, and the application may go only when this last node is released.
        NodePtr survivor;
        {
            const OS_NodeManager manager;
            survivor = MakeRef<UI_TextButton>();
        }
        survivor->UI_SetLocalRect({0, 0, 10, 10});
        survivor.reset();
        EXPECT_EQ(qApp, nullptr);
    }
}

TEST(Toolkit, LeavesAHostsApplicationAloneAndSurvivesItsWidgets)
{
    // QApplication keeps a reference to the count, so the variable has to outlive it.
    int count = 0;
    const QApplication application(count, nullptr);
    QApplication::setStyle("windows");
    const OS_NodeManager manager;
    auto hostWindow = std::make_unique<QWidget>();
    auto* area = new QWidget(hostWindow.get());
    const auto container = host::WrapWidget(*area);
    const auto button = MakeRef<UI_TextButton>();
    button->UI_Show(true);
    container->ChildPushBack(button);
    hostWindow->show();

    EXPECT_EQ(&button->UI_GetRootNode(), host::WrapWindow(*hostWindow).get());
    EXPECT_TRUE(button->GetWidget().isVisible());
    // The toolkit's widgets carry their own style, while the style that the host chose for its
    // application stays in force.
    EXPECT_EQ(button->GetWidget().style()->name().toStdString(), "fusion");
    EXPECT_EQ(QApplication::style()->name().toStdString(), "windows");

    // Deletes the wrapped area too, as its child. The container and the button are still held
    // here, so calls on them must work without the host's widgets.
    hostWindow.reset();
    button->SetText(u"Still here");
    container->UI_SetLocalRect({0, 0, 10, 10});
    EXPECT_FALSE(button->GetWidget().isVisible());
}
