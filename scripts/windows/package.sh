#!/bin/sh
# Builds the Windows installer into build-win/Tasokirjuri-<version>-setup.exe: the program
# (built first), the Qt and MinGW runtime DLLs it loads, Qt's plugins and Finnish texts, the
# licences of the program and of Qt, a start-menu entry and an uninstaller.
set -eu
HERE="$(cd "$(dirname "$0")" && pwd)"
ROOT="$(cd "$HERE/../.." && pwd)"
. "$HERE/env.sh"
"$HERE/setup.sh"
"$HERE/build.sh"
QT="$("$HERE/build-qt.sh")"
DEPS="$("$HERE/build-deps.sh" "$QT")"
cd "$ROOT"
VERSION=$(sed -n 's/.*kProgramVersion = "\([^"]*\)".*/\1/p' src/common/ProgramInfo.h)
QT_VERSION=$(cat "$QT/licenses/QT_VERSION")
STAGE="$ROOT/build-win/stage"
rm -rf "$STAGE"
mkdir -p "$STAGE/plugins/platforms" "$STAGE/plugins/styles" "$STAGE/plugins/imageformats" \
    "$STAGE/translations" "$STAGE/licenses"

cp build-win/src/tasokirjuri.exe "$STAGE/"
x86_64-w64-mingw32-strip "$STAGE/tasokirjuri.exe"
cp "$QT/plugins/platforms/qwindows.dll" "$STAGE/plugins/platforms/"
cp "$QT/plugins/styles/"*.dll "$STAGE/plugins/styles/"
cp "$QT/plugins/imageformats/qico.dll" "$STAGE/plugins/imageformats/"
# Qt's own dialogs in Finnish, as on Linux.
for qm in qtbase_fi.qm; do
    cp "/usr/share/qt6/translations/$qm" "$STAGE/translations/"
done
# Qt finds its plugins and texts beside the program.
printf '[Paths]\r\nPrefix = .\r\nPlugins = plugins\r\nTranslations = translations\r\n' \
    >"$STAGE/qt.conf"
cp dist/windows/tasokirjuri.ico "$STAGE/"
# The user guide of "Ohje" > "Käyttöohje", which the program looks for beside itself.
cp docs/kayttoohje.html "$STAGE/"

# The DLLs the program and the plugins load, followed to the end: Qt's, libssh's, QtKeychain's
# and the MinGW runtime's;
# those of Windows itself are not found in either folder and stay out.
RUNTIME=$(dirname "$($TK_WIN_CXX -print-file-name=libstdc++-6.dll)")
dlls_of() {
    x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^\s*DLL Name: //p'
}
pending=$(find "$STAGE" -name '*.exe' -o -name '*.dll')
while [ -n "$pending" ]; do
    next=""
    for file in $pending; do
        for dll in $(dlls_of "$file"); do
            [ -e "$STAGE/$dll" ] && continue
            for dir in "$QT/bin" "$DEPS/bin" "$RUNTIME" /usr/x86_64-w64-mingw32/lib; do
                if [ -f "$dir/$dll" ]; then
                    cp "$dir/$dll" "$STAGE/"
                    next="$next $STAGE/$dll"
                    break
                fi
            done
        done
    done
    pending=$next
done

# The licences: the program's, Qt's with its version, and the MinGW runtime's.
sed 's/$/\r/' LICENSE >"$STAGE/licenses/COPYING.txt"
cp -r "$QT/licenses/." "$STAGE/licenses/qt"
cp -r "$DEPS/licenses/." "$STAGE/licenses/"
{
    printf 'Tasokirjuri %s for Windows uses Qt %s, built from the Debian sources of the\r\n' \
        "$VERSION" "$QT_VERSION"
    printf 'Qt modules in qt/ (qtbase, qtcharts), under the licences given there: the GNU LGPL\r\n'
    printf 'version 3 or the GNU GPL version 2 or 3. The MinGW-w64 runtime DLLs come from\r\n'
    printf "Debian's MinGW-w64 packages (GCC's runtime library exception, zlib-style licences).\r\n"
    printf 'libssh (GNU LGPL 2.1), mbed TLS (Apache 2.0 or GNU GPL 2) and QtKeychain (BSD) come from\r\n'
    printf 'their Debian sources too, under the licences in libssh/, mbedtls/ and qtkeychain/.\r\n'
} >"$STAGE/licenses/README.txt"

# One File line per staged file, and one Delete line per file for the uninstaller.
FILES="$ROOT/build-win/installer-files.nsh"
UNFILES="$ROOT/build-win/installer-unfiles.nsh"
: >"$FILES"
: >"$UNFILES"
(cd "$STAGE" && find . -type d | sort) | while read -r dir; do
    rel=${dir#.}
    rel=${rel#/}
    win=$(printf '%s' "$rel" | tr / '\\')
    prefix=""
    [ -n "$win" ] && prefix="$win\\"
    printf '%s\n' "SetOutPath \"\$INSTDIR\\$win\"" >>"$FILES"
    (cd "$STAGE/$rel" && find . -maxdepth 1 -type f | sort) | while read -r f; do
        name=${f#./}
        printf '%s\n' "File \"$STAGE/${rel:+$rel/}$name\"" >>"$FILES"
        printf '%s\n' "Delete \"\$INSTDIR\\$prefix$name\"" >>"$UNFILES"
    done
done
# Folders last, deepest first; RMDir leaves a folder that still holds something.
(cd "$STAGE" && find . -mindepth 1 -type d | sort -r) | while read -r dir; do
    printf '%s\n' "RMDir \"\$INSTDIR\\$(printf '%s' "${dir#./}" | tr / '\\')\"" >>"$UNFILES"
done
printf '%s\n' 'SetOutPath "$INSTDIR"' >>"$FILES"

OUT="$ROOT/build-win/Tasokirjuri-$VERSION-setup.exe"
makensis -V2 -DVERSION="$VERSION" -DQT_VERSION="$QT_VERSION" -DSTAGE="$STAGE" -DFILES="$FILES" \
    -DUNFILES="$UNFILES" -DOUTFILE="$OUT" dist/windows/tasokirjuri.nsi
echo "$OUT"
