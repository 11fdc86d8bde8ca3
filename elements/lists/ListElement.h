#pragma once

#include "objectmodel/ElementOf.h"

namespace Quorvel {

/// The flags of every list.
inline constexpr unsigned kListFlags =
    kQvElementFlag_Control | kQvElementFlag_List | kQvElementFlag_Graphics | kQvElementFlag_CanAcceptFocus;

/// Base of the drop-down list, the list box and the tree view. Their items are their children, and their
/// creation arguments are an array of texts and the creation properties.
class ListElement : public ElementBase {
public:
    /// The creation property "items" was given.
    static constexpr unsigned kCreationFlag_Items = 0x10;

    void applyCreationArguments(const Array& arguments) override;
    void processCreationProperties() override;
    bool isValidChildType(const String& type) const override;
    /// Room for all items, one below the other.
    Size getPreferredSize() override;

protected:
    using ElementBase::ElementBase;

    /// Reads the class's own creation properties, before any item is made from "items".
    virtual void processListProperties() {}
    /// The type word of the item that an entry of an items array becomes.
    virtual const char* getItemTypeFor(const Variant& entry) const = 0;

    Size getItemSize();
    /// Gives the widget the size of an item, and returns the size that holds `rows` of them.
    Size fitRows(Size itemSize, std::size_t rows);

private:
    /// An entry that fails is skipped.
    void addItems(const Array& entries);
};

} // namespace Quorvel
