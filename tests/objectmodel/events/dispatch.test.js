// A window with a group with a button, and `listen`, whose listeners write to `w.heard`.
function makeTree() {
    var w = new Window("palette");
    w.group = w.add("group");
    w.button = w.group.add("button");
    w.heard = [];
    w.listen = function (element, label, capture, action) {
        var listener = function (event) {
            w.heard.push(label);
            if (action)
                action(event);
        };
        element.addEventListener("ping", listener, capture);
        return listener;
    };
    w.ping = function (bubbles, cancelable) {
        w.heard = [];
        return w.button.dispatchEvent(new Event("ping", bubbles, cancelable));
    };
    return w;
}

test("an event is captured on its way down, reaches its target, and may bubble up", function () {
    var w = makeTree(), phases = [];
    each([[w, "window"], [w.group, "group"], [w.button, "button"]], function (element, name) {
        each([true, false], function (capture) {
            w.listen(element, (capture ? "capture " : "") + name, capture, function (event) {
                assertEqual([event.target, event.currentTarget], [w.button, element]);
                phases.push(event.eventPhase);
            });
        });
    });
    w.ping(true);
    assertEqual(w.heard, ["capture window", "capture group", "button", "group", "window"]);
    assertEqual(phases, [Event.CAPTURING_PHASE, 1, Event.AT_TARGET, 3, Event.BUBBLING_PHASE]);
    w.ping(false);
    assertEqual(w.heard, ["capture window", "capture group", "button"]);
});

test("stopping lets the other listeners of the same object run", function () {
    each([["group", true, ["stop", "same"]], ["button", false, ["target", "stop", "same"]]], function (name, capture, heard) {
        var w = makeTree();
        w.listen(w.button, "target");
        w.listen(w[name], "stop", capture, function (event) { event.stopPropagation(); });
        w.listen(w[name], "same", capture);
        w.listen(w, "window");
        w.ping(true);
        assertEqual(w.heard, heard);
    });
});

test("only a cancelable event can be prevented, and prevention skips the handler", function () {
    var w = makeTree(), changes = 0;
    w.listen(w, "", false, function (event) { event.preventDefault(); });
    assertEqual([w.ping(true, false), w.ping(true, true)], [true, false]);

    w.button.onChange = function () { changes++; };
    w.button.notify("onChange");
    w.addEventListener("change", function (event) { assertEqual(event.view, w.button); event.preventDefault(); });
    w.button.notify("onChange");
    assertEqual(changes, 1);
});

test("a notification reaches a listener anywhere above it, whenever it was added", function () {
    var w = makeTree(), log = [];
    var hear = function (event) { log.push(event.type + " " + event.eventPhase); };
    w.button.onChange = function () { log.push("handler"); };
    w.addEventListener("focus", hear);
    w.button.notify("onChange");
    w.group.addEventListener("change", hear, true);
    w.button.notify("onChange");
    w.group.removeEventListener("change", hear, true);
    w.button.addEventListener("change", hear);
    w.button.notify("onChange");
    w.button.removeEventListener("change", hear);
    w.button.notify("onChange");
    assertEqual(log, ["handler", "change 1", "handler", "change 2", "handler", "handler"]);
});

test("functions are listeners by identity, texts by their characters", function () {
    var w = makeTree(), first = w.listen(w.button, "first");
    w.listen(w.button, "second");
    assertEqual([w.button.addEventListener("ping", first), w.button.addEventListener("ping", first, true)], [false, true]);
    assertEqual([w.button.removeEventListener("ping", first), w.button.removeEventListener("ping", first)], [true, false]);
    var text = "this.window.heard.push('text')";
    assertEqual([w.button.addEventListener("ping", text), w.button.addEventListener("ping", text)], [true, false]);
    w.ping();
    assertEqual(w.heard, ["second", "text"]);
});

test("listeners changed during a dispatch", function () {
    var w = makeTree();
    var once = w.listen(w.button, "once", false, function () {
        w.button.removeEventListener("ping", once);
        w.button.removeEventListener("ping", doomed);
        w.listen(w.button, "added at target");
    });
    var doomed = w.listen(w.button, "doomed");
    var early = w.listen(w, "capture", true, function () {
        w.listen(w.button, "added in capture");
        w.removeEventListener("ping", early, true);
    });
    w.ping();
    assertEqual(w.heard, ["capture", "once", "added in capture"]);
    assert(w.button.addEventListener("ping", doomed), "a removed listener can be added again");
    w.ping();
    assertEqual(w.heard, ["added in capture", "added at target", "doomed"]);
});

test("a listener that throws does not end the dispatch", function () {
    var w = makeTree();
    w.listen(w.button, "thrower", false, function () { throw new Error("oops"); });
    w.listen(w.button, "next");
    w.ping();
    assertEqual([w.heard, takeHandlerErrors().length], [["thrower", "next"], 1]);
    assertThrows(2, function () { w.dispatchEvent({ type: "ping" }); });
});

test("an event cannot be initialised during its dispatch, and forgets its targets after it", function () {
    var w = makeTree(), event = new UIEvent("ping", true, true, w, 4);
    w.listen(w.button, "", false, function () { event.initEvent("other"); });
    w.button.dispatchEvent(event);
    assertEqual([event.type, event.target, event.currentTarget, event.eventPhase, event.detail], ["ping", null, null, 0, 4]);
    assert(Math.abs(event.timeStamp.getTime() - Date.now()) < 60000);
});
