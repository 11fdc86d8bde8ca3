#pragma once

#include "ztcore/base/Error.h"
#include "ztcore/values/Array.h"

/// The XML texts in which calls and their results pass between a script and a movie:
///
///     <invoke name="add" returntype="xml"><arguments><number>1</number><true/></arguments></invoke>
///     <array><property id="0"><string>a &lt; b</string></property></array>
///
/// Values are copied, so neither side ever holds an object of the other. Operations return an error code.
namespace ZtCore::InvokeFormat {

/// The limits of one text: how deep its arrays and objects nest, and how many entries they have in all.
inline constexpr std::size_t kMaximumDepth = 128;
inline constexpr std::size_t kMaximumEntries = 1 << 20;

/// A call from a movie always has an `arguments` element; a call to a movie leaves out an empty one.
enum class Direction { ToMovie, FromMovie };

struct Call {
    String functionName;
    Array arguments;
};

/// A value that is a function, lies beyond the limits or contains itself gives kErrBadArgument, and a dead
/// object kErrBadObject. Fractions keep six decimals. Reading a script's object may run its getters.
ZTCORE_API int writeValue(const Variant& value, String& text, Error* error = nullptr);
ZTCORE_API int writeCall(const Call& call, Direction direction, String& text, Error* error = nullptr);

/// A text that is no XML gives kErrSyntax, and one that breaks the format or its limits kErrExpected. The
/// empty text is the undefined value.
ZTCORE_API int readValue(const String& text, Variant& value, Error* error = nullptr);
ZTCORE_API int readCall(const String& text, Direction direction, Call& call, Error* error = nullptr);

} // namespace ZtCore::InvokeFormat
