# SPDX-License-Identifier: GPL-3.0-or-later
# How the test programs are made and registered with CTest: the core's GoogleTest programs, the
# Qt Test suites, and the Wine server that those run through the emulator share.

# Under Wine, the tests that run through the emulator share one prefix of the build's own, whose
# server the fixture starts before the first of them, persistent, and ends after the last.
if(CMAKE_CROSSCOMPILING_EMULATOR)
    add_test(NAME wine_server_start COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} --start-server)
    add_test(NAME wine_server_end COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} --end-server)
    set_tests_properties(wine_server_start PROPERTIES FIXTURES_SETUP wine_server TIMEOUT 120)
    set_tests_properties(wine_server_end PROPERTIES FIXTURES_CLEANUP wine_server)
endif()
function(runs_under_wine_server)
    if(CMAKE_CROSSCOMPILING_EMULATOR)
        set_tests_properties(${ARGN} PROPERTIES FIXTURES_REQUIRED wine_server)
    endif()
endfunction()

# A GoogleTest program, one for each core library and one for the wall clock's reading. Each test
# is registered with CTest on its own, but under Wine, where a process costs a start of its own:
# there the program is one test, whose output names each case and its result. A program's sources are compiled a few to a unit, so that the test framework's
# headers and templates, where most of the compiler's time goes, are worked through once for them.
function(add_google_tests name library)
    add_executable(${name} ${ARGN})
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON)
    target_link_libraries(${name} PRIVATE ${library} test_support GTest::gtest_main project_warnings)
    if(CMAKE_CROSSCOMPILING_EMULATOR)
        add_test(NAME ${name} COMMAND ${name})
        runs_under_wine_server(${name})
    else()
        gtest_discover_tests(${name} NO_PRETTY_VALUES DISCOVERY_TIMEOUT 60)
    endif()
endfunction()

# Qt Test suites, one program each, linked to the library of what they test: on the offscreen
# platform, so that they need no display. They fail the system's file calls as the schedule file
# tests do, through test_support.
function(add_window_tests name library)
    add_executable(${name} ${ARGN})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PRIVATE ${library} test_support Qt::Test build_info project_warnings
        $<$<BOOL:${WIN32}>:psapi>)
    if(WIN32)
        # The Windows program finds Qt's translations beside it.
        add_custom_command(TARGET ${name} POST_BUILD
            COMMAND ${CMAKE_COMMAND} -E copy_if_different ${QTBASE_UK_TRANSLATION} $<TARGET_FILE_DIR:${name}>/translations/qtbase_uk.qm)
        # Under Wine a test has no console, so Qt Test would write to the debugger; its log goes to a
        # file in the build folder instead, which CTest's output shows.
        add_test(NAME ${name}
            COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/windows/with-qt-test-log
                ${CMAKE_CURRENT_BINARY_DIR}/${name}.log ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:${name}>)
    else()
        add_test(NAME ${name} COMMAND ${name})
    endif()
    # A screen of 1024 by 768, which holds the classic form whole, as the end-to-end tests' Xvfb.
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/ui/offscreen-screen.json")
    runs_under_wine_server(${name})
endfunction()
