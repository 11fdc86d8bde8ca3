/*
 * Fills a list from its creation arguments or creation properties and measures it by its rows. The
 * "items" property is turned into children only after processListProperties has run, and the items
 * go through the list's own add method. For the preferred size, fitRows multiplies the item size
 * by the rows and adds the frame.
 */
#include "elements/lists/ListElement.h"

#include "objectmodel/support/Units.h"
#include "objectmodel/support/Validators.h"
#include "objectmodel/values/Dimension.h"
#include "quorvel/interfaces/UIWidgetListInterface.h"
#include "ztcore/values/Numbers.h"

namespace Quorvel {

void ListElement::applyCreationArguments(const Array& arguments)
{
    enum Argument { kItems, kProperties };

    const std::optional<Array> items = newArrayFromVariant(arguments[kItems]);
    // The hook also has to run when no creation properties were put, since a list box makes its
    // columns there.
    if (!putCreationProperties(kProperties, arguments))
        processListProperties();
    if (items)
        addItems(*items);
}

void ListElement::processCreationProperties()
{
    ElementBase::processCreationProperties();
    processListProperties();

    // This runs once for each resource text that the list is nested in.
    if (getCreationFlags() & kCreationFlag_Items)
        return;
    if (const std::optional<Array> items = newArrayFromVariant(getCreationProperty("items"))) {
        // Set before the items are added, so that a further run returns above and does not add
        // them twice.
        addCreationFlags(kCreationFlag_Items);
        addItems(*items);
    }
}

bool ListElement::isValidChildType(const String& type) const
{
    return isElementTypeRegistered(type, getClassName());
}

Size ListElement::getPreferredSize()
{
    // An empty list still gets the height of one row.
    return fitRows(getItemSize(), std::max<std::size_t>(1, getChildren().size()));
}

Size ListElement::getItemSize()
{
    const Variant value = read(kQvProperty_ItemSize);
    const auto* size = value.as<Dimension>();
    return size ? size->getSize() : Size();
}

Size ListElement::fitRows(Size itemSize, std::size_t rows)
{
    if (auto* view = findWidgetInterface<UIWidgetListInterface>())
        view->setItemSize(toDeviceUnits(itemSize));

    // Multiplied as a double, so that a very long list does not overflow before the conversion: 3
    // rows of height 20 give 60.
    const Size content{itemSize.width, ZtCore::truncateTo(static_cast<double>(rows) * itemSize.height)};
    UIWidget* widget = getWidget();
    return widget ? toLogicalUnits(widget->getFrameSize(toDeviceUnits(content))) : getFrameSize(content);
}

void ListElement::addItems(const Array& entries)
{
    for (const Variant& entry : entries)
        callElementMethod(*this, kQvProperty_Add, {getItemTypeFor(entry), entry});
}

} // namespace Quorvel
