#!/usr/bin/env bash
# Walks the application's pages in a real window, as a new user would with no
# instrument attached: it starts the built application on a virtual display
# with a fresh HOME, follows each path below with synthetic clicks, saves a
# screenshot after every step and, at the end of each path, checks that a tab
# click on the app bar still changes what the window shows. Not a CI test:
# run it by hand and look at the pictures.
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
trapped=0

shot() {
    step=$((step + 1))
    import -window root -crop 1024x768+100+0 +repage "$(printf '%s/%03d-%s.png' "$folder" "$step" "$1")"
}

click() {
    xdotool mousemove $((100 + $1)) "$2" click 1
    sleep 0.8
}

# Tab centres on the app bar.
declare -A tab=([PROGRAM]="88 34" [MULTI]="189 34" [MIXER]="310 34" [CONTROLS]="411 34"
                [MIDI]="517 34" [KEYS]="588 34" [ABOUT]="659 34")

# A tab click must change the page below the bar; the region is compared
# before and after.
check_tab_answers() {
    local name="$1" probe="MIXER"
    [ "$2" = "MIXER" ] && probe="CONTROLS"
    import -window root -crop 1024x700+100+64 +repage "$home/before.png"
    click ${tab[$probe]}
    import -window root -crop 1024x700+100+64 +repage "$home/after.png"
    local changed
    changed=$(compare -metric AE "$home/before.png" "$home/after.png" null: 2>&1 || true)
    if [ "${changed%% *}" = "0" ]; then
        echo "TRAPPED after $name: the $probe tab changed nothing"
        trapped=$((trapped + 1))
    else
        echo "ok      $name: the $probe tab answered"
    fi
    shot "$(echo "$name" | tr ' >/' '___')-then-$probe"
}

# A path: its name, the tab it ends near, then "x y", "key KEYS" or "wait SECONDS" steps.
walk() {
    local name="$1" last="$2"
    shift 2
    for s in "$@"; do
        if [[ "$s" == key* ]]; then
            xdotool key ${s#key }
            sleep 0.8
        elif [[ "$s" == wait* ]]; then
            sleep ${s#wait }
        else
            click $s
        fi
        shot "$(echo "$name" | tr ' >/' '___')"
    done
    check_tab_answers "$name" "$last"
}

P="${tab[PROGRAM]}" M="${tab[MULTI]}"
EDIT="579 370"; SETUP_EDIT="692 272"
EDITOR_EXIT="974 726"; WRITE_CANCEL="798 436"; PANEL_EXIT="974 740"; PAD_EXIT="987 740"; SETUP_EXIT="974 740"

for t in PROGRAM MULTI MIXER CONTROLS MIDI KEYS ABOUT; do
    walk "$t" "$t" "${tab[$t]}"
done
walk "PROGRAM > EDIT" "" "$P" "$EDIT"
walk "PROGRAM > EDIT > EXIT" "" "$P" "$EDIT" "$EDITOR_EXIT"
walk "PROGRAM > EDIT > INFO" "" "$P" "$EDIT" "455 84"
walk "PROGRAM > EDIT > WRITE" "" "$P" "$EDIT" "685 84"
# The write dialog covers the whole window, bar included; CANCEL is its way out.
walk "PROGRAM > EDIT > WRITE > CANCEL" "" "$P" "$EDIT" "685 84" "$WRITE_CANCEL"
walk "PROGRAM > EDIT > ARP" "" "$P" "$EDIT" "570 84"
walk "PROGRAM > EDIT > ARP > EXIT" "" "$P" "$EDIT" "570 84" "$PANEL_EXIT"
walk "PROGRAM > EDIT > PADS" "" "$P" "$EDIT" "915 84"
walk "PROGRAM > EDIT > PADS > EXIT" "" "$P" "$EDIT" "915 84" "$PAD_EXIT"
walk "PROGRAM > EDIT > IMPORT LAYER > Copy to Layer 2" "" "$P" "$EDIT" "800 84" "key Down Down Return"
walk "PROGRAM > EDIT > IMPORT LAYER > Copy to Layer 2 > EXIT > EXIT" "" "$P" "$EDIT" "800 84" "key Down Down Return" \
     "860 722" "$EDITOR_EXIT"
walk "PROGRAM > EDIT > FX box" "" "$P" "$EDIT" "180 287"
walk "PROGRAM > EDIT > value entry" "" "$P" "$EDIT" "880 159"
walk "PROGRAM > EDIT > value entry > outside" "" "$P" "$EDIT" "880 159" "10 400"
walk "PROGRAM > PARAMETERS" "" "$P" "783 370"
walk "PROGRAM > FAVORITES" "" "$P" "887 370"
walk "MULTI > EDIT" "" "$M" "$SETUP_EDIT"
walk "MULTI > EDIT > EXIT" "" "$M" "$SETUP_EDIT" "$SETUP_EXIT"
for i in 0 1 2 3 4 5 6 7 8 9 10 11 12 13; do
    walk "MULTI > EDIT > tab $i" "" "$M" "$SETUP_EDIT" "53 $((241 + 35 * i))"
done
walk "MULTI > EDIT > ARP > EXIT" "" "$M" "$SETUP_EDIT" "53 696" "$PANEL_EXIT"
walk "MULTI > EDIT > IMPORT ZONE" "" "$M" "$SETUP_EDIT" "630 95"
# The zone copy dialog covers the window too, with its EXIT.
walk "MULTI > EDIT > IMPORT ZONE > EXIT" "" "$M" "$SETUP_EDIT" "630 95" "893 622"
walk "MULTI > EDIT > DUPLICATE" "" "$M" "$SETUP_EDIT" "740 95"
walk "MULTI > EDIT > DELETE ZONE" "" "$M" "$SETUP_EDIT" "850 95"
# Deleting the last of five zones: the strip then lights the new last zone.
walk "MULTI > EDIT > zone 5 > DELETE ZONE > OK" "" "$M" "$SETUP_EDIT" "349 213" "850 95" "561 462" "wait 2"
walk "MULTI > EDIT > WRITE > CANCEL" "" "$M" "$SETUP_EDIT" "190 95" "$WRITE_CANCEL"
walk "PROGRAM > MIXER > program slot" "" "$P" "${tab[MIXER]}" "176 117"
walk "MULTI > MIXER > program slot" "" "$M" "${tab[MIXER]}" "176 117"
walk "PROGRAM > MIXER > FX slot" "MIXER" "$P" "${tab[MIXER]}" "176 167"
walk "MULTI > MIXER > FX slot" "MIXER" "$M" "${tab[MIXER]}" "176 167"

echo "$step screenshots in $folder; $trapped paths left the tabs without effect"
