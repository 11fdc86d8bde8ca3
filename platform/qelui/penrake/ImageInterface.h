#pragma once

#include "qelui/Basics.h"

class QImage;

namespace qelui::penrake {

/// A picture of at least one pixel that never changes, made by a `SupplierInterface`. It may outlive the
/// toolkit.
class QELUI_API ImageInterface : public RefCounted {
public:
    /// The size at which it is shown. The `QImage` may have more pixels than that, for dense screens.
    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;
    virtual const QImage& GetQImage() const = 0;
};

using ImagePtr = boost::intrusive_ptr<ImageInterface>;

} // namespace qelui::penrake
