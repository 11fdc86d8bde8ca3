#pragma once

#include "qelui/controls/lists/CellContent.h"
#include "quorvel/UIImage.h"

namespace Quorvel {

/// What an item shows in one column of its list. A check mark, which only the first column has, is the
/// item's and is passed in.
struct ListCell {
    Ref<UIImage> image;
    String text;

    /// The size of the cell when its text, margins included, takes `textSize`.
    Size measure(Size textSize, std::optional<bool> checkMark) const;
    qelui::controls::CellContent toHostContent(ImageState state, std::optional<bool> checkMark) const;
    void visitReferences(ZtCore::ReferenceVisitor& visitor) const
    {
        if (image)
            visitor.holds(*image);
    }
};

} // namespace Quorvel
