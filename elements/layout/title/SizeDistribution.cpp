#include "elements/layout/title/SizeDistribution.h"

namespace Quorvel {

namespace {

using Mode = TitleLayoutManager::Mode;

/// Returns how much of the offer it took.
double growToward(double& size, double preferred, double offer)
{
    const double taken = std::min(offer, std::max(preferred - size, 0.0));
    size += taken;
    return taken;
}

/// Returns how much of the demand it met.
double shrink(double& size, double demand)
{
    const double given = std::max(std::min(demand, size), 0.0);
    size -= given;
    return given;
}

} // namespace

void SizeDistribution::distributeShared(double delta)
{
    if (delta > 0)
        growShared(delta);
    else if (delta < 0)
        shrinkShared(-delta);
}

void SizeDistribution::distributeCommon(double delta)
{
    if (delta > 0) {
        const double forControl = growToward(control, preferredControl, delta);
        const double forTitle = growToward(title, preferredTitle, delta);
        giveSurplus(delta - std::max(forControl, forTitle));
        return;
    }
    if (control > extent)
        shrink(control, -delta);
    if (title > extent)
        shrink(title, -delta);
}

void SizeDistribution::growShared(double surplus)
{
    surplus -= growToward(control, preferredControl, surplus);
    surplus -= growToward(title, preferredTitle, surplus);
    if (surplus > 0 && mode == Mode::TitleView && preferredControl == 0 && control == 0) {
        shrink(surplus, margins + (title > 0 ? spacing : 0));
        preferredControl = surplus;
    }
    giveSurplus(surplus);
}

void SizeDistribution::shrinkShared(double deficit)
{
    if (mode == Mode::TitleView) {
        const double spare = std::min(deficit, control - preferredControl);
        control -= spare;
        deficit -= spare;
    }
    if (deficit <= 0 || extent >= preferredExtent)
        return;

    // Part of a title's width can be read, but part of its height cannot.
    deficit -= shrink(title, axis == Axis::Horizontal ? deficit : title);
    shrink(control, deficit);
}

void SizeDistribution::giveSurplus(double surplus)
{
    if (mode == Mode::TitleView)
        control += surplus;
    else if (mode == Mode::TitleOnly)
        title += surplus;
}

} // namespace Quorvel
