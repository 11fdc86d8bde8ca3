var events = Quorvel.events;

test("createEvent knows four classes", function () {
    each([["Event", "event"], ["UIEvent", ""], ["KeyboardEvent", "keyboard"], ["MouseEvent", ""]], function (name, type) {
        assertEqual(events.createEvent(name).type, type);
    });
    assertThrows(19, function () { events.createEvent("event"); });
    assertThrows(20, function () { events.createEvent(); });
    assertThrows(20, function () { new Event(); });
    assertThrows(41, function () { new UIEvent("x", false, false, null, 1.5); });
});

test("a keyboard event names its key", function () {
    each([
        ["a", "A", "U+0041", true],
        [0x3F, "Slash", "U+002F", true],
        ["F1", "F1", "F1", true],
        ["Num Lock", "Num Lock", "NumLock", true],
        ["Shift", "Shift", "Shift", undefined],
        ["no key", undefined, undefined, undefined],
    ], function (key, name, identifier, shift) {
        var event = events.createEvent("KeyboardEvent");
        event.initKeyboardEvent("keydown", true, true, null, key, "Shift CapsLock", event.DOM_KEY_LOCATION_NUMPAD);
        assertEqual([event.keyName, event.keyIdentifier, event.shiftKey, event.keyLocation], [name, identifier, shift, 3]);
        assertEqual(["CAPSLOCK", "alt", "hyper"].map(function (state) { return event.getModifierState(state); }), [true, false, undefined]);
    });
    assertThrows(20, function () { events.createEvent("KeyboardEvent").initKeyboardEvent("keyup", true, true, null, "A"); });
});

test("a mouse event tells what it was given, and a click count only for clicks", function () {
    var w = new Window("palette"), event = events.createEvent("MouseEvent");
    assertEqual([event.button, event.relatedTarget], [undefined, undefined]);
    event.initMouseEvent("click", true, true, w, 2, 10, 20, 1, 2, true, false, true, false, 2, w);
    assertEqual([event.detail, event.screenX, event.screenY, event.clientX, event.clientY], [2, 10, 20, 1, 2]);
    assertEqual([event.ctrlKey, event.altKey, event.shiftKey, event.metaKey], [true, false, true, false]);
    assertEqual([event.button, event.relatedTarget], [2, w]);
    event.initMouseEvent("mousemove");
    assertEqual(event.detail, undefined);
});
