# A desktop of its own for one end-to-end test: an X server, a window manager, and a user played by xdotool.
# A test sources this file, and is given the path of quorvel-run as its argument.

set -euo pipefail

runner=$1
here=$(dirname "${BASH_SOURCE[1]}")
scratch=$(mktemp -d)
output=$scratch/output
desktop_pids=()
script_pid=
lines_seen=0

clean_up() {
    kill $script_pid "${desktop_pids[@]}" 2>/dev/null || true
    wait
    rm -rf "$scratch"
}
trap clean_up EXIT

fail() {
    echo "FAILED at line ${BASH_LINENO[-2]}: $*"
    [[ ! -f $output ]] || sed 's/^/    output: /' "$output"
    exit 1
} >&2

# eventually COMMAND...: repeats the command until it succeeds, for 20 seconds at most.
eventually() {
    local deadline=$((SECONDS + 20))
    until "$@"; do
        ((SECONDS < deadline)) || fail "gave up waiting for: $*"
        sleep 0.05
    done
}

SCREEN_WIDTH=1280 SCREEN_HEIGHT=800

start_desktop() {
    Xvfb -displayfd 3 -screen 0 ${SCREEN_WIDTH}x${SCREEN_HEIGHT}x24 -fbdir "$scratch" -nolisten tcp -noreset 3>"$scratch/display" 2>/dev/null &
    desktop_pids+=($!)
    eventually test -s "$scratch/display"
    export DISPLAY=:$(<"$scratch/display") QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$scratch
    HOME=$scratch openbox --startup "touch $scratch/managed" &>/dev/null &
    desktop_pids+=($!)
    eventually test -e "$scratch/managed"
}

# run_script FILE [ARGUMENT...]: starts a script that lies beside the test.
run_script() {
    : >"$output"
    lines_seen=0
    "$runner" "$here/$1" "${@:2}" >>"$output" 2>&1 &
    script_pid=$!
}

has_new_line() { (($(wc -l <"$output") > lines_seen)); }

# Waits for the script's next line of output, and leaves it in $line.
read_line() {
    eventually has_new_line
    lines_seen=$((lines_seen + 1))
    line=$(sed -n "${lines_seen}p" "$output")
}

# expect LINE...: these are the script's next lines of output.
expect() {
    local expected
    for expected; do
        read_line
        [[ $line == "$expected" ]] || fail "expected '$expected' but got '$line'"
    done
}

has_ended() { ! kill -0 "$script_pid" 2>/dev/null; }

# The script ends by itself, with 0 and without another word.
expect_exit() {
    eventually has_ended
    wait "$script_pid" || fail "exit status $?"
    script_pid=
    ! has_new_line || fail "more output than expected"
}

is_active_window() { xdotool getactivewindow &>/dev/null; }
is_active() { window=$(xdotool getactivewindow 2>/dev/null) && [[ $(xdotool getwindowname "$window" 2>/dev/null) == "$1" ]]; }
is_shown() { window=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); }

# Each waits for the window with that title, and makes it the one that the functions below act on.
use_active_window() { eventually is_active "$1"; }
use_window() { eventually is_shown "$1"; }

is_framed() { xprop -id "$window" _NET_FRAME_EXTENTS | grep -q =; }

# locate_window TITLE: waits until the window is shown and framed, then sets X, Y, WIDTH and HEIGHT to the place
# and size of its content on the screen, and LEFT, RIGHT, TOP and BOTTOM to the thickness of its frame.
locate_window() {
    use_window "$1"
    eventually is_framed
    local info
    info=$(xwininfo -id "$window")
    X=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    Y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    WIDTH=$(sed -n 's/.*Width: *//p' <<<"$info")
    HEIGHT=$(sed -n 's/.*Height: *//p' <<<"$info")
    read -r LEFT RIGHT TOP BOTTOM <<<"$(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')"
}

# Coordinates are those of the window's content.
move_mouse() { xdotool mousemove --window "$window" -- "$1" "$2"; }
click() { move_mouse "$1" "$2" && xdotool click "${3:-1}"; }
press() { xdotool key "$@"; }

# Sets X and Y to the place of the mouse on the screen.
locate_mouse() { eval "$(xdotool getmouselocation --shell | grep '^[XY]=')"; }

click_close_box() {
    local WIDTH
    eval "$(xdotool getwindowgeometry --shell "$window" | grep ^WIDTH=)"
    move_mouse $((WIDTH - 10)) 0
    xdotool mousemove_relative -- 0 -10 click 1
}

# has_pixel X Y RRGGBB: whether the screen shows that colour there. The server keeps the screen as an XWD file,
# with the mouse pointer drawn in.
has_pixel() {
    local screen=$scratch/Xvfb_screen0 header
    header=($(od -An -v --endian=big -tu4 -N100 "$screen"))
    local header_size=${header[0]} bytes_per_line=${header[12]} colormap_size=$((header[19] * 12))
    [[ $(od -An -tx4 -N4 -j $((header_size + colormap_size + $2 * bytes_per_line + $1 * 4)) "$screen") == *$3 ]]
}

start_desktop
