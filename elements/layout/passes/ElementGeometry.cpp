/*
 * Reads and writes the size properties that layout passes work with, and turns failures into
 * exceptions. writeSize() also compares the new size with the stored one and notes a difference in
 * LayoutChanges, which is how a pass learns that it changed something.
 */
#include "elements/layout/passes/ElementGeometry.h"

#include "elements/layout/passes/LayoutChanges.h"
#include "objectmodel/values/Dimension.h"

namespace Quorvel {

namespace {

// Nothing when the stored value is no Dimension; writeSize() then counts any size as a change.
std::optional<Size> getStoredSize(ElementBase& element, int id)
{
    const Variant value = element.getProperty(id);
    const Dimension* dimension = value.as<Dimension>();
    return dimension ? std::optional(dimension->getSize()) : std::nullopt;
}

} // namespace

const String& getMarginOverlapName()
{
    static const String kName = ".marginOverlap";
    return kName;
}

Variant readRequired(ElementBase& element, int id)
{
    Variant value;
    const int code = element.get(id, value);
    // The value decides. If get() succeeds but leaves it undefined, the error is
    // kQvError_Undefined, otherwise the code from get().
    if (value.isUndefined())
        throw RuntimeError(code == kQvOK ? kQvError_Undefined : code, element.getNameForID(id));
    return value;
}

std::optional<Size> readSize(ElementBase& element, int id)
{
    const Variant value = element.read(id);
    if (const Dimension* dimension = value.as<Dimension>())
        return dimension->getSize();
    if (value.isDefined())
        throw RuntimeError(kQvError_BadObject, element.getNameForID(id));
    return std::nullopt;
}

bool writeSize(ElementBase& element, int id, Size size)
{
    // Has to be compared before put(), which replaces the stored value. An equal size is still
    // put, but neither noted nor reported as a change.
    const bool changes = getStoredSize(element, id) != size;
    if (changes)
        LayoutChanges::note();
    runOrThrow([&](Error* error) { return element.put(id, makeRef<Dimension>(size), error); });
    return changes;
}

} // namespace Quorvel
