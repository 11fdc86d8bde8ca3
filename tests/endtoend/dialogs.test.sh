# One dialog, shown again and again, ends by every path with the right result.
source "$(dirname "$0")/desktop.sh"
run_script dialogs.js

use_active_window "Run 1"
click 50 25
expect "result 1"

use_active_window "Run 2"
press Return
expect "result 1"

use_active_window "Run 3"
press Escape
expect "result 2"

use_active_window "Run 4"
click_close_box
expect "result 2"

use_active_window "Run 5"
click 150 25
expect "result 5"

# While the inner dialog runs, the outer one takes neither a click nor its close box.
use_active_window "Run 6"
click 250 25
use_active_window "Inner"
use_window "Run 6"
click 50 25
click_close_box
use_window "Inner"
click 150 25
expect "inner 5"
use_active_window "Run 6"
click 50 25
expect "result 1"

use_active_window "Stubborn"
click_close_box
expect "asked"
click 50 25
expect "asked" "result 1"

use_active_window "Alert"
press Return
use_active_window "Confirm"
press Escape
expect "false"
use_active_window "Prompt"
press a b Return
expect "ab"
expect_exit
