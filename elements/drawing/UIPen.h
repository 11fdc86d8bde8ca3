#pragma once

#include "elements/drawing/UIPaint.h"

namespace Quorvel {

/// The colour and the width of a line, or the colour of a text.
class UIPen : public ZtCore::WithProperties<UIPen, UIPaint> {
public:
    static const ZtCore::PropertyTable mPropertiesInfo;
    static constexpr char kThemeKind[] = "pen";

    static constexpr int getInterfaceID() { return ZtCore::fourCC("PnID"); }

    /// From the arguments of `newPen`; throws when they are bad.
    explicit UIPen(const Array& arguments);
    UIPen(int themeID, double lineWidth);
    UIPen(const UIPen& other);

    double getLineWidth() const { return mLineWidth; }
    /// Throws unless the value is a number that is not negative.
    void setLineWidth(const Variant& value);
    UIWidgetGraphicsInterface::Pen getFGfxPen() const;

    void* getAs(int interfaceID) override;
    int get(int id, Variant& value, Error* error = nullptr) override;
    int put(int id, const Variant& value, Error* error = nullptr) override;
    bool operator==(const LiveObject& other) const override;

private:
    static constexpr int kLineWidth = kFirstSubclassID;

    double mLineWidth = 1;
};

} // namespace Quorvel
