#pragma once

#include "quorvel/Types.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Quorvel {

/// Which look of a control a picture is for.
enum class ImageState { Normal, Disabled, Pressed, Rollover };

/// Where the pictures for the looks of a control come from. A back end derives from it and loads them.
class QUORVEL_API UIImage : public LiveObject {
public:
    enum class UIImageSource { None, Resource, File, Data, HostObject };
    enum class UIImageFormat { Unknown, Resource, PNG, JPEG, GIF, PICT, BMP };

    static constexpr std::size_t kNumberOfImageStates = 4;

    static constexpr int getInterfaceID() { return ZtCore::fourCC("Uimg"); }

    /// Gives the global object `newImage`.
    static void registerQuorvelProperties(LiveObject& globalObject);

    ~UIImage() override;

    /// In pixels; 0 by 0 for a state without a picture of its own.
    virtual Size getSize(ImageState state = ImageState::Normal) const = 0;
    /// The toolkit's picture, for a back end that hands it out this way.
    virtual void* getFrameworkImage(ImageState) const { return nullptr; }

    UIImageSource getImageSource(ImageState state) const { return recordOf(state).source; }
    UIImageFormat getImageFormat(ImageState state) const { return recordOf(state).format; }
    void setImageFormat(ImageState state, UIImageFormat format) { recordOf(state).format = format; }
    String getImageFormatName(ImageState state) const;
    bool isDefined(ImageState state) const { return getImageFormat(state) != UIImageFormat::Unknown; }
    const String& getName(ImageState state) const { return recordOf(state).name; }
    String getPathname(ImageState state) const;
    /// These two are null for a state from another source, and once Quorvel has exited.
    const ZtCore::FileSpec* getImageFileSpec(ImageState state) const { return recordOf(state).file.get(); }
    LiveObject* getHostObject(ImageState state) const { return recordOf(state).hostObject.get(); }
    /// The bytes of a state's file or data string; empty when there are none.
    std::vector<std::uint8_t> getRawImageData(ImageState state) const;

    void* getAs(int interfaceID) override;
    bool operator==(const LiveObject& other) const override;
    String toString() override;
    bool notify(ZtCore::Message& message) override;
    void visitReferences(ZtCore::ReferenceVisitor& visitor) override;
    void clearReferences() override;

protected:
    /// Takes one value for each state, and throws for one that names no picture.
    explicit UIImage(const Array& values = {});
    UIImage(const UIImage& other);

    /// Settles a format that is not known yet, or throws kQvError_BadImageData.
    void finalize(ImageState state);
    /// The format that the state's file begins like.
    virtual UIImageFormat validateImage(ImageState state) const;
    /// Lets go of files and host objects when Quorvel exits, which an image may outlive.
    virtual void cleanup();

private:
    struct Record {
        UIImageSource source = UIImageSource::None;
        UIImageFormat format = UIImageFormat::Unknown;
        String name = {};
        std::shared_ptr<const ZtCore::FileSpec> file = {};
        /// One byte in each code unit.
        String data = {};
        Ref<LiveObject> hostObject = {};

        bool operator==(const Record&) const = default;
    };

    static Record constructImageState(const Variant& value);
    static Record classifyText(const String& text);

    Record& recordOf(ImageState state) { return mRecords[static_cast<std::size_t>(state)]; }
    const Record& recordOf(ImageState state) const { return mRecords[static_cast<std::size_t>(state)]; }

    std::array<Record, kNumberOfImageStates> mRecords;
};

} // namespace Quorvel
