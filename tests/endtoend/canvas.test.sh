# A window outlives its script, takes the real mouse and keyboard, paints, and follows the window manager.
source "$(dirname "$0")/desktop.sh"
run_script canvas.js
expect "shown"
use_window "Inactive"
use_active_window "Canvas"

click 70 90 3
expect "button 2 at 50,60 on screen 270,240"
move_mouse 250 150
eventually has_pixel 270 240 ff0000
has_pixel 279 249 ff0000 || fail "the shape is too small"
! has_pixel 269 240 ff0000 && ! has_pixel 280 249 ff0000 || fail "the shape is too large"

press shift+k
expect "key K, shift true, at Focus"

xdotool windowmove --sync "$window" 400 300 windowsize "$window" 350 250
expect "resizing" "size 350,250"
move_mouse 0 0
locate_mouse
press l
expect "location $X,$Y"

press m
expect "maximized"
press m
expect "size 350,250"

press h
expect "shown again"
use_active_window "Canvas"
press s
expect "active true, minimized false"

press n
is_minimized() { ! xdotool search --onlyvisible --name '^Canvas$' >/dev/null; }
eventually is_minimized
xdotool windowactivate --sync "$window"
press s
expect "active true, minimized false"

press ctrl+w
expect "closed"
expect_exit
