// The language of today on real widgets: classes, arrow functions, destructuring, spread, iteration, maps and
// promises whose jobs run once a handler is done.

class Labelled {
    #button;

    constructor(parent, text) {
        this.#button = parent.add("button", undefined, text);
    }

    get control() { return this.#button; }
    get text() { return `${this.#button.text}!`; }
}

test("a class wraps a control, and an arrow function handles its clicks", () => {
    const palette = new Window("palette");
    const ok = new Labelled(palette, "OK");
    let clicks = 0;
    ok.control.onClick = () => { clicks += 1; };
    palette.show();
    click(ok.control);
    assertEqual([clicks, ok.text], [1, "OK!"]);

    const { left, top, right, bottom } = ok.control.bounds;
    const [x, y] = ok.control.bounds;
    assertEqual([left, top, x, y], [ok.control.bounds[0], ok.control.bounds[1], left, top]);
    assert(right - left >= 80 && bottom > top, String(ok.control.bounds));
});

test("items spread, children iterate, and elements key a map", () => {
    const palette = new Window("palette");
    const list = palette.add("listbox", undefined, ["a", "b", "c"]);
    const field = palette.add("edittext", undefined, "text");
    assertEqual([...list.items].map(item => item.text), ["a", "b", "c"]);

    const kinds = new Map();
    for (const child of palette.children)
        kinds.set(child, child.type);
    assertEqual([kinds.size, kinds.get(list), kinds.get(palette.children[1])], [2, "listbox", "edittext"]);
    assert(new Set([field, palette.children[1]]).size === 1);
});

test("the jobs of a promise and of an async handler run once the handler is done", () => {
    const palette = new Window("palette");
    const button = palette.add("button", undefined, "Go");
    const steps = [];
    const later = () => new Promise(resolve => resolve(button.text));
    button.onClick = async () => {
        steps.push("clicked");
        steps.push(await later());
        const [first] = await Promise.all([later(), Promise.resolve(2)]);
        steps.push(`${first} again`);
    };
    palette.show();
    click(button);
    assertEqual(steps, ["clicked", "Go", "Go again"]);
});
