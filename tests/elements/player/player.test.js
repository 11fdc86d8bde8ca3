test("a player's methods need a widget that plays movies", function () {
    var player = new Window("palette").add("lumexplayer");
    each(["invokePlayerFunction", "loadMovie", "playMovie", "stopMovie"], function (method) {
        assertThrows(-33, function () { player[method](); });
    });
});
