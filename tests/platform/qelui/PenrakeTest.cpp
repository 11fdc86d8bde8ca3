/*
 * Draws, measures and decodes through the platform back end and judges the outcome by pixel
 * counts, text widths and null results. The drawing test paints inside a node of the fixture's
 * window, whereas the font and image tests work on a supplier directly.
 */
#include "qelui/penrake/Penrake.h"
#include "qelui/penrake/SupplierInterface.h"
#include "qelui/theme/InterfaceFont.h"
#include "tests/platform/qelui/ToolkitTest.h"

#include <QBuffer>

using namespace qelui;
using namespace qelui::penrake;

using PenrakeTest = ToolkitTest;

TEST_F(PenrakeTest, ShapesAreSharpAndWildNumbersHarmless)
{
    const auto view = add({10, 10, 100, 80});
    view->UI_SetCustomDrawFunction([](ui::UI_Node&, Penrake& surface) {
        // Each wild value goes through both a fill and a stroke before the plain box is drawn, so
        // a surface left in a bad state would spoil the counts below.
        for (const float wild : {NAN, INFINITY, -3e38f}) {
            Path path;
            path.AddRect({wild, 0, wild, wild});
            path.CurveTo({wild, 1}, {2, wild}, {wild, wild});
            surface.FillPath(path, {wild, wild, wild, 1});
            surface.StrokePath(path, {{}, wild});
        }
        Path box;
        box.AddRect({10, 10, 20, 10});
        surface.FillPath(box, {1, 0, 0, 1});
        surface.StrokePath(box, {{0, 0, 1, 1}, 1});
        return true;
    });
    // The outline is a ring of 21 by 11 pixels outside and 19 by 9 inside, so 231 - 171 = 60 are
    // blue and the 171 within stay red. Blurred edges would blend colours and lower both counts.
    EXPECT_EQ(input::countPixels(*view, 0x0000FF), 60);
    EXPECT_EQ(input::countPixels(*view, 0xFF0000), 19 * 9);
}

TEST_F(PenrakeTest, FontsMeasureAtTheirOwnSizeAndAreCached)
{
    const auto supplier = NewOSSupplier();
    // An unknown family must still give a usable font, near enough to the toolkit's own that size
    // 40 against 10 measures about four times as wide.
    const FontPtr small = supplier->NewFont(u"No Such Family", {}, 10);
    const float width = small->MeasureWidth(u"two words");
    EXPECT_NEAR(supplier->NewFont(ui::GetFontName(), {}, 40)->MeasureWidth(u"two words") / width, 4, 0.5);
    EXPECT_EQ(small, supplier->NewFont(u"No Such Family", {}, 10));

    const float line = small->MeasureWrappedHeight(u"two words", width);
    // Five units less than the full width no longer hold both words, which forces one break.
    EXPECT_NEAR(small->MeasureWrappedHeight(u"two words", width - 5), 2 * line, 1);
    EXPECT_NEAR(small->MeasureWrappedHeight(u"a\rb\r\nc", width), 3 * line, 2);
}

TEST_F(PenrakeTest, ImagesDecodeUnlessTheyAreBrokenOrHuge)
{
    const auto decode = [](QSize size, const char* format, ImageFileType type, int keptBytes = INT_MAX) {
        QImage image(size, QImage::Format_Mono);
        image.fill(0);
        QBuffer file;
        image.save(&file, format);
        const QByteArray bytes = file.data().left(keptBytes);
        return NewOSSupplier()->NewImageFromData(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), type);
    };
    EXPECT_EQ(decode({3, 2}, "png", ImageFileType::PNG)->GetWidth(), 3);
    EXPECT_EQ(decode({3, 2}, "jpeg", ImageFileType::JPEG)->GetHeight(), 2);
    EXPECT_FALSE(decode({3, 2}, "bmp", ImageFileType::PNG));
    // Forty bytes reach past the PNG signature and header (8 + 25), so the size is readable but
    // the pixels are cut off.
    EXPECT_FALSE(decode({3, 2}, "png", ImageFileType::PNG, 40));
    EXPECT_FALSE(decode({8000, 8000}, "png", ImageFileType::PNG));
}
