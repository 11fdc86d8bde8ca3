#pragma once

#include "ztcore/base/Heap.h"

#include <boost/noncopyable.hpp>

namespace ZtCore {

/// Lives for as long as a modal dialog is up. The outermost one tells the application-modality callback of
/// Dialogs when it begins and ends.
class ZTCORE_API DialogModality : public Heap, private boost::noncopyable {
public:
    DialogModality();
    ~DialogModality();
};

} // namespace ZtCore
