#!/usr/bin/env bash
# Walks the application's pages in a real window, as a new user would with no
# instrument attached: it starts the built application on a virtual display
# with a fresh HOME and follows each path below with synthetic clicks, saving
# a screenshot after every step. Every path starts from the PROGRAM page with
# nothing open: a path that opens a dialog covering the window (or a question
# waiting for its answer) leaves it by that dialog's own way out. After each
# path a tab click on the app bar must change what the window shows, and the
# PROGRAM tab must bring back the PROGRAM page as it was at the start. Each
# path where either fails is reported, and the script then exits with 1.
# Not a CI test: run it by hand and look at the pictures.
#   tools/pagewalk/walk-pages.sh build/src/V5310Controller [FOLDER]
set -euo pipefail

app="$(realpath "$1")"
folder="$(realpath -m "${2:-pagewalk}")"
title="V5310-61 Controller"

if [ -z "${V5310_WALK_INSIDE_X:-}" ]; then
    export V5310_WALK_INSIDE_X=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$app" "$folder"
fi

mkdir -p "$folder"
home=$(mktemp -d)
HOME="$home" "$app" >"$folder/app.log" 2>&1 &
pid=$!
# The application saves its files as it quits: wait for it before removing its home.
trap 'kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null; rm -rf "$home"' EXIT

# The window lies at 100, 0; every point below is in window coordinates.
for _ in $(seq 1 150); do
    xwininfo -root -tree 2>/dev/null | grep "\"$title\"" | grep -q "1024x768+100+0" && break
    sleep 0.1
done
sleep 3   # the start-up About panel goes after a second; the port scan may follow

step=0
failed=0

shot() {
    step=$((step + 1))
    import -window root -crop 1024x768+100+0 +repage "$(printf '%s/%03d-%s.png' "$folder" "$step" "$1")"
}

click() {
    xdotool mousemove $((100 + $1)) "$2" click 1
    sleep 0.8
}

# The page below the app bar, saved under a name in the scratch home.
grab_page() {
    import -window root -crop 1024x704+100+64 +repage "$home/$1.png"
}

# Whether two saved pages differ in more than the given number of pixels.
pages_differ() {
    local changed
    changed=$(compare -metric AE -fuzz 10% "$home/$1.png" "$home/$2.png" null: 2>&1 || true)
    awk -v changed="${changed%% *}" -v limit="$3" 'BEGIN { exit !(changed + 0 > limit) }'
}

fail() {
    echo "FAILED  $1"
    failed=$((failed + 1))
}

# Tab centres on the app bar.
declare -A tab=([PROGRAM]="88 34" [MULTI]="189 34" [MIXER]="310 34" [CONTROLS]="411 34"
                [MIDI]="517 34" [KEYS]="588 34" [ABOUT]="659 34")

# One step: "x y" a click, "key KEYS" keys, "wait SECONDS" a pause.
do_step() {
    if [[ "$1" == key* ]]; then
        xdotool key ${1#key }
        sleep 0.8
    elif [[ "$1" == wait* ]]; then
        sleep ${1#wait }
    else
        click $1
    fi
}

# A tab click must change the page below the bar. MIXER is tried first;
# where the mixer already shows, CONTROLS.
check_tab_answers() {
    local name="$1" probe
    for probe in MIXER CONTROLS; do
        grab_page before
        click ${tab[$probe]}
        grab_page after
        # A highlight that follows the pointer is no page change.
        if pages_differ before after 100; then
            echo "ok      $name: the $probe tab answered"
            shot "$(file_name "$name")-then-$probe"
            return
        fi
    done
    fail "$name: the app bar stopped answering; neither MIXER nor CONTROLS changed the page"
    shot "$(file_name "$name")-trapped"
}

# The PROGRAM tab must bring back the PROGRAM page as the walk first saw it;
# another channel chosen on the way changes a few of its labels (about 2200
# pixels), a page or dialog left over it far more.
check_back_home() {
    click ${tab[PROGRAM]}
    grab_page back
    if pages_differ home back 7000; then
        fail "$1: PROGRAM did not bring back the PROGRAM page with nothing open"
        shot "$(file_name "$1")-not-home"
    fi
}

file_name() {
    echo "$1" | tr ' >/' '___'
}

# A path: its name, its way out (steps separated by ";", or "" when the tabs
# close what it opened), then its steps.
walk() {
    local name="$1" way_out="$2" s
    shift 2
    for s in "$@"; do
        do_step "$s"
        shot "$(file_name "$name")"
    done
    if [ -n "$way_out" ]; then
        IFS=";" read -ra out_steps <<< "$way_out"
        for s in "${out_steps[@]}"; do
            do_step "$s"
        done
        shot "$(file_name "$name")-way-out"
    fi
    check_tab_answers "$name"
    check_back_home "$name"
}

P="${tab[PROGRAM]}" M="${tab[MULTI]}"
EDIT="579 370"; SETUP_EDIT="692 272"
EDITOR_EXIT="974 726"; WRITE_CANCEL="798 436"; PANEL_EXIT="974 740"; PAD_EXIT="987 740"; SETUP_EXIT="974 740"
LAYER_COPY_EXIT="860 722"; ZONE_COPY_EXIT="893 622"; QUESTION_CANCEL="461 462"; OUTSIDE="10 400"
ABOUT_PANEL="512 400"; PADS_CONTROL="150 116"

# Where every path starts.
do_step "$P"
grab_page home
shot "home"

for t in PROGRAM MULTI MIXER CONTROLS MIDI KEYS; do
    walk "$t" "" "${tab[$t]}"
done
walk "ABOUT" "$ABOUT_PANEL" "${tab[ABOUT]}"
walk "PROGRAM > EDIT" "" "$P" "$EDIT"
walk "PROGRAM > EDIT > EXIT" "" "$P" "$EDIT" "$EDITOR_EXIT"
walk "PROGRAM > EDIT > INFO" "" "$P" "$EDIT" "455 84"
# The write dialog covers the whole window, bar included; CANCEL is its way out.
walk "PROGRAM > EDIT > WRITE" "$WRITE_CANCEL" "$P" "$EDIT" "685 84"
walk "PROGRAM > EDIT > ARP" "" "$P" "$EDIT" "570 84"
walk "PROGRAM > EDIT > ARP > EXIT" "" "$P" "$EDIT" "570 84" "$PANEL_EXIT"
walk "PROGRAM > EDIT > PADS" "" "$P" "$EDIT" "915 84"
# "Pads Control" stepped through its four modes back to "Switch".
walk "PROGRAM > EDIT > PADS > Pads Control x4" "" "$P" "$EDIT" "915 84" "$PADS_CONTROL" "$PADS_CONTROL" "$PADS_CONTROL" "$PADS_CONTROL"
walk "PROGRAM > EDIT > PADS > EXIT" "" "$P" "$EDIT" "915 84" "$PAD_EXIT"
walk "PROGRAM > EDIT > IMPORT LAYER > Copy to Layer 2" "$LAYER_COPY_EXIT" "$P" "$EDIT" "800 84" "key Down Down Return"
walk "PROGRAM > EDIT > IMPORT LAYER > Copy to Layer 2 > EXIT > EXIT" "" "$P" "$EDIT" "800 84" "key Down Down Return" \
     "$LAYER_COPY_EXIT" "$EDITOR_EXIT"
walk "PROGRAM > EDIT > FX box" "" "$P" "$EDIT" "180 287"
# The value-entry panel covers the window; a click on its dimmed part closes it.
walk "PROGRAM > EDIT > value entry" "$OUTSIDE" "$P" "$EDIT" "880 159"
walk "PROGRAM > PARAMETERS" "" "$P" "783 370"
walk "PROGRAM > FAVORITES" "" "$P" "887 370"
walk "MULTI > EDIT" "" "$M" "$SETUP_EDIT"
walk "MULTI > EDIT > EXIT" "" "$M" "$SETUP_EDIT" "$SETUP_EXIT"
for i in 0 1 2 3 4 5 6 7 8 9 10 11 12 13; do
    walk "MULTI > EDIT > tab $i" "" "$M" "$SETUP_EDIT" "53 $((241 + 35 * i))"
done
walk "MULTI > EDIT > ARP > EXIT" "" "$M" "$SETUP_EDIT" "53 696" "$PANEL_EXIT"
# The zone copy dialog covers the window too, with its EXIT.
walk "MULTI > EDIT > IMPORT ZONE" "$ZONE_COPY_EXIT" "$M" "$SETUP_EDIT" "630 95"
walk "MULTI > EDIT > DUPLICATE" "$QUESTION_CANCEL" "$M" "$SETUP_EDIT" "740 95"
walk "MULTI > EDIT > DELETE ZONE" "$QUESTION_CANCEL" "$M" "$SETUP_EDIT" "850 95"
# Deleting the last of five zones: the strip then lights the new last zone.
walk "MULTI > EDIT > zone 5 > DELETE ZONE > OK" "" "$M" "$SETUP_EDIT" "349 213" "850 95" "561 462" "wait 2"
walk "MULTI > EDIT > WRITE" "$WRITE_CANCEL" "$M" "$SETUP_EDIT" "190 95"
walk "PROGRAM > MIXER > program slot" "" "$P" "${tab[MIXER]}" "176 117"
walk "MULTI > MIXER > program slot" "" "$M" "${tab[MIXER]}" "176 117"
walk "PROGRAM > MIXER > FX slot" "" "$P" "${tab[MIXER]}" "176 167"
walk "MULTI > MIXER > FX slot" "" "$M" "${tab[MIXER]}" "176 167"

echo "$step screenshots in $folder; $failed paths failed"
[ "$failed" -eq 0 ]
