#pragma once

#include "ztcore/base/Error.h"

#include <utility>
#include <vector>

namespace ZtCore {

/// A node of an XML tree: an element or a run of text.
class ZTCORE_API XML {
public:
    static constexpr int kMaximumDepth = 512;

    /// Reads a document with one root element. A malformed one, or one with a DTD, gives kErrSyntax; one
    /// nested beyond kMaximumDepth gives kErrTooDeep. Nothing outside the text is ever read.
    static int parse(const String& text, XML& root, Error* error = nullptr);

    bool isElement() const { return !mName.isEmpty(); }
    /// Empty for text.
    const String& getName() const { return mName; }
    /// For an element, all the text directly inside it, white space included.
    const String& getText() const { return mText; }
    /// Empty when there is none.
    String getAttribute(const String& name) const;
    /// The elements and texts inside, without the texts that are only white space.
    const std::vector<XML>& getChildren() const { return mChildren; }

private:
    struct Reader;

    String mName;
    String mText;
    std::vector<std::pair<String, String>> mAttributes;
    std::vector<XML> mChildren;
};

} // namespace ZtCore
