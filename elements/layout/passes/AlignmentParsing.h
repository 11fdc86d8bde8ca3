#pragma once

#include "elements/layout/passes/LayoutSettings.h"

namespace Quorvel {

using Alignments = PerAxis<Alignment>;

/// Reads a value of `alignment` or `alignChildren`. A pair names both axes. A single name is for the cross
/// axis of a row or a column; in a stack it is for the axes that it suits, and `fallback` stays when it suits
/// none. A strict pass throws where another takes the centre.
Alignments parseAlignment(const Variant& value, const LayoutSettings& settings, Alignments fallback = {});

} // namespace Quorvel
