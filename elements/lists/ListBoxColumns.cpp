/*
 * Makes the three arrays behind a list box's columns object and hands them out as properties. The
 * arrays differ only in their show method, which converts or checks a value and passes it to the
 * widget if there is one. The object itself never talks to the widget.
 */
#include "elements/lists/ListBoxColumns.h"

#include "quorvel/interfaces/UIWidgetListInterface.h"

namespace Quorvel {

namespace {

constexpr int kQvProperty_Titles = ZtCore::fourCC("ttls");
constexpr int kQvProperty_PreferredWidths = ZtCore::fourCC("pfws");

class ListBoxColTitles : public ListBoxColumnArray {
    using ListBoxColumnArray::ListBoxColumnArray;

    void show(int column, const Variant& value) override
    {
        // Converted before the view is looked up, so a conversion that throws keeps the value out
        // of the array even while there is no widget.
        const String title = value.toString();
        if (auto* view = findView())
            view->setColumnTitle(column, title);
    }
};

class ListBoxColPreferredWidths : public ListBoxColumnArray {
    using ListBoxColumnArray::ListBoxColumnArray;

    void show(int column, const Variant& value) override
    {
        // A value that is not a number is not sent to the widget, yet putByIndex still goes on to
        // store it.
        if (auto* view = findView(); view && value.isNumber())
            view->setColumnWidth(column, value.getInteger());
    }
};

class ListBoxColVisible : public ListBoxColumnArray {
    using ListBoxColumnArray::ListBoxColumnArray;

    void show(int column, const Variant& value) override
    {
        if (auto* view = findView(); view && value.isBool())
            view->setColumnVisible(column, value.getBool());
    }
};

} // namespace

// The properties are read-only, so an array cannot be replaced, but its elements can be written.
const PropertyTable ListBoxColumns::mPropertiesInfo = {
    {"titles", kQvProperty_Titles, kReadOnly, "Array"},
    {"preferredWidths", kQvProperty_PreferredWidths, kReadOnly, "Array"},
    {"visible", kQvProperty_Visible, kReadOnly, "Array"},
};

// The initial values go straight into the arrays without passing through show, so nothing is sent
// to a widget here.
ListBoxColumns::ListBoxColumns(ElementBase& listBox, int columnCount)
    : mTitles(makeRef<ListBoxColTitles>(listBox, columnCount, String()))
    , mPreferredWidths(makeRef<ListBoxColPreferredWidths>(listBox, columnCount))
    , mVisible(makeRef<ListBoxColVisible>(listBox, columnCount))
{
}

int ListBoxColumns::get(int id, Variant& value, Error* error)
{
    switch (id) {
    case kQvProperty_Titles:
        value = mTitles;
        return kQvOK;
    case kQvProperty_PreferredWidths:
        value = mPreferredWidths;
        return kQvOK;
    case kQvProperty_Visible:
        value = mVisible;
        return kQvOK;
    default:
        return LiveObject::get(id, value, error);
    }
}

void ListBoxColumns::visitReferences(ZtCore::ReferenceVisitor& visitor)
{
    LiveObject::visitReferences(visitor);
    // The base cannot know these members. A further array has to be added here as well as in get
    // and in the property table.
    for (ListBoxColumnArray* entries : {mTitles.get(), mPreferredWidths.get(), mVisible.get()})
        visitor.holds(*entries);
}

} // namespace Quorvel
