#pragma once

#include "quorvel/Types.h"
#include "ztcore/bridge/InvokeFormat.h"

namespace Quorvel {

/// A call or a value on its way between a script and a movie. Every operation throws what the
/// ZtCore::InvokeFormat refuses.
class OutlinkMessage {
public:
    /// A call to the movie.
    OutlinkMessage(String functionName, Array arguments);
    explicit OutlinkMessage(Variant value);

    /// A call that the movie has made. The empty text gives one without a name.
    static OutlinkMessage fromRequest(const String& text);
    /// A value that the movie has answered. The empty text gives undefined.
    static OutlinkMessage fromReply(const String& text);

    const String& getFunctionName() const { return mCall.functionName; }
    const Array& getArguments() const { return mCall.arguments; }
    const Variant& getValue() const { return mValue; }

    String toXML() const;

private:
    bool mIsCall;
    ZtCore::InvokeFormat::Call mCall;
    Variant mValue;
};

} // namespace Quorvel
