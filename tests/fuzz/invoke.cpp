// The XML in which a movie calls a script and answers it.

#include "tests/fuzz/FuzzInput.h"
#include "ztcore/bridge/InvokeFormat.h"

using namespace ZtCore;
using namespace ZtCore::InvokeFormat;

namespace {

/// A short text may ask for an array of a million entries, within the format's limits; reading those back
/// would take the fuzzer's time without finding more.
constexpr std::size_t kLongestTextToReadBack = 1 << 16;

/// What was read can be written, and the written text reads back to itself.
void requireStable(const Variant& value)
{
    String text;
    if (writeValue(value, text) != kErrOK || text.length() > kLongestTextToReadBack)
        return;
    Variant again;
    Fuzzing::require(readValue(text, again) == kErrOK);
    String textAgain;
    Fuzzing::require(writeValue(again, textAgain) == kErrOK && textAgain == text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const String text = Fuzzing::toText(data, size);

    Variant value;
    Error error;
    const int code = readValue(text, value, &error);
    Fuzzing::require(error.getCode() == code);
    if (code == kErrOK)
        requireStable(value);

    for (const Direction direction : {Direction::ToMovie, Direction::FromMovie}) {
        Call call;
        if (readCall(text, direction, call) != kErrOK)
            continue;
        String written;
        if (writeCall(call, direction, written) == kErrOK) {
            Call again;
            Fuzzing::require(readCall(written, direction, again) == kErrOK);
            Fuzzing::require(again.functionName == call.functionName);
        }
    }
    return 0;
}
