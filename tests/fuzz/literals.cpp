// Object and array literals, such as the resource specifications from which scripts build whole windows.

#include "tests/fuzz/FuzzInput.h"
#include "ztcore/objects/LiveObject.h"

using namespace ZtCore;

namespace {

/// A failure is told with its code, and a success leaves no error behind.
void requireReported(int code, const Error& error)
{
    Fuzzing::require(error.getCode() == code);
    if (code != kErrOK)
        Fuzzing::require(!error.getFullText().isEmpty() && error.getPosition().has_value());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const String text = Fuzzing::toText(data, size);

    const auto object = makeRef<LiveObject>();
    Error objectError;
    requireReported(object->parse(text, &objectError), objectError);

    Array array{1};
    Error arrayError;
    const int code = array.parse(text, &arrayError);
    requireReported(code, arrayError);
    if (code != kErrOK)
        Fuzzing::require(array == Array{1});
    return 0;
}
