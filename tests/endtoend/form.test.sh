# A form is filled in by keyboard alone.
source "$(dirname "$0")/desktop.sh"
run_script form.js
use_active_window Form

# Tab follows the tree, past the disabled field. In a text field neither a mnemonic's letter nor a Return
# among several lines leaves it.
press A n n Tab
expect "name Ann"
press s l Tab a Return b Tab space

press Tab Down
expect "Medium"
press Tab Tab Right Right

# Mnemonics lead back, as does Shift+Tab.
press alt+l space
expect "&Large"
press shift+Tab Up
expect "Small"
press alt+n End e Return
expect "name Anne" "result 1" '["Anne","sl","a\nb",true,12.5]'
expect_exit
