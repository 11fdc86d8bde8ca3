#include "quorvel/UIEvent.h"
#include "quorvel/UIWidgetMenu.h"
#include "quorvel/interfaces/UIWidgetListInterface.h"
#include "quorvel/interfaces/UIWidgetListItemInterface.h"
#include "quorvel/interfaces/UIWidgetTabInterface.h"
#include "tests/support/Failures.h"
#include "tests/support/recording/RecordingTest.h"
#include "tests/support/recording/RecordingWidget.h"

namespace Quorvel::Testing {

namespace {

class BareWidget : public UIWidget {
public:
    explicit BareWidget(ElementBase& element)
        : UIWidget(element)
    {
    }
};

class PlacedWidget : public BareWidget {
public:
    using BareWidget::BareWidget;

    Rect getBounds() const override { return bounds.back(); }
    void setBounds(const Rect& rect) override { bounds.push_back(rect); }

    std::vector<Rect> bounds;
};

class TabWidget : public BareWidget, public UIWidgetTabInterface {
public:
    explicit TabWidget(ElementBase& element)
        : BareWidget(element)
        , UIWidgetTabInterface(element)
    {
    }

    void* getInterface(UIWidgetInterfaceID id) override
    {
        return id == kTabInterfaceID ? static_cast<UIWidgetTabInterface*>(this) : nullptr;
    }
};

class ItemWidget : public BareWidget, public UIWidgetListItemInterface {
public:
    ItemWidget(ElementBase& element, UIWidgetListInterface& list, int index)
        : BareWidget(element)
        , UIWidgetListItemInterface(element)
    {
        list.addItem(*this, index);
        setIndex(index);
    }

    void* getInterface(UIWidgetInterfaceID) override
    {
        ++lookups;
        return static_cast<UIWidgetListItemInterface*>(this);
    }

    int lookups = 0;
};

class MenuWidget : public UIWidgetMenu {
public:
    explicit MenuWidget(ElementBase& element)
        : UIWidgetMenu(element)
    {
    }

    void showPopup(Location) override {}
    void removeMenuItem(RemovalCallback) override {}
};

class UIWidgetTest : public RecordingTest {
protected:
    const Ref<ElementBase> mButton = element("w = new Window('palette'); w.add('button', undefined, 'OK')");
};

} // namespace

TEST_F(UIWidgetTest, RefusesWhatNobodyAnswers)
{
    BareWidget widget(*mButton);
    EXPECT_EQ(failureOf([&] { widget.getSize(); }), kQvError_NotSupported);
    EXPECT_EQ(failureOf([&] { widget.doNotify(kQvEventOnClick); }), kQvError_NotSupported);
    EXPECT_EQ(failureOf([&] { widget.getWindowInterface(); }), kQvError_BadObject);
    EXPECT_EQ(failureOf([&] { widget.getGState().measureString("a"); }), kQvError_NotSupported);
    EXPECT_EQ(widget.getMaximumSize(), (Size{950, 750}));
}

TEST_F(UIWidgetTest, PushesOnlyCompleteBoundsThatChanged)
{
    PlacedWidget widget(*mButton);
    widget.setLocation({10, 20});
    EXPECT_TRUE(widget.bounds.empty());
    widget.setSize({100, 50});
    widget.setSize({100, 50});
    widget.setLocation({10, 20});
    EXPECT_EQ(widget.bounds, (std::vector<Rect>{{10, 20, 110, 70}}));

    widget.bounds = {{-3.5, 7.5, 1e12, 17.5}};
    EXPECT_EQ(widget.getLocation(), (Location{-3, 7}));
    EXPECT_EQ(widget.getSize(), (Size{INT_MAX, 10}));
    widget.setSize({1, 1});
    EXPECT_EQ(widget.bounds.back(), (Rect{-3.5, 7.5, -2.5, 8.5}));
}

TEST_F(UIWidgetTest, ABossStandsInFrontOfTheElementsWidget)
{
    UIWidget* original = mButton->getWidget();
    auto* boss = new BareWidget(*mButton);
    original->becomeDelegate(*boss);
    ASSERT_EQ(mButton->getWidget(), boss);
    EXPECT_EQ(original->getMyBossWidget(), boss);

    run("w.children[0].text = 'Go'");
    EXPECT_EQ(original->getText(), "Go");
    EXPECT_EQ(&boss->getGState(), &original->getGState());

    delete original;
    EXPECT_EQ(failureOf([&] { boss->getText(); }), kQvError_NotSupported);
}

TEST_F(UIWidgetTest, ADelegateAnswersBehindTheElementsWidget)
{
    UIWidget* boss = mButton->getWidget();
    auto* delegate = new RecordingWidget(*mButton);
    delegate->becomeDelegate(*boss);
    EXPECT_EQ(mButton->getWidget(), boss);

    boss->getGState().setDefaultThemeTextColor(3, 4);
    EXPECT_EQ(delegate->getGState().getDefaultThemeTextColor(false), 4);
    mButton->releaseWidget();
    EXPECT_FALSE(delegate->isValid());
}

TEST_F(UIWidgetTest, KeysBubbleToTheWindow)
{
    struct Listening : BareWidget {
        using BareWidget::BareWidget;
        bool handleKeyDownEvent(const UIEvent&, const KeyState&) override { return true; }
    };
    const Ref<ElementBase> inner = element("w.add('group').add('button')");
    (new Listening(*inner->getParent()->getParent()))->becomeDelegate(*element("w")->getWidget());
    EXPECT_TRUE(inner->getWidget()->handleKeyDownEvent(UIEvent(), {}));
    EXPECT_FALSE(inner->getWidget()->handleKeyUpEvent(UIEvent(), {}));
}

TEST_F(UIWidgetTest, ASubInterfaceForwardsWhileItHasADelegate)
{
    struct Minimized : TabWidget {
        using TabWidget::TabWidget;
        bool getMinimized() const override { return true; }
    } delegate(*mButton);
    TabWidget tab(*mButton);

    tab.initTabInterfaceDelegation(delegate);
    EXPECT_TRUE(tab.getMinimized());
    tab.initTabInterfaceDelegation(*mButton->getWidget());
    EXPECT_EQ(failureOf([&] { tab.getMinimized(); }), kQvError_NotSupported);
}

TEST_F(UIWidgetTest, AListRenumbersItsItems)
{
    UIWidgetListInterface list;
    ItemWidget a(*mButton, list, 0), b(*mButton, list, 1), c(*mButton, list, 2);
    EXPECT_EQ(a.lookups, 0) << "appending must not visit the other items";

    ItemWidget d(*mButton, list, 1);
    EXPECT_EQ(
        (std::vector{a.getIndex(), d.getIndex(), b.getIndex(), c.getIndex()}), (std::vector{0, 1, 2, 3}));
    EXPECT_EQ(list.getChild(3), &d);

    list.removeItem(b, true);
    list.removeItem(b, true);
    EXPECT_FALSE(b.isValid());
    EXPECT_EQ(c.getIndex(), 2);

    a.lookups = 0;
    list.removeItem(c, true);
    EXPECT_EQ(a.lookups, 0) << "removing the last item must not visit the others";
    EXPECT_EQ(list.length(), 2);
    EXPECT_EQ(failureOf([&] { a.getChecked(); }), kQvError_NotSupported);
}

TEST_F(UIWidgetTest, TheFirstMenuWidgetFindsTheHostsMenusForAsLongAsItLives)
{
    auto first = std::make_unique<MenuWidget>(*mButton);
    const MenuWidget second(*mButton);
    EXPECT_EQ(UIWidgetMenu::getMenuFactoryWidget(), first.get());

    first.reset();
    EXPECT_EQ(UIWidgetMenu::getMenuFactoryWidget(), nullptr) << "a widget that is gone must not be asked";
    const MenuWidget third(*mButton);
    EXPECT_EQ(UIWidgetMenu::getMenuFactoryWidget(), &third);
}

} // namespace Quorvel::Testing
