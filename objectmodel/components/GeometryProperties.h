#pragma once

#include "quorvel/UIElementProperties.h"

#include <optional>

namespace Quorvel {

class Dimension;

/// Where an element is and how large it is, wants to be and may be. `bounds` is never stored: it is made of
/// the location and the size. Every value is handed out bound to its property.
class GeometryProperties : public WithProperties<GeometryProperties, UIElementProperties> {
public:
    static const PropertyTable mPropertiesInfo;

    int get(LiveObject& object, int id, Variant& value, Error* error) override;
    int put(LiveObject& object, int id, const Variant& value, Error* error) override;

    /// What get() hands out for `minimumSize` or `maximumSize`, as a plain size, for a caller that reads the
    /// limits of many elements and keeps none of them. Nothing when get() would give no Dimension.
    std::optional<Size> readLimit(ElementBase& element, int id) const;
    /// The same for `preferredSize`, which is completed and stored as get() does it.
    Size readPreferredSize(ElementBase& element) const;

protected:
    Variant readView(UIWidget& widget, int id) override;
    void writeView(UIWidget& widget, int id, const Variant& value) override;

    /// What get() hands out for the id.
    virtual Variant compute(ElementBase& element, int id) const;
    /// Undefined unless the element has both values.
    Variant composeBounds(ElementBase& element, int locationID, int sizeID) const;
    /// Stores the object as a change, even when its numbers are those of the old one.
    int replace(ElementBase& element, int id, const Ref<LiveObject>& value);

private:
    /// Completes what was given with the natural size and stores it, plain unless a script holds the object.
    Size completePreferredSize(ElementBase& element) const;
    /// What get() hands out: the stored object, made of the plain size at the first read.
    Variant getPreferredSizeObject(ElementBase& element) const;
    /// The minimum or maximum size; nothing for no limit.
    std::optional<Size> getLimit(ElementBase& element, int id) const;
    Ref<Dimension> withinLimits(ElementBase& element, Ref<Dimension> size) const;

    int putBounds(ElementBase& element, const Variant& value);
    int putPreferredSize(ElementBase& element, const Variant& value);
    int putLimit(ElementBase& element, int id, const Variant& value);
};

} // namespace Quorvel
