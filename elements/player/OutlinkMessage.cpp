#include "elements/player/OutlinkMessage.h"

#include "quorvel/RuntimeError.h"

namespace Quorvel {

using namespace ZtCore::InvokeFormat;

OutlinkMessage::OutlinkMessage(String functionName, Array arguments)
    : mIsCall(true)
    , mCall{std::move(functionName), std::move(arguments)}
{
}

OutlinkMessage::OutlinkMessage(Variant value)
    : mIsCall(false)
    , mValue(std::move(value))
{
}

OutlinkMessage OutlinkMessage::fromRequest(const String& text)
{
    Call call;
    if (!text.isEmpty())
        runOrThrow([&](Error* error) { return readCall(text, Direction::FromMovie, call, error); });
    return {call.functionName, std::move(call.arguments)};
}

OutlinkMessage OutlinkMessage::fromReply(const String& text)
{
    Variant value;
    runOrThrow([&](Error* error) { return readValue(text, value, error); });
    return OutlinkMessage(value);
}

String OutlinkMessage::toXML() const
{
    String text;
    runOrThrow([&](Error* error) {
        return mIsCall ? writeCall(mCall, Direction::ToMovie, text, error) : writeValue(mValue, text, error);
    });
    return text;
}

} // namespace Quorvel
