#pragma once

#include "ztcore/base/Error.h"
#include "ztcore/objects/LiveObject.h"
#include "ztcore/values/Array.h"

#define QUORVEL_API __attribute__((visibility("default")))

namespace Quorvel {

using ZtCore::Array;
using ZtCore::Error;
using ZtCore::LiveObject;
using ZtCore::makeRef;
using ZtCore::Rect;
using ZtCore::Ref;
using ZtCore::String;
using ZtCore::Variant;

class ElementBase;
class UIWidget;

struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

struct Location {
    int x = 0;
    int y = 0;

    bool operator==(const Location&) const = default;
};

/// Builds the widget of a new element, or wraps `hostNode` when that is not null. It may return null.
using UIWidgetCreator = std::unique_ptr<UIWidget> (*)(ElementBase& element, void* hostNode);

} // namespace Quorvel
