#include "ztcore/bridge/TavrelInterface.h"

#include "ztcore/bridge/InvokeFormat.h"

namespace ZtCore {

TavrelInterface::TavrelInterface(Player& player, String packageName)
    : LiveObject("TavrelInterface")
    , mPlayer(player)
    , mPackageName(std::move(packageName))
{
}

Member TavrelInterface::findMember(const String& name, KnownMember* known)
{
    if (!isValid() || !mPlayer.exposes(name))
        return LiveObject::findMember(name, known);

    const auto id = static_cast<int>(std::ranges::find(mFunctionNames, name) - mFunctionNames.begin());
    if (!isFunctionID(id))
        mFunctionNames.push_back(name);
    return {Member::Kind::Method, id};
}

String TavrelInterface::getNameForID(int id)
{
    return isFunctionID(id) ? mFunctionNames[id] : LiveObject::getNameForID(id);
}

int TavrelInterface::call(int id, const Array& arguments, Variant& result, Error* error)
{
    if (!isFunctionID(id))
        return LiveObject::call(id, arguments, result, error);

    const Ref<LiveObject> self = this;
    String request;
    if (const int code = InvokeFormat::writeCall(
            {mFunctionNames[id], arguments}, InvokeFormat::Direction::ToMovie, request, error))
        return code;
    // Only now, because a getter among the arguments may have removed the player.
    if (!isValid())
        return setError(kErrInvalidObject, id, error);
    return InvokeFormat::readValue(mPlayer.callFunction(request).value_or(String()), result, error);
}

} // namespace ZtCore
