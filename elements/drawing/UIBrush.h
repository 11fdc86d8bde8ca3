#pragma once

#include "elements/drawing/UIPaint.h"

namespace Quorvel {

/// The colour of a fill or a background.
class UIBrush : public ZtCore::WithProperties<UIBrush, UIPaint> {
public:
    static const ZtCore::PropertyTable mPropertiesInfo;
    static constexpr char kThemeKind[] = "brush";

    static constexpr int getInterfaceID() { return ZtCore::fourCC("BrID"); }

    /// From the arguments of `newBrush`; throws when they are bad.
    explicit UIBrush(const Array& arguments);
    explicit UIBrush(int themeID);
    UIBrush(const UIBrush& other);

    UIWidgetGraphicsInterface::Brush getFGfxBrush() const;

    void* getAs(int interfaceID) override;
    bool operator==(const LiveObject& other) const override;
};

} // namespace Quorvel
