/*
 * Looks up resources and icons with and without a module to tell apart what a null module means to
 * each.
 */
#include "win32/Resources.h"
#include "tests/platform/qelui/ToolkitTest.h"

using namespace win32;

using ResourcesTest = ToolkitTest;

TEST_F(ResourcesTest, ANullModuleMeansTheExecutableForResourcesAndTheSystemForIcons)
{
    const std::uint8_t bytes[] = {1, 2, 3};
    const Module module{{{"PNGf", 7, bytes}, {RT_GROUP_ICON, 8, bytes}}};
    EXPECT_FALSE(FindResourceW(nullptr, 7, "PNGf"));
    SetExecutableModule(&module);
    EXPECT_EQ(FindResourceW(nullptr, 7, "PNGf"), &module.resources[0]);
    EXPECT_FALSE(FindResourceW(&module, 7, "JPGf"));
    // The module is a local variable, so the registered pointer must not outlast this test.
    SetExecutableModule(nullptr);

    EXPECT_EQ(LoadIconW(nullptr, IDI_WARNING)->GetWidth(), 32);
    EXPECT_FALSE(LoadIconW(&module, IDI_WARNING));
    EXPECT_FALSE(LoadIconW(&module, 8));
}
