/*
 * Holds the fixed words by which classes, element types, window types and event handlers are
 * identified as text. Class names and type words meet in registration, where a type is entered
 * under a parent class, and in prototype lookup, which accepts a class name or a
 * "ParentClass:type" pair. All are plain character arrays, so the compiler cannot tell one kind
 * from another, and == between two of them compares addresses, not text.
 */
#pragma once

namespace Quorvel {

// Class names.
inline constexpr char kQvWindowClassName[] = "Window";
inline constexpr char kQvGroupClassName[] = "Group";
// With kButtonElement this gives "Panel:button", a name in the pair form that findPrototype()
// accepts.
inline constexpr char kQvPanelClassName[] = "Panel";
inline constexpr char kQvWorkspaceClassName[] = "Workspace";
inline constexpr char kQvButtonClassName[] = "Button";
inline constexpr char kQvCheckboxClassName[] = "Checkbox";
// No type word is plain "custom"; the three that begin so are customBoundedValue, customButton and
// customView.
inline constexpr char kQvCustomClassName[] = "Custom";
inline constexpr char kQvDropDownListClassName[] = "DropDownList";
inline constexpr char kQvEditTextClassName[] = "EditText";
inline constexpr char kQvLumexPlayerClassName[] = "LumexPlayer";
inline constexpr char kQvIconButtonClassName[] = "IconButton";
inline constexpr char kQvImageClassName[] = "Image";
inline constexpr char kQvListBoxClassName[] = "ListBox";
inline constexpr char kQvListItemClassName[] = "ListItem";
// Lowercasing a class name does not always give its type word: here it would give "menuelement",
// while kMenuElement is "menu".
inline constexpr char kQvMenuElementClassName[] = "MenuElement";
inline constexpr char kQvProgressbarClassName[] = "Progressbar";
inline constexpr char kQvRadioButtonClassName[] = "RadioButton";
inline constexpr char kQvScrollbarClassName[] = "Scrollbar";
inline constexpr char kQvSliderClassName[] = "Slider";
inline constexpr char kQvStaticTextClassName[] = "StaticText";
inline constexpr char kQvTreeViewClassName[] = "TreeView";

// Window types.
inline constexpr char kQvWinTypeDialog[] = "dialog";
// Passed to getApplicationFont(), this gives the palette font, or the dialog font when no palette
// font is registered.
inline constexpr char kQvWinTypePalette[] = "palette";
// Differs from kQvWindowClassName only in the case of its first letter, so an exact comparison
// with the wrong one of the two fails.
inline constexpr char kQvWinTypeWindow[] = "window";

// Type words.
inline constexpr char kGroupElement[] = "group";
inline constexpr char kPanelElement[] = "panel";
inline constexpr char kButtonElement[] = "button";
// The constant has a capital B, unlike kQvCheckboxClassName, but the word itself is all lower
// case.
inline constexpr char kCheckBoxElement[] = "checkbox";
inline constexpr char kCommandElement[] = "command";
// The custom words keep their inner capitals, unlike "iconbutton" or "dropdownlist", so
// lowercasing input before an exact comparison would miss them.
inline constexpr char kCustomBoundedValueElement[] = "customBoundedValue";
inline constexpr char kCustomButtonElement[] = "customButton";
inline constexpr char kCustomViewElement[] = "customView";
inline constexpr char kDocumentElement[] = "document";
inline constexpr char kDropDownListElement[] = "dropdownlist";
inline constexpr char kEditTextElement[] = "edittext";
inline constexpr char kLumexPlayerElement[] = "lumexplayer";
inline constexpr char kIconButtonElement[] = "iconbutton";
inline constexpr char kImageElement[] = "image";
inline constexpr char kListBoxElement[] = "listbox";
// Three words cover list entries: this one, "node" and "separator". None of them is the lowercased
// "ListItem".
inline constexpr char kListItemElement[] = "item";
inline constexpr char kListNodeItemElement[] = "node";
inline constexpr char kListSepItemElement[] = "separator";
inline constexpr char kMenuElement[] = "menu";
inline constexpr char kPopupMenuElement[] = "popupmenu";
inline constexpr char kProgressbarElement[] = "progressbar";
inline constexpr char kRadioButtonElement[] = "radiobutton";
inline constexpr char kScrollbarElement[] = "scrollbar";
inline constexpr char kSliderElement[] = "slider";
inline constexpr char kStaticTextElement[] = "statictext";
inline constexpr char kTabElement[] = "tab";
// Begins with the whole of kTabElement, so a prefix test for "tab" would match this word too.
inline constexpr char kTabbedPanelElement[] = "tabbedpanel";
inline constexpr char kTreeViewElement[] = "treeview";

// Handler names.
inline constexpr char kQvEventNone[] = "";
inline constexpr char kQvEventOnActivate[] = "onActivate";
inline constexpr char kQvEventOnDeactivate[] = "onDeactivate";
inline constexpr char kQvEventOnClick[] = "onClick";
inline constexpr char kQvEventOnClose[] = "onClose";
inline constexpr char kQvEventOnChange[] = "onChange";
// Shares all but its ending with onChange, as onMoving does with onMove and onResizing with
// onResize, so handler names need comparing in full.
inline constexpr char kQvEventOnChanging[] = "onChanging";
inline constexpr char kQvEventOnDisplay[] = "onDisplay";
inline constexpr char kQvEventOnDoubleClick[] = "onDoubleClick";
inline constexpr char kQvEventOnDraw[] = "onDraw";
inline constexpr char kQvEventOnEnterKey[] = "onEnterKey";
inline constexpr char kQvEventOnIdle[] = "onIdle";
inline constexpr char kQvEventOnMove[] = "onMove";
inline constexpr char kQvEventOnMoving[] = "onMoving";
inline constexpr char kQvEventOnResize[] = "onResize";
inline constexpr char kQvEventOnResizing[] = "onResizing";
inline constexpr char kQvEventOnSelect[] = "onSelect";
inline constexpr char kQvEventOnShortcutKey[] = "onShortcutKey";
inline constexpr char kQvEventOnShow[] = "onShow";
inline constexpr char kQvEventOnExpand[] = "onExpand";
inline constexpr char kQvEventOnCollapse[] = "onCollapse";

/// The parent class under which a type is registered that any container may hold.
inline constexpr char kQvAnyParentClass[] = "*";
/// The parent class under which window types are registered.
inline constexpr char kQvNoParentClass[] = "";

} // namespace Quorvel
