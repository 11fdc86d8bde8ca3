#pragma once

#include "quorvel/Alignment.h"
#include "quorvel/Truncation.h"
#include "quorvel/Types.h"

#include <optional>

namespace Quorvel {

/// The value of `titleLayout`: where a control's title goes. Writing one of its properties stores it back
/// into the element that it was read from.
class TitleLayout final : public ZtCore::WithProperties<TitleLayout, LiveObject> {
public:
    /// The defaults are those that element classes start from.
    struct Settings {
        Alignment hAlign = Alignment::Before;
        Alignment vAlign = Alignment::Center;
        /// The title is as wide as this many characters; 0 measures its text.
        int characters = 0;
        Alignment justify = Alignment::None;
        /// Around title and control together.
        Rect margins{};
        /// Between title and control; without a value, the framework's default.
        std::optional<int> spacing{};
        Truncation truncate = Truncation::Unset;

        bool operator==(const Settings&) const = default;
    };

    enum class Placement { Beside, Stacked, Overlaid };

    static const ZtCore::PropertyTable mPropertiesInfo;
    static constexpr int getInterfaceID() { return ZtCore::fourCC("TLID"); }

    explicit TitleLayout(const Settings& settings);
    /// From a script's object. What that lacks comes from the element's own text properties, else from
    /// `base`, which may be null. Throws for a bad value.
    TitleLayout(const Variant& value, ElementBase& element, const TitleLayout* base);

    const Settings& getSettings() const { return mSettings; }
    Placement getPlacement() const;
    /// These turn Before and After into Left and Right.
    Alignment getResolvedHorizontalAlignment(bool leftToRight) const;
    Alignment getResolvedJustify(bool leftToRight) const;
    int getEffectiveSpacing(ElementBase& element) const;

    void* getAs(int interfaceID) override;
    int get(int id, Variant& value, Error* error = nullptr) override;
    int put(int id, const Variant& value, Error* error = nullptr) override;
    bool operator==(const LiveObject& other) const override;

private:
    Settings mSettings;
};

} // namespace Quorvel
