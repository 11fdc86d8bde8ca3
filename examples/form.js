// A form that is described by one resource text, and that grows with its window.

var resource = "dialog { text: 'New contact', properties: { resizeable: true }, alignChildren: 'fill', \
    person: Panel { text: 'Person', alignChildren: 'fill', \
        name: Group { label: StaticText { text: '&Name:', characters: 6 }, \
            field: EditText { characters: 24, alignment: ['fill', 'center'] } }, \
        email: Group { label: StaticText { text: '&Email:', characters: 6 }, \
            field: EditText { alignment: ['fill', 'center'] } } }, \
    notes: Panel { text: 'Notes', alignment: ['fill', 'fill'], alignChildren: ['fill', 'fill'], \
        field: EditText { properties: { multiline: true }, preferredSize: [0, 80] } }, \
    buttons: Group { alignment: 'right', \
        cancel: Button { text: 'Cancel' }, \
        ok: Button { text: 'Save', properties: { name: 'ok' } } } }";

var form = new Window(resource);

// Each element of the resource text is a property of its parent, under the name it was given there.
var name = form.person.name.field, email = form.person.email.field;
name.active = true;

form.buttons.ok.onClick = function () {
    if (email.text.indexOf("@") < 0) {
        alert("An e-mail address needs an @.");
        email.active = true;
        return;
    }
    form.close(1);
};

// The layout places the children again whenever the user changes the window's size.
form.onResizing = form.onResize = function () {
    this.layout.resize();
};

if (form.show() === 1)
    print(name.text + " <" + email.text + ">: " + form.notes.field.text);
