#include "ztcore/bridge/InvokeFormat.h"

#include "ztcore/bridge/Refusal.h"
#include "ztcore/objects/LiveObject.h"
#include "ztcore/objects/ScriptObject.h"
#include "ztcore/values/HashTable.h"
#include "ztcore/values/NumberText.h"

#include <cmath>

namespace ZtCore::InvokeFormat {

namespace {

/// A small value that holds one long string many times over would otherwise fill the memory.
constexpr std::size_t kMaximumLength = 1 << 26;

String escapeText(const String& text)
{
    return text.replaced("&", "&amp;").replaced("<", "&lt;");
}

String escapeAttribute(const String& text)
{
    return escapeText(text).replaced("\"", "&quot;");
}

String formatNumber(double number)
{
    if (number == 0 || !std::isfinite(number))
        return numberToText(number);
    return String::print(number == std::trunc(number) ? "%.0f" : "%f", number);
}

class Writer {
public:
    const String& getText() const { return mText; }

    void writeCallXML(const Call& call, Direction direction)
    {
        mText += String::print(R"(<invoke name="%ls" returntype="xml">)", escapeAttribute(call.functionName));
        if (!call.arguments.isEmpty() || direction == Direction::FromMovie) {
            mText += "<arguments>";
            for (const Variant& argument : call.arguments)
                writeValueXML(argument);
            mText += "</arguments>";
        }
        mText += "</invoke>";
    }

    void writeValueXML(const Variant& value)
    {
        if (mText.length() > kMaximumLength || mEntries > kMaximumEntries)
            throw Refusal{kErrBadArgument, "the value is too large"};

        const LiveObject* live = value.getLiveObject();
        if (value.isUndefined() || value.isNull() || value.isBool())
            mText += "<" + value.toString() + "/>";
        else if (value.isNumber())
            mText += "<number>" + formatNumber(value.getDouble()) + "</number>";
        else if (value.isString() || (live && live->getClassName() == "XML"))
            mText += "<string>" + escapeText(value.toString()) + "</string>";
        else
            writeContainer(value);
    }

private:
    void writeContainer(const Variant& value)
    {
        const bool isCyclic = value.isObject() && std::ranges::any_of(mPath, [&](const Variant* outer) {
            return outer->getScriptObject() == value.getScriptObject()
                && outer->getLiveObject() == value.getLiveObject();
        });
        if (isCyclic || mPath.size() == kMaximumDepth)
            throw Refusal{kErrBadArgument, "the value contains itself or is nested too deeply"};

        mPath.push_back(&value);
        if (value.isArray())
            writeArray(value);
        else
            writeObject(value);
        mPath.pop_back();
    }

    void writeArray(const Variant& array)
    {
        Array entries;
        if (array.toArray(entries) != kErrOK)
            throw Refusal{kErrBadArgument, "the array cannot be read"};

        mEntries += entries.length();
        mText += "<array>";
        for (std::size_t index = 0; index < entries.length(); ++index)
            writeProperty(String::print("%d", index), entries[index]);
        mText += "</array>";
    }

    void writeObject(const Variant& object)
    {
        const ScriptObject* scripted = object.getScriptObject();
        if (scripted && scripted->getKind() != ScriptObject::Kind::Object)
            throw Refusal{kErrBadArgument, object};
        HashTable<Variant> properties;
        if (object.getObjectProperties(properties) != kErrOK)
            throw object.getLiveObject() ? Refusal{kErrBadObject, {}} : Refusal{kErrBadArgument, object};

        mEntries += properties.length();
        mText += "<object>";
        for (const auto& [name, value] : properties) {
            if (!name.isEmpty())
                writeProperty(escapeAttribute(name), value);
        }
        mText += "</object>";
    }

    void writeProperty(const String& id, const Variant& value)
    {
        mText += "<property id=\"" + id + "\">";
        writeValueXML(value);
        mText += "</property>";
    }

    String mText;
    /// The arrays and objects that are open.
    std::vector<const Variant*> mPath;
    std::size_t mEntries = 0;
};

} // namespace

int writeValue(const Variant& value, String& text, Error* error)
{
    return catchRefusal(error, [&] {
        Writer writer;
        writer.writeValueXML(value);
        text = writer.getText();
    });
}

int writeCall(const Call& call, Direction direction, String& text, Error* error)
{
    return catchRefusal(error, [&] {
        Writer writer;
        writer.writeCallXML(call, direction);
        text = writer.getText();
    });
}

} // namespace ZtCore::InvokeFormat
