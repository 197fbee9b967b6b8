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
