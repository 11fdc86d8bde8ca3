#pragma once

#include "elements/layout/TitleLayout.h"
#include "quorvel/UIElementProperties.h"

namespace Quorvel {

/// The title beside a control, and its layout. `text` goes to the same title, but keeps a value of its own.
class TitleProperties : public UIElementProperties {
public:
    static const PropertyTable mPropertiesInfo;

    TitleProperties();

    /// Sets up the usual title layout; an override may set up another, or none.
    void initialize(ElementBase& element) override;
    int get(LiveObject& object, int id, Variant& value, Error* error) override;
    int put(LiveObject& object, int id, const Variant& value, Error* error) override;

protected:
    /// Adds the property `titleLayout` with this default, and `justify` when the layout justifies its title.
    void setupTitleLayout(const TitleLayout::Settings& settings);

    Variant readView(UIWidget& widget, int id) override;
    void writeView(UIWidget& widget, int id, const Variant& value) override;

private:
    Variant fetchOwnLayout(ElementBase& element) const;
    int putLayout(ElementBase& element, const Variant& value);

    /// Not shared, because the rows depend on the title layout.
    ZtCore::LivePropertyManager mTable;
};

} // namespace Quorvel
