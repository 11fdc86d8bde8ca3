/*
 * Provides fonts, images, paints and a screen with fixed measures, so that layouts do not depend
 * on the machine. The constructor fills the resources and tells each element class which widget to
 * create. The small subclasses supply constant results or leave out work that only a real
 * framework would need, and the factory methods pass their arguments on to them unchanged.
 */
#include "tests/support/recording/RecordingFactory.h"

#include "elements/containers/GroupElement.h"
#include "elements/containers/PanelElement.h"
#include "elements/controls/ButtonElement.h"
#include "elements/controls/CheckboxElement.h"
#include "elements/controls/CustomElement.h"
#include "elements/controls/EditTextElement.h"
#include "elements/controls/IconButtonElement.h"
#include "elements/controls/ImageElement.h"
#include "elements/controls/ProgressbarElement.h"
#include "elements/controls/RadioButtonElement.h"
#include "elements/controls/ScrollbarElement.h"
#include "elements/controls/SliderElement.h"
#include "elements/controls/StaticTextElement.h"
#include "elements/drawing/UIBrush.h"
#include "elements/drawing/UIPen.h"
#include "elements/lists/DropDownListElement.h"
#include "elements/lists/ListBoxElement.h"
#include "elements/lists/ListItemElement.h"
#include "elements/lists/TreeViewElement.h"
#include "elements/player/LumexPlayerElement.h"
#include "elements/windows/WindowElement.h"
#include "quorvel/UIFont.h"
#include "quorvel/UIImage.h"
#include "tests/support/recording/RecordingWindow.h"
#include "ztcore/values/Numbers.h"

namespace Quorvel::Testing {

namespace {

constexpr Rect kScreen{0, 0, 1000, 800};
constexpr Size kCharacterSize{7, 14};
constexpr Size kImageSize{16, 12};
constexpr unsigned kCoreVersion = 0x010203;
constexpr unsigned kDebugVersion = 0x80040506;

constexpr ResourceEntry kImages[] = {{"TestIcon", 1}, {}};
constexpr ResourceEntry kTexts[] = {{"TestText", 2}, {}};
constexpr ResourceDictionary kDictionary{nullptr, nullptr, kImages, kTexts};

class FixedFont : public UIFont {
public:
    explicit FixedFont(const Array& arguments)
        : UIFont(arguments)
    {
        // Follows from the size alone, as there is no real font to ask.
        setBaseline(getFontSize());
    }

    // Breaks after any character, not between words. For 20 characters and a limit of 50, 50 / 7
    // gives 7 columns and (20 + 6) / 7 gives 3 lines, so 49 by 42.
    Size measureString(const UIWidget*, const String& text, std::optional<double> widthLimit) const override
    {
        const int length = static_cast<int>(text.length());
        // At least one column, so a limit below 7 puts each character on its own line instead of
        // dividing by zero.
        const int columns =
            widthLimit ? std::max(1, ZtCore::truncateTo(*widthLimit) / kCharacterSize.width) : length;
        // An empty text does not exceed its columns, even when these are 0, so it skips the
        // division and still has the height of one line: 0 by 14.
        const int lines = length > columns ? (length + columns - 1) / columns : 1;
        return {std::min(length, columns) * kCharacterSize.width, lines * kCharacterSize.height};
    }

    void refreshFrameworkFont() override {}
};

class FixedImage : public UIImage {
public:
    explicit FixedImage(const Array& arguments)
        : UIImage(arguments)
    {
        finalize(ImageState::Normal);
    }

    // A state without an image has an empty size, so only defined states take up room.
    Size getSize(ImageState state) const override { return isDefined(state) ? kImageSize : Size(); }
};

// Works for brushes and pens alike: it inherits their constructors and has no theme colour to
// follow.
template <class Paint>
class PlainPaint : public Paint {
public:
    using Paint::Paint;
    void updateThemeColor() override {}
};

// Each instance is a plain function that fits UIWidgetCreator; the second argument is not used.
template <class Widget>
std::unique_ptr<UIWidget> create(ElementBase& element, void*)
{
    return std::make_unique<Widget>(element);
}

// Calls registerClass once for each listed class, from left to right, with the same creator.
template <class... Classes>
void registerClasses(UIWidgetCreator creator)
{
    (Classes::registerClass(creator), ...);
}

} // namespace

RecordingFactory::RecordingFactory()
    : Factory(mResources, mScreen)
{
    mResources.addResources(kDictionary);
    registerClasses<WindowElement>(create<RecordingWindow>);
    registerClasses<ButtonElement, CheckboxElement, CustomElement, EditTextElement, GroupElement,
        IconButtonElement, ImageElement, LumexPlayerElement, PanelElement, ProgressbarElement,
        RadioButtonElement, ScrollbarElement, SliderElement, StaticTextElement>(create<RecordingWidget>);
    // The creator for these classes returns null, so their elements get no widget from this
    // factory. The lambda captures nothing and so converts to a function pointer.
    registerClasses<DropDownListElement, ListBoxElement, ListItemElement, TreeViewElement>(
        [](ElementBase&, void*) { return std::unique_ptr<UIWidget>(); });
}

unsigned RecordingFactory::getVersion(bool core) const
{
    return core ? kCoreVersion : kDebugVersion;
}

Ref<UIFont> RecordingFactory::createFont(const Array& arguments)
{
    return makeRef<FixedFont>(arguments);
}

Ref<UIImage> RecordingFactory::createImage(const Array& arguments)
{
    return makeRef<FixedImage>(arguments);
}

Ref<UIBrush> RecordingFactory::createBrush(const Array& arguments)
{
    return makeRef<PlainPaint<UIBrush>>(arguments);
}

Ref<UIPen> RecordingFactory::createPen(const Array& arguments)
{
    return makeRef<PlainPaint<UIPen>>(arguments);
}

Rect RecordingFactory::Screen::getScreenBounds() const
{
    return kScreen;
}

} // namespace Quorvel::Testing
