#include "elements/menus/MenuPlacement.h"

#include "quorvel/RuntimeError.h"

namespace Quorvel {

namespace {

constexpr struct {
    std::string_view words;
    MenuPlacement::Position position;
} kPositions[] = {
    {"before ", MenuPlacement::Position::Before},
    {"after ", MenuPlacement::Position::After},
    {"at the end of ", MenuPlacement::Position::End},
    {"at the beginning of ", MenuPlacement::Position::Beginning},
};

} // namespace

MenuPlacement MenuPlacement::parse(const String& phrase)
{
    MenuPlacement placement;
    std::u16string_view inner = phrase.view();
    for (; inner.starts_with(u'-'); inner.remove_prefix(1))
        placement.separatorBefore = true;
    for (; inner.ends_with(u'-'); inner.remove_suffix(1))
        placement.separatorAfter = true;

    const String rest = String(inner).trimmed();
    if (rest.isEmpty())
        return placement;
    for (const auto& [words, position] : kPositions) {
        if (rest.substring(0, words.size()).ucmp(words) == 0) {
            placement.position = position;
            placement.targetID = rest.substring(words.size()).trimmed();
            return placement;
        }
    }
    throw RuntimeError(kQvError_BadArgument);
}

} // namespace Quorvel
