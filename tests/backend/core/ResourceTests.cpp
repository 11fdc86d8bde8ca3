/*
 * Checks how pictures in a module's resources become script images, and how long a pen's colour
 * stays in the theme. The first test builds a module in memory from small image files, registers
 * names for its entries and lets a script load them. The second needs no script: it makes pens
 * through the factory and watches their colour's id.
 */
#include "backend/drawing/Brenlo_UIPaint.h"
#include "tests/support/widgets/WidgetTest.h"

#include <fstream>

namespace Quorvel::Testing {

namespace {

std::vector<std::uint8_t> readImage(const std::string& name)
{
    std::ifstream file(getTestFile("support/images/" + name), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// An ICO file that holds these PNG files.
std::vector<std::uint8_t> makeIcon(const std::vector<std::vector<std::uint8_t>>& pictures)
{
    // A PNG stores its width and height as big-endian numbers of four bytes that end at offsets 19
    // and 23, so these low bytes suffice for sides below 256.
    constexpr std::size_t kHeaderBytes = 6, kEntryBytes = 16, kWidthInPNG = 19, kHeightInPNG = 23;
    std::vector<std::uint8_t> icon{0, 0, 1, 0, static_cast<std::uint8_t>(pictures.size()), 0};
    // Sizes and offsets are written as single bytes, so each must stay below 256. With two
    // pictures the first starts at 6 + 2 * 16 = 38.
    auto offset = static_cast<std::uint8_t>(kHeaderBytes + kEntryBytes * pictures.size());
    for (const auto& png : pictures) {
        const auto size = static_cast<std::uint8_t>(png.size());
        icon.insert(icon.end(),
            {png[kWidthInPNG], png[kHeightInPNG], 0, 0, 1, 0, 32, 0, size, 0, 0, 0, offset, 0, 0, 0});
        offset += size;
    }
    for (const auto& png : pictures)
        icon.insert(icon.end(), png.begin(), png.end());
    return icon;
}

} // namespace

using Resources = WidgetTest;

TEST_F(Resources, NamesLoadTheFirstTypeOfPictureThatAModuleHas)
{
    const auto png = readImage("red-32x16.png");
    const auto jpeg = readImage("black-8x4.jpg");
    const auto icon = makeIcon({readImage("green-8x8.png"), png});
    // Entry 1 lists its JPEG first, yet the PNG must win. Entry 4 has a type that is no picture
    // and entry 5 has JPEG data under the PNG type, so both must fail with 509. The icon holds 8x8
    // and 32x16 pictures and must report the larger.
    win32::Module module{{{"JPGf", 1, jpeg}, {"PNGf", 1, png}, {"JPGf", 2, jpeg}, {win32::RT_BITMAP, 3, png},
        {"TEXT", 4, png}, {"PNGf", 5, jpeg}, {win32::RT_GROUP_ICON, 6, icon}}};
    const ResourceEntry names[] = {
        {"Both", 1}, {"Photo", 2}, {"Bitmap", 3}, {"Text", 4}, {"Corrupt", 5}, {"Icon", 6}, {}};
    const ResourceDictionary dictionary{.module = &module, .resources = names};
    ASSERT_EQ(mQuorvel->registerResources(dictionary, nullptr), kQvOK);

    run(R"(
        each([["Both", "PNG", [32, 16]], ["Photo", "JPEG", [8, 4]], ["Bitmap", "resource", [0, 0]],
            ["Icon", "resource", [32, 16]]],
            function (name, format, size) {
                var image = Quorvel.newImage(name);
                assertEqual([image.format, image.size], [format, size]);
            });
        each(["Text", "Corrupt"], function (name) { assertThrows(509, function () { Quorvel.newImage(name); }); });
    )");
    // The exit comes while the locals that the dictionary points to still exist.
    mQuorvel->exit(nullptr);
}

TEST_F(Resources, AColourStaysInTheThemeWhileAPenUsesIt)
{
    const auto newPen = [](double alpha) {
        return Factory::getCurrent().createPen({0, Array{1, 0, 0, alpha}, 1});
    };
    Ref<UIPen> first = newPen(1);
    Ref<UIPen> second = newPen(1);
    const qelui::ui::ThemeColor id = hostThemeColorOf(first.get());
    EXPECT_EQ(hostThemeColorOf(second.get()), id);
    // The temporary pen lives until the end of the statement, so its colour is in use while the
    // ids are compared.
    EXPECT_NE(hostThemeColorOf(newPen(0.5).get()), id);

    // The colour must outlast the first pen, since the second still uses it, and go with the last.
    first = nullptr;
    EXPECT_EQ(qelui::ui::Theme::Get().FindColor(id), (qelui::penrake::ColorRGBA{1, 0, 0, 1}));
    second = nullptr;
    EXPECT_FALSE(qelui::ui::Theme::Get().FindColor(id));
}

} // namespace Quorvel::Testing
