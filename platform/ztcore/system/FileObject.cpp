/*
 * Presents a file location to scripts as a live object. The property table ties names to ids,
 * get() and call() act on those ids, and ids they don't know go to LiveObject. A new instance
 * takes two steps: clone() makes one with an empty location, and initialize() then sets the path.
 */
#include "ztcore/system/FileObject.h"

namespace ZtCore {

namespace {

enum { kExistsID = 1, kNameID, kPathID, kToStringID };

} // namespace

const PropertyTable FileObject::mPropertiesInfo = {
    {"exists", kExistsID, kReadOnly, "boolean"},
    {"name", kNameID, kReadOnly, "string"},
    {"fsName", kPathID, kReadOnly, "string"},
    {"toString", kToStringID, kMethod, "string"},
};

FileObject::FileObject(FileSpec location)
    : WithProperties("File")
    , mLocation(std::move(location))
{
}

FileObject::~FileObject() = default;

void* FileObject::getAs(int interfaceID)
{
    // The pointer is a FileObject* turned into void*, so the caller must cast it back to exactly
    // that type.
    return interfaceID == getInterfaceID() ? this : LiveObject::getAs(interfaceID);
}

int FileObject::get(int id, Variant& value, Error* error)
{
    switch (id) {
    case kExistsID:
        // Asks the file system at every read, so the answer can change between two reads.
        value = mLocation.exists();
        return kErrOK;
    case kNameID:
        value = mLocation.getName();
        return kErrOK;
    case kPathID:
        value = mLocation.getPath();
        return kErrOK;
    default:
        return LiveObject::get(id, value, error);
    }
}

int FileObject::call(int id, const Array& arguments, Variant& result, Error* error)
{
    if (id != kToStringID)
        return LiveObject::call(id, arguments, result, error);
    // This override returns the path directly. LiveObject::toString() would look up "toString" by
    // name and come back to this method.
    result = toString();
    return kErrOK;
}

String FileObject::toString()
{
    return mLocation.getPath();
}

bool FileObject::operator==(const LiveObject& other) const
{
    const auto* file = dynamic_cast<const FileObject*>(&other);
    // Compares the text of the paths, so a link and its target count as different files.
    return file && file->mLocation == mLocation;
}

int FileObject::clone(Ref<LiveObject>& instance)
{
    instance = makeRef<FileObject>();
    return kErrOK;
}

int FileObject::initialize(const Array& arguments, Error* error)
{
    if (arguments[0].isUndefined()) {
        if (error)
            error->push(kErrMissingArgument, "path");
        return kErrMissingArgument;
    }
    // Another File turns into its path here, so it needs no case of its own. A relative path is
    // made absolute by FileSpec.
    mLocation = FileSpec(arguments[0].toString());
    return kErrOK;
}

} // namespace ZtCore
