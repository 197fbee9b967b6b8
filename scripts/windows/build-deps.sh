#!/bin/sh
# Builds the program's other libraries for 64-bit Windows from Debian's source packages into a
# cache folder beside Qt's, and prints that folder: libssh (on mbed TLS, the one cryptography
# library of Debian's that builds with MinGW as it stands) for the site's upload, and QtKeychain
# (on the Windows credential store) for its password. `$1`: the Qt folder QtKeychain builds on.
# The folder's name carries the source versions and Qt's folder name, so it is rebuilt only
# when one of them changes.
set -eu
HERE="$(cd "$(dirname "$0")" && pwd)"
. "$HERE/env.sh"
QT="$1"
# libssh and QtKeychain of the very versions the Linux build uses; mbed TLS as served.
PACKAGES="mbedtls libssh=$(dpkg-query -W -f '${Version}' libssh-dev)
qtkeychain=$(dpkg-query -W -f '${Version}' qtkeychain-qt6-dev)"
HASH=$( (echo "$PACKAGES $(basename "$QT")"; sed -n "/^build_deps()/,/^}/p" "$0") |
    sha256sum | cut -c1-12)
PREFIX="$TK_WIN_CACHE/deps-mingw-$HASH"
if [ -f "$PREFIX/.complete" ]; then
    echo "$PREFIX"
    exit 0
fi

LOG="$PREFIX.log"
WORK="$TK_WIN_CACHE/work-deps-$HASH"
rm -rf "$PREFIX" "$WORK"
mkdir -p "$WORK" "$PREFIX"
echo "Building libssh and QtKeychain for Windows into $PREFIX (log: $LOG)" >&2
build_deps() {
    APT="$TK_WIN_CACHE/apt"
    mkdir -p "$APT/parts" "$APT/lists/partial"
    cp "$HERE/debian-sources.sources" "$APT/parts/"
    set -- -o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$APT/parts" \
        -o "Dir::State::Lists=$APT/lists" -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=
    apt-get "$@" update
    cd "$WORK"
    # shellcheck disable=SC2086
    apt-get "$@" source $PACKAGES
    JOBS=$(tk_win_jobs)
    common="-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=$PREFIX"
    # mbed TLS, static: it goes into libssh's DLL. libssh refuses to start on one without
    # threading ("Error in auto_init()", and every session fails): winpthreads serves.
    (cd mbedtls-*/ && python3 scripts/config.py set MBEDTLS_THREADING_C &&
        python3 scripts/config.py set MBEDTLS_THREADING_PTHREAD)
    # shellcheck disable=SC2086
    cmake $common -S mbedtls-*/ -B build-mbedtls -DCMAKE_TOOLCHAIN_FILE="$QT/mingw-w64.cmake" \
        -DENABLE_TESTING=OFF -DENABLE_PROGRAMS=OFF -DUSE_SHARED_MBEDTLS_LIBRARY=OFF \
        -DUSE_STATIC_MBEDTLS_LIBRARY=ON -DMBEDTLS_FATAL_WARNINGS=OFF
    cmake --build build-mbedtls --parallel "$JOBS"
    cmake --install build-mbedtls
    # libssh as a client only; its search for mbed TLS would look under the MinGW root alone.
    # shellcheck disable=SC2086
    cmake $common -S libssh-*/ -B build-libssh -DCMAKE_TOOLCHAIN_FILE="$QT/mingw-w64.cmake" \
        -DWITH_MBEDTLS=ON -DMBEDTLS_INCLUDE_DIR="$PREFIX/include" \
        -DMBEDTLS_SSL_LIBRARY="$PREFIX/lib/libmbedtls.a" \
        -DMBEDTLS_CRYPTO_LIBRARY="$PREFIX/lib/libmbedcrypto.a" \
        -DMBEDTLS_X509_LIBRARY="$PREFIX/lib/libmbedx509.a" -DWITH_ZLIB=OFF -DWITH_GSSAPI=OFF \
        -DWITH_EXAMPLES=OFF -DUNIT_TESTING=OFF -DCLIENT_TESTING=OFF -DWITH_SERVER=OFF \
        -DBUILD_SHARED_LIBS=ON
    cmake --build build-libssh --parallel "$JOBS"
    cmake --install build-libssh
    # shellcheck disable=SC2086
    cmake $common -S qtkeychain-*/ -B build-qtkeychain \
        -DCMAKE_TOOLCHAIN_FILE="$QT/lib/cmake/Qt6/qt.toolchain.cmake" -DBUILD_WITH_QT6=ON \
        -DBUILD_TRANSLATIONS=OFF -DBUILD_TEST_APPLICATION=OFF -DBUILD_SHARED_LIBS=ON
    cmake --build build-qtkeychain --parallel "$JOBS"
    cmake --install build-qtkeychain
    # Their licences go into the installer.
    for d in mbedtls-*/ libssh-*/ qtkeychain-*/; do
        name=${d%%-[0-9]*}
        mkdir -p "$PREFIX/licenses/$name"
        cp "$d"debian/copyright "$PREFIX/licenses/$name/"
        for f in "$d"LICENSE "$d"COPYING "$d"COPYING.BSD "$d"apache-2.0.txt; do
            if [ -f "$f" ]; then cp "$f" "$PREFIX/licenses/$name/"; fi
        done
    done
}
set +e
(
    set -e
    build_deps
) >"$LOG" 2>&1
rc=$?
set -e
if [ "$rc" -ne 0 ]; then
    echo "The Windows build of libssh and QtKeychain failed; the end of $LOG:" >&2
    tail -n 40 "$LOG" >&2
    exit 1
fi
rm -rf "$WORK"
touch "$PREFIX/.complete"
echo "$PREFIX"
