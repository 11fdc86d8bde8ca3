#include "qelui/controls/lists/UI_MultiColumnTreeRow.h"

#include "qelui/controls/lists/UI_MultiColumnTree.h"

namespace qelui::controls {

UI_MultiColumnTreeRow::~UI_MultiColumnTreeRow()
{
    if (mTree)
        mTree->RemoveRow(*this);
}

int UI_MultiColumnTreeRow::GetIndex() const
{
    const ChildRows& siblings = mParent->mChildren;
    if (mIndex >= siblings.size() || siblings[mIndex] != this) {
        for (unsigned index = 0; index < siblings.size(); ++index)
            siblings[index]->mIndex = index;
    }
    return static_cast<int>(mIndex);
}

} // namespace qelui::controls
