#pragma once

#include "qelui/controls/lists/CellContent.h"
#include "quorvel/UIImage.h"

namespace Quorvel {

/// What an item shows in one column of its list.
struct ListCell {
    std::optional<bool> checked;
    Ref<UIImage> image;
    String text;

    /// The size of the cell when its text, margins included, takes `textSize`.
    Size measure(Size textSize) const;
    qelui::controls::CellContent toHostContent(ImageState state) const;
    void visitReferences(ZtCore::ReferenceVisitor& visitor) const
    {
        if (image)
            visitor.holds(*image);
    }
};

} // namespace Quorvel
