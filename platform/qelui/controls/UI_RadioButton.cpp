#include "qelui/controls/UI_RadioButton.h"

#include "qelui/qt/WithoutArrowKeys.h"

#include <QRadioButton>

namespace qelui::controls {

namespace {

// Qt would take all the radio buttons of a parent for one group, and flip one that is in none.
class RadioButton : public qt::WithoutArrowKeys<QRadioButton> {
public:
    explicit RadioButton(QWidget* parent)
        : WithoutArrowKeys(parent)
    {
        setAutoExclusive(false);
    }

private:
    void nextCheckState() override { setChecked(true); }
};

} // namespace

UI_RadioButton::UI_RadioButton(ui::UI_Container* parent)
    : UI_MarkButton(std::make_unique<RadioButton>(WidgetParentFor(parent)), parent)
{
}

} // namespace qelui::controls
