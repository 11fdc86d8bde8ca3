// Random calls with random values on real widgets. Whatever a call does, the answer may only be a value or an
// error with a code: a crash, a hang, a sanitizer's report or an error without a code is a fault. The same seed
// makes the same calls, so that a fault can be replayed.
//
// randomCalls(seed, count) makes `count` calls and returns how many failed, by error code.

var kElementTypes = ["button", "checkbox", "customView", "customButton", "customBoundedValue", "dropdownlist",
    "edittext", "iconbutton", "image", "listbox", "treeview", "progressbar", "radiobutton", "scrollbar", "slider",
    "statictext", "group", "panel", "tabbedpanel", "tab", "item", "node", "separator", "lumexplayer", "menu",
    "popupmenu", "command", "document", "palette", "Button", "", "none"];
var kWindowTypes = ["palette", "window", "dialog", "Palette", "palette-dialog", "", "none"];
var kProperties = ["active", "alignChildren", "alignment", "bounds", "cancelElement", "characters", "checked",
    "children", "columns", "defaultElement", "enabled", "expanded", "extendedTitle", "filePath", "frameBounds",
    "frameLocation", "frameSize", "graphics", "helpTip", "icon", "id", "image", "indent", "index", "itemSize",
    "items", "jumpdelta", "justify", "layout", "layoutDirection", "location", "margins", "maximized",
    "maximumSize", "maxvalue", "menu", "minimized", "minimumSize", "minvalue", "modified", "opacity",
    "orientation", "parent", "placement", "preferredSize", "preferredWidths", "properties", "proxy", "selected",
    "selection", "separatorAfter", "separatorBefore", "shortcutKey", "size", "spacing", "statusbar", "stepdelta",
    "subItems", "text", "textDirection", "textselection", "title", "titleLayout", "titles", "type", "value",
    "visible", "window", "windowBounds", "width", "height", "x", "y", "left", "top", "right", "bottom", "length",
    "0", "1", "-1", "textInsets", "covered"];
var kMethods = ["add", "remove", "removeAll", "find", "findElement", "notify", "show", "hide", "close", "center",
    "update", "revealItem", "loadMovie", "playMovie", "stopMovie", "invokePlayerFunction", "addEventListener",
    "removeEventListener", "dispatchEvent", "toString", "toSource", "valueOf", "layout", "resize"];
var kGraphicsMethods = ["newPen", "newBrush", "newFont", "newImage", "newPath", "moveTo", "lineTo", "rectPath",
    "ellipsePath", "closePath", "fillPath", "strokePath", "drawString", "measureString", "drawImage",
    "drawFocusRing", "drawOSControl"];
var kGraphicsProperties = ["font", "foregroundColor", "backgroundColor", "disabledForegroundColor",
    "disabledBackgroundColor", "currentPath", "currentPoint", "PenType", "BrushType"];
var kHandlers = ["onActivate", "onDeactivate", "onClick", "onClose", "onChange", "onChanging", "onDisplay",
    "onDoubleClick", "onDraw", "onEnterKey", "onMove", "onMoving", "onResize", "onResizing", "onSelect", "onShow",
    "onShortcutKey", "onExpand", "onCollapse"];
var kEventTypes = ["click", "change", "changing", "mousedown", "mouseup", "mousemove", "mouseover", "mouseout",
    "keydown", "keyup", "focus", "blur", "show", "close", "move", "moving", "resize", "resizing", "ping"];
var kKeys = ["Return", "Esc", "Tab", "Shift+Tab", "Space", "Up", "Down", "Left", "Right", "Home", "End",
    "Alt+X", "Ctrl+A", "Backspace", "Delete", "F1", "a"];
var kWords = ["", "0", "1", "-1", "abc", "&OK", "O&K&", "fill", "left", "right", "center", "top", "bottom", "row",
    "column", "stack", "middle", "end", "dialog", "palette", "Bold", "dialog:12", "Arial||Sans-ITALIC:9", "-",
    "SystemErrorIcon", "SystemWarningIcon", "{a: 1}", "[1, 2", "\u0000", "\ud800", "\u00e9\u6f22\u200f",
    "onClick", "item", "#", "$$$/Some/Key=Text", "none", "Ctrl+S", "true", "\n\r\t", "<b>b</b>"];
var kNumbers = [0, -0, 1, -1, 0.5, -0.5, 2, 3, 10, 42, 100, 1000, 65535, 1e9, -1e9, 2147483647, 2147483648,
    -2147483649, 4294967296, 1e300, -1e300, 5e-324, NaN, Infinity, -Infinity];

/// The same seed gives the same numbers.
function Random(seed) {
    var state = (seed >>> 0) || 1;
    this.next = function () {
        state ^= state << 13;
        state ^= state >>> 17;
        state ^= state << 5;
        state >>>= 0;
        return state / 4294967296;
    };
}
Random.prototype.below = function (count) { return Math.floor(this.next() * count); };
Random.prototype.pick = function (list) { return list[this.below(list.length)]; };
Random.prototype.chance = function (fraction) { return this.next() < fraction; };

function Round(seed, count) {
    this.random = new Random(seed);
    this.callsLeft = count;
    this.elements = [];
    this.objects = [];
    this.nesting = 0;
    this.callDepth = 0;
    this.failures = {};
}

var kMaximumNesting = 3;
var kPoolSize = 200;
var kLongestText = 20000;
var kStepsPerHandler = 4;
/// Within this distance of an element's corner, input stays inside most windows.
var kNearby = 20;

/// Makes one call of the API; an error must have a code.
Round.prototype.call = function (action) {
    if (this.callsLeft <= 0)
        return undefined;
    this.callsLeft--;
    this.armCloser();
    this.callDepth++;
    try {
        return action();
    } catch (error) {
        this.count(error);
        return undefined;
    } finally {
        this.callDepth--;
    }
};

/// The engine's own errors come from using what a call gave, such as a property of `undefined`.
Round.prototype.count = function (error) {
    var isScripts = (error instanceof TypeError || error instanceof RangeError) && typeof error.number !== "number";
    if (!isScripts && (!error || typeof error.number !== "number"))
        throw new Error("an error without a code: " + error + "\n" + (error && error.stack));
    var key = isScripts ? "script" : error.number;
    this.failures[key] = (this.failures[key] || 0) + 1;
};

Round.prototype.keep = function (value) {
    if (value === null || typeof value !== "object")
        return value;
    var pool = this.objects;
    try {
        if (typeof value.type === "string" && value.window !== undefined)
            pool = this.elements;
    } catch (error) {
    }
    if (pool.length < kPoolSize)
        pool.push(value);
    else
        pool[this.random.below(kPoolSize)] = value;
    return value;
};

Round.prototype.number = function () {
    var random = this.random;
    return random.chance(0.6) ? random.pick(kNumbers) : (random.next() - 0.5) * Math.pow(10, random.below(12));
};

Round.prototype.text = function () {
    var random = this.random;
    if (!random.chance(0.05))
        return random.pick(kWords);
    var text = random.pick(kWords) || "x";
    while (text.length < random.below(kLongestText))
        text += text;
    return text;
};

Round.prototype.list = function (depth) {
    var list = [], length = this.random.below(6);
    for (var i = 0; i < length; i++)
        list.push(this.random.chance(0.7) ? this.number() : this.value(depth + 1));
    return list;
};

/// A value of any kind, and often of the wrong one.
Round.prototype.value = function (depth) {
    var random = this.random, self = this;
    depth = depth || 0;
    switch (depth > 2 ? random.below(4) : random.below(14)) {
    case 0: return random.pick([undefined, null, true, false]);
    case 1: case 2: return this.number();
    case 3: return this.text();
    case 4: case 5: return this.list(depth);
    case 6: return random.pick(this.elements);
    case 7: return random.pick(this.objects);
    case 8: return this.handler();
    case 9:
        var object = {};
        ["width", "height", "x", "y", "left", "top", "right", "bottom", "family", "size", "style", "name",
            "text", "multiline", "items", "numberOfColumns", "columnTitles", "maxvalue"].forEach(function (key) {
            if (random.chance(0.25))
                object[key] = self.value(depth + 1);
        });
        return object;
    case 10: return random.pick([Window, Quorvel, Quorvel.events, Quorvel.environment, new Date(0), /x/]);
    case 11: return [this.number(), this.number()];
    case 12: return [this.number(), this.number(), this.number(), this.number()];
    default: return random.pick(this.elements);
    }
};

/// A handler that makes random calls of its own, as deep as kMaximumNesting.
/// It reaches the round through Round.current, so that an element that outlives the round keeps no other alive.
Round.prototype.handler = function () {
    return function (event) {
        var self = Round.current;
        if (!self || self.nesting >= kMaximumNesting || self.callsLeft <= 0)
            return undefined;
        self.nesting++;
        try {
            if (event && typeof event === "object" && self.random.chance(0.2))
                self.call(function () { return event[self.random.pick(["preventDefault", "stopPropagation"])](); });
            self.steps(self.random.below(kStepsPerHandler));
        } finally {
            self.nesting--;
        }
        return self.random.pick([undefined, undefined, undefined, true, false, 0]);
    };
};

Round.prototype.newWindow = function () {
    var self = this, random = this.random;
    var window = this.call(function () {
        return new Window(random.pick(kWindowTypes), random.chance(0.5) ? self.text() : undefined,
            random.chance(0.5) ? self.value() : undefined, random.chance(0.3) ? self.value() : undefined);
    });
    return this.keep(window);
};

Round.prototype.target = function () {
    if (this.elements.length === 0 || this.random.chance(0.03))
        return this.newWindow();
    return this.random.pick(this.elements);
};

Round.prototype.add = function (parent) {
    var self = this, random = this.random;
    return this.keep(this.call(function () {
        var type = random.pick(kElementTypes);
        switch (random.below(4)) {
        case 0: return parent.add(type);
        case 1: return parent.add(type, self.value(), self.value());
        case 2: return parent.add(type, self.value(), self.value(), self.value());
        default: return parent.add(type + " { text: '" + random.pick(kWords).replace(/'/g, "") + "' }");
        }
    }));
};

/// Shows a dialog, and makes calls from inside its loop before that closes it.
Round.prototype.showDialog = function (window) {
    whenIdle(function () {
        if (Round.current)
            Round.current.steps(Round.current.random.below(kStepsPerHandler));
    });
    return this.call(function () { return window.show(); });
};

function isModeless(window) {
    return window.type === "palette" || window.type === "window";
}

/// Any call may show a dialog, whose loop waits for the user. While a call runs, each loop closes every dialog.
Round.prototype.armCloser = function () {
    if (this.isCloserArmed)
        return;
    this.isCloserArmed = true;
    whenIdle(function () {
        var self = Round.current;
        if (!self)
            return;
        self.isCloserArmed = false;
        Array.prototype.concat.apply(self.elements, Window.children).forEach(function (window) {
            try {
                if (window.visible && !isModeless(window)) {
                    window.close();
                    window.hide();
                }
            } catch (error) {
            }
        });
        if (self.callDepth > 0)
            self.armCloser();
    });
};

/// Plays the user on an element whose window is on screen.
Round.prototype.input = function (element) {
    var random = this.random, self = this;
    var shown = this.call(function () { return element.window && element.window.visible; });
    if (!shown)
        return;
    var place = random.chance(0.5) ? undefined : [random.below(kNearby), random.below(kNearby)];
    this.call(function () {
        switch (random.below(8)) {
        case 0: return click(element, place, random.pick(["", "Ctrl", "Shift", "Alt"]));
        case 1: return doubleClick(element, place);
        case 2: return pressKey(element, random.pick(kKeys));
        case 3: return type(element, random.pick(["abc", "1", " ", "&"]));
        case 4: return turnWheel(element, random.below(21) / 2 - 5);
        case 5: return moveMouse(element, place);
        case 6: return activate(element);
        default:
            pressMouse(element, place);
            moveMouse(element, [random.below(kNearby), random.below(kNearby)]);
            return releaseMouse(element, place);
        }
    });
};

Round.prototype.drawing = function (element) {
    var self = this, random = this.random;
    var graphics = this.call(function () { return element.graphics; });
    if (!graphics)
        return;
    var name = random.chance(0.8) ? random.pick(kGraphicsMethods) : random.pick(kGraphicsProperties);
    this.keep(this.call(function () {
        if (typeof graphics[name] !== "function")
            return random.chance(0.5) ? graphics[name] : (graphics[name] = self.value());
        var args = [];
        for (var count = random.below(7); count > 0; count--)
            args.push(self.value());
        return graphics[name].apply(graphics, args);
    }));
};

Round.prototype.method = function (target) {
    var self = this, random = this.random, name = random.pick(kMethods);
    if (name === "show" && this.call(function () { return target.type === "dialog"; }))
        return this.showDialog(target);
    return this.keep(this.call(function () {
        var owner = name === "layout" || name === "resize" ? target.layout : target;
        var method = owner && owner[name];
        if (typeof method !== "function")
            return undefined;
        var args = [];
        if (name === "addEventListener" || name === "removeEventListener")
            args = [random.pick(kEventTypes), self.handler(), random.chance(0.5)];
        else if (name === "notify")
            args = random.chance(0.8) ? [random.pick(kHandlers)] : [];
        else
            for (var count = random.below(4); count > 0; count--)
                args.push(self.value());
        return method.apply(owner, args);
    }));
};

Round.prototype.step = function () {
    var self = this, random = this.random, target = this.target();
    if (!target)
        return;
    switch (random.below(20)) {
    case 0: case 1: case 2:
        var name = random.pick(kProperties);
        return this.keep(this.call(function () { return target[name]; }));
    case 3: case 4: case 5:
        var property = random.pick(kProperties);
        return this.call(function () { target[property] = self.value(); });
    case 6: case 7: case 8:
        return this.add(random.chance(0.7) ? target : this.newWindow());
    case 9: case 10: case 11:
        return this.method(target);
    case 12:
        var handler = random.pick(kHandlers);
        return this.call(function () { target[handler] = random.chance(0.9) ? self.handler() : self.value(); });
    case 13:
        return this.input(target);
    case 14:
        return this.drawing(target);
    case 15:
        return this.call(function () { return target.parent && target.parent.remove(random.chance(0.5) ? target : self.value()); });
    case 16:
        var sub = random.pick(["preferredSize", "size", "location", "bounds", "margins", "items", "children"]);
        var key = random.pick(["width", "height", "x", "y", "left", "top", "0", "1", "length"]);
        return this.call(function () { target[sub][key] = self.number(); });
    case 17:
        return this.keep(this.call(function () {
            return random.chance(0.5) ? Quorvel.newFont(self.value(), self.value(), self.value())
                : Quorvel.newImage(self.value(), self.value());
        }));
    case 18:
        var window = this.call(function () { return target.window; });
        if (window && this.call(function () { return window.type === "dialog"; }))
            return this.showDialog(window);
        return this.call(function () { return window && window.show(); });
    default:
        if (random.chance(0.3))
            settle();
        if (random.chance(0.1))
            gc();
        return undefined;
    }
};

Round.prototype.steps = function (count) {
    for (var i = 0; i < count && this.callsLeft > 0; i++)
        this.step();
};

function randomCalls(seed, count) {
    var round = Round.current = new Round(seed, count);
    try {
        while (round.callsLeft > 0)
            round.step();
    } finally {
        Round.current = null;
        Array.prototype.forEach.call(Window.children, function (window) {
            try {
                window.hide();
            } catch (error) {
            }
        });
    }
    // A handler may be any value, such as a constructor called with the wrong arguments: the host hears of it.
    var handlerErrors = takeHandlerErrors().length;
    if (handlerErrors > 0)
        round.failures.handlers = handlerErrors;
    return round.failures;
}
