#pragma once

#include "qelcore/geom/RectT.h"
#include "qelcore/utility/Flags.h"
#include "qelcore/utility/RefCounted.h"
#include "qelcore/utility/Unicode.h"

#define QELUI_API __attribute__((visibility("default")))

/// The user-interface toolkit. All of it runs on one thread, and all its lengths are logical pixels.
namespace qelui {

using qelcore::WideString;
using qelcore::WideStringView;
using qelcore::geom::Point;
using qelcore::geom::PointF;
using qelcore::geom::Rect;
using qelcore::geom::RectF;
using qelcore::utility::Flags;
using qelcore::utility::MakeRef;
using qelcore::utility::RefCounted;

} // namespace qelui
