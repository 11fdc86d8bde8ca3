// What test scripts can call. The natives `print`, `gc`, `reportFailure` and `takeHandlerErrors` come from C++.

function describe(value) {
    if (typeof value === "string")
        return JSON.stringify(value);
    if (isList(value))
        return "[" + Array.prototype.map.call(value, describe).join(", ") + "]";
    return String(value);
}

function isList(value) {
    return value !== null && typeof value === "object" && typeof value.length === "number";
}

// Arrays, collections and geometry values compare entry by entry, everything else by identity.
function isEqual(actual, expected) {
    if (!Array.isArray(expected) || !isList(actual))
        return actual === expected;
    return actual.length === expected.length && expected.every(function (entry, i) { return isEqual(actual[i], entry); });
}

function assert(condition, message) {
    if (!condition)
        throw new Error(message || "the condition is false");
}

function assertEqual(actual, expected, message) {
    if (!isEqual(actual, expected))
        throw new Error((message ? message + ": " : "") + "expected " + describe(expected) + ", got " + describe(actual));
}

// `action` must fail with the error `code`, and with `text` in its message when that is given.
function assertThrows(code, action, text) {
    try {
        action();
    } catch (error) {
        assertEqual(error.number, code, error.message);
        assert(text === undefined || error.message.indexOf(text) >= 0, describe(error.message) + " lacks " + describe(text));
        return;
    }
    throw new Error("expected the error " + code + ", but nothing was thrown");
}

// Runs `body` for each row of a table; a row that is an array gives the arguments.
function each(rows, body) {
    rows.forEach(function (row, index) {
        try {
            body.apply(null, Array.isArray(row) ? row : [row]);
        } catch (error) {
            error.message = "row " + index + ": " + error.message;
            throw error;
        }
    });
}

function test(name, body) {
    try {
        body();
    } catch (error) {
        reportFailure(name + ": " + error.message + "\n" + error.stack);
    }
    takeHandlerErrors().forEach(function (message) { reportFailure(name + ": a handler threw " + message); });

    Array.prototype.forEach.call(Window.children, function (window) { window.hide(); });
    settle();
    gc();
    if (Window.children.length > 0)
        reportFailure(name + ": " + Window.children.length + " windows are left");
}

// A back end with an event loop replaces this, to let what is queued run.
function settle() {
}
