/*
 * Lets a row find its place among its siblings, and leave its tree when it is destroyed.
 */
#include "qelui/controls/lists/UI_MultiColumnTreeRow.h"

#include "qelui/controls/lists/UI_MultiColumnTree.h"

namespace qelui::controls {

UI_MultiColumnTreeRow::~UI_MultiColumnTreeRow()
{
    if (mTree)
        mTree->RemoveRow(*this);
}

const UI_MultiColumnTreeRow::ChildRows& UI_MultiColumnTreeRow::GetChildRows() const
{
    static const ChildRows kNone;
    return mChildren ? *mChildren : kNone;
}

UI_MultiColumnTreeRow::ChildRows& UI_MultiColumnTreeRow::MakeChildRows()
{
    if (!mChildren)
        mChildren = std::make_unique<ChildRows>();
    return *mChildren;
}

int UI_MultiColumnTreeRow::GetIndex() const
{
    const ChildRows& siblings = mParent->GetChildRows();
    // A number is trusted only if the row is found there. Once A is removed from A, B, C, B still
    // has 1 but finds C, so all are renumbered.
    if (mIndex >= siblings.size() || siblings[mIndex] != this) {
        for (unsigned index = 0; index < siblings.size(); ++index)
            siblings[index]->mIndex = index;
    }
    return static_cast<int>(mIndex);
}

} // namespace qelui::controls
