/*
 * Translates between alignments and their names by searching the table of AlignmentValues, so the
 * constants that scripts see and the names accepted here cannot drift apart. A search that finds
 * no row gives an empty string or nothing, not an error.
 */
#include "elements/layout/AlignmentNames.h"

#include "elements/layout/AlignmentValues.h"

#include <algorithm>

namespace Quorvel {

namespace {

template <class Predicate>
const ZtCore::LivePropertyInfo* findRow(Predicate matches)
{
    const PropertyTable& table = AlignmentValues::mPropertiesInfo;
    const auto row = std::ranges::find_if(table, matches);
    return row == table.end() ? nullptr : row;
}

} // namespace

String getAlignmentName(Alignment alignment)
{
    const auto* found = findRow([&](const auto& row) { return Alignment{row.id} == alignment; });
    return found ? found->name : String();
}

std::optional<Alignment> findAlignment(const String& name)
{
    // The table's names are in capitals, so "Top" is looked up as "TOP".
    const String capitals = name.toUpper();
    const auto* found = findRow([&](const auto& row) { return capitals == row.name; });
    return found ? std::optional(Alignment{found->id}) : std::nullopt;
}

std::optional<Alignment> toAlignment(const Variant& value)
{
    // A string is taken as a name and not as a number, so one that holds digits gives nothing.
    if (value.isString())
        return findAlignment(value.toString());
    const auto* found = findRow([&](const auto& row) { return value == row.id; });
    return found ? std::optional(Alignment{found->id}) : std::nullopt;
}

} // namespace Quorvel
