/*
 * Places a title and its control along one axis, one after the other or side by side, and returns
 * both starts with the extent that includes the margins.
 */
#include "elements/layout/title/TitleSpan.h"

namespace Quorvel {

namespace {

double getStart(const Sides& margins, double total, double available)
{
    // A pair larger than the available extent starts right after the leading margin and is not
    // shifted back.
    return margins.start + std::max(available - total, 0.0) / 2;
}

} // namespace

TitleSpan::Positions TitleSpan::placeInSequence(bool titleFirst, double available) const
{
    const double total = title + spacing + control + margins.sum();
    const double start = getStart(margins, total, available);
    if (titleFirst)
        return {start, start + title + spacing, total};
    return {start + control + spacing, start, total};
}

TitleSpan::Positions TitleSpan::placeInParallel(
    Alignment alignment, std::optional<double> titleOffset, double available) const
{
    const double total = std::max(title, control) + margins.sum();
    const double start = getStart(margins, total, available);
    const double room = control - title;
    // A title of 60 and a control of 40 give a room of -20, so the control starts 10 after the
    // title.
    if (room < 0)
        return {start, start - room / 2, total};
    if (isStartAligned(alignment))
        return {start, start, total};
    return {start + (isEndAligned(alignment) ? room : titleOffset.value_or(room / 2)), start, total};
}

} // namespace Quorvel
