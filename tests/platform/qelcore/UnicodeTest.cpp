#include "qelcore/utility/Unicode.h"

#include <gtest/gtest.h>

using namespace qelcore::utility;

TEST(Unicode, ConvertsBothWaysAndReplacesWhatIsMalformed)
{
    EXPECT_EQ(UTF16to8(u"aé€😀"), "aé€😀");
    EXPECT_EQ(UTF8to16("aé€😀"), u"aé€😀");
    EXPECT_EQ(UTF16to8(std::u16string{0xD83D, u'x'}), "\uFFFDx");
    EXPECT_EQ(UTF8to16("\xC3x\xFF"), u"\uFFFDx\uFFFD");
}
