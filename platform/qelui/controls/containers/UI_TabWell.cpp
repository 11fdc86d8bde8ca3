#include "qelui/controls/containers/UI_TabWell.h"

#include "qelui/qt/Conversions.h"
#include "qelui/qt/NodeBridge.h"
#include "qelui/qt/Palette.h"

#include <QMouseEvent>
#include <QStyleOptionTab>
#include <QTabBar>

namespace qelui::controls {

// Qt's bar always has a current tab, and picks another when that one goes; here the client decides.
class UI_TabWell::Bar : public QTabBar {
public:
    Bar()
    {
        setDrawBase(false);
        setExpanding(false);
        setElideMode(Qt::ElideNone);
    }

    int front = kNoTab;

    /// Makes a change that is not the user's.
    template <typename Change>
    void Quietly(Change change)
    {
        const QSignalBlocker blocker(this);
        change();
        setCurrentIndex(front);
        update();
    }

private:
    QSize tabSizeHint(int index) const override { return {QTabBar::tabSizeHint(index).width(), kHeight}; }

    void initStyleOption(QStyleOptionTab* option, int index) const override
    {
        QTabBar::initStyleOption(option, index);
        qt::UseWindowColorForTabs(option->palette);
        option->state.setFlag(QStyle::State_Selected, index == front);
        option->state.setFlag(QStyle::State_HasFocus, index == front && parentWidget()->hasFocus());
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        const int index = tabAt(event->position().toPoint());
        const auto* node = qt::NodeOf<UI_TabWell>(*this);
        if (node && event->button() == Qt::LeftButton && isTabEnabled(index))
            node->mClicked(index);
    }

    void wheelEvent(QWheelEvent* event) override { event->ignore(); }
};

UI_TabWell::UI_TabWell()
    : UI_ControlView(std::make_unique<Bar>())
{
    // This is how a screen reader chooses a tab.
    QObject::connect(&GetWidgetAs<Bar>(), &QTabBar::currentChanged, GetSignalContext(),
        [this](int index) { mClicked(index); });
}

void UI_TabWell::AppendTab()
{
    auto& bar = GetWidgetAs<Bar>();
    bar.Quietly([&] { bar.addTab({}); });
}

void UI_TabWell::RemoveTab(int index)
{
    auto& bar = GetWidgetAs<Bar>();
    if (index <= bar.front)
        bar.front = index == bar.front ? kNoTab : bar.front - 1;
    bar.Quietly([&] { bar.removeTab(index); });
}

void UI_TabWell::UpdateTab(int index, WideStringView name, bool enabled, bool visible)
{
    auto& bar = GetWidgetAs<Bar>();
    bar.Quietly([&] {
        bar.setTabEnabled(index, enabled);
        bar.setTabVisible(index, visible);
        // Last, since this also has the bar laid out again.
        bar.setTabText(index, qt::EscapeAmpersands(qt::ToQString(name)));
    });
}

void UI_TabWell::SetFrontmost(int index)
{
    auto& bar = GetWidgetAs<Bar>();
    bar.Quietly([&] { bar.front = index; });
}

int UI_TabWell::GetTabsWidth() const
{
    return GetWidgetAs<Bar>().count() == 0 ? 0 : GetWidget().sizeHint().width();
}

} // namespace qelui::controls
