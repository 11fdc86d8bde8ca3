/*
 * These tests write small SVG movies to a temporary folder, load them into a `lumexplayer` element
 * and judge the result by two signs. One is the text that the movie passes to the player's `say`
 * function, which load returns; the other is the number of red pixels, which count gives. With
 * them they check broken movies, references to other files, the descriptor beside a movie and the
 * log of calls.
 */
#include "tests/support/widgets/WidgetTest.h"

#include <QFile>
#include <QTemporaryDir>

namespace Quorvel::Testing {

namespace {

/// A shown `player`, and a folder for the movies that a test writes.
class MovieFiles : public WidgetTest {
protected:
    MovieFiles()
    {
        // `say` both stores and returns its text, so a movie's call has an answer as well as a
        // visible effect.
        run(R"js(
            var player = new Window("palette").add("lumexplayer", [0, 0, 20, 10]), said;
            player.say = function (text) { return said = text; };
            player.window.show();
        )js");
    }

    // The window closes before mFolder is destroyed, which deletes the movies from disk.
    ~MovieFiles() override { run("player.window.close()"); }

    QString pathOf(const char* name) const { return mFolder.filePath(name); }

    // Missing folders on the way to the file are made first. The file is closed when the function
    // returns, so its text is complete before a load. A failed ASSERT_TRUE leaves only this
    // function, not the test that called it.
    void write(const char* name, const String& text) const
    {
        QDir().mkpath(QFileInfo(pathOf(name)).path());
        QFile file(pathOf(name));
        ASSERT_TRUE(file.open(QFile::WriteOnly));
        file.write(text.encode().c_str());
    }

    /// What the movie says while it is loaded.
    std::string load(const char* name)
    {
        // The path travels as a script global, which spares it any quoting inside the script text.
        // `said` is emptied first so that an earlier movie's words can't count for this one.
        getEngine().setGlobal("path", String(pathOf(name).toStdString()));
        return run("said = ''; player.loadMovie(path); said").toString().encode();
    }

    int count(int color) { return run(String::print("countPixels(player, %d)", color)).getInteger(); }

    static String svg(const String& content)
    {
        return "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
               "width='20' "
               "height='10'>"
            + content + "</svg>";
    }

private:
    QTemporaryDir mFolder;
};

constexpr int kRed = 0xff0000;
// The player is 20 by 10, so 200 red pixels mean that it is covered completely.
constexpr int kWholePlayer = 200;
constexpr char kRedBox[] = "<rect width='20' height='10' fill='red'/>";
constexpr char kGreeting[] = "<script>Outlink.call('say', 'hello')</script>";

TEST_F(MovieFiles, BrokenMoviesDoNoHarm)
{
    // A script that throws, never ends or can't be parsed costs the movie only its script: the red
    // box is still drawn. A file that isn't well-formed or isn't SVG shows nothing, and its
    // greeting must not run either.
    const std::pair<String, int> cases[] = {
        {svg(String(kRedBox) + "<script>throw 1</script>"), kWholePlayer},
        {"", 0},
        {svg(String(kRedBox) + "<script>for (;;);</script>"), kWholePlayer},
        {svg(String(kRedBox) + kGreeting + "<g>"), 0},
        {svg(String(kRedBox) + "<script>not a script</script>"), kWholePlayer},
        {String::print("<html>%s</html>", kGreeting), 0},
    };
    // All cases use the same file name, so a load must read the file afresh. The empty second case
    // also shows that the first movie's 200 red pixels are gone.
    for (const auto& [text, redPixels] : cases) {
        write("movie.svg", text);
        EXPECT_EQ(load("movie.svg"), "") << text.encode();
        EXPECT_EQ(count(kRed), redPixels) << text.encode();
    }
}

TEST_F(MovieFiles, AMovieReachesNoOtherFile)
{
    const auto image = [](const String& reference) {
        return svg("<image width='20' height='10' xlink:href='" + reference + "'/>");
    };
    // The bytes are labelled as PNG whatever they are, which lets a case below wrap a whole SVG in
    // an image reference.
    const auto embed = [](const QByteArray& bytes) {
        return "data:image/png;base64," + String(bytes.toBase64().toStdString());
    };
    const std::string redPath = getTestFile("support/images/red-32x16.png");
    QFile red(QString::fromStdString(redPath));
    ASSERT_TRUE(red.open(QFile::ReadOnly));
    write("red.css", "rect { fill: red }");

    // Embedded data and references within the movie are drawn. A path to a file, the same path
    // hidden in an embedded SVG, and an outside stylesheet give no red; without the stylesheet the
    // last rect keeps SVG's default black fill.
    const std::pair<String, int> cases[] = {
        {image(embed(red.readAll())), kWholePlayer},
        {svg("<defs><rect id='box' width='20' height='10' fill='red'/></defs><use xlink:href='#box'/>"),
            kWholePlayer},
        {image(redPath), 0},
        {image(embed(QByteArray::fromStdString(image(redPath).encode()))), 0},
        {String::print(R"(<?xml-stylesheet type="text/css" href="%s"?>)", pathOf("red.css").toStdString())
                + svg("<rect width='20' height='10'/>"),
            0},
    };
    for (const auto& [text, redPixels] : cases) {
        write("movie.svg", text);
        load("movie.svg");
        EXPECT_EQ(count(kRed), redPixels) << text.encode();
    }
}

TEST_F(MovieFiles, ADescriptorNamesAMovieInsideItsFolder)
{
    // main.svg is silent, so whatever is said must come from the movie that main-app.xml names.
    write("app/main.svg", svg(""));
    write("app/parts/start.svg", svg(kGreeting));
    // "app-other" begins with "app", so comparing the paths as mere text prefixes would take this
    // file for one inside the folder.
    write("app-other/outside.svg", svg(kGreeting));
    // The link lies inside the folder but its target doesn't, so the target decides.
    ASSERT_TRUE(QFile::link(pathOf("app-other/outside.svg"), pathOf("app/link.svg")));

    const std::pair<std::string, const char*> cases[] = {
        {"parts/start.svg", "hello"},
        {"../app-other/outside.svg", ""},
        {pathOf("app-other/outside.svg").toStdString(), ""},
        {"link.svg", ""},
    };
    for (const auto& [movie, said] : cases) {
        write("app/main-app.xml", String::print("<application movie='%s'/>", movie));
        EXPECT_EQ(load("app/main.svg"), said) << movie;
    }
}

TEST_F(MovieFiles, AnsweredCallsAreLogged)
{
    // The player has no `missing` function, so of the three calls only the two to `say` are
    // expected in the log. The last passes no text, hence `say` returns undefined and the entry
    // reports no result.
    write("movie.svg",
        svg("<script>Outlink.call('say', 'hi'); Outlink.call('missing'); Outlink.call('say')</script>"));
    std::vector<String> lines;
    mQuorvel->registerMakeLogEntryCallback(
        [](const String& line, void* all) { static_cast<std::vector<String>*>(all)->push_back(line); },
        &lines);
    mQuorvel->enableLogging(kQvLog_Events);
    load("movie.svg");
    // The callback holds a pointer to the local `lines`, so it must be removed before the test
    // ends.
    mQuorvel->registerMakeLogEntryCallback(nullptr, nullptr);

    std::erase_if(lines, [](const String& line) { return !line.contains("Outlink.call"); });
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].contains("Lumex Outlink.call: result 'hi'"));
    EXPECT_TRUE(lines[1].contains("Lumex Outlink.call: no result returned"));
}

} // namespace

} // namespace Quorvel::Testing
