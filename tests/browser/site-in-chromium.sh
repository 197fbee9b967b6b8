#!/bin/sh
# The built club site in headless Chromium, served by a plain static host on 127.0.0.1: the
# index, a player page at a phone's width, and a series page's player link followed by a
# click. Chromium runs as an ordinary user (it refuses root). Pictures go to $TK_SHOTS when set.
#   site-in-chromium.sh <make_site executable>
# TK_RUNNER, when set, starts the program (Wine for a Windows build).
set -eu
if [ -n "${TK_SKIP_REASON:-}" ]; then
    echo "skipped: $TK_SKIP_REASON"
    exit 77
fi
here=$(cd "$(dirname "$0")" && pwd)
make_site="$1"
work=$(mktemp -d "${TMPDIR:-/tmp}/tk-chromium-XXXXXX")
server=""
cleanup() {
    [ -n "$server" ] && kill "$server" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
chmod 755 "$work"
${TK_RUNNER:-} "$make_site" "$work/site"
cp "$here/follow.html" "$work/site/_follow.html"

python3 "$here/serve_site.py" "$work/site" >"$work/port" &
server=$!
tries=0
until [ -s "$work/port" ]; do
    tries=$((tries + 1))
    [ "$tries" -gt 100 ] && { echo "the web server did not start" >&2; exit 1; }
    sleep 0.1
done
base="http://127.0.0.1:$(cat "$work/port")"

shots="${TK_SHOTS:-$work/shots}"
mkdir -p "$shots" "$work/home"
as_user=""
if [ "$(id -u)" -eq 0 ]; then
    chown nobody "$work/home" "$shots"
    as_user="runuser -u nobody --"
fi
chrome() {
    # shellcheck disable=SC2086
    $as_user env HOME="$work/home" chromium --headless --disable-gpu --no-first-run \
        --no-default-browser-check --hide-scrollbars --user-data-dir="$work/home/profile" \
        "$@" 2>>"$work/chromium.log"
}
fail() {
    echo "$1" >&2
    cat "$work/chromium.log" >&2 || true
    exit 1
}

chrome --window-size=1000,900 --screenshot="$shots/site_index.png" "$base/" >/dev/null
chrome --window-size=390,844 --screenshot="$shots/site_player_phone.png" \
    "$base/pelot/M%E4ki+Pekka/" >/dev/null
chrome --window-size=390,844 --virtual-time-budget=8000 \
    --screenshot="$shots/site_series_link_followed.png" "$base/_follow.html" >/dev/null
for shot in site_index site_player_phone site_series_link_followed; do
    [ -s "$shots/$shot.png" ] || fail "no picture $shot.png"
done

index=$(chrome --dump-dom "$base/")
echo "$index" | grep -q "<h1>Kerhon tulokset</h1>" || fail "the index did not show"
echo "$index" | grep -q 'href="pelot/M%E4ki+Pekka/index.html"' || fail "the index links no player"
player=$(chrome --window-size=390,844 --dump-dom "$base/pelot/M%E4ki+Pekka/")
echo "$player" | grep -q "<h1>Mäki Pekka</h1>" || fail "the player page did not show its name"
echo "$player" | grep -q "<svg" || fail "the player page has no chart"
followed=$(chrome --virtual-time-budget=8000 --dump-dom "$base/_follow.html")
echo "$followed" | grep -q "reached /pelot/M%E4ki+Pekka/ | Mäki Pekka" ||
    fail "the series page's player link did not reach the player's page: $(echo "$followed" | grep result)"
echo "site in Chromium: index, player page and the followed series link shown"
