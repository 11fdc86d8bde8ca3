/*
 * Turns a script's alignment value into one alignment per axis. The name is looked up first, then
 * tested against the axes that it may apply to, and the container's orientation decides which axes
 * those are. A strict pass throws at either step, for an unknown name or for one that doesn't
 * suit.
 */
#include "elements/layout/passes/AlignmentParsing.h"

#include "elements/layout/AlignmentNames.h"
#include "elements/layout/passes/AlignmentOrder.h"
#include "quorvel/RuntimeError.h"

namespace Quorvel {

namespace {

Alignment alignmentFromName(const String& name, bool strict)
{
    const std::optional<Alignment> alignment = findAlignment(name);
    if (!alignment && strict)
        throw RuntimeError(kQvError_UnknownAlignment, name);
    return alignment.value_or(Alignment::Center);
}

Alignment parseForAxis(const String& name, Axis axis, bool strict)
{
    const Alignment alignment = alignmentFromName(name, strict);
    if (isAlignmentOf(axis, alignment))
        return alignment;
    if (strict)
        throw RuntimeError(kQvError_BadAlignmentCombination, name);
    return Alignment::Center;
}

// A name that suits one axis leaves the other centred: "left" gives {Left, Center}. In a lenient
// pass an unknown name has already become Center, which suits both axes, so the fallback is
// reached just by known names that suit neither.
Alignments parseForStack(const String& name, bool strict, Alignments fallback)
{
    const Alignment alignment = alignmentFromName(name, strict);
    const bool horizontal = isAlignmentOf(Axis::Horizontal, alignment);
    const bool vertical = isAlignmentOf(Axis::Vertical, alignment);
    if (horizontal || vertical)
        return {horizontal ? alignment : Alignment::Center, vertical ? alignment : Alignment::Center};
    if (strict)
        throw RuntimeError(kQvError_BadAlignmentCombination, name);
    return fallback;
}

} // namespace

Alignments parseAlignment(const Variant& value, const LayoutSettings& settings, Alignments fallback)
{
    // An array that can't be converted to a pair falls through and is read as a single name.
    if (Array pair; value.isArray() && value.toArray(pair) == kQvOK) {
        return {parseForAxis(pair[0].toString(), Axis::Horizontal, settings.strict),
            parseForAxis(pair[1].toString(), Axis::Vertical, settings.strict)};
    }

    const String name = value.toString();
    switch (settings.orientation) {
    case Orientation::Row:
        return {Alignment::Left, parseForAxis(name, Axis::Vertical, settings.strict)};
    case Orientation::Column:
        return {parseForAxis(name, Axis::Horizontal, settings.strict), Alignment::Top};
    default:
        return parseForStack(name, settings.strict, fallback);
    }
}

} // namespace Quorvel
