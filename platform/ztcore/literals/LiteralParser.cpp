#include "ztcore/literals/LiteralParser.h"

#include "ztcore/values/NumberText.h"

#include <cmath>

namespace ZtCore {

namespace {

bool isQuote(char16_t unit)
{
    return unit == u'"' || unit == u'\'';
}

std::optional<Variant> toConstant(const String& word)
{
    if (word == "true" || word == "false")
        return word == "true";
    if (word == "null")
        return Variant(nullptr);
    if (word == "undefined")
        return Variant();

    // ECMAScript's conversion takes no sign before "0x".
    const bool isSignedHex = (word[0] == u'-' || word[0] == u'+') && word[1] == u'0';
    const double sign = isSignedHex && word[0] == u'-' ? -1 : 1;
    const double number = sign * textToNumber(isSignedHex ? word.substring(1) : word);
    if (std::isnan(number) && word != "NaN")
        return std::nullopt;
    return number;
}

/// Runs an operation of the object that is being filled; its failure ends the parse at `index`.
template <class Operation>
void require(std::size_t index, const String& name, Operation operation)
{
    Error cause;
    const int code = operation(&cause);
    if (code == kErrOK)
        return;
    if (cause.getCode() != code)
        LiteralScanner::fail(code, name, index);
    throw LiteralFailure{std::move(cause), index};
}

} // namespace

LiteralParser::LiteralParser(String text)
    : mScanner(std::move(text))
{
}

template <class Read>
int LiteralParser::readWholeText(Error* error, Read read)
{
    try {
        read();
        mScanner.accept(u';');
        if (!mScanner.isAtEnd())
            mScanner.failExpecting("the end of the text");
        return kErrOK;
    } catch (const LiteralFailure& failure) {
        if (error) {
            error->push(failure.cause);
            error->setPosition(mScanner.getPosition(failure.index));
        }
        return failure.cause.getCode();
    }
}

template <class ReadItem>
void LiteralParser::readList(char16_t opening, char16_t closing, ReadItem readItem)
{
    if (++mDepth > kMaximumDepth)
        LiteralScanner::fail(kErrTooDeep, {}, mScanner.getIndex());
    if (!mScanner.accept(opening))
        mScanner.failExpecting(String::print("'%c'", opening));
    while (!mScanner.accept(closing)) {
        readItem();
        if (!mScanner.accept(u',') && mScanner.peek() != closing)
            mScanner.failExpecting(String::print("',' or '%c'", closing));
    }
    --mDepth;
}

int LiteralParser::parseObject(LiveObject& object, Error* error)
{
    const Ref<LiveObject> held = &object;
    return readWholeText(error, [&] { readMembers(object); });
}

int LiteralParser::parseArray(Array& array, Error* error)
{
    LiveObject plainOwner;
    Array entries;
    const int code = readWholeText(error, [&] { entries = readEntries(plainOwner); });
    if (code == kErrOK)
        std::swap(array, entries);
    return code;
}

void LiteralParser::readMembers(LiveObject& object)
{
    readList(u'{', u'}', [&] {
        const std::size_t start = mScanner.getIndex();
        const String key = readKey();
        const Variant value = readValue(object);
        require(start, key, [&](Error* error) { return object.putByName(key, value, error); });
    });
}

Array LiteralParser::readEntries(LiveObject& owner)
{
    Array entries;
    readList(u'[', u']', [&] { entries.append(readValue(owner)); });
    return entries;
}

String LiteralParser::readKey()
{
    const bool isQuoted = isQuote(mScanner.peek());
    String key = isQuoted ? mScanner.takeString() : mScanner.takeWord();
    if (!isQuoted && key.isEmpty())
        mScanner.failExpecting("a property name or '}'");
    if (!mScanner.accept(u':'))
        mScanner.failExpecting("':'");
    return key;
}

Variant LiteralParser::readValue(LiveObject& owner)
{
    if (isQuote(mScanner.peek()))
        return mScanner.takeString();
    if (mScanner.peek() == u'[')
        return readEntries(owner);

    const std::size_t start = mScanner.getIndex();
    const String word = mScanner.takeWord();
    if (mScanner.peek() == u'{')
        return readNestedObject(owner, word, start);
    if (word.isEmpty())
        mScanner.failExpecting("a value");
    if (const auto constant = toConstant(word))
        return *constant;
    LiteralScanner::fail(kErrSyntax, String::print("expected a value, not %s", word), start);
}

Variant LiteralParser::readNestedObject(LiveObject& owner, const String& className, std::size_t start)
{
    Ref<LiveObject> object;
    require(start, className, [&](Error* error) {
        const int code = owner.createLocal(object, className, error);
        return code == kErrOK && !object ? kErrBadObject : code;
    });
    readMembers(*object);
    return object;
}

} // namespace ZtCore
