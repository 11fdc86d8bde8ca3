#pragma once

#include "ztcore/objects/LiveObject.h"
#include "ztcore/system/FileSpec.h"

namespace ZtCore {

/// What scripts know as `File`: a location with `exists`, `name` and `fsName`. Any instance can be registered
/// as the class's factory.
class ZTCORE_API FileObject : public WithProperties<FileObject, LiveObject> {
public:
    static const PropertyTable mPropertiesInfo;
    static constexpr int getInterfaceID() { return fourCC("file"); }

    explicit FileObject(FileSpec location = {});
    ~FileObject() override;

    const FileSpec& getFileSpec() const { return mLocation; }

    void* getAs(int interfaceID) override;
    int get(int id, Variant& value, Error* error = nullptr) override;
    int call(int id, const Array& arguments, Variant& result, Error* error = nullptr) override;
    /// The path.
    String toString() override;
    bool operator==(const LiveObject& other) const override;

    int clone(Ref<LiveObject>& instance) override;
    /// Takes a path, or another `File`.
    int initialize(const Array& arguments, Error* error) override;

private:
    FileSpec mLocation;
};

} // namespace ZtCore
