/*
 * Pushes codes with arguments onto an Error and compares the text it builds, including for a code
 * that is defined and later removed.
 */
#include "ztcore/base/Error.h"

#include <gtest/gtest.h>

using namespace ZtCore;

TEST(Error, BuildsReadableTexts)
{
    constexpr int kOwnCode = 900;
    Error::defineError(kOwnCode, "Font '%1' is unknown");
    // An argument is joined with ": " unless it brings its own, and a general error shows it
    // alone. An inserted "%1" is not expanded again.
    const std::pair<Error::Entry, const char*> rows[] = {
        {{kErrGeneral, "Unable to create Window"}, "Unable to create Window"},
        {{kErrBadArgument, 5}, "Bad argument: 5"},
        {{kErrBadArgument, ": Invalid type"}, "Bad argument: Invalid type"},
        {{kErrBadArgument, {}}, "Bad argument"},
        {{kOwnCode, "%1"}, "Font '%1' is unknown"},
    };
    for (const auto& [entry, text] : rows) {
        Error error;
        error.push(entry.code, entry.argument);
        EXPECT_EQ(error.getFullText().encode(), text);
    }

    Error::undefineError(kOwnCode);
    Error error;
    error.push(kErrFileNotFound, "a.png");
    error.push(kOwnCode);
    // The first error pushed determines the code, though the text lists both.
    EXPECT_EQ(error.getCode(), kErrFileNotFound);
    EXPECT_EQ(error.getFullText().encode(), "File not found: a.png; Error 900");
}
