/*
 * Files are written and read back on the real file system, paths are changed as text, XML is
 * parsed from literals, and dialogs run with a callback that records modality changes. The file
 * test goes through one File object that is reopened in different modes, and its steps depend on
 * the content left by the step before.
 */
#include "ztcore/system/DialogModality.h"
#include "ztcore/system/Dialogs.h"
#include "ztcore/system/File.h"
#include "ztcore/system/FileObject.h"
#include "ztcore/system/XML.h"

#include <gtest/gtest.h>
#include <unistd.h>

using namespace ZtCore;
using namespace std::string_view_literals;

TEST(File, IsWrittenAppendedToReadAndRemoved)
{
    const FileSpec location(String::print("%sl\u00f6g-%d.txt", testing::TempDir(), getpid()));
    File file(location);
    EXPECT_EQ(file.open(File::Mode::Edit), kErrFileNotFound);
    ASSERT_EQ(file.open(File::Mode::Write), kErrOK);
    file.write("a");
    // Reopening follows the write without an explicit close, and Edit keeps the "a" that is
    // already there.
    ASSERT_EQ(file.open(File::Mode::Edit), kErrOK);
    file.seekToEnd();
    file.write("\u00e9");

    std::string bytes;
    ASSERT_EQ(file.open(File::Mode::Read), kErrOK);
    EXPECT_EQ(file.read(bytes), kErrOK);
    EXPECT_EQ(bytes, "a\u00e9");
    EXPECT_EQ(file.write("b"), kErrInputOutput);
    // The sv literal carries the zero character into the path. A path cut off at it would name the
    // existing file, and exists() would be true.
    EXPECT_FALSE(FileSpec(location.getPath() + "\0.png"sv).exists());

    const auto object = makeRef<FileObject>();
    object->initialize({location.getPath()}, nullptr);
    EXPECT_TRUE(*Variant(object).getFileSpec() == location);
    // The same object answers true here and false after the removal, so the state must be looked
    // up at the time of the read.
    EXPECT_TRUE(object->read("exists") == true);
    EXPECT_EQ(location.remove(), kErrOK);
    EXPECT_TRUE(object->read("exists") == false);
}

TEST(FileSpec, FindsNeighboursAndFolders)
{
    FileSpec location("/movies/intro.v2.svg");
    // The path is taken relative to the file itself, so ".." first removes the file name. The root
    // name loses only the last extension: "intro.v2".
    location.changePath("../" + location.getRootName() + "-app.xml");
    EXPECT_EQ(location.getPath().encode(), "/movies/intro.v2-app.xml");
    location.changePath("..");
    EXPECT_EQ(location.getPath().encode(), "/movies");
    EXPECT_EQ(FileSpec("").resolve(), kErrFileNotFound);
}

TEST(XML, KeepsTextsAndDropsIndentation)
{
    XML root;
    // White space between elements is dropped, but the blank that is all of an element's text
    // stays. The entity, the line break and the CDATA section join into one text.
    ASSERT_EQ(
        XML::parse(
            "<?xml version='1.0'?><a id='&lt;1'>\n <s> </s><!-- c -->\n <s>x&amp;\r\n<![CDATA[<]]></s></a>",
            root),
        kErrOK);
    EXPECT_EQ(root.getAttribute("id").encode(), "<1");
    ASSERT_EQ(root.getChildren().size(), 2u);
    EXPECT_EQ(root.getChildren()[0].getText().encode(), " ");
    EXPECT_EQ(root.getChildren()[1].getText().encode(), "x&\r\n<");
}

TEST(XML, RefusesWhatIsMalformedOrDangerous)
{
    XML root;
    for (const char* text : {"", "text", "<a>", "<a/><b/>", "<a/>x",
             "<!DOCTYPE a [<!ENTITY e SYSTEM 'file:///etc/passwd'>]><a>&e;</a>"})
        EXPECT_EQ(XML::parse(text, root), kErrSyntax) << text;

    String opening, closing;
    // The tags match, so the parser can object to nothing but the depth of 100,000 levels.
    for (int level = 0; level < 100'000; ++level) {
        opening += "<a>";
        closing += "</a>";
    }
    EXPECT_EQ(XML::parse(opening + closing, root), kErrTooDeep);
}

TEST(Dialogs, OnlyTheOutermostModalityIsAnnounced)
{
    // Being static, the text can be reached by a lambda without a capture.
    static std::string announced;
    Dialogs::setAppModalityCallback([](bool isModal) { announced += isModal ? '+' : '-'; });
    {
        const DialogModality outer;
        // The prompt runs inside the outer modality and adds no marks; the "+" and "-" come from
        // the start and end of that block.
        EXPECT_TRUE(Dialogs::prompt("Title", "Text", "preset").isNull());
    }
    Dialogs::setAppModalityCallback(nullptr);
    EXPECT_EQ(std::exchange(announced, {}), "+-");
}
