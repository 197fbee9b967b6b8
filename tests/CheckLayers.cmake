# Keeps the arrows pointing down: app/ -> */ui/ -> core -> common/.
#   cmake -DSRC=<src folder> -DCORE_FOLDERS=<folders, comma separated> -P CheckLayers.cmake
# Fails, naming each file, when
#   - a core file (top level of a core folder) includes a Qt header or window code
#     (app/, widgets/, dialogs/, a ui/ folder): core must build and test without Qt;
#   - a common/ file includes a subsystem: common/ is the base of them all;
#   - a file under a ui/ folder includes app/: app/ composes the ui/ classes, never the reverse.
cmake_minimum_required(VERSION 3.25)
get_filename_component(SRC "${SRC}" ABSOLUTE)
string(REPLACE "," ";" core_folders "${CORE_FOLDERS}")
set(include_re "^[ \t]*#[ \t]*include[ \t]*[<\"]")

set(problems "")
# Appends "<file>: <what>" for every file of `files` with an include matching `pattern`.
function(flag_includes what pattern)
    foreach(f ${ARGN})
        file(STRINGS ${f} hits REGEX "${include_re}${pattern}")
        if(hits)
            file(RELATIVE_PATH rel ${SRC} ${f})
            list(APPEND problems "${rel}: ${what}")
        endif()
    endforeach()
    set(problems "${problems}" PARENT_SCOPE)
endfunction()

set(subsystems "")
foreach(folder ${core_folders})
    if(NOT folder STREQUAL "common")
        list(APPEND subsystems ${folder})
    endif()
    file(GLOB core ${SRC}/${folder}/*.h ${SRC}/${folder}/*.cpp)
    flag_includes("core includes Qt" "Q" ${core})
    flag_includes("core includes window code" "(\\.\\./)*(app|widgets|dialogs|[A-Za-z_]+/ui)/"
                  ${core})
endforeach()

file(GLOB common ${SRC}/common/*.h ${SRC}/common/*.cpp)
list(JOIN subsystems "|" subsystem_re)
if(subsystem_re)
    flag_includes("common/ includes a subsystem" "(\\.\\./)*(${subsystem_re})/" ${common})
endif()

file(GLOB ui_files ${SRC}/*/ui/*.h ${SRC}/*/ui/*.cpp)
flag_includes("ui/ includes app/" "(\\.\\./)*app/" ${ui_files})

if(problems)
    list(JOIN problems "\n  " text)
    message(FATAL_ERROR "The layers point the wrong way:\n  ${text}")
endif()
