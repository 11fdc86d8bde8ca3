/*
 * Supplies fonts from a cache and images decoded from memory or drawn as system icons. A font
 * request is first reduced to a key, and only a miss consults the installed families and makes a
 * font. Image data passes a size check before it is decoded, and every picture ends up in an
 * `Image`, or as null when there are no pixels.
 */
#include "qelui/penrake/SupplierInterface.h"

#include "qelui/qt/Conversions.h"
#include "qelui/qt/Font.h"
#include "qelui/qt/SystemIcons.h"
#include "qelui/theme/InterfaceFont.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QImageReader>

namespace qelui::penrake {

namespace {

constexpr size_t kMostCachedFonts = 256;
// This is 33554432 pixels, so a picture of 8192 by 4096 just passes.
constexpr qint64 kMostImagePixels = 32 << 20;

class Image : public ImageInterface {
public:
    static ImagePtr From(QImage image) { return image.isNull() ? nullptr : MakeRef<Image>(std::move(image)); }

    // Converted once here to a format that Qt's raster painter blends directly, instead of at each
    // draw.
    explicit Image(QImage image)
        : mImage(std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied))
    {
    }

    // An image 64 pixels wide with a device pixel ratio of 2 answers 32.
    int GetWidth() const override { return mImage.deviceIndependentSize().toSize().width(); }
    int GetHeight() const override { return mImage.deviceIndependentSize().toSize().height(); }
    const QImage& GetQImage() const override { return mImage; }

private:
    QImage mImage;
};

const char* FormatName(ImageFileType type)
{
    return type == ImageFileType::PNG ? "png" : type == ImageFileType::JPEG ? "jpeg" : "ico";
}

// An icon file holds one picture in several sizes, often the smallest first.
void ChooseIconSize(QImageReader& reader)
{
    int best = 0;
    int leastDistance = std::numeric_limits<int>::max();
    for (int index = 0; index < reader.imageCount() && reader.jumpToImage(index); ++index) {
        if (const int distance = std::abs(reader.size().width() - qt::kSystemIconSize);
            distance < leastDistance) {
            // Only a strictly smaller distance replaces the choice, so of two equally near widths
            // the earlier one stays.
            leastDistance = distance;
            best = index;
        }
    }
    // The loop leaves the reader at the last picture it visited, and the caller reads from
    // wherever the reader stands.
    reader.jumpToImage(best);
}

class Supplier : public SupplierInterface {
public:
    bool HasFontFamily(WideStringView family) override
    {
        if (mFamilies.isEmpty())
            mFamilies = QFontDatabase::families();
        return mFamilies.contains(qt::ToQString(family), Qt::CaseInsensitive);
    }

    FontPtr NewFont(WideStringView family, FontStyles style, float size) override
    {
        // Sizes that are not above 0 share one entry. NaN becomes 0 as well, since it would break
        // the ordering of the map.
        const std::tuple key(WideString(family), style.GetBits(), size > 0 ? size : 0.0f);
        if (const auto found = mFonts.find(key); found != mFonts.end())
            return found->second;

        // Empties the whole cache at the limit; fonts that callers still hold live on through
        // their reference counts.
        if (mFonts.size() >= kMostCachedFonts)
            mFonts.clear();
        const WideString interfaceFamily = ui::GetFontName();
        const bool known = family == interfaceFamily || HasFontFamily(family);
        // The font is made before `mFonts[key]` adds its entry, so an exception leaves no null
        // font behind.
        return mFonts[key] = MakeRef<qt::Font>(
                   known ? family : interfaceFamily, style, size > 0 ? size : ui::GetFontSize());
    }

    ImagePtr NewImageFromData(std::span<const std::uint8_t> bytes, ImageFileType type) override
    {
        // The bytes are not copied, so they must stay valid until `read` returns.
        QByteArray data =
            QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
        QBuffer buffer(&data);
        QImageReader reader(&buffer, FormatName(type));
        reader.setAutoDetectImageFormat(false);
        if (type == ImageFileType::Icon)
            ChooseIconSize(reader);
        const QSize size = reader.size();
        // The size is known before decoding, so memory for a huge picture is never asked for. The
        // product is taken in 64 bits because two large `int` sides could overflow.
        if (size.isEmpty() || qint64(size.width()) * size.height() > kMostImagePixels)
            return nullptr;
        return Image::From(reader.read());
    }

    ImagePtr NewSystemIcon(SystemIcon icon) override { return Image::From(qt::DrawSystemIcon(icon)); }

private:
    std::map<std::tuple<WideString, FontStyles::Bits, float>, FontPtr> mFonts;
    QStringList mFamilies;
};

} // namespace

std::unique_ptr<SupplierInterface> NewOSSupplier()
{
    return std::make_unique<Supplier>();
}

} // namespace qelui::penrake
