/*
 * Holds the arrays of a list box's columns, which are made with the object and stay the same ones
 * for as long as it exists.
 */
#pragma once

#include "elements/lists/ListBoxColumnArray.h"

namespace Quorvel {

/// A list box's `columns`: the arrays `titles`, `preferredWidths` and `visible`.
class ListBoxColumns : public WithProperties<ListBoxColumns, LiveObject> {
public:
    static const PropertyTable mPropertiesInfo;

    ListBoxColumns(ElementBase& listBox, int columnCount);

    ZtCore::LiveArray& getTitles() const { return *mTitles; }
    ZtCore::LiveArray& getPreferredWidths() const { return *mPreferredWidths; }
    ZtCore::LiveArray& getVisible() const { return *mVisible; }

    int get(int id, Variant& value, Error* error = nullptr) override;
    void visitReferences(ZtCore::ReferenceVisitor& visitor) override;

private:
    // Set once by the constructor and const from then on, which is why the getters can dereference
    // them without a null check.
    const Ref<ListBoxColumnArray> mTitles;
    const Ref<ListBoxColumnArray> mPreferredWidths;
    const Ref<ListBoxColumnArray> mVisible;
};

} // namespace Quorvel
