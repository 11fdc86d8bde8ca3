#include "ztcore/bridge/InvokeFormat.h"

#include "ztcore/bridge/Refusal.h"
#include "ztcore/objects/LiveObject.h"
#include "ztcore/system/XML.h"
#include "ztcore/values/NumberText.h"

namespace ZtCore::InvokeFormat {

namespace {

constexpr char kShallowerValue[] = "less deeply nested value";

void expect(bool condition, const char* what)
{
    if (!condition)
        throw Refusal{kErrExpected, what};
}

XML parseXML(const String& text)
{
    XML root;
    Error failure;
    const int code = XML::parse(text, root, &failure);
    expect(code != kErrTooDeep, kShallowerValue);
    if (code != kErrOK)
        throw Refusal(failure.getEntries().front());
    return root;
}

class Reader {
public:
    Call readCallXML(const XML& root, Direction direction)
    {
        expect(root.getName() == "invoke", "invoke");
        Call call{root.getAttribute("name"), {}};
        expect(!call.functionName.isEmpty(), "function name");

        const std::vector<XML>& children = root.getChildren();
        if (children.empty() && direction == Direction::ToMovie)
            return call;
        expect(!children.empty() && children.front().getName() == "arguments", "arguments");
        for (const XML& argument : children.front().getChildren())
            call.arguments.append(readValueXML(argument));
        return call;
    }

    Variant readValueXML(const XML& node, std::size_t depth = 0)
    {
        expect(node.isElement(), "element node");
        const String& type = node.getName();
        if (type == "undefined")
            return {};
        if (type == "null")
            return nullptr;
        if (type == "true" || type == "false")
            return type == "true";
        if (type == "string")
            return node.getText();
        if (type == "number")
            return textToNumber(node.getText());
        if (type == "date" || type == "class")
            throw Refusal{kErrNotSupported, type};

        expect(type == "array" || type == "object", "data type");
        expect(depth < kMaximumDepth, kShallowerValue);
        return type == "array" ? readArray(node, depth + 1) : readObject(node, depth + 1);
    }

private:
    Variant readArray(const XML& node, std::size_t depth)
    {
        Array entries;
        for (const XML& child : node.getChildren()) {
            auto [id, value] = readPropertyXML(child, depth);
            const Variant index = textToNumber(id);
            // The gaps count as well, or a short text could ask for any amount of memory.
            expect(
                index.isUInteger() && index.getUInteger() < entries.length() + mEntriesLeft, "array index");
            mEntriesLeft += entries.length();
            entries.set(index.getUInteger(), std::move(value));
            mEntriesLeft -= entries.length();
        }
        return entries;
    }

    Variant readObject(const XML& node, std::size_t depth)
    {
        const auto object = makeRef<LiveObject>();
        for (const XML& child : node.getChildren()) {
            const auto [id, value] = readPropertyXML(child, depth);
            object->putByName(id, value);
        }
        return object;
    }

    std::pair<String, Variant> readPropertyXML(const XML& node, std::size_t depth)
    {
        const String id = node.getAttribute("id");
        expect(node.getName() == "property" && !id.isEmpty() && !node.getChildren().empty(), "property node");
        return {id, readValueXML(node.getChildren().front(), depth)};
    }

    std::size_t mEntriesLeft = kMaximumEntries;
};

} // namespace

int readValue(const String& text, Variant& value, Error* error)
{
    return catchRefusal(
        error, [&] { value = text.isEmpty() ? Variant() : Reader().readValueXML(parseXML(text)); });
}

int readCall(const String& text, Direction direction, Call& call, Error* error)
{
    return catchRefusal(error, [&] { call = Reader().readCallXML(parseXML(text), direction); });
}

} // namespace ZtCore::InvokeFormat
