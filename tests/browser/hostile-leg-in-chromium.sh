#!/bin/sh
# A leg page from elsewhere, full of scripts, and the series page published after it was taken
# in as a leg, both opened in headless Chromium: the leg page's scripts run (so the check can
# see them), the series page's leg runs none. Chromium runs as an ordinary user (it refuses
# root).
#   hostile-leg-in-chromium.sh <make_hostile_series executable>
# TK_RUNNER, when set, starts the program (Wine for a Windows build).
set -eu
make_series="$1"
work=$(mktemp -d "${TMPDIR:-/tmp}/tk-hostile-XXXXXX")
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
mkdir -p "$work/pages" "$work/home"
${TK_RUNNER:-} "$make_series" "$work/pages"
chmod 644 "$work/pages/"*.html
as_user=""
if [ "$(id -u)" -eq 0 ]; then
    chown nobody "$work/home"
    as_user="runuser -u nobody --"
fi
dom() {
    # shellcheck disable=SC2086
    $as_user env HOME="$work/home" chromium --headless --disable-gpu --no-first-run \
        --no-default-browser-check --user-data-dir="$work/home/profile" \
        --virtual-time-budget=3000 --dump-dom "file://$work/pages/$1" 2>>"$work/chromium.log"
}
leg=$(dom leg.html)
echo "$leg" | grep -q 'data-ran="1"' || {
    echo "the leg page's own scripts did not run: the check would see nothing" >&2
    cat "$work/chromium.log" >&2
    exit 1
}
series=$(dom series.html)
echo "$series" | grep -q "Aino" || {
    echo "the series page did not show" >&2
    cat "$work/chromium.log" >&2
    exit 1
}
if echo "$series" | grep -q 'data-ran'; then
    echo "a script of the leg ran on the series page" >&2
    exit 1
fi
echo "hostile leg in Chromium: its scripts run on its own page, none on the series page"
