# SPDX-License-Identifier: GPL-3.0-or-later
# The core's tests: a GoogleTest program for each of its libraries, the save under real faults, and
# concurrent saves as processes of their own.

# The legacy Windows build's core is the Qt 6 build's byte for byte: the core links no Qt, and
# windows7_schedule_is_the_tested_one and its clock twin hold the two to it. Wine's files and clock
# behave alike whatever Windows it reports, so the core's tests run in the Qt 6 build alone.
if(NOT UROKOLAD_LEGACY_WINDOWS)
    # The file's faults run one body on both systems, over each platform's tables (FaultCases.cpp),
    # with the platform's failing file calls, FailingFileCalls.h, as the shared bodies name them.
    add_google_tests(schedule_tests schedule
        schedule/DaySheetOperationsTest.cpp
        schedule/FileFaultTest.cpp
        schedule/InOutErrorTest.cpp
        schedule/ScheduleFileTest.cpp
        schedule/ScheduleTableTest.cpp
        schedule/SharedFileTest.cpp
        schedule/Windows1251Test.cpp
        schedule/${UROKOLAD_PLATFORM}/FaultCases.cpp
        schedule/${UROKOLAD_PLATFORM}/FileAge.cpp
        schedule/${UROKOLAD_PLATFORM}/FileContentTest.cpp)
    if(NOT WIN32)
        target_sources(schedule_tests PRIVATE schedule/posix/SystemErrorsTest.cpp)
    endif()

    if(WIN32)
        # The save killed at random moments: the test starts the saver and kills it.
        add_google_tests(schedule_fault_tests schedule schedule/windows/SaveCrashTest.cpp schedule/windows/FileAge.cpp)
        add_executable(save_forever schedule/windows/SaveForever.cpp)
        target_link_libraries(save_forever PRIVATE schedule test_support GTest::gtest project_warnings)
        target_link_options(save_forever PRIVATE -municode)
        add_dependencies(schedule_fault_tests save_forever)
    else()
        # The save under real faults: killed at random moments, and on a small filesystem of its own.
        add_google_tests(schedule_fault_tests schedule
            schedule/posix/FileAge.cpp
            schedule/posix/SaveCrashTest.cpp
            schedule/posix/SmallFilesystemTest.cpp)
    endif()

    add_google_tests(clock_tests clock
        clock/BarScalesTest.cpp
        clock/ClockTickTest.cpp
        clock/DecimalTextTest.cpp
        clock/TickPacerTest.cpp
        clock/TimeOfDayTest.cpp
        clock/TimeSpanTest.cpp
        clock/TimeTextTest.cpp)
endif()

# The legacy 64-bit build's core is the installer's build's byte for byte, so the core's tests run
# there stand for it too.
if(UROKOLAD_MAKES_INSTALLER)
    foreach(library IN ITEMS schedule clock)
        add_test(NAME windows7_${library}_is_the_tested_one
            COMMAND ${CMAKE_COMMAND} -E compare_files $<TARGET_FILE:${library}>
                ${UROKOLAD_WINDOWS7_64BIT_FOLDER}/../src/${library}/$<TARGET_FILE_NAME:${library}>)
    endforeach()
endif()

# Two savers and a reader on one file at once, as processes of their own, on the local disk; under
# Wine for Windows, where the program's own sharing rules are the system's.
add_executable(concurrent_saves fixtures/ConcurrentSaves.cpp)
target_link_libraries(concurrent_saves PRIVATE schedule test_support project_warnings)
add_test(NAME concurrent_saves COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/end-to-end/concurrent-saves
    local $<TARGET_FILE:concurrent_saves> ${CMAKE_CROSSCOMPILING_EMULATOR})
set_tests_properties(concurrent_saves PROPERTIES TIMEOUT 240)
runs_under_wine_server(concurrent_saves)
if(WIN32)
    # Wine serves every call of the three processes through one server: a quarter of the saves
    # is enough there.
    set_tests_properties(concurrent_saves PROPERTIES ENVIRONMENT UROKOLAD_CONCURRENT_SAVES=100)
endif()
