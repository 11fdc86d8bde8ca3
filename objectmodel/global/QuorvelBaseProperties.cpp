#include "quorvel/QuorvelBase.h"

#include "objectmodel/global/Log.h"
#include "quorvel/Factory.h"
#include "quorvel/Names.h"
#include "quorvel/UIElementProperties.h"
#include "quorvel/UIFont.h"
#include "ztcore/system/FileObject.h"
#include "ztcore/values/Numbers.h"

namespace Quorvel {

namespace {

enum GlobalPropertyID { kLogFile = 1, kEnableLogging, kApplicationFonts, kWorkspace, kWorkspaces };

String formatVersion(unsigned version)
{
    constexpr unsigned kDebugBit = 0x80000000;
    constexpr unsigned kFieldBits = 8;
    constexpr unsigned kFieldMask = 0xFF;
    return String::print("%d.%d.%d%s", (version & ~kDebugBit) >> 2 * kFieldBits,
        version >> kFieldBits & kFieldMask, version & kFieldMask, version & kDebugBit ? "d" : "");
}

template <class T>
Ref<LiveObject> toPlainObject(const ZtCore::HashTable<T>& table)
{
    auto object = makeRef<LiveObject>();
    for (const auto& [name, value] : table)
        throwIfFailed(object->putByName(name, value), name);
    return object;
}

} // namespace

const PropertyTable QuorvelBase::mPropertiesInfo = {
    {"applicationFonts", kApplicationFonts, kReadOnly},
    {"compatibility", kQvProperty_WinCompatibility, kReadOnly},
    {"coreVersion", kQvProperty_WinCoreVersion, kReadOnly},
    {"frameworkName", kQvProperty_WinUIFrameworkName, kReadOnly},
    {"getResourceText", kQvProperty_WinGetLocTxt, kMethod},
    {"logFile", kLogFile, kReadWrite},
    {"enableLogging", kEnableLogging, kReadWrite},
    {"version", kQvProperty_WinVersion, kReadOnly},
    {"workspace", kWorkspace, kReadOnly},
    {"workspaces", kWorkspaces, kReadOnly},
};

int QuorvelBase::get(int id, Variant& value, Error* error)
{
    if (!isValid() || !getPropertyManager()->find(id))
        return LiveObject::get(id, value, error);
    return guarded(*this, id, error, [&] { value = getTableProperty(id); });
}

Variant QuorvelBase::getTableProperty(int id) const
{
    switch (id) {
    case kApplicationFonts:
        return listApplicationFonts();
    case kQvProperty_WinCompatibility:
        return mCompatibility;
    case kQvProperty_WinCoreVersion:
    case kQvProperty_WinVersion:
        return formatVersion(Factory::getCurrent().getVersion(id == kQvProperty_WinCoreVersion));
    case kQvProperty_WinUIFrameworkName:
        return Factory::getCurrent().getFrameworkInfo().getName();
    case kLogFile:
        return getLogFile() ? makeRef<ZtCore::FileObject>(getLogFile()->getFileSpec()) : nullptr;
    case kEnableLogging:
        return mLog->getMask();
    case kWorkspace:
        return mCurrentWorkspace;
    case kWorkspaces:
        return toPlainObject(mWorkspaces);
    default:
        throw RuntimeError(kQvError_Undefined);
    }
}

Variant QuorvelBase::listApplicationFonts() const
{
    const Ref<LiveObject> fonts = toPlainObject(mApplicationFonts);
    for (const char* windowType : {kQvWinTypePalette, kQvWinTypeWindow}) {
        if (UIFont* font = getApplicationFont(windowType))
            fonts->putByName(windowType, font);
    }
    return fonts;
}

int QuorvelBase::put(int id, const Variant& value, Error* error)
{
    if (isValid() && id == kEnableLogging) {
        // As in a script's own bit operations, -1 is every bit.
        enableLogging(static_cast<unsigned>(ZtCore::truncateTo<std::int64_t>(value.getDouble())));
        return kQvOK;
    }
    if (isValid() && id == kLogFile) {
        const ZtCore::FileSpec* file = value.getFileSpec();
        return setError(file || value.isNull() ? setLogFileSpec(file) : kQvError_Undefined, id, error);
    }
    return LiveObject::put(id, value, error);
}

int QuorvelBase::call(int id, const Array& arguments, Variant& result, Error* error)
{
    return guarded(*this, id, error, [&] {
        return isValid() && id == kQvProperty_WinGetLocTxt ? getResourceText(arguments, result)
                                                           : LiveObject::call(id, arguments, result, error);
    });
}

int QuorvelBase::getResourceText(const Array& arguments, Variant& result)
{
    if (arguments[0].isUndefined())
        return kQvError_MissingArgument;
    const String name = arguments[0].toString();
    result = Factory::getCurrent().getResourceNameService().getText(name).value_or(String());
    return kQvOK;
}

} // namespace Quorvel
