#pragma once

#include "quorvel/Types.h"
#include "quorvel/interfaces/UIWidgetGraphicsInterface.h"

#include <optional>

namespace Quorvel {

/// What brushes and pens share: a solid colour, or one of the theme, which may be known only by its id.
class UIPaint : public LiveObject {
public:
    using Color = UIWidgetGraphicsInterface::Color;

    enum Type { kSolidColor, kThemeColor };

    Type getType() const { return mType; }
    /// The name of the theme colour; empty unless one was given.
    const String& getTheme() const { return mTheme; }
    const std::optional<Color>& getColor() const { return mColor; }
    void setColor(const Color& color) { mColor = color; }
    /// Nothing for a solid colour.
    std::optional<int> getThemeID() const;

    /// Lets the back end make the colour known to its toolkit.
    virtual void updateThemeColor() = 0;

    int get(int id, Variant& value, Error* error = nullptr) override;

protected:
    enum PropertyID { kType, kColor, kTheme, kFirstSubclassID };

    /// From a script's type and colour or theme name; `themeKind` is where such a name is looked up.
    UIPaint(const String& className, const char* themeKind, const Array& arguments);
    UIPaint(const String& className, int themeID);
    UIPaint(const UIPaint& other);

    bool paintsLike(const UIPaint& other) const;

    /// A `Brush` or a `Pen` of the graphics interface with this colour.
    template <class Record>
    Record toRecord() const
    {
        Record record;
        record.colourDefined = mColor.has_value();
        record.color = mColor.value_or(Color());
        record.themeId = mThemeID;
        return record;
    }

private:
    Type mType;
    String mTheme;
    std::optional<Color> mColor;
    int mThemeID = UIWidgetGraphicsInterface::kNoThemeID;
};

} // namespace Quorvel
