#pragma once

#include "qelcore/utility/TwoEndedVector.h"
#include "qelui/Basics.h"

#include <boost/noncopyable.hpp>
#include <limits>
#include <memory>
#include <vector>

namespace qelui::controls {

class UI_MultiColumnTree;

/// A row's place and state in a `UI_MultiColumnTree`, through which they are changed. The client owns the
/// row, and derives from it to keep what the row shows. A row that is destroyed leaves its tree.
class QELUI_API UI_MultiColumnTreeRow : boost::noncopyable {
public:
    using Rows = std::vector<UI_MultiColumnTreeRow*>;
    /// A row added at either end of its siblings moves none of them.
    using ChildRows = qelcore::utility::TwoEndedVector<UI_MultiColumnTreeRow*>;

    UI_MultiColumnTreeRow() = default;
    ~UI_MultiColumnTreeRow();

    /// Null until the row is inserted, and after it has been removed.
    UI_MultiColumnTree* GetTree() const { return mTree; }

    /// Null for a row at the top level.
    UI_MultiColumnTreeRow* GetParentRow() const { return mParent && mParent->mParent ? mParent : nullptr; }
    const ChildRows& GetChildRows() const;

    /// The position among its siblings of a row that is in a tree. All siblings are renumbered at once, by
    /// the first call after they have moved.
    int GetIndex() const;

    bool IsOpen() const { return mOpen; }
    bool IsSelected() const { return mPlaceInSelection != kNotSelected; }

    /// Whether the user can select, open and close the row.
    bool IsEnabled() const { return mEnabled; }

private:
    friend class UI_MultiColumnTree;

    static constexpr unsigned kNotSelected = std::numeric_limits<unsigned>::max();

    /// Makes room for rows below this one.
    ChildRows& MakeChildRows();

    UI_MultiColumnTree* mTree = nullptr;
    UI_MultiColumnTreeRow* mParent = nullptr;
    /// Made with the first row below: the rows of a list have none, and a list may have very many.
    std::unique_ptr<ChildRows> mChildren;
    mutable unsigned mIndex = 0;
    unsigned mPlaceInSelection = kNotSelected;
    bool mOpen = false;
    bool mEnabled = true;
};

} // namespace qelui::controls
