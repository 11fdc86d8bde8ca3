#pragma once

namespace Quorvel {

/// Where the ellipsis goes in a text that is too wide. With `None` the text is cut off without one.
enum class Truncation { Unset, None, End, Middle };

} // namespace Quorvel
