#pragma once

#include "quorvel/interfaces/UIWidgetGraphicsInterface.h"

#include <optional>

namespace Quorvel {

class UIBrush;
class UIPen;

struct TextExtent {
    double width = 0;
    double height = 0;
};

/// What a widget is drawn with: a font, and brushes, pens and theme colours for its enabled and its disabled
/// look. A colour that it lacks comes from the state of the parent's widget. It holds a reference to whatever
/// is set in it. With a delegate, everything but getFont() is the delegate's.
class QUORVEL_API UIWidgetGState : public ZtCore::Heap, private boost::noncopyable {
public:
    using Brush = UIWidgetGraphicsInterface::Brush;
    using Color = UIWidgetGraphicsInterface::Color;
    using Pen = UIWidgetGraphicsInterface::Pen;

    static constexpr int kUndefinedThemeID = 0;

    explicit UIWidgetGState(UIWidget& owner);
    virtual ~UIWidgetGState();

    /// Makes this state answer for `boss` for as long as both exist.
    virtual void becomeDelegate(UIWidgetGState& boss);
    bool isDelegate() const { return mBoss != nullptr; }
    UIWidgetGState* getDelegate() const { return mDelegate; }
    UIWidgetGState& delegateTo() const { return *mDelegate; }
    UIWidgetGState* getMyBossGState() const { return mBoss; }

    /// May be null.
    virtual UIFont* getFont() const;
    virtual void setFont(UIFont& font);
    virtual String getFontName() const;
    virtual String getFontStyle() const;
    virtual double getFontSize() const;
    /// Wraps the text at `wrapWidth` when that is given. Throws kQvError_NotSupported by default.
    virtual TextExtent measureString(const String& text, std::optional<double> wrapWidth = {}) const;

    /// Both are on at first. The focus ring counts as background.
    void setColorInheritance(bool background, bool foreground);
    /// This state's own or an inherited one, or null. Setting null clears.
    UIBrush* getBackgroundColor(bool enabled) const;
    virtual void setBackgroundColor(UIBrush* brush, bool enabled);
    UIPen* getForegroundColor(bool enabled) const;
    virtual void setForegroundColor(UIPen* pen, bool enabled);
    UIBrush* getFocusRingColor() const;
    virtual void setFocusRingColor(UIBrush* brush);

    /// These fill in the colour to paint with, and return whether this state has a brush or pen of its own.
    bool getBGColor(bool enabled, Brush& brush) const;
    bool getTextColor(bool enabled, Pen& pen) const;
    /// Returns whether the parent's state has a brush, be it inherited. Without a parent `brush` is left
    /// alone.
    bool getParentBGColor(bool enabled, Brush& brush) const;

    /// Theme ids are the toolkit's. An unknown one leaves the colour alone.
    virtual void getThemeBGColor(int themeId, Color& color) const = 0;
    virtual void getThemeTextColor(int themeId, Color& color) const = 0;
    void getThemeBGColorForBrush(int themeId, Brush& brush) const;
    void getThemeBGColorForPen(int themeId, Pen& pen) const;
    void getThemeTextColorForPen(int themeId, Pen& pen) const;

    int getUndefinedThemeID() const { return kUndefinedThemeID; }
    int getDefaultThemeBGColor(bool enabled) const;
    void setDefaultThemeBGColor(int enabledId, int disabledId);
    int getDefaultThemeTextColor(bool enabled) const;
    void setDefaultThemeTextColor(int enabledId, int disabledId);
    int getSelectedThemeBGColor(bool enabled) const;
    void setSelectedThemeBGColor(int enabledId, int disabledId);
    int getSelectedThemeTextColor(bool enabled) const;
    void setSelectedThemeTextColor(int enabledId, int disabledId);

protected:
    /// A state that belongs to no widget, and so inherits nothing.
    UIWidgetGState();

    /// Only for a state that belongs to a widget.
    UIWidget& getOwner() const { return *mOwner; }
    /// The state of the parent's widget, or null.
    UIWidgetGState* findParentState() const;

private:
    /// Made with the first value that is set: the items of a list rarely have any.
    struct Values;

    const UIWidgetGState& getAnsweringState() const;
    const Values& getValues() const;
    Values& editValues();
    template <class Read>
    std::invoke_result_t<Read, const Values&> inherit(bool Values::*inherits, Read read) const;

    UIWidget* mOwner = nullptr;
    UIWidgetGState* mBoss = nullptr;
    UIWidgetGState* mDelegate = nullptr;
    /// Apart from the values, since every widget has one.
    Ref<UIFont> mFont;
    std::unique_ptr<Values> mValues;
};

} // namespace Quorvel
