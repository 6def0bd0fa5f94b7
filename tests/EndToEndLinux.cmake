# SPDX-License-Identifier: GPL-3.0-or-later
# The Linux program end to end: on X displays, sound servers, network shares and faked clocks that
# the tests start themselves, from its command line, and as the Debian package.

# The program on a real X display that the test starts itself: bare, and framed by a window manager.
add_test(NAME end_to_end COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/end-to-end/end-to-end $<TARGET_FILE:urokolad>)
add_test(NAME end_to_end_openbox COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/end-to-end/end-to-end $<TARGET_FILE:urokolad> openbox)
add_test(NAME end_to_end_unreadable
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/end-to-end/end-to-end-unreadable $<TARGET_FILE:urokolad> $<TARGET_FILE:write_example_week>)
# The window within the screen's free area, on the screens of usual laptops at their usual scales.
set(screens_in_test 1366x768@1 1366x768@1.25 1366x768@1.5 1920x1080@1.5)
foreach(screen IN LISTS screens_in_test)
    string(REPLACE "@" ";" size_and_scale ${screen})
    add_test(NAME window_within_screen_${screen}
        COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/end-to-end/window-within-screen $<TARGET_FILE:urokolad> ${size_and_scale})
    set_tests_properties(window_within_screen_${screen} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
endforeach()

# One running copy per schedule folder, with real processes.
add_test(NAME single_copy
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/end-to-end/single-copy $<TARGET_FILE:urokolad> $<TARGET_FILE:write_example_week>)
# Two computers on one schedule file: the follow and the question before a save over a change.
add_test(NAME shared_schedule
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/end-to-end/shared-schedule $<TARGET_FILE:urokolad> $<TARGET_FILE:write_example_week>)
# The window read and pressed as a screen reader does, over the accessibility bus.
add_test(NAME screen_reader COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/end-to-end/screen-reader $<TARGET_FILE:urokolad>)
set_tests_properties(end_to_end end_to_end_openbox end_to_end_unreadable single_copy shared_schedule screen_reader
    PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
set_property(TEST shared_schedule APPEND PROPERTY RESOURCE_LOCK sound-and-time)

# The program's command lines, each run in an empty folder: exit status, and nothing written there.
add_test(NAME command_line COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/end-to-end/command-line $<TARGET_FILE:urokolad>)
set_tests_properties(command_line PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

# The sound test on a real PulseAudio server with a null sink that the test starts itself.
add_test(NAME sound_check
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/end-to-end/sound-check $<TARGET_FILE:urokolad> $<TARGET_FILE:write_example_week>)
# Started with the clock on, the program rings the warning on its second, timed on that server.
add_test(NAME warning_on_time
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/end-to-end/warning-on-time $<TARGET_FILE:urokolad> $<TARGET_FILE:write_example_week>)
set_tests_properties(sound_check warning_on_time PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
set_property(TEST sound_check warning_on_time APPEND PROPERTY RESOURCE_LOCK sound-and-time)
# The bell computer through a midnight and a weekend, under libfaketime. In the plain build only:
# libfaketime comes in through LD_PRELOAD, which AddressSanitizer's runtime must lead, and the
# sanitized window tests already run the same date changes under a clock of their own.
if(NOT UROKOLAD_SANITIZE)
    add_test(NAME bell_computer COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/end-to-end/bell-computer $<TARGET_FILE:urokolad>)
    set_tests_properties(bell_computer PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 180 RESOURCE_LOCK sound-and-time)
endif()

# On a real network share that the test serves and mounts itself: the save killed at random
# moments, and two computers on one schedule. Once, in the plain build: under the sanitizers it
# would take another minute for no other code.
if(NOT UROKOLAD_SANITIZE)
    add_test(NAME share_save_killed
        COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/end-to-end/share-save-killed $<TARGET_FILE:schedule_fault_tests>)
    add_test(NAME shared_schedule_on_share
        COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/end-to-end/shared-schedule
            $<TARGET_FILE:urokolad> $<TARGET_FILE:write_example_week> share)
    set_tests_properties(share_save_killed shared_schedule_on_share PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 240)
    set_property(TEST shared_schedule_on_share APPEND PROPERTY RESOURCE_LOCK sound-and-time)
endif()

# The Debian package, built once by the fixture, then unpacked into a temporary root, its files
# checked and its program started, and held to Debian's policy by lintian. The sanitized build makes
# no package of its own.
if(NOT UROKOLAD_SANITIZE)
    set(test_package_folder ${CMAKE_CURRENT_BINARY_DIR}/package)
    add_test(NAME package_build
        COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/end-to-end/package-build ${CMAKE_BINARY_DIR} ${test_package_folder})
    add_test(NAME package_check
        COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/end-to-end/package-check ${test_package_folder} ${UROKOLAD_APP_ID}
            $<TARGET_FILE:write_example_week>)
    add_test(NAME package_lintian
        COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/end-to-end/package-lintian ${test_package_folder})
    set_tests_properties(package_build PROPERTIES FIXTURES_SETUP debian_package)
    set_tests_properties(package_check package_lintian PROPERTIES FIXTURES_REQUIRED debian_package)
    set_tests_properties(package_build package_check package_lintian PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 240)
    set_property(TEST package_check APPEND PROPERTY RESOURCE_LOCK sound-and-time) # Its end is the sound test.
endif()
