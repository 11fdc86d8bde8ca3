/*
 * Keeps one value for each column and offers an indexed write to the widget before storing it,
 * with the list box held weakly so that the array does not keep it alive.
 */
#include "elements/lists/ListBoxColumnArray.h"

#include "quorvel/interfaces/UIWidgetListInterface.h"

namespace Quorvel {

namespace {

Array repeat(const Variant& value, int count)
{
    Array entries;
    while (count-- > 0)
        entries.append(value);
    return entries;
}

} // namespace

ListBoxColumnArray::ListBoxColumnArray(ElementBase& listBox, int columnCount, const Variant& initialValue)
    : LiveArray({}, repeat(initialValue, columnCount))
    , mListBox(&listBox)
{
}

int ListBoxColumnArray::putByIndex(std::size_t index, const Variant& value, Error* error)
{
    // A write past the end fails and does not make the array grow: with 3 columns, index 3 is
    // refused.
    if (index >= getLength())
        return kQvError_Undefined;
    // Shown first, so that what the widget refuses is not kept either.
    return guarded(error, [&] {
        show(static_cast<int>(index), value);
        throwIfFailed(LiveArray::putByIndex(index, value));
    });
}

UIWidgetListInterface* ListBoxColumnArray::findView() const
{
    const ElementBase* listBox = mListBox.get();
    return listBox ? listBox->findWidgetInterface<UIWidgetListInterface>() : nullptr;
}

} // namespace Quorvel
