#include "qellumexview/MovieFile.h"

#include "qelui/qt/Conversions.h"
#include "ztcore/system/File.h"
#include "ztcore/system/XML.h"

#include <QDir>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace qellumexview {

using ZtCore::FileSpec;
using ZtCore::String;

namespace {

constexpr std::size_t kLargestFile = 64 << 20;

/// Empty unless all of a regular file could be read.
std::string ReadBytes(const FileSpec& location)
{
    ZtCore::File file(location);
    std::string bytes;
    const bool read = location.isFile() && file.open(ZtCore::File::Mode::Read) == ZtCore::kErrOK
        && file.read(bytes, kLargestFile + 1) == ZtCore::kErrOK;
    return read && bytes.size() <= kLargestFile ? bytes : std::string();
}

bool StaysInDocument(QStringView element, QStringView reference)
{
    // Qt goes by the first bytes of a picture, not by its declared type, and an SVG could refer to files
    // again.
    static const QRegularExpression embeddedPngOrJpeg(
        R"(^data:image/\w+;base64,\s*(iVBORw0KGgo|/9j/)[^,]*$)");
    // Qt takes any other reference of an image for a file name, even one that begins with "#".
    if (element.endsWith(u"image", Qt::CaseInsensitive))
        return embeddedPngOrJpeg.match(reference.toString()).hasMatch();
    return reference.startsWith(u'#');
}

void CopyStartTag(const QXmlStreamReader& reader, QXmlStreamWriter& writer)
{
    writer.writeStartElement(reader.qualifiedName().toString());
    for (const QXmlStreamAttribute& attribute : reader.attributes()) {
        const QString name = attribute.qualifiedName().toString();
        if (!name.endsWith(u"href") || StaysInDocument(reader.name(), attribute.value()))
            writer.writeAttribute(name, attribute.value().toString());
    }
}

} // namespace

std::optional<MovieFile> MovieFile::Read(const FileSpec& file)
{
    MovieFile movie;
    QByteArray picture;
    QXmlStreamWriter writer(&picture);
    QXmlStreamReader reader(QByteArray::fromStdString(ReadBytes(file)));
    reader.setNamespaceProcessing(false);

    // Processing instructions are among what is left out: they can name a style sheet.
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == u"script")
            movie.scripts.emplace_back(
                reader.readElementText(QXmlStreamReader::SkipChildElements).toStdU16String());
        else if (reader.isStartElement())
            CopyStartTag(reader, writer);
        else if (reader.isEndElement())
            writer.writeEndElement();
        else if (reader.isCharacters())
            writer.writeCharacters(reader.text().toString());
    }
    if (reader.hasError())
        return std::nullopt;
    movie.picture = picture.toStdString();
    return movie;
}

FileSpec MovieFile::FindInApplication(const FileSpec& folder)
{
    if (!folder.isFolder())
        return {};
    const String root = folder.getResolvedPath();
    const QFileInfoList descriptors = QDir(qelui::qt::ToQString(root.view()))
                                          .entryInfoList({"*-app.xml"}, QDir::Files | QDir::CaseSensitive);
    if (descriptors.size() != 1)
        return {};

    ZtCore::XML descriptor;
    const String text = ReadBytes(FileSpec(descriptors.front().filePath().toStdU16String()));
    if (ZtCore::XML::parse(text, descriptor) != ZtCore::kErrOK || descriptor.getName() != "application")
        return {};

    FileSpec movie(root);
    movie.changePath(descriptor.getAttribute("movie"));
    return movie.resolve() == ZtCore::kErrOK && movie.getPath().startsWith(root + "/") ? movie : FileSpec();
}

} // namespace qellumexview
