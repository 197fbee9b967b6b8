#!/bin/sh
# A director's evening on the real program under Xvfb, driven by xdotool as a user would:
# three players picked, the date and the points typed, "Laske pelot", "Tallenna html", a
# score corrected, Ctrl+Q. The table question must come ("Varmistus"); "Peruuta" keeps the
# window. Pictures of the steps go to build/shots/.
set -eu
cd "$(dirname "$0")/.."
program=./build/src/tasokirjuri
shots=build/shots
mkdir -p "$shots"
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
    echo "test-evening-xvfb: $*" >&2
    import -window root "$shots/evening-failed.png" 2>/dev/null || true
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
HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/home/.config" "$program" --data-dir "$tmp/data" \
    >"$tmp/program.log" 2>&1 &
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
at 468 548 && xdotool click 1 # "Tallenna html"
dialog=""
for _ in $(seq 200); do
    dialog=$(xdotool search --onlyvisible --name 'Tallenna nimell' 2>/dev/null | head -1) || true
    [ -n "$dialog" ] && break
    sleep 0.1
done
[ -n "$dialog" ] || fail "no save dialog"
xdotool windowfocus --sync "$dialog" key ctrl+a type "$tmp/data/ilta.html"
xdotool key Return
for _ in $(seq 200); do [ -s "$tmp/data/ilta.html" ] && break; sleep 0.1; done
[ -s "$tmp/data/ilta.html" ] || fail "the page was not saved"
import -window root "$shots/evening-saved.png"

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
import -window root "$shots/evening-question.png"
xdotool windowfocus --sync "$question" key Escape
sleep 1
kill -0 "$program_pid" 2>/dev/null || fail "\"Peruuta\" did not keep the window"
xdotool search --onlyvisible --name '^Tasokirjuri$' >/dev/null || fail "the main window is gone"
echo "test-evening-xvfb: the corrected score was asked about at closing"
