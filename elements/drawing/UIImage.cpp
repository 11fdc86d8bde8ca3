/*
 * Keeps one record for each state of an image, saying whether its content comes from data, a
 * resource, a file or a host object. The constructor sorts each value into a record. A file's
 * format stays open until finalize() reads the start of the file, while data is recognised by its
 * signature at once. The image listens to the global object, and on the exit message it lets go of
 * its files and host objects.
 */
#include "quorvel/UIImage.h"

#include "elements/drawing/UIImageProperties.h"
#include "quorvel/Factory.h"
#include "quorvel/QuorvelBase.h"
#include "ztcore/system/File.h"

namespace Quorvel {

namespace {

using Format = UIImage::UIImageFormat;
using Source = UIImage::UIImageSource;
using ZtCore::FileSpec;

// Image data travels in a String with one byte in each 16-bit character, so the signatures are
// written in the same form.
constexpr std::u16string_view kPNGSignature = u"\x89PNG\r\n\x1A\n";
/// The start of the image, and the first byte of the next marker, which is one of APP0 to APP15.
constexpr std::u16string_view kJPEGSignature = u"\xFF\xD8\xFF";
constexpr char16_t kFirstAppMarker = 0xE0;
constexpr char16_t kLastAppMarker = 0xEF;

bool testForPNG(const String& data)
{
    return data.view().starts_with(kPNGSignature);
}

// The fourth character has to be an APP marker: data that starts FF D8 FF E0 is a JPEG here, and
// data that starts FF D8 FF DB is not.
bool testForJPEG(const String& data)
{
    const char16_t marker = data[kJPEGSignature.size()];
    return data.view().starts_with(kJPEGSignature) && marker >= kFirstAppMarker && marker <= kLastAppMarker;
}

Format detectFormat(const String& data)
{
    if (testForPNG(data))
        return Format::PNG;
    return testForJPEG(data) ? Format::JPEG : Format::Unknown;
}

// An empty result stands for a missing file, a failed open or read, and an empty file alike, so
// callers cannot tell these apart.
std::vector<std::uint8_t> readFile(const FileSpec& location, std::size_t limit = std::string::npos)
{
    ZtCore::File file(location);
    std::string bytes;
    if (!location.isFile() || file.open(ZtCore::File::Mode::Read) != kQvOK
        || file.read(bytes, limit) != kQvOK)
        return {};
    // Going through unsigned bytes matters where char is signed: 0x89 would otherwise widen to
    // 0xFF89 and not match the PNG signature.
    return {bytes.begin(), bytes.end()};
}

} // namespace

// Values past the number of states are ignored. A later value that is undefined leaves its record
// empty, but the first is always examined, so an undefined first value throws. An empty array
// gives an image with empty records.
UIImage::UIImage(const Array& values)
    : LiveObject("QuorvelImage")
{
    for (std::size_t index = 0; index < std::min(values.length(), kNumberOfImageStates); ++index) {
        if (index == 0 || values[index].isDefined())
            mRecords[index] = constructImageState(values[index]);
    }
    setComponents(ZtCore::classWideComponents<UIImageProperties>());
    if (QuorvelBase* global = QuorvelBase::getInstance())
        global->addListener(*this);
}

UIImage::UIImage(const UIImage& other)
    : UIImage()
{
    // A host object is not shared between images. In the normal state it makes the copy fail; in
    // another state that state is just left empty.
    if (other.getImageSource(ImageState::Normal) == Source::HostObject)
        throw RuntimeError(kQvError_BadArgument);
    for (std::size_t index = 0; index < kNumberOfImageStates; ++index) {
        if (other.mRecords[index].source != Source::HostObject)
            mRecords[index] = other.mRecords[index];
    }
}

UIImage::~UIImage() = default;

void UIImage::registerQuorvelProperties(LiveObject& globalObject)
{
    globalObject.addComponent(makeRef<QuorvelImageProperties>());
}

// Anything that is not a text, a file or an object of the object model must be a plain script
// object, which gives an empty record. Arrays, numbers and undefined throw.
UIImage::Record UIImage::constructImageState(const Variant& value)
{
    if (value.isString())
        return classifyText(value.toString());
    if (const FileSpec* file = value.getFileSpec())
        return {.source = Source::File, .name = file->getName(), .file = std::make_shared<FileSpec>(*file)};
    if (LiveObject* object = value.getLiveObject())
        return {.source = Source::HostObject, .format = Format::Resource, .hostObject = object};
    if (!value.getScriptObject() || value.isArray())
        throw RuntimeError(kQvError_BadArgument, value);
    return {};
}

// Tries the signature first, then a resource name, then a path, so a resource hides a file of the
// same name. The file must exist by now, but its content is not read.
UIImage::Record UIImage::classifyText(const String& text)
{
    if (const Format format = detectFormat(text); format != Format::Unknown)
        return {.source = Source::Data, .format = format, .data = text};
    if (Factory::getCurrent().getResourceNameService().findResource(text))
        return {.source = Source::Resource, .format = Format::Resource, .name = text};

    const auto file = std::make_shared<FileSpec>(text);
    if (file->resolve() != kQvOK || !file->isFile())
        throw RuntimeError(kQvError_FileNotFound, text);
    return {.source = Source::File, .name = text, .file = file};
}

String UIImage::getImageFormatName(ImageState state) const
{
    // Indexed by the value of UIImageFormat, so the order has to follow that enum. A format past
    // the end gives an empty name.
    static constexpr const char* kNames[] = {"", "resource", "PNG", "JPEG", "GIF", "PICT", "BMP"};
    const auto index = static_cast<std::size_t>(getImageFormat(state));
    return index < std::size(kNames) ? kNames[index] : "";
}

String UIImage::getPathname(ImageState state) const
{
    const FileSpec* file = getImageFileSpec(state);
    return file ? file->getResolvedPath() : String();
}

// A file is read anew at each call. Resources and host objects have no data in their record and
// give an empty result.
std::vector<std::uint8_t> UIImage::getRawImageData(ImageState state) const
{
    if (const FileSpec* file = getImageFileSpec(state))
        return readFile(*file);
    const std::u16string_view data = recordOf(state).data.view();
    return {data.begin(), data.end()};
}

// Does nothing once the format is known. The second test catches a file that could not be read or
// whose signature is not recognised.
void UIImage::finalize(ImageState state)
{
    if (!isDefined(state))
        setImageFormat(state, validateImage(state));
    if (!isDefined(state))
        throw RuntimeError(kQvError_BadImageData);
}

Format UIImage::validateImage(ImageState state) const
{
    const FileSpec* file = getImageFileSpec(state);
    if (!file)
        return Format::Unknown;
    // Eight bytes, the length of the PNG signature, also cover the four that the JPEG test looks
    // at.
    const std::vector<std::uint8_t> start = readFile(*file, kPNGSignature.size());
    return detectFormat(std::u16string(start.begin(), start.end()));
}

void* UIImage::getAs(int interfaceID)
{
    return interfaceID == getInterfaceID() ? this : nullptr;
}

bool UIImage::operator==(const LiveObject& other) const
{
    const auto* image = dynamic_cast<const UIImage*>(&other);
    return image && isSameKind(other) && mRecords == image->mRecords;
}

String UIImage::toString()
{
    const String& name = getName(ImageState::Normal);
    // An image made from data has no name and falls back to the general text.
    return name.isEmpty() ? LiveObject::toString() : name;
}

bool UIImage::notify(ZtCore::Message& message)
{
    if (message.getID() == kQvMsgExit) {
        // A host object may be all that holds this image.
        const Ref<UIImage> self = this;
        cleanup();
    }
    return false;
}

// Drops just the references. Names, formats and data stay, so the image can still be asked for
// them afterwards.
void UIImage::cleanup()
{
    for (Record& record : mRecords) {
        record.file = nullptr;
        record.hostObject = nullptr;
    }
    if (QuorvelBase* global = QuorvelBase::getInstance())
        global->removeListener(*this);
}

// Reports the host objects because one of them may in turn hold this image; clearReferences() then
// breaks such a ring.
void UIImage::visitReferences(ZtCore::ReferenceVisitor& visitor)
{
    LiveObject::visitReferences(visitor);
    for (const Record& record : mRecords) {
        if (record.hostObject)
            visitor.holds(*record.hostObject);
    }
}

void UIImage::clearReferences()
{
    LiveObject::clearReferences();
    for (Record& record : mRecords)
        record.hostObject = nullptr;
}

} // namespace Quorvel
