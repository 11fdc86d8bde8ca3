/*
 * Declares the list element that has columns, whose creation properties are kept as flags, a
 * column count and a columns object for later queries.
 */
#pragma once

#include "elements/lists/ListElement.h"
#include "ztcore/objects/LiveArray.h"

namespace Quorvel {

class ListBoxColumns;

class ListBoxElement : public ElementOf<ListBoxElement, ListElement> {
public:
    static constexpr ElementClass kClass{
        kQvListBoxClassName, kQvInterface_ListBox, kListFlags | kQvElementFlag_Background, kQvEventOnChange};
    static constexpr ElementType kTypes[]{{kListBoxElement}};

    static constexpr int kMaximumColumns = 1000;

    // These bits share one set of flags with kCreationFlag_Items of ListElement, which is 0x10, so
    // a new value must not overlap that one or those below.
    enum CreationFlag : unsigned {
        kCreationFlag_MultiSelect = 0x20,
        kCreationFlag_NumberOfColumns = 0x40,
        kCreationFlag_ShowHeaders = 0x80,
        kCreationFlag_ColumnTitles = 0x100,
        kCreationFlag_ColumnWidths = 0x200,
        kCreationFlag_ColumnVisible = 0x400,
    };

    ListBoxElement(ElementBase* parent, const String& type);

    int getColumnCount() const { return mColumnCount; }
    /// Exists once the creation arguments have been applied, so before there is a widget.
    Ref<ListBoxColumns> getColumns();
    bool isMultiSelect() const { return getCreationFlags() & kCreationFlag_MultiSelect; }
    bool showsHeaders() const { return getCreationFlags() & kCreationFlag_ShowHeaders; }

protected:
    void processListProperties() override;
    // The entry is not looked at, so "-" becomes an ordinary item here and not a separator as in a
    // drop-down list.
    const char* getItemTypeFor(const Variant&) const override { return kListItemElement; }

private:
    void readColumnCount();
    void createColumns();
    void fillFromCreationProperty(ZtCore::LiveArray& entries, const char* name, CreationFlag flag);

    // At 1 there are no further columns, and getSubItems of an item makes nothing.
    int mColumnCount = 1;
};

} // namespace Quorvel
