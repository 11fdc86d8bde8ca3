# The focus, the keyboard and the pop-ups of controls, as a window manager has them.
source "$(dirname "$0")/desktop.sh"
run_script controls.js

# Where the script's controls are, within the window's content.
place() {
    read_line
    read -r "$1"_x "$1"_y "$1"_width "$1"_height <<<"$line"
}
place field
place replace
place list
place choice
use_active_window Controls

# A mnemonic whose field is disabled leaves the focus where it was, and a text without a marker keeps its key.
press alt+n x
expect "typed x true false"
press alt+s
expect "shortcut S"

# The button finds the selection that the field had when it took the focus from it.
click $((field_x + 5)) $((field_y + field_height / 2))
press End ctrl+shift+Left
click $((replace_x + replace_width / 2)) $((replace_y + replace_height / 2))
expect "replaced world: hello X"

# After a click on the disabled "four", Shift still selects from "two".
row() { echo $((list_x + 50)) $((list_y + 1 + $1 * 20 + 10)); }
click $(row 1)
expect "selected two"
sleep 0.5 # A second click that follows at once is taken for part of a double click.
click $(row 3)
sleep 0.5
xdotool keydown shift
click $(row 5)
xdotool keyup shift
expect "selected two,three,five,six"
sleep 0.5
click $(row 3)
press shift+Up
expect "selected two,three,five"

# The open pop-up moves with the window, so that its rows are where they were beside the control.
click $((choice_x + 20)) $((choice_y + choice_height / 2))
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window" | grep '^[XY]=')"
xdotool windowmove "$window" $((X + 120)) $((Y + 80))
sleep 0.5
click $((choice_x + 20)) $((choice_y + choice_height + 2 * 20 + 10))
expect "chose Three"

press Escape
expect "result 2"
expect_exit
