#pragma once

#include "ztcore/literals/LiteralScanner.h"
#include "ztcore/objects/LiveObject.h"

namespace ZtCore {

/// Reads one object or array literal; see LiveObject::parse(). It evaluates nothing.
class LiteralParser {
public:
    static constexpr int kMaximumDepth = 256;

    explicit LiteralParser(String text);

    /// The members before a failure stay on the object.
    int parseObject(LiveObject& object, Error* error);
    /// A failure leaves the array as it was.
    int parseArray(Array& array, Error* error);

private:
    template <class Read>
    int readWholeText(Error* error, Read read);
    template <class ReadItem>
    void readList(char16_t opening, char16_t closing, ReadItem readItem);

    void readMembers(LiveObject& object);
    Array readEntries(LiveObject& owner);
    String readKey();
    Variant readValue(LiveObject& owner);
    Variant readNestedObject(LiveObject& owner, const String& className, std::size_t start);

    LiteralScanner mScanner;
    int mDepth = 0;
};

} // namespace ZtCore
