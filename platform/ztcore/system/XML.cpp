/*
 * Parses XML with pugixml and copies the result into a tree of XML nodes that no longer depends on
 * the pugixml document. parse() encodes the text, loads it, checks that there is a single root
 * element and lets Reader copy that element recursively. The copy is moved into the caller's root
 * only at the end, so a failure leaves that root untouched.
 */
#include "ztcore/system/XML.h"

#include "ztcore/values/Unicode.h"

#include <pugixml.hpp>

namespace ZtCore {

namespace {

// Line ends stay as they are, since a text must arrive unchanged. A DTD and stray text are kept in the tree
// only so that they can be refused.
constexpr unsigned kParseOptions = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_ws_pcdata
    | pugi::parse_doctype | pugi::parse_fragment;

bool isBlank(const pugi::xml_node& node)
{
    // A CDATA section has another node type, so one that holds only spaces still counts as
    // content.
    return node.type() == pugi::node_pcdata
        && std::string_view(node.value()).find_first_not_of(" \t\r\n") == std::string_view::npos;
}

/// Null unless the document holds one element and nothing else.
pugi::xml_node getOnlyElement(const pugi::xml_document& document)
{
    const pugi::xml_node root = document.document_element();
    for (const pugi::xml_node& node : document) {
        // A second element, a DTD or stray text is a node other than the root and is refused here.
        // Comments and declarations pass, because the parse options leave them out of the tree.
        if (node != root && !isBlank(node))
            return {};
    }
    return root;
}

int fail(int code, const char* reason, Error* error)
{
    if (error)
        error->push(code, String::print("XML (%s)", reason));
    return code;
}

} // namespace

struct XML::Reader {
    /// False when the element is nested too deeply.
    static bool readElement(const pugi::xml_node& source, XML& element, int depth)
    {
        element.mName = source.name();
        for (const pugi::xml_attribute& attribute : source.attributes())
            element.mAttributes.emplace_back(attribute.name(), attribute.value());

        for (const pugi::xml_node& child : source) {
            // The root has depth 1, so an element at depth 512 may hold text but no further
            // element. The new child is filled in place, which works because its parent's vector
            // does not grow until the recursion returns.
            if (child.type() != pugi::node_element)
                readText(child, element);
            else if (depth == kMaximumDepth
                || !readElement(child, element.mChildren.emplace_back(), depth + 1))
                return false;
        }
        return true;
    }

    static void readText(const pugi::xml_node& source, XML& parent)
    {
        const String text = source.value();
        // An element that holds "x", an element b and a space gets the text "x ", but its children
        // are just "x" and b. Text nodes have no name, which is how isElement() tells them apart.
        parent.mText += text;
        if (!isBlank(source))
            parent.mChildren.emplace_back().mText = text;
    }
};

int XML::parse(const String& text, XML& root, Error* error)
{
    const std::string bytes = Unicode::encodeUTF8(text.view(), Unicode::LoneSurrogates::Kept);
    pugi::xml_document document;
    const auto result = document.load_buffer(bytes.data(), bytes.size(), kParseOptions, pugi::encoding_utf8);
    if (!result)
        return fail(kErrSyntax, result.description(), error);
    const pugi::xml_node element = getOnlyElement(document);
    if (!element)
        return fail(kErrSyntax, "Expected one root element and no DTD", error);

    XML tree;
    if (!Reader::readElement(element, tree, 1))
        return fail(kErrTooDeep, element.name(), error);
    root = std::move(tree);
    return kErrOK;
}

String XML::getAttribute(const String& name) const
{
    // pugixml accepts an attribute that is repeated, and the first one wins here.
    for (const auto& [key, value] : mAttributes) {
        if (key == name)
            return value;
    }
    return {};
}

} // namespace ZtCore
