#pragma once

#include "quorvel/Types.h"

#include <optional>

namespace Quorvel {

struct FontDescription;

/// The description of a font, which scripts cannot change. A back end derives from it and measures text.
class QUORVEL_API UIFont : public LiveObject {
public:
    enum Style : unsigned { kRegular = 0, kBold = 1, kItalic = 2, kBoldItalic = kBold | kItalic };

    static constexpr int getInterfaceID() { return ZtCore::fourCC("Ufnt"); }

    /// Gives the global object `newFont` and `FontStyle`.
    static void registerQuorvelProperties(LiveObject& globalObject);

    const String& getFontName() const { return mFamily; }
    const String& getFontSubstituteName() const { return mSubstitute; }
    unsigned getStyle() const { return mStyle; }
    /// "Bold", "Italic", "BoldItalic" or empty.
    String getFontStyle() const;
    /// The family and the style, such as "Arial-Bold".
    String getFullName() const;
    double getFontSize() const { return mSize; }
    double getBaseline() const { return mBaseline; }

    /// Makes the substitute the family; false when there is none.
    bool retryWithSubstitute();

    /// The extent of the text on one line or, with a limit, wrapped to at most that width. `context` is the
    /// widget that will show the text, and may be null.
    virtual Size measureString(
        const UIWidget* context, const String& text, std::optional<double> widthLimit = {}) const = 0;
    /// Resolves the description to a font of the toolkit once more.
    virtual void refreshFrameworkFont() = 0;

    void* getAs(int interfaceID) override;
    bool operator==(const LiveObject& other) const override;
    String toString() override;
    bool notify(ZtCore::Message& message) override;

protected:
    /// The constructors throw for a bad description. The name of an application font stands for that font.
    UIFont();
    /// From the arguments of `newFont`.
    explicit UIFont(const Array& arguments);
    /// An empty style, or a size that is not above 0, leaves the family's own.
    UIFont(const String& family, const String& style, double size);
    UIFont(const UIFont& other);

    void setBaseline(double baseline) { mBaseline = baseline; }
    /// Runs when Quorvel exits, which a font may outlive.
    virtual void cleanup();

private:
    explicit UIFont(const FontDescription& description);

    String mFamily;
    String mSubstitute;
    unsigned mStyle;
    double mSize;
    double mBaseline = 0;
};

} // namespace Quorvel
