#pragma once

#include "ztcore/base/Export.h"

#include <compare>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace ZtCore {

/// A text of 16-bit code units, the size of a pointer. Copies share their buffer, and the empty text has
/// none. 8-bit text is UTF-8. Positions beyond the end are clamped.
class ZTCORE_API String {
public:
    static constexpr std::size_t npos = std::u16string_view::npos;

    enum class LineEnd { CarriageReturn = 1, CarriageReturnLineFeed = 2, LineFeed = 3 };

    String() = default;
    String(const char* text);
    String(std::string_view text);
    String(const std::string& text);
    String(std::u16string_view text);
    String(const std::u16string& text);
    explicit String(char16_t unit);

    String(const String& other) noexcept
        : mBuffer(other.mBuffer)
    {
        if (mBuffer)
            ++mBuffer->references;
    }
    String(String&& other) noexcept
        : mBuffer(std::exchange(other.mBuffer, nullptr))
    {
    }
    String& operator=(String other) noexcept
    {
        std::swap(mBuffer, other.mBuffer);
        return *this;
    }
    ~String()
    {
        if (mBuffer && --mBuffer->references == 0)
            destroy(mBuffer);
    }

    /// A text of `length` units that `fill(units)` writes in place; empty when `fill` returns false.
    template <class Fill>
    static String withUnits(std::size_t length, Fill fill)
    {
        String text;
        if (length == 0)
            return text;
        text.mBuffer = allocate(length);
        text.mBuffer->length = static_cast<std::uint32_t>(length);
        return fill(text.mBuffer->units()) ? text : String();
    }

    /// Formats as printf does, but each argument is written as what it is, whatever the format claims:
    /// "%ls" and "%s" both take a String or 8-bit text, "%lX" an integer or a pointer.
    template <class... Arguments>
    static String print(const char* format, const Arguments&... arguments);

    bool isEmpty() const { return length() == 0; }
    std::size_t length() const { return mBuffer ? mBuffer->length : 0; }
    std::u16string_view view() const
    {
        return mBuffer ? std::u16string_view(mBuffer->units(), mBuffer->length) : std::u16string_view();
    }
    /// 0 beyond the end.
    char16_t operator[](std::size_t index) const
    {
        return index < length() ? mBuffer->units()[index] : u'\0';
    }
    /// Computed once for each buffer.
    std::size_t hash() const { return mBuffer && mBuffer->hash ? mBuffer->hash : computeHash(); }

    std::size_t find(const String& part, std::size_t from = 0) const
    {
        return view().find(part.view(), from);
    }
    bool contains(const String& part) const { return find(part) != npos; }
    bool startsWith(const String& part) const { return view().starts_with(part.view()); }
    bool endsWith(const String& part) const { return view().ends_with(part.view()); }
    /// Compares without regard to letter case: negative, 0 or positive.
    int ucmp(const String& other) const;

    String substring(std::size_t from, std::size_t count = npos) const;
    String replaced(const String& part, const String& replacement) const;
    String trimmed() const;
    String toLower() const;
    String toUpper() const;
    /// Every word begins with a capital; the other letters stay as they are.
    String toMixed() const;
    String convertLF(LineEnd lineEnd = LineEnd::LineFeed) const;
    /// What follows the "=" of a localisation key ("$$$/path=text"); any other text unchanged.
    String localize() const;
    /// As UTF-8; a lone surrogate becomes U+FFFD.
    std::string encode() const;

    /// Costs amortised O(1) for each unit appended.
    String& operator+=(const String& tail);
    String& operator+=(char16_t unit);
    friend String operator+(String head, const String& tail) { return head += tail; }

    bool operator==(const String& other) const { return mBuffer == other.mBuffer || view() == other.view(); }
    /// Does not allocate.
    bool operator==(const char* text) const;
    std::strong_ordering operator<=>(const String& other) const { return view() <=> other.view(); }

private:
    /// The units follow the record in the same allocation.
    struct Buffer {
        std::uint32_t references;
        std::uint32_t length;
        std::uint32_t capacity;
        std::uint32_t hash;

        char16_t* units() { return reinterpret_cast<char16_t*>(this + 1); }
    };
    using PrintArgument =
        std::variant<std::int64_t, double, const void*, std::string_view, std::u16string_view>;

    template <class T>
    static PrintArgument toPrintArgument(const T& value);
    static String printList(const char* format, std::initializer_list<PrintArgument> arguments);
    static Buffer* allocate(std::size_t capacity);
    static void destroy(Buffer* buffer);
    void append(std::u16string_view tail);
    std::size_t computeHash() const;

    Buffer* mBuffer = nullptr;
};

template <class T>
String::PrintArgument String::toPrintArgument(const T& value)
{
    if constexpr (std::same_as<T, String>)
        return value.view();
    else if constexpr (std::convertible_to<T, std::string_view>)
        return std::string_view(value);
    else if constexpr (std::floating_point<T>)
        return static_cast<double>(value);
    else if constexpr (std::is_pointer_v<T>)
        return static_cast<const void*>(value);
    else
        return static_cast<std::int64_t>(value);
}

template <class... Arguments>
String String::print(const char* format, const Arguments&... arguments)
{
    return printList(format, {toPrintArgument(arguments)...});
}

} // namespace ZtCore

template <>
struct std::hash<ZtCore::String> {
    std::size_t operator()(const ZtCore::String& text) const noexcept { return text.hash(); }
};
