#!/bin/sh
# A director's evening on the real program under Xvfb, driven by xdotool as a user would:
# three players picked, the date and the points typed, "Laske pelot", "Tallenna html", a
# score corrected, Ctrl+Q. The table question must come ("Varmistus"); "Peruuta" keeps the
# window. Pictures of the steps go to build/shots/, the saved page to
# build/shots/evening-<build>.html.
#   test-evening-xvfb.sh [linux|windows]
# "windows" runs the Windows build under Wine (scripts/windows/test.sh sets Wine up) the same
# way, and its page must be byte for byte the Linux build's (that evening is run first when
# its page is not there yet).
set -eu
cd "$(dirname "$0")/.."
build=${1:-linux}
shots=build/shots
mkdir -p "$shots"
rm -f "$shots/evening-$build.html"
if [ "$build" = windows ]; then
    [ -f "$shots/evening-linux.html" ] || "$0" linux
    . scripts/windows/env.sh
    qt="$(scripts/windows/build-qt.sh)"
    tk_wine_env "$qt" "$(scripts/windows/build-deps.sh "$qt")"
fi
tmp=$(mktemp -d)
xvfb_pid=""
program_pid=""
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$tmp"
}
trap cleanup EXIT
fail() {
    echo "test-evening-xvfb ($build): $*" >&2
    import -window root "$shots/evening-$build-failed.png" 2>/dev/null || true
    exit 1
}

Xvfb -displayfd 3 -screen 0 1280x1024x24 3>"$tmp/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 200); do [ -s "$tmp/display" ] && break; sleep 0.1; done
[ -s "$tmp/display" ] || fail "Xvfb did not start"
DISPLAY=":$(cat "$tmp/display")"
export DISPLAY

mkdir -p "$tmp/data" "$tmp/home"
printf 'A:Aapo Esimerkki,ABC,1700\r\nA:Bertta Esimerkki,QSK,1600\r\nA:Cecilia Malli,,1500\r\n' \
    >"$tmp/data/pikapeli.dat"
# A path as the program takes it: Wine's name of it for the Windows build.
own_path() {
    if [ "$build" = windows ]; then winepath -w "$1"; else echo "$1"; fi
}
if [ "$build" = windows ]; then
    wine build-win/src/tasokirjuri.exe --data-dir "$(own_path "$tmp/data")" \
        >"$tmp/program.log" 2>&1 &
else
    HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/home/.config" ./build/src/tasokirjuri \
        --data-dir "$tmp/data" >"$tmp/program.log" 2>&1 &
fi
program_pid=$!

window=$(xdotool search --sync --name '^Tasokirjuri$' | head -1)
[ -n "$window" ] || fail "the main window did not come up"
sleep 1
# Points at window coordinates of the designed layout.
at() { xdotool mousemove --window "$window" "$1" "$2"; }
for y in 106 123 140; do
    at 45 "$y"
    xdotool click --repeat 2 --delay 80 1
    sleep 0.2
done
at 536 34 && xdotool click 1 key ctrl+a type "02.01.2027"
at 370 83 && xdotool click 1
sleep 0.2
xdotool type 2 && xdotool key Down type 1 && xdotool key Down type 0 && xdotool key Return
sleep 0.2
at 552 524 && xdotool click 1 # "Laske pelot"
sleep 1
shown() { xdotool search --onlyvisible --name '' 2>/dev/null | sort; }
shown >"$tmp/before"
at 468 548 && xdotool click 1 # "Tallenna html"
# The save dialog: Qt's own names its window; Windows' own under Wine names none, so it is the
# window that came up, and it takes the keyboard with its name field ready.
dialog=""
for _ in $(seq 200); do
    if [ "$build" = windows ]; then
        dialog=$(shown | comm -13 "$tmp/before" - | head -1)
    else
        dialog=$(xdotool search --onlyvisible --name 'Tallenna nimell' 2>/dev/null | head -1) || true
    fi
    [ -n "$dialog" ] && break
    sleep 0.1
done
[ -n "$dialog" ] || fail "no save dialog"
[ "$build" = windows ] || xdotool windowfocus --sync "$dialog"
sleep 0.5
# The name proposed is replaced (Wine's name field knows no Ctrl+A).
xdotool key End shift+Home type "$(own_path "$tmp/data/ilta.html")"
xdotool key Return
for _ in $(seq 200); do [ -s "$tmp/data/ilta.html" ] && break; sleep 0.1; done
[ -s "$tmp/data/ilta.html" ] || fail "the page was not saved"
import -window root "$shots/evening-$build-saved.png"
cp "$tmp/data/ilta.html" "$shots/evening-$build.html"

# A score corrected after the save, then Ctrl+Q.
xdotool windowfocus --sync "$window"
at 370 83 && xdotool click 1
sleep 0.2
xdotool type 1.5 && xdotool key Down type 1.5 && xdotool key Return
sleep 0.2
xdotool key ctrl+q
question=""
for _ in $(seq 200); do
    question=$(xdotool search --onlyvisible --name '^Varmistus$' 2>/dev/null | head -1) || true
    [ -n "$question" ] && break
    sleep 0.1
done
[ -n "$question" ] || fail "closing after a corrected score asked nothing"
import -window root "$shots/evening-$build-question.png"
xdotool windowfocus --sync "$question" key Escape
sleep 1
kill -0 "$program_pid" 2>/dev/null || fail "\"Peruuta\" did not keep the window"
xdotool search --onlyvisible --name '^Tasokirjuri$' >/dev/null || fail "the main window is gone"
if [ "$build" = windows ]; then
    cmp "$shots/evening-linux.html" "$shots/evening-windows.html" ||
        fail "the page differs from the Linux build's (both in $shots/)"
    echo "test-evening-xvfb (windows): the page is byte for byte the Linux build's"
fi
echo "test-evening-xvfb ($build): the corrected score was asked about at closing"
