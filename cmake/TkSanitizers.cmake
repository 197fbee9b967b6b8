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
        list(APPEND _tk_sanitizers -fsanitize=fuzzer-no-link)
    endif()
    target_compile_options(tk_options INTERFACE ${_tk_sanitizers})
    target_link_options(tk_options INTERFACE -fsanitize=address,undefined)
endif()
