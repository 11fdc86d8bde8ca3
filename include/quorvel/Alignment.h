#pragma once

namespace Quorvel {

/// Where something sits along an axis. Scripts see these numbers in `Quorvel.Alignment`.
enum class Alignment { None, Top, Bottom, Left, Right, Fill, Center, Before, After };

/// Scripts see these numbers in `Quorvel.WritingDirection`.
enum class WritingDirection { LeftToRight, RightToLeft };

} // namespace Quorvel
