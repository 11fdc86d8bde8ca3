/*
 * Builds the text that ties cached engine code to one pairing of this library and the engine
 * library. It takes the address of an engine function, has the dynamic linker list the loaded
 * objects, picks the one that holds the address and reads the build id from its note segments. The
 * text is made on first use and then kept.
 */
#include "ztscript/spidermonkey/BuildId.h"

#include <bit>
#include <cstdint>
#include <elf.h>
#include <jsapi.h>
#include <link.h>
#include <span>
#include <string_view>

namespace ZtScript::SpiderMonkey {

namespace {

using NoteHeader = ElfW(Nhdr);
using SegmentHeader = ElfW(Phdr);

constexpr std::string_view kLibraryName = "Quorvel " QUORVEL_VERSION;
constexpr std::string_view kNoteOwner = "GNU";
constexpr std::size_t kNoteAlignment = 4;
constexpr unsigned kDigitBits = 4;
constexpr unsigned kDigitMask = 0xF;

std::size_t aligned(std::size_t size)
{
    // Rounds up to a multiple of four, as the fields of a note are padded: 5 gives 8, and 4 stays
    // 4.
    return (size + kNoteAlignment - 1) & ~(kNoteAlignment - 1);
}

struct Search {
    std::uintptr_t address = 0;
    std::string found;
};

/// The linker's build id among the notes of one segment, as hexadecimal digits.
std::string findBuildIdNote(std::span<const std::uint8_t> notes)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    while (notes.size() >= sizeof(NoteHeader)) {
        const auto* header = reinterpret_cast<const NoteHeader*>(notes.data());
        const std::size_t nameSize = aligned(header->n_namesz);
        const std::size_t size = sizeof(NoteHeader) + nameSize + aligned(header->n_descsz);
        // The sizes come from the note itself, so one that claims more than is left ends the walk.
        if (size > notes.size())
            break;
        const auto* name = reinterpret_cast<const char*>(header + 1);
        // The stored name size counts the terminating null, so an exact comparison with the three
        // letters would fail.
        if (header->n_type == NT_GNU_BUILD_ID
            && std::string_view(name, header->n_namesz).starts_with(kNoteOwner)) {
            std::string digits;
            for (const std::uint8_t byte : notes.subspan(sizeof(NoteHeader) + nameSize, header->n_descsz)) {
                // The high half comes first: 0xA7 becomes "a7".
                digits += kDigits[byte >> kDigitBits];
                digits += kDigits[byte & kDigitMask];
            }
            return digits;
        }
        notes = notes.subspan(size);
    }
    return {};
}

bool holdsAddress(const dl_phdr_info& object, std::uintptr_t address)
{
    for (const SegmentHeader& segment : std::span(object.dlpi_phdr, object.dlpi_phnum)) {
        const std::uintptr_t start = object.dlpi_addr + segment.p_vaddr;
        // Subtracting only after the first comparison avoids computing the segment's end, which
        // could overflow.
        if (segment.p_type == PT_LOAD && address >= start && address - start < segment.p_memsz)
            return true;
    }
    return false;
}

int searchObject(dl_phdr_info* object, std::size_t, void* data)
{
    auto& search = *static_cast<Search*>(data);
    // Zero lets dl_iterate_phdr() go on to the next object; the 1 below stops it.
    if (!holdsAddress(*object, search.address))
        return 0;
    for (const SegmentHeader& segment : std::span(object->dlpi_phdr, object->dlpi_phnum)) {
        // An object can have several note segments; the first build id found is kept.
        if (segment.p_type == PT_NOTE && search.found.empty())
            search.found = findBuildIdNote(
                {std::bit_cast<const std::uint8_t*>(object->dlpi_addr + segment.p_vaddr), segment.p_memsz});
    }
    return 1;
}

/// The build id that the linker gave the engine library, read from the notes that the loader mapped; the
/// engine's version where the library has none.
std::string identifyEngineLibrary()
{
    Search search{reinterpret_cast<std::uintptr_t>(&JS_NewContext), {}};
    dl_iterate_phdr(searchObject, &search);
    return search.found.empty() ? JS_GetImplementationVersion() : search.found;
}

} // namespace

const std::string& buildId()
{
    static const std::string id = std::string(kLibraryName) + " " + identifyEngineLibrary();
    return id;
}

bool appendBuildId(JS::BuildIdCharVector* id)
{
    const std::string& text = buildId();
    return id->append(text.data(), text.size());
}

} // namespace ZtScript::SpiderMonkey
