# Sanitizer builds. TK_SANITIZE: AddressSanitizer and UndefinedBehaviorSanitizer on every
# target, any report fatal (scripts/test-sanitizers.sh). TK_FUZZ: the same plus the libFuzzer
# coverage hooks on the core, for the targets of fuzz/ (clang only; scripts/fuzz.sh).
if(TK_SANITIZE OR TK_FUZZ)
    set(_tk_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=undefined
                       -fno-omit-frame-pointer)
    if(TK_FUZZ)
        if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
            message(FATAL_ERROR "TK_FUZZ needs clang: -DCMAKE_CXX_COMPILER=clang++")
        endif()
        # The compiler is given a copy named by the list's hash: the flags then change with
        # the list, so that an edited list rebuilds what it covers.
        set(_tk_ignore ${CMAKE_SOURCE_DIR}/fuzz/coverage-ignore.txt)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_tk_ignore})
        file(SHA1 ${_tk_ignore} _tk_ignore_hash)
        string(SUBSTRING ${_tk_ignore_hash} 0 12 _tk_ignore_hash)
        set(_tk_ignore_copy ${CMAKE_BINARY_DIR}/coverage-ignore-${_tk_ignore_hash}.txt)
        configure_file(${_tk_ignore} ${_tk_ignore_copy} COPYONLY)
        list(APPEND _tk_sanitizers -fsanitize=fuzzer-no-link
             -fsanitize-coverage-ignorelist=${_tk_ignore_copy})
    endif()
    target_compile_options(tk_options INTERFACE ${_tk_sanitizers})
    target_link_options(tk_options INTERFACE -fsanitize=address,undefined)
endif()
