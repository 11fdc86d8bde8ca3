#pragma once

#include "quorvel/Types.h"

namespace Quorvel {

class TitleLayout;

/// Shares the bounds of one widget between its control and its title, as the element's `titleLayout` says.
///
/// The widget attaches itself, reports its title and its control's preferred size, answers with
/// getPreferredSize() and hands all new bounds to setBounds().
class QUORVEL_API TitleLayoutManager : private boost::noncopyable {
public:
    enum class Mode {
        /// Only the title is arranged, and it gets the surplus.
        TitleOnly,
        /// The title is a view of its own, and the control gets the surplus.
        TitleView,
        /// The control draws the title within itself, so both rectangles are relative to the bounds.
        ControlDrawsTitle,
    };

    enum LayoutFlag : unsigned { kDoNotPlaceTitle = 2, kDoNotPlaceControl = 4 };

    struct Extent {
        double width = 0;
        double height = 0;

        static Extent of(Size size)
        {
            return {static_cast<double>(size.width), static_cast<double>(size.height)};
        }
        bool operator==(const Extent&) const = default;
    };

    explicit TitleLayoutManager(Mode mode);
    virtual ~TitleLayoutManager() = default;

    /// Comes before everything else. Without flags, a control that draws its title has nothing placed.
    virtual void attachWidget(UIWidget& host, unsigned flags = 0);
    bool isAttached() const { return mHost != nullptr; }
    unsigned getLayoutFlags() const { return mFlags; }

    /// Measures the title in the host's font.
    virtual void setTitle(const String& title);
    bool hasTitle() const { return !mTitle.isEmpty(); }
    /// The control's preferred size.
    void setControlSize(Extent size);
    /// A title beside the control sits on this line; 0 centres it.
    void setControlBaseline(double baseline);

    /// Of title and control together.
    Extent getPreferredSize();
    /// What that would be with a control of the given size; nothing moves.
    Extent getPreferredSizeFor(Extent control) const;
    void setBounds(const Rect& bounds);
    Rect getBounds();
    Rect getTitleBounds() const;
    Rect getControlBounds() const;

    /// Draws the title, justified in its rectangle or shortened to it, with that rectangle's corner at
    /// `origin`.
    void drawTitle(ZtCore::Point origin, bool enabled);
    /// The usual one when the element has none.
    Ref<TitleLayout> getTitleLayout() const;

protected:
    virtual void placeTitle(const Rect& bounds) = 0;
    virtual void placeControl(const Rect& bounds) = 0;
    /// The room that the title takes; by default the size of its text.
    virtual Extent measureTitle(const String& title) const;

private:
    /// Both rectangles are relative to the corner of the bounds.
    struct Arrangement {
        Rect title;
        Rect control;
        Extent total;
    };

    void updatePreferredSize();
    void relayout();
    Extent getPreferredTitleSize() const;
    Arrangement arrange(Extent title, Extent control, Extent available) const;
    void distribute(Extent change, Extent& title, Extent& control);
    Rect toHostCoordinates(Rect rect) const;

    Mode mMode;
    unsigned mFlags = 0;
    UIWidget* mHost = nullptr;
    String mTitle;
    Extent mTitleSize;
    Extent mControlPreferredSize;
    Extent mPreferredSize;
    Rect mBounds;
    Arrangement mArrangement;
    double mTitleBaseline = 0;
    double mControlBaseline = 0;
    bool mDirty = false;
};

} // namespace Quorvel
