#include "backend/widgets/lists/ListCell.h"

#include "backend/core/Conversions.h"
#include "backend/drawing/Brenlo_UIImage.h"

namespace Quorvel {

using qelui::controls::CellContent;

Size ListCell::measure(Size textSize, std::optional<bool> checkMark) const
{
    Size size = textSize;
    const auto makeRoomFor = [&size](Size part) {
        size = enlarged(size, {part.width + CellContent::kGap, 0});
        size.height = std::max(size.height, part.height + 2 * CellContent::kGap);
    };
    if (checkMark)
        makeRoomFor({CellContent::kCheckSize, CellContent::kCheckSize});
    if (image && image->getSize().width > 0)
        makeRoomFor(image->getSize());
    return size;
}

CellContent ListCell::toHostContent(ImageState state, std::optional<bool> checkMark) const
{
    return {checkMark, Brenlo_UIImage::getStateImage(image.get(), state), stringToHostString(text)};
}

} // namespace Quorvel
