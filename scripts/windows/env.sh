# Shared settings of the Windows build, sourced by the scripts beside this file.
# Everything built from Debian's packages lands under one cache folder outside the clone.
TK_WIN_CACHE="${TK_WIN_CACHE:-/var/cache/tasokirjuri}"
TK_WIN_CXX=x86_64-w64-mingw32-g++-posix
# Qt's own build may take at most this many jobs: the machine is shared.
# TK_WIN_JOBS sets the number outright.
tk_win_jobs() {
    if [ -n "${TK_WIN_JOBS:-}" ]; then
        echo "$TK_WIN_JOBS"
        return
    fi
    n=$(nproc)
    [ "$n" -gt 6 ] && n=6
    echo "$n"
}

# Wine, for the tests: a prefix of its own under the cache, quiet, with no question about Mono
# or Gecko, and the MinGW runtime DLLs, Qt's and the other libraries' on its path. `$1`: the Qt
# folder, `$2`: that of libssh and QtKeychain.
tk_wine_env() {
    export WINEPREFIX="${TK_WINEPREFIX:-$TK_WIN_CACHE/wine}"
    export WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    runtime=$(dirname "$($TK_WIN_CXX -print-file-name=libstdc++-6.dll)")
    export WINEPATH="$1/bin;$2/bin;$runtime;/usr/x86_64-w64-mingw32/lib"
}

# Starts Xvfb on a free display for Wine and sets DISPLAY; tk_stop_xvfb ends it.
tk_start_xvfb() {
    TK_XVFB_OUT=$(mktemp)
    Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp >"$TK_XVFB_OUT" 2>/dev/null &
    TK_XVFB_PID=$!
    for _ in $(seq 100); do
        [ -s "$TK_XVFB_OUT" ] && break
        sleep 0.1
    done
    [ -s "$TK_XVFB_OUT" ] || { echo "Xvfb did not start" >&2; return 1; }
    export DISPLAY=":$(head -n 1 "$TK_XVFB_OUT")"
}
tk_stop_xvfb() {
    [ -n "${TK_XVFB_PID:-}" ] && kill "$TK_XVFB_PID" 2>/dev/null
    rm -f "${TK_XVFB_OUT:-}"
    TK_XVFB_PID=""
}
