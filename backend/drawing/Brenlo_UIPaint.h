#pragma once

#include "backend/core/Brenlo_QuorvelFactory.h"
#include "backend/core/Conversions.h"
#include "elements/drawing/UIBrush.h"
#include "elements/drawing/UIPen.h"

namespace Quorvel {

/// A brush or a pen whose colour has an id in the toolkit's theme, so that controls can be drawn with it.
template <class Paint>
class Brenlo_UIPaint final : public Paint {
public:
    template <class... Arguments>
    explicit Brenlo_UIPaint(const Arguments&... arguments)
        : Paint(arguments...)
    {
        updateThemeColor();
    }

    void updateThemeColor() override
    {
        if (const auto& color = this->getColor())
            mColor =
                Brenlo_QuorvelFactory::getBrenloResourceNameService().getThemeColorId(toHostColor(*color));
    }

    qelui::ui::ThemeColor getHostThemeColor() const
    {
        return mColor ? mColor->getID() : qelui::ui::ThemeColor::None;
    }

private:
    Ref<RegisteredColor> mColor;
};

using Brenlo_UIBrush = Brenlo_UIPaint<UIBrush>;
using Brenlo_UIPen = Brenlo_UIPaint<UIPen>;

/// ThemeColor::None without a pen, and for one that has no colour of its own.
inline qelui::ui::ThemeColor hostThemeColorOf(const UIPen* pen)
{
    return pen ? static_cast<const Brenlo_UIPen*>(pen)->getHostThemeColor() : qelui::ui::ThemeColor::None;
}

} // namespace Quorvel
