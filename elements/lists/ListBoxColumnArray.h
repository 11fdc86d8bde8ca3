#pragma once

#include "objectmodel/ElementBase.h"
#include "ztcore/objects/LiveArray.h"

namespace Quorvel {

/// One value for each column of a list box. Its length is fixed, and what is written goes on to the widget.
class ListBoxColumnArray : public ZtCore::LiveArray {
public:
    ListBoxColumnArray(ElementBase& listBox, int columnCount, const Variant& initialValue = {});

    int putLength(std::size_t) override { return kQvOK; }
    int putByIndex(std::size_t index, const Variant& value, Error* error = nullptr) override;

protected:
    /// Null while the list box has no widget, and once it is gone.
    UIWidgetListInterface* findView() const;
    virtual void show(int column, const Variant& value) = 0;

private:
    WeakRef<ElementBase> mListBox;
};

} // namespace Quorvel
