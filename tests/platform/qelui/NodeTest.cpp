#include "qelui/controls/UI_TextButton.h"
#include "qelui/events/InputState.h"
#include "qelui/penrake/Penrake.h"
#include "qelui/windows/UI_Dialog.h"
#include "tests/platform/qelui/ToolkitTest.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPointer>
#include <QPushButton>

using namespace qelui;
using namespace qelui::ui;
using controls::UI_TextButton;

using NodeTest = ToolkitTest;

TEST_F(NodeTest, AClickReachesOneNodeInItsOwnCoordinates)
{
    const auto outer = add({10, 10, 150, 80});
    const auto inner = add({20, 20, 100, 50}, outer.get());
    const auto decoration = add({5, 5, 20, 20}, inner.get());
    outer->UI_AddCustomMouseEventFunction(note("outer"));
    inner->UI_AddCustomMouseEventFunction([&](UI_Node&, const MouseEvent& event) {
        if (event.GetAction() == PointerAction::Press) {
            EXPECT_EQ(event.GetPosition(), (PointF{8, 9}));
            EXPECT_TRUE(IsKeyDown(VirtualKey::LeftButton));
            log += std::to_string(event.GetClickCount());
        }
        return false;
    });
    input::doubleClick(*decoration, Point{3, 4});
    EXPECT_EQ(log, "12");
}

TEST_F(NodeTest, ANodeMadeInItsParentOrAloneSeesEachEventOnce)
{
    const auto inside = MakeRef<UI_SubView>(window.get());
    inside->UI_SetLocalRect({0, 0, 40, 40});
    inside->UI_Show(true);
    window->ChildPushBack(inside);
    const auto alone = add({50, 0, 40, 40});
    for (const auto& [node, name] : {std::pair{inside.get(), "inside"}, std::pair{alone.get(), "alone"}}) {
        node->UI_AddCustomMouseEventFunction(
            [this, name = std::string(name)](UI_Node&, const MouseEvent& event) {
                return event.GetAction() == PointerAction::Press && note(name)();
            });
        node->UI_SetCustomDrawFunction(note(std::string(name) + "-drawn"));
    }
    window->UI_UpdateNow();
    EXPECT_EQ(takeLog(), "inside-drawn alone-drawn ");
    input::click(*inside);
    input::click(*alone);
    EXPECT_EQ(takeLog(), "inside alone ");
}

TEST_F(NodeTest, AUsedReleaseLetsGoOfAButtonWithoutClickingIt)
{
    const auto button = add<UI_TextButton>({0, 0, 80, 24});
    button->NotifyWhenChanged(note("clicked"));
    input::click(*button);
    button->UI_AddCustomMouseEventFunction(
        [](UI_Node&, const MouseEvent& event) { return event.GetAction() == PointerAction::Release; });
    input::click(*button);
    EXPECT_EQ(log, "clicked ");
    EXPECT_FALSE(static_cast<QPushButton&>(button->GetWidget()).isDown());
}

TEST_F(NodeTest, AKeyGoesRoundTheWindowThenToTheControlThenUp)
{
    const auto other = add({100, 0, 10, 10});
    const auto button = add<UI_TextButton>({0, 0, 80, 24});
    const auto onDown = [&](const std::string& entry) {
        return [&, entry](UI_Node& target, const KeyboardEvent& event) {
            EXPECT_EQ(&target, button.get());
            return event.IsActionKeyDown() && note(entry)();
        };
    };
    other->UI_AddCustomPreKeyboardEventFunction(onDown("pre"));
    button->UI_AddCustomKeyboardEventFunction(onDown("own"));
    window->UI_AddCustomKeyboardEventFunction(onDown("window"));
    button->NotifyWhenChanged(note("clicked"));
    button->SetDefaultAppearance(true);
    button->UI_GainKeyboardFocus(FocusChangeReason::Program);

    input::pressKey(*window, "Return");
    EXPECT_EQ(takeLog(), "pre own window ");
    input::pressKey(*window, "Space");
    EXPECT_EQ(takeLog(), "pre own clicked ");
    other->UI_AddCustomPreKeyboardEventFunction(note("used", true));
    input::pressKey(*window, "Space");
    EXPECT_EQ(takeLog(), "pre used used ");
}

TEST_F(NodeTest, TabFollowsTheTreeAndSkipsWhatCannotBeUsed)
{
    const auto group = add({0, 0, 100, 100});
    std::map<std::string, boost::intrusive_ptr<UI_TextButton>> buttons;
    for (const std::string name : {"c", "disabled", "hidden", "a", "b"}) {
        const auto button = buttons[name] =
            add<UI_TextButton>({0, 0, 9, 9}, name <= "b" ? group.get() : nullptr);
        button->SetWantsKeyboardFocus(true);
        button->InstallFocusChangedFunction([this, name](UI_Node& node, FocusChangeReason) {
            log += node.UI_HasKeyboardFocus() ? name : "";
        });
    }
    buttons["disabled"]->UI_SetEnabled(false);
    buttons["hidden"]->UI_Show(false);
    buttons["a"]->UI_GainKeyboardFocus(FocusChangeReason::Program);
    for (const char* key : {"Tab", "Tab", "Tab", "Shift+Tab"})
        input::pressKey(*window, key);
    EXPECT_EQ(log, "abcac");
}

TEST_F(NodeTest, MnemonicsAreShownButLeftToTheClient)
{
    const auto button = add<UI_TextButton>({0, 0, 80, 24});
    WideString shown;
    EXPECT_FALSE(button->UI_ProcessStringAndSetMnemonic(u"a&&b&", shown));
    EXPECT_EQ(shown, u"a&b");
    EXPECT_TRUE(button->UI_ProcessStringAndSetMnemonic(u"R&&D e&xit", shown));
    EXPECT_EQ(button->GetMnemonicLocation(), 6u);
    button->SetText(shown);
    EXPECT_EQ(button->GetText(), u"R&D exit");
    const auto& widget = static_cast<QPushButton&>(button->GetWidget());
    EXPECT_EQ(widget.text().toStdString(), "R&&D e&xit");
    EXPECT_TRUE(widget.shortcut().isEmpty());
}

TEST_F(NodeTest, ACallbackMayDestroyItsWindowAndThrow)
{
    UI_TextButton& button = *add<UI_TextButton>({0, 0, 80, 24});
    const QPointer<QWidget> widget = &window->GetWidget();
    button.NotifyWhenChanged([&](auto&) {
        window.reset();
        throw std::runtime_error("failed");
    });
    input::click(button);
    input::settle();
    EXPECT_FALSE(widget);
}

TEST_F(NodeTest, RemovingCallbacksStopsThoseThatAreUnderWay)
{
    const auto button = add<UI_TextButton>({0, 0, 80, 24});
    button->NotifyWhenChanged(note("clicked"));
    button->UI_AddCustomMouseEventFunction([](UI_Node& node, const MouseEvent&) {
        node.UI_RemoveCallbacks();
        return false;
    });
    button->UI_AddCustomMouseEventFunction(note("second"));
    input::click(*button);
    EXPECT_EQ(log, "");
}

TEST_F(NodeTest, ACallbackThatReplacesItselfRunsToItsEndAndThenTheNewOneRuns)
{
    const auto button = add<UI_TextButton>({0, 0, 80, 24});
    UI_TextButton& target = *button;
    button->NotifyWhenChanged([this, &target, name = std::string(64, 'a')](auto&) {
        target.NotifyWhenChanged(note("second"));
        target.NotifyWhenChanged(note("third"));
        log += name.substr(0, 5) + " ";
    });
    input::click(*button);
    input::click(*button);
    input::click(*button);
    EXPECT_EQ(log, "aaaaa third third ");
}

TEST_F(NodeTest, AChildOutlivesItsParentAndCanBeAdoptedAgain)
{
    auto group = add({0, 0, 100, 100});
    const auto button = add<UI_TextButton>({0, 0, 80, 24}, group.get());
    const QPointer<QWidget> groupWidget = &group->GetWidget();
    window->ChildRemove(*group);
    group.reset();
    EXPECT_FALSE(button->GetWidget().isVisible());

    window->ChildPushBack(button);
    EXPECT_TRUE(button->GetWidget().isVisible());
    EXPECT_FALSE(groupWidget);
}

TEST_F(NodeTest, ANodeMadeInItsParentStartsHiddenAndKeepsTheParentsWidget)
{
    auto group = MakeRef<UI_SubView>(window.get());
    window->ChildPushBack(group);
    const auto joined = MakeRef<UI_TextButton>(group.get());
    auto unjoined = MakeRef<UI_TextButton>(group.get());
    group->ChildPushBack(joined);
    group->UI_Show(true);
    EXPECT_FALSE(joined->UI_IsShown() || unjoined->UI_IsShown() || unjoined->GetWidget().isVisible());
    joined->UI_Show(true);
    EXPECT_TRUE(joined->GetWidget().isVisible());

    const QPointer<QWidget> groupWidget = &group->GetWidget();
    window->ChildRemove(*group);
    group.reset();
    EXPECT_TRUE(groupWidget);
    unjoined.reset();
    window->ChildPushBack(joined);
    EXPECT_FALSE(groupWidget);
}

TEST_F(NodeTest, AWidgetKeptAfterItsNodeIsGoneReachesNoNode)
{
    auto group = add({0, 0, 100, 100});
    const auto button = add<UI_TextButton>({0, 0, 80, 24}, group.get());
    group->UI_AddCustomMouseEventFunction(note("mouse"));
    group->UI_SetCustomDrawFunction(note("draw"));
    QWidget& kept = group->GetWidget();
    window->ChildRemove(*group);
    group.reset();

    QMouseEvent press(QEvent::MouseButtonPress, {5, 50}, {5, 50}, Qt::LeftButton, Qt::LeftButton, {});
    QPaintEvent paint(kept.rect());
    QCoreApplication::sendEvent(&kept, &press);
    QCoreApplication::sendEvent(&kept, &paint);
    EXPECT_EQ(log, "");
}

TEST_F(NodeTest, AToolTipAndACustomColourAreKeptUntilCleared)
{
    const auto node = add({0, 0, 10, 10});
    const penrake::ColorRGBA themes = node->GetThemeColor(ThemeColor::Foreground);
    const penrake::ColorRGBA red{1, 0, 0, 1};
    node->UI_SetToolTip(u"<b>plain</b>");
    node->SetCustomThemeColor(ThemeColor::Foreground, red);
    EXPECT_EQ(node->UI_GetToolTip(), u"<b>plain</b>");
    EXPECT_FALSE(node->GetWidget().toolTip().isEmpty());
    EXPECT_EQ(node->GetThemeColor(ThemeColor::Foreground), red);

    node->UI_SetToolTip(u"");
    node->ClearCustomThemeColor(ThemeColor::Foreground);
    EXPECT_TRUE(node->UI_GetToolTip().empty());
    EXPECT_TRUE(node->GetWidget().toolTip().isEmpty());
    EXPECT_EQ(node->GetThemeColor(ThemeColor::Foreground), themes);
}

TEST_F(NodeTest, ADrawFunctionMayRunADialog)
{
    const auto view = add({0, 0, 50, 50});
    const auto dialog = MakeRef<UI_Dialog>(WindowStyle::Caption, nullptr);
    view->UI_SetCustomDrawFunction([&](UI_Node& node, penrake::Penrake& surface) {
        if (log.empty()) {
            log = "ran";
            window->UI_SetContentSize(900, 700);
            input::whenIdle([&] { dialog->PostClose(); });
            dialog->RunModal();
        }
        surface.FillRect(node.UI_GetOwnRectF(), {1, 0, 0, 1});
        return true;
    });
    window->UI_UpdateNow();
    EXPECT_EQ(log, "ran");
    EXPECT_EQ(input::pixelAt(*view), 0xFF0000u);
}
