test("the versions and the framework's name, on Quorvel and on Window", function () {
    each([Quorvel, Window], function (object) {
        assertEqual([object.coreVersion, object.version, object.frameworkName], ["1.2.3", "4.5.6d", "Recording"]);
        assertEqual([object.getResourceText("TestText"), object.getResourceText("TestIcon")], ["text 2", ""]);
        assertThrows(20, function () { object.getResourceText(); });
    });
    assertThrows(22, function () { new Quorvel(); });
});

test("a compatibility mode keeps its first value", function () {
    Quorvel.compatibility.legacy = true;
    assertThrows(1, function () { Window.compatibility.legacy = false; }, "Cannot redefine legacy");
    assertEqual([delete Quorvel.compatibility.legacy, Window.compatibility.legacy], [false, true]);
});

test("the environment", function () {
    var keys = Quorvel.environment.keyboardState;
    assertEqual([keys.keyName, keys.ctrlKey, keys.metaKey], [undefined, false, false]);
    assertEqual(Quorvel.environment.textDirection, 0);
});

test("the default workspace is the screen, and holds nothing", function () {
    var workspace = Quorvel.workspace;
    assertEqual(Quorvel.workspaces["default"], workspace);
    assertEqual([workspace.name, workspace.bounds, workspace.location, workspace.size],
        ["default", [0, 0, 1000, 800], [0, 0], [1000, 800]]);
    assertThrows(-36, function () { workspace.add("tab"); });
    assertThrows(-36, function () { workspace.remove(0); });
    assertThrows(-33, function () { workspace.findElement("x"); });
    assertThrows(20, function () { workspace.add(); });
});

test("Window.find takes a name, or a type and a title", function () {
    var palette = new Window("palette", "Settings", undefined, { name: "main" });
    var dialog = new Window("dialog", "Settings");
    var titledMain = new Window("dialog", "main");
    each([
        [["MAIN"], palette],
        [["Settings"], null],
        [["Dialog", "settings"], dialog],
        [["", "Settings"], palette],
        [[null, "main"], titledMain],
        [["window", "Settings"], null],
    ], function (args, expected) {
        assertEqual(Window.find.apply(Window, args), expected);
    });
    assertThrows(20, function () { Window.find(); });
});
