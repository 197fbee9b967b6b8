# tk_glob_sources(<target> <folder>): adds the .cpp/.h files of one folder to a target.
# Each subsystem folder owns its files; nobody edits a shared list to add one.
function(tk_glob_sources target folder)
    file(GLOB _srcs CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    target_sources(${target} PRIVATE ${_srcs})
endfunction()

# tk_add_unit_test(<name> <folder>): one GoogleTest executable from every .cpp in a test folder.
function(tk_add_unit_test name folder)
    file(GLOB _srcs CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(NOT _srcs)
        return()
    endif()
    add_executable(${name} ${_srcs})
    target_link_libraries(${name} PRIVATE tk_core GTest::gtest_main tk_options)
    # TestSystem.h: what the tests need of the system, on Linux and on Windows.
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
    target_compile_definitions(${name} PRIVATE TK_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures")
    add_test(NAME ${name} COMMAND ${name})
endfunction()

# tk_add_gui_test(<name> <library> <source>...): a Qt Test executable run on the offscreen
# platform, linked with the given Qt library of the program.
function(tk_add_gui_test name library)
    add_executable(${name} ${ARGN})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PRIVATE ${library} Qt6::Test tk_options)
    target_compile_definitions(${name} PRIVATE TK_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures")
    if(WIN32 AND CMAKE_CROSSCOMPILING)
        # Wine hands a Windows program no variable whose name starts with QT_ unless it is
        # given as WINEQT_...: without it the tests ran on Wine's own windows, not offscreen.
        add_test(NAME ${name} COMMAND ${CMAKE_SOURCE_DIR}/scripts/windows/qtest-run.sh
                                      $<TARGET_FILE:${name}>)
        set_tests_properties(${name} PROPERTIES ENVIRONMENT
                             "QT_QPA_PLATFORM=offscreen;WINEQT_QPA_PLATFORM=offscreen;WINEQT_QPA_FONTDIR=${TK_WINE_TEST_FONTS}")
    else()
        add_test(NAME ${name} COMMAND ${name})
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    endif()
endfunction()
