# A pop-up takes the real mouse and keyboard, and the keys that close it do not close its dialog.
source "$(dirname "$0")/desktop.sh"
run_script dropdown.js
use_active_window "Choose"

press space Down Down Return
expect "chose Three"
press space Up Escape Up
expect "chose Two"
click 50 20 4
expect "chose One"

click 50 20
sleep 0.5 # A second click that follows at once is taken for part of a double click.
click 50 85
expect "chose Two"

press Return
expect "result 1"
expect_exit
