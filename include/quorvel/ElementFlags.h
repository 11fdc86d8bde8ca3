#pragma once

namespace Quorvel {

/// What the elements of a class can do.
enum ElementFlag : unsigned {
    kQvElementFlag_Window = 0x1,
    kQvElementFlag_Container = 0x2,
    /// Focus traversal and shortcut keys can make it active.
    kQvElementFlag_Control = 0x4,
    /// A shortcut key that activates it also calls its `notify`.
    kQvElementFlag_NotifyOnShortcut = 0x8,
    /// Takes list items.
    kQvElementFlag_List = 0x10,
    kQvElementFlag_Scrollbar = 0x20,
    kQvElementFlag_Text = 0x40,
    kQvElementFlag_MultilineText = 0x80,
    /// Its text and title may carry a mnemonic.
    kQvElementFlag_TitleText = 0x100,
    kQvElementFlag_Image = 0x200,
    /// Gets a `graphics` object with its widget.
    kQvElementFlag_Graphics = 0x400,
    /// Scripts may set its background colours.
    kQvElementFlag_Background = 0x800,
    kQvElementFlag_TextSelection = 0x1000,
    kQvElementFlag_ScrollingText = 0x2000,
    kQvElementFlag_CanAcceptFocus = 0x8000,
    kQvElementFlag_BoolValue = 0x10000,
    kQvElementFlag_IntegerValue = 0x20000,
    kQvElementFlag_NumericValue = 0x40000,
    /// Keeps one `Bounds` object instead of composing it from location and size.
    kQvElementFlag_OwnBounds = 0x80000,
    kQvElementFlag_HasReadOnly = 0x100000,
    kQvElementFlag_HasHidden = 0x200000,
    /// Focus traversal wraps around inside this container.
    kQvElementFlag_FocusWrap = 0x400000,
    /// Shows a title beside its control.
    kQvElementFlag_Title = 0x1000000,
};

/// Which creation properties an element was given. Each class names its own bits from 0x10 up.
enum CreationFlag : unsigned {
    kQvCreationFlag_Name = 0x1,
    kQvCreationFlag_Style = 0x2,
    kQvCreationFlag_Theme = 0x4,
};

} // namespace Quorvel
