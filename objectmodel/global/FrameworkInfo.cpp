#include "quorvel/FrameworkInfo.h"

#include "objectmodel/WindowElementBase.h"
#include "ztcore/objects/LiveCollection.h"
#include "ztcore/values/Numbers.h"

namespace Quorvel {

namespace {

constexpr Size kLineSize{80, 20};
constexpr Size kPictureSize{40, 40};
constexpr Size kBarSize{120, 16};
constexpr Size kOtherSize{80, 40};
constexpr std::size_t kMostDefaultRows = 4;

constexpr struct {
    const char* className;
    Size size;
} kDefaultSizes[] = {
    {kQvWindowClassName, {50, 30}},
    {kQvPanelClassName, {1, 1}},
    {kQvGroupClassName, {1, 1}},
    {kQvStaticTextClassName, kLineSize},
    {kQvEditTextClassName, kLineSize},
    {kQvButtonClassName, {100, 20}},
    {kQvImageClassName, kPictureSize},
    {kQvIconButtonClassName, kPictureSize},
    {kQvRadioButtonClassName, kLineSize},
    {kQvCheckboxClassName, kLineSize},
    {kQvScrollbarClassName, kBarSize},
    {kQvSliderClassName, kBarSize},
    {kQvProgressbarClassName, kBarSize},
    {kQvListItemClassName, kLineSize},
    {kQvDropDownListClassName, kLineSize},
    {kQvListBoxClassName, {80, 80}},
};

struct ContainerDefaults {
    const char* className = nullptr;
    /// Null for any type.
    const char* type = nullptr;
    FrameworkInfo::Insets margins = {};
    int spacing = 0;
    const char* orientation = "";
};

constexpr ContainerDefaults kContainers[] = {
    {kQvWindowClassName, nullptr, {15, 15, 15, 15}, 15, "column"},
    {kQvPanelClassName, kTabbedPanelElement, {}, 10, "column"},
    {kQvPanelClassName, kTabElement, {5, 5, 5, 5}, 5, "column"},
    {kQvPanelClassName, nullptr, {15, 10, 15, 10}, 10, "column"},
    {kQvGroupClassName, nullptr, {}, 10, "row"},
};

constexpr FrameworkInfo::Spacing kTitleSpacing{10, 10};
constexpr FrameworkInfo::Spacing kPaletteTitleSpacing{5, 5};

ContainerDefaults findContainerDefaults(const ElementBase& element)
{
    const String className = element.getClassName();
    for (const ContainerDefaults& row : kContainers) {
        if (className == row.className && (!row.type || element.getType() == row.type))
            return row;
    }
    return {};
}

int countDefaultRows(ElementBase& list)
{
    const Variant items = list.read(kQvProperty_Items);
    auto* collection = items.as<ZtCore::LiveCollection>();
    const std::size_t count = collection ? collection->getLength() : kMostDefaultRows;
    return static_cast<int>(std::clamp<std::size_t>(count, 1, kMostDefaultRows));
}

} // namespace

Size FrameworkInfo::getScreenSize() const
{
    const Rect bounds = getScreenBounds();
    return {ZtCore::truncateTo(bounds.width()), ZtCore::truncateTo(bounds.height())};
}

Size FrameworkInfo::getLargestWindowSize() const
{
    constexpr int kScreenMargin = 50;
    const Size screen = getScreenSize();
    return {screen.width - kScreenMargin, screen.height - kScreenMargin};
}

Size FrameworkInfo::getDefaultSize(ElementBase& element) const
{
    if (element.getClassName() == kQvListBoxClassName)
        return {kLineSize.width, kLineSize.height * countDefaultRows(element)};
    return getDefaultSizeForClass(element.getClassName());
}

Size FrameworkInfo::getDefaultSizeForClass(const String& className) const
{
    for (const auto& row : kDefaultSizes) {
        if (className == row.className)
            return row.size;
    }
    return kOtherSize;
}

Size FrameworkInfo::getDefaultItemSize(ElementBase&) const
{
    return getDefaultSizeForClass(kQvListItemClassName);
}

FrameworkInfo::Insets FrameworkInfo::getDefaultMargins(ElementBase& element) const
{
    return findContainerDefaults(element).margins;
}

FrameworkInfo::Spacing FrameworkInfo::getDefaultSpacing(ElementBase& element) const
{
    const int spacing = findContainerDefaults(element).spacing;
    return {spacing, spacing};
}

FrameworkInfo::Spacing FrameworkInfo::getDefaultTitleSpacing(ElementBase& element) const
{
    const ElementBase* window = element.getWindow();
    return window && window->getType().toLower().endsWith(kQvWinTypePalette) ? kPaletteTitleSpacing
                                                                             : kTitleSpacing;
}

String FrameworkInfo::getDefaultAlignChildren(ElementBase&) const
{
    static const String kCenter = "center";
    return kCenter;
}

String FrameworkInfo::getDefaultOrientation(ElementBase& element) const
{
    return findContainerDefaults(element).orientation;
}

} // namespace Quorvel
