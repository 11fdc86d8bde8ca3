#include "ztcore/base/Error.h"

#include <map>

namespace ZtCore {

namespace {

constexpr std::pair<int, const char*> kCoreTexts[] = {
    {kErrOK, "No error"},
    {kErrGeneral, "General error"},
    {kErrUndefined, "Not defined"},
    {kErrCannotInvoke, "Cannot call the script function"},
    {kErrSyntax, "Syntax error"},
    {kErrBadArgument, "Bad argument"},
    {kErrMissingArgument, "A required argument is missing"},
    {kErrNotAnObject, "Not an object"},
    {kErrNoConstructor, "This class cannot be created with new"},
    {kErrNoSuchMethod, "No such method"},
    {kErrExpected, "Expected"},
    {kErrTooDeep, "Nested too deeply"},
    {kErrNotAllowed, "Not allowed here"},
    {kErrOutOfRange, "Value out of range"},
    {kErrInvalidObject, "The object is no longer valid"},
    {kErrReadOnly, "The property is read-only"},
    {kErrBadType, "Value of the wrong type"},
    {kErrFileNotFound, "File not found"},
    {kErrInputOutput, "Input or output failed"},
    {kErrPermissionDenied, "Permission denied"},
    {kErrScriptException, "A script function threw an exception"},
    {kErrNotCallable, "Not a function"},
    {kErrOutOfMemory, "Out of memory"},
    {kErrUnexpectedException, "Unexpected internal error"},
    {kErrBadObject, "A required object is missing or of the wrong kind"},
    {kErrNotSupported, "Not supported"},
};

std::map<int, String>& getDefinedTexts()
{
    // Never destroyed: a host may shut down from a static destructor.
    static auto& texts = *new std::map<int, String>;
    return texts;
}

String describe(const Error::Entry& entry)
{
    String argument = entry.argument.isDefined() ? entry.argument.toString() : String();
    if (entry.code == kErrGeneral && !argument.isEmpty())
        return argument;

    const String text = Error::getErrorDefinition(entry.code);
    const String placeholder = "%1";
    if (text.contains(placeholder))
        return text.replaced(placeholder, argument);
    return argument.isEmpty() || argument[0] == u':' ? text + argument : text + ": " + argument;
}

} // namespace

void Error::push(int code, Variant argument)
{
    mEntries.push_back({code, std::move(argument)});
}

void Error::push(const Error& other)
{
    if (&other == this)
        return;
    mEntries.insert(mEntries.end(), other.mEntries.begin(), other.mEntries.end());
    if (!mPosition)
        mPosition = other.mPosition;
}

void Error::clear()
{
    mEntries.clear();
    mPosition.reset();
}

String Error::getFullText() const
{
    String text;
    for (const Entry& entry : mEntries) {
        if (!text.isEmpty())
            text += "; ";
        text += describe(entry);
    }
    return text;
}

void Error::defineError(int code, const String& text)
{
    getDefinedTexts()[code] = text;
}

void Error::undefineError(int code)
{
    getDefinedTexts().erase(code);
}

String Error::getErrorDefinition(int code)
{
    if (const auto defined = getDefinedTexts().find(code); defined != getDefinedTexts().end())
        return defined->second;
    for (const auto& [coreCode, text] : kCoreTexts) {
        if (coreCode == code)
            return text;
    }
    return String::print("Error %d", code);
}

} // namespace ZtCore
