/*
 * Reads a list box's creation properties into flags, a column count and a columns object. The
 * order in processListProperties matters, since the arrays get their fixed length from the count
 * that was read just before. The values for the columns are then written through the arrays, as
 * later writes are.
 */
#include "elements/lists/ListBoxElement.h"

#include "elements/lists/ListBoxColumns.h"
#include "objectmodel/components/CommonComponents.h"
#include "objectmodel/components/lists/ListBaseProperties.h"
#include "objectmodel/components/lists/ListBoxProperties.h"
#include "objectmodel/components/lists/ListNodeProperties.h"
#include "objectmodel/support/Validators.h"

namespace Quorvel {

ListBoxElement::ListBoxElement(ElementBase* parent, const String& type)
    : ElementOf(parent, type)
{
    attachComponents<ComponentProperties, GeometryProperties, DisplayProperties, ControlProperties,
        ListBaseProperties, ListBoxProperties, ListNodeProperties>();
}

Ref<ListBoxColumns> ListBoxElement::getColumns()
{
    return static_cast<ListBoxColumns*>(getProperty(kQvProperty_Columns).getLiveObject());
}

void ListBoxElement::processListProperties()
{
    flagIfTrue("showHeaders", kCreationFlag_ShowHeaders);
    flagIfTrue("multiselect", kCreationFlag_MultiSelect);
    readColumnCount();
    createColumns();
}

void ListBoxElement::createColumns()
{
    const auto columns = makeRef<ListBoxColumns>(*this, mColumnCount);
    // Stored before the arrays are filled. When the creation properties are processed again, a new
    // object takes the place of the earlier one.
    setProperty(kQvProperty_Columns, columns);
    fillFromCreationProperty(columns->getTitles(), "columnTitles", kCreationFlag_ColumnTitles);
    fillFromCreationProperty(columns->getPreferredWidths(), "columnWidths", kCreationFlag_ColumnWidths);
    fillFromCreationProperty(columns->getVisible(), "columnVisible", kCreationFlag_ColumnVisible);
}

void ListBoxElement::readColumnCount()
{
    const Variant count = getCreationProperty("numberOfColumns");
    // A count of 1 or less, or one that is not a number, leaves mColumnCount as it is and sets no
    // flag.
    if (count.isNumber() && count.getDouble() > 1) {
        // The limit itself is allowed: 1000 columns pass and 1001 throw.
        if (count.getInteger() > kMaximumColumns)
            throw RuntimeError(kQvError_OutOfRange, count);
        addCreationFlags(kCreationFlag_NumberOfColumns);
        mColumnCount = count.getInteger();
    }
}

void ListBoxElement::fillFromCreationProperty(ZtCore::LiveArray& entries, const char* name, CreationFlag flag)
{
    // When the property yields no array, the entries keep their initial values and the flag stays
    // unset.
    const std::optional<Array> values = newArrayFromVariant(getCreationProperty(name));
    if (!values)
        return;
    addCreationFlags(flag);
    // The shorter side sets the end: two titles for three columns fill the first two, and a fourth
    // title for three columns is dropped. An entry that is refused does not stop those after it.
    for (std::size_t column = 0; column < std::min(values->length(), entries.getLength()); ++column)
        entries.putByIndex(column, (*values)[column]);
}

} // namespace Quorvel
