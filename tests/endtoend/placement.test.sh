# A window is where it says it is from the moment it is shown, and is told of no move that nobody made.
source "$(dirname "$0")/desktop.sh"

# expect_placed CASE: the script's next line tells the real place of that window, and no more.
expect_placed() {
    locate_window "$1"
    local frame_x=$((X - LEFT)) frame_y=$((Y - TOP))
    local frame_width=$((WIDTH + LEFT + RIGHT)) frame_height=$((HEIGHT + TOP + BOTTOM))
    ((LEFT > 0 && TOP > LEFT)) || fail "$1 has no frame"
    expect "$1: $X,$Y $frame_x,$frame_y $frame_width,$frame_height $WIDTH,$HEIGHT $X,$Y,$((X + WIDTH)),$((Y + HEIGHT))"
    case $1 in
    Centred*)
        ((frame_x == SCREEN_WIDTH / 2 - frame_width / 2 && frame_y == SCREEN_HEIGHT / 2 - frame_height / 2)) ||
            fail "$1 is not centred: its frame is at $frame_x,$frame_y" ;;
    "By location") ((X == 100 && Y == 400)) || fail "$1 is at $X,$Y" ;;
    "By frame location") ((frame_x == 100 && frame_y == 400)) || fail "$1 has its frame at $frame_x,$frame_y" ;;
    esac
}

cases=("Centred palette" "Centred dialog" "By location" "By frame location")

# Each as the first window of its process, which knows no frame from an earlier window.
for case in "${cases[@]}"; do
    run_script placement.js "$case"
    expect_placed "$case"
    press n
    expect_exit
done

# Each after another, the dialog both before and after palettes.
run_script placement.js "${cases[@]}" "Centred dialog"
for case in "${cases[@]}" "Centred dialog"; do
    expect_placed "$case"
    press n
done
expect_exit

run_script placement.js "side by side"
expect "side by side"
locate_window First
first_right=$((X + WIDTH + RIGHT)) first_top=$((Y - TOP)) first_width=$WIDTH first_height=$HEIGHT
locate_window Second
((X - LEFT == first_right && Y - TOP == first_top)) ||
    fail "the second palette's frame is at $((X - LEFT)),$((Y - TOP)), not $first_right,$first_top"
((WIDTH > first_width && HEIGHT > first_height)) || fail "the second palette is not laid out: $WIDTH by $HEIGHT"
press n
expect_exit
