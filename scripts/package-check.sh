#!/bin/sh
# Builds the Debian package and proves it as a director's machine would take it: lintian finds
# no error in it, the desktop entry and the AppStream file inside it validate, apt-get installs
# it, the installed program answers --version and comes up on the offscreen platform with a
# data folder of its own, finds its user guide, and ends by itself, and the package is removed
# again. Run after scripts/build.sh.
set -eu
cd "$(dirname "$0")/.."
BUILD=$(pwd)/build
ID=fi.tasokirjuri.Tasokirjuri

rm -f "$BUILD"/tasokirjuri_*.deb
(cd "$BUILD" && cpack -G DEB >/dev/null)
deb=$(ls "$BUILD"/tasokirjuri_*.deb)
echo "package-check: built $(basename "$deb")"
dpkg-deb --field "$deb" Depends Recommends

tmp=$(mktemp -d)
installed=""
cleanup() {
    if [ -n "$installed" ]; then
        $SUDO apt-get remove -y -qq -o DPkg::Lock::Timeout=300 tasokirjuri >/dev/null || true
    fi
    rm -rf "$tmp"
}
SUDO=""
trap cleanup EXIT

dpkg-deb -x "$deb" "$tmp/root"
for f in usr/bin/tasokirjuri \
         usr/share/icons/hicolor/scalable/apps/$ID.svg \
         usr/share/icons/hicolor/256x256/apps/$ID.png \
         usr/share/doc/tasokirjuri/kayttoohje.html; do
    test -f "$tmp/root/$f" || { echo "package-check: $f is missing from the package" >&2; exit 1; }
done
desktop-file-validate "$tmp/root/usr/share/applications/$ID.desktop"
appstreamcli validate --no-net "$tmp/root/usr/share/metainfo/$ID.metainfo.xml"
# Debian's own checks of the package: an error fails; warnings are shown for a person to read.
lint_status=0
lint=$(lintian --fail-on error "$deb" 2>&1) || lint_status=$?
printf '%s\n' "$lint" | grep -v "running with root privileges" || true
if [ "$lint_status" -ne 0 ]; then
    echo "package-check: lintian found errors in the package" >&2
    exit 1
fi

if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
        SUDO="sudo -n"
    elif [ "${CI:-}" = true ]; then
        echo "package-check: installing the package needs root" >&2
        exit 1
    else
        echo "package-check: SKIPPED installing: this user cannot become root." >&2
        echo "package-check: the package was built and validated only." >&2
        exit 0
    fi
fi

# Only one check at a time on a machine: another one's install or removal would pull the
# program away under this one.
exec 9>/tmp/tasokirjuri-package-check.lock
flock 9
installed=yes
$SUDO apt-get install -y -qq -o DPkg::Lock::Timeout=300 "$deb" >/dev/null

test "$(command -v tasokirjuri)" = /usr/bin/tasokirjuri
version=$(tasokirjuri --version)
test "$version" = "Tasokirjuri $(dpkg-deb --field "$deb" Version)" ||
    { echo "package-check: --version said \"$version\"" >&2; exit 1; }
out=$(env QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$tmp/config" \
      timeout 60 tasokirjuri --data-dir "$tmp/data" --smoke-test)
echo "$out"
case "$out" in
    *"smoke test passed"*"data folder $tmp/data/"*) ;;
    *) echo "package-check: the smoke run did not report its data folder" >&2; exit 1 ;;
esac
test -d "$tmp/data"
# "Ohje" > "Käyttöohje" of the installed program finds the installed guide.
case "$out" in
    *"user guide /usr/share/doc/tasokirjuri/kayttoohje.html"*) ;;
    *) echo "package-check: the installed program does not find its user guide" >&2; exit 1 ;;
esac

$SUDO apt-get remove -y -qq -o DPkg::Lock::Timeout=300 tasokirjuri >/dev/null
installed=""
if command -v tasokirjuri >/dev/null 2>&1; then
    echo "package-check: tasokirjuri is still there after the removal" >&2
    exit 1
fi
echo "package-check: installed, ran, removed: all well"
