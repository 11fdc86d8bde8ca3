# A window is told once of each change, in order: by the mouse, the keyboard, the script and the desktop.
source "$(dirname "$0")/desktop.sh"
run_script events.js
expect "shown"
use_active_window Events

# A drag that leaves the view says so at once, and no release after it is a click.
move_mouse 50 30
expect "mouseover"
xdotool mousedown 1
move_mouse 250 30
move_mouse 50 30
xdotool mouseup 1
expect "mousedown" "mouseout" "mouseover" "mouseup"
xdotool mousedown 1
move_mouse 250 30
xdotool mouseup 1
move_mouse 50 30
expect "mousedown" "mouseout" "mouseup" "mouseover"

press Caps_Lock a Caps_Lock a
expect "CapsLock true" "A true" "CapsLock false" "A false"

# The script's own moves are told as they are made, once. The desktop's answers to them, which come once it
# has made them, are not told again.
move_mouse 150 80
expect "mouseout"
locate_window Events
press g
expect "move 100,100 200,100" "resize 100,100 300,200" "move $((10 + LEFT)),$((20 + TOP)) 300,200" \
    "move 10,20 300,200" "resize 10,20 100,50" "moved"
is_placed() { locate_window Events && [[ "$X,$Y $WIDTH,$HEIGHT" == "10,20 100,50" ]]; }
eventually is_placed
press s
expect "settled"

# Maximizing and restoring are told with the new place and size together.
press m
# What the script was told must be where the desktop puts the window, which it may still be doing.
expect_geometry() {
    local moved resized
    read_line && moved=$line
    read_line && resized=$line
    is_told() {
        locate_window Events && [[ $moved == "move $X,$Y $WIDTH,$HEIGHT" && $resized == "resize $X,$Y $WIDTH,$HEIGHT" ]]
    }
    eventually is_told
}
expect_geometry
((WIDTH > 1000)) || fail "not maximized: $WIDTH by $HEIGHT"
press m
expect_geometry
press s
expect "settled"

# Activation passes from window to window, the loser told first, and each change once.
press p
use_active_window B
press c
expect "current B"
press d
expect "in the dialog, B active false"
use_active_window D
press Escape
# Which window the desktop activates next is its own choice.
is_gone() { ! is_shown D; }
eventually is_gone
eventually is_active_window
press c
expect "current $(xdotool getwindowname "$(xdotool getactivewindow)")"

# A palette that its onShow handler hides or closes stays hidden. Next is shown after them.
use_window Events
xdotool windowactivate --sync "$window"
press h
use_window Next
! is_shown Hidden || fail "a palette hidden by its onShow handler is on screen"
use_window Events
xdotool windowactivate --sync "$window"
press q
expect_exit
