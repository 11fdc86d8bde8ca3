/*
 * Checks the default sizes and spacings that FrameworkInfo gives for elements, and the lookup of
 * resources by name. The first test needs real elements, since their type and content decide the
 * result; the second works on static tables alone.
 */
#include "quorvel/FrameworkInfo.h"

#include "objectmodel/ElementBase.h"
#include "tests/support/recording/RecordingTest.h"

namespace Quorvel::Testing {

using FrameworkInfoTest = RecordingTest;

TEST_F(FrameworkInfoTest, DefaultsDependOnClassTypeAndContent)
{
    const FrameworkInfo info;
    // The script leaves w and tabs as globals, and the lines below add to them.
    const auto tabbedPanel = element("w = new Window('palette'); tabs = w.add('tabbedpanel')");
    const auto tab = element("tabs.add('tab')");
    EXPECT_EQ(info.getDefaultMargins(*tabbedPanel), FrameworkInfo::Insets());
    EXPECT_EQ(info.getDefaultMargins(*tab).top, 5);
    EXPECT_EQ(info.getDefaultMargins(*element("w.add('panel')")), (FrameworkInfo::Insets{15, 10, 15, 10}));
    EXPECT_EQ(info.getDefaultTitleSpacing(*tab).vertical, 5);
    EXPECT_EQ(info.getDefaultTitleSpacing(*element("new Window('dialog')")).vertical, 10);

    EXPECT_EQ(info.getDefaultSize(*element("w.add('listbox')")), (Size{80, 20}));
    // Splitting the text gives seven items, which raise the default height from 20 to 80; the
    // width stays the same.
    EXPECT_EQ(
        info.getDefaultSize(*element("w.add('listbox', undefined, 'abcdefg'.split(''))")), (Size{80, 80}));
    EXPECT_EQ(info.getDefaultSize(*element("w.add('treeview')")), (Size{80, 40}));
}

TEST(ResourceNameService, TheFirstDictionaryWithANameWins)
{
    struct Service : ResourceNameService {
        std::optional<String> loadText(const ResourceLocation&) const override { return {}; }
    } service;
    // An empty entry ends each list. "a" is in both lists and keeps the id 1 of the dictionary
    // added first, while "b" is found only in the last one. Lookup minds the case, so "A" is not
    // found.
    const ResourceEntry first[] = {{"a", 1}, {}}, second[] = {{"a", 2}, {"b", 3}, {}};
    const char* const names[] = {"b", nullptr};
    const ResourceDictionary dictionaries[] = {{}, {nullptr, nullptr, first}, {&service, names, second}};
    for (const auto& dictionary : dictionaries)
        service.addResources(dictionary);

    EXPECT_EQ(service.findResource("a")->id, 1U);
    EXPECT_EQ(service.findResource("b")->module, &service);
    EXPECT_EQ(service.findName("b")->name, names[0]);
    EXPECT_FALSE(service.findResource("A"));
}

} // namespace Quorvel::Testing
