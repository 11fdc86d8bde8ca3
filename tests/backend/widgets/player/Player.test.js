var moviePath = testFile("support/movies/bridge.svg"), green = 0x00ff00;

// A shown player, whose `loads` counts how often a later movie has announced itself.
function newPlayer(movie, properties) {
    var palette = new Window("palette"), player = palette.add("lumexplayer", undefined, movie, properties);
    player.loads = 0;
    player.onLoaded = function () { this.loads++; };
    palette.show();
    return player;
}

function inMovie(player, code) {
    return player.invokePlayerFunction("run", code);
}

test("a player has its movie's size, and room for a title", function () {
    assertEqual(newPlayer().size, [50, 50]);
    var player = newPlayer(moviePath);
    assertEqual(player.size, [120, 80]);
    assertEqual(countPixels(player, green), 120 * 80);
    player.size = [60, 80];
    assertEqual(countPixels(player, green), 60 * 40);

    var palette = new Window("palette"), titled = palette.add("lumexplayer", undefined, moviePath);
    titled.title = "Movie:";
    palette.show();
    assert(titled.size.width > 120);
    assertEqual(countPixels(palette, green), 120 * 80);
});

test("a dialog that is shown again keeps its movie", function () {
    var dialog = new Window("dialog"), player = dialog.add("lumexplayer", undefined, moviePath), counts = [];
    for (var i = 0; i < 2; i++) {
        whenIdle(function () {
            counts.push(inMovie(player, "this.count = (this.count || 0) + 1"));
            dialog.close();
        });
        dialog.show();
    }
    assertEqual(counts, [1, 2]);
});

test("movies are found by file, path and URL, and a web URL is not fetched", function () {
    var player = newPlayer();
    each([new File(moviePath), moviePath, "FILE://" + moviePath], function (movie) { player.loadMovie(movie); });
    assertEqual(player.loads, 3);
    player.loadMovie("HTTPS://localhost/movie.svg");
    assertEqual(countPixels(player, green), 0);
    assertEqual(inMovie(player, "1"), undefined);
});

test("the methods refuse what they cannot do", function () {
    var player = newPlayer(moviePath);
    assertThrows(20, function () { player.loadMovie(); });
    assertThrows(20, function () { player.invokePlayerFunction(); });
    assertThrows(19, function () { player.invokePlayerFunction("echo", print); });
    assertThrows(48, function () { player.loadMovie(new File("missing.svg")); });
    assertThrows(48, function () { player.parent.add("lumexplayer", undefined, "missing.svg"); });
    player.stopMovie();
    player.playMovie();
    assertEqual(inMovie(player, "1"), 1);
});

test("calls cross in both directions", function () {
    var player = newPlayer(moviePath);
    player.join = function () { return { text: Array.prototype.join.call(arguments, "&") }; };
    player.askBack = function () { return this.invokePlayerFunction("echo", "back"); };
    each([
        ["Outlink.call('join', 1, '<', [2.5, true]).text", "1&<&2.5,true"],
        ["Outlink.call('join').text", ""],
        ["Outlink.call('askBack')", "back"],
        ["typeof Outlink.call('missing')", "undefined"],
        ["typeof Outlink.call('hide')", "undefined"],
        ["try { Outlink.call('join', this); } catch (error) { error.number; }", 19]
    ], function (code, result) { assertEqual(inMovie(player, code), result); });
    assert(player.visible);

    player.fail = function () { throw new Error("no"); };
    assertEqual(inMovie(player, "typeof Outlink.call('fail')"), "undefined");
    assertEqual(takeHandlerErrors().length, 1);
});

test("a movie sees nothing of the host", function () {
    var player = newPlayer(moviePath);
    each(["Window", "File", "Quorvel", "print", "moviePath", "call"], function (name) {
        assertEqual(inMovie(player, "typeof " + name), "undefined");
    });
});

test("a function that fails gives undefined, and the movie lives on", function () {
    var player = newPlayer(moviePath);
    each(["throw 1", "for (;;) try { for (;;); } catch (error) {}", "(function f() { f(); })()", "this"], function (code) {
        assertEqual(inMovie(player, code), undefined);
    });
    assertEqual(player.invokePlayerFunction("missing"), undefined);
    assertEqual(inMovie(player, "1"), 1);
});

test("a handler may replace the movie that calls it", function () {
    var player = newPlayer(moviePath);
    player.reload = function () { this.loadMovie(moviePath); };
    assertEqual(inMovie(player, "var old = 1; Outlink.call('reload'); Outlink.call('onLoaded'); 'done'"), "done");
    assertEqual(player.loads, 1);
    assertEqual(inMovie(player, "typeof old"), "undefined");
});

test("a handler may remove the player that calls it", function () {
    function leave() {
        this.parent.remove(this);
        gc();
    }
    var palette = newPlayer(moviePath, { packageName: "p" }).parent, link = palette.children[0].tavrel;
    palette.children[0].leave = leave;
    assertEqual(link.run("Outlink.call('leave'); Outlink.call('leave'); 'done'"), "done");
    assertThrows(45, function () { link.run("1"); });

    palette.add("lumexplayer").onLoaded = leave;
    palette.children[0].loadMovie(moviePath);
    assertEqual(palette.children.length, 0);
});

test("with a package name, the movie's functions are methods of `tavrel`", function () {
    assertEqual(newPlayer(moviePath).tavrel, undefined);
    var link = newPlayer(moviePath, { packageName: "planets" }).tavrel;
    assertEqual(link.echo([1, "a"]), [1, "a"]);
    assertEqual(link.later, undefined);
    link.run("Outlink.expose('later', function () { return 5; })");
    assertEqual(link.later(), 5);
});
