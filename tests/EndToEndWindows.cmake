# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program end to end under Wine: what every Windows build's program gets, and in the
# build that makes the installer, the installer as a school meets it and the legacy programs it
# carries.

# The permissions that the installer's end-to-end test reads, as Windows gives them.
add_executable(folder_permissions fixtures/windows/FolderPermissions.cpp)
target_link_libraries(folder_permissions PRIVATE project_warnings)
target_link_options(folder_permissions PRIVATE -municode -static)
# The dialogs' texts, which the installer's page test reads.
add_executable(window_texts fixtures/windows/WindowTexts.cpp)
target_link_libraries(window_texts PRIVATE project_warnings)
target_link_options(window_texts PRIVATE -municode -static)

# What every Windows build's program gets, in a fresh prefix of the Windows it is made for, on an
# X display that each test starts itself: the portable zip, the window within the screen, the
# sound test, two computers on one schedule, and the program folder's check. The legacy program,
# which no installer of its own build carries, runs on Windows 7, the Qt 6 one on Windows 10
# (UROKOLAD_WINE_WINDOWS).
add_test(NAME windows_end_to_end_portable
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/end-to-end/windows-end-to-end ${CMAKE_BINARY_DIR} portable)
set(every_windows_build_checks windows_end_to_end_portable)
foreach(check IN ITEMS window_within_screen sound_check shared_schedule)
    string(REPLACE _ - script ${check})
    add_test(NAME windows_${check}
        COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/end-to-end/windows-${script} ${CMAKE_BINARY_DIR})
    list(APPEND every_windows_build_checks windows_${check})
endforeach()
add_test(NAME windows_program_check
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/end-to-end/windows-program-check
        ${CMAKE_BINARY_DIR}/urokolad ${PROJECT_VERSION} ${UROKOLAD_WINDOWS} ${UROKOLAD_CONTACT_ADDRESS})
list(APPEND every_windows_build_checks windows_program_check)
set_tests_properties(${every_windows_build_checks} PROPERTIES
    SKIP_RETURN_CODE 77 TIMEOUT 240 ENVIRONMENT UROKOLAD_WINE_WINDOWS=${UROKOLAD_WINE_WINDOWS})
set_property(TEST windows_sound_check windows_shared_schedule APPEND PROPERTY RESOURCE_LOCK sound-and-time)
# Wine's sound driver falls behind on a loaded machine, and its gap lengthens the sound that the
# check holds to within 50 ms of its own (it was once 58 ms over, with three Wine tests beside
# it): the sound test runs alone, so that the length it measures is the program's.
set_tests_properties(windows_sound_check PROPERTIES RUN_SERIAL ON)

# The build that makes the installer tests it, and the two legacy programs that it carries.
if(UROKOLAD_MAKES_INSTALLER)
    # The installer's choice of program over a table of Windows, through an NSIS program of the
    # same macro (the installer's 64-bit twin is made in packaging/windows).
    set(program_choice ${CMAKE_CURRENT_BINARY_DIR}/program_choice.exe)
    add_custom_command(OUTPUT ${program_choice}
        COMMAND makensis -V2 -WX -INPUTCHARSET UTF8 -DPACKAGING_FOLDER=${PROJECT_SOURCE_DIR}/packaging/windows
            -DOUTFILE=${program_choice} ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/windows/program-choice.nsi
        DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/windows/program-choice.nsi
            ${PROJECT_SOURCE_DIR}/packaging/windows/ProgramChoice.nsh
        COMMENT "Making the test program of the installer's choice of program")
    add_custom_target(program_choice ALL DEPENDS ${program_choice})
    add_test(NAME windows_program_choice
        COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/end-to-end/windows-program-choice ${program_choice}
            ${CMAKE_CROSSCOMPILING_EMULATOR})
    runs_under_wine_server(windows_program_choice)

    # What a Windows school gets from the installer, under Wine on an X display that each test
    # starts itself, from a fresh Wine prefix: the installer, and once more on Windows 7, where it
    # installs the 64-bit Qt 5.15 program.
    add_test(NAME windows_end_to_end_installer
        COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/end-to-end/windows-end-to-end ${CMAKE_BINARY_DIR} installer)
    add_test(NAME windows_end_to_end_installer_windows7
        COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/end-to-end/windows-end-to-end ${CMAKE_BINARY_DIR} installer)
    set_tests_properties(windows_end_to_end_installer_windows7 PROPERTIES ENVIRONMENT UROKOLAD_WINE_WINDOWS=win7)
    # The installer's pages as a person goes through them, its licence page first.
    add_test(NAME windows_installer_pages
        COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/end-to-end/windows-installer-pages ${CMAKE_BINARY_DIR})
    set_tests_properties(windows_installer_pages PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 240)
    add_test(NAME windows_old_windows COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/end-to-end/windows-old-windows ${CMAKE_BINARY_DIR})
    add_test(NAME windows_schedule_folder
        COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/end-to-end/windows-schedule-folder ${CMAKE_BINARY_DIR})
    # A computer that many accounts share: the schedule folder's permissions, and an upgrade and an
    # uninstall over a running program, which must give up or finish within their seconds, with
    # hold_file holding urokolad.exe as a backup agent would; and once more with a stand-in for
    # Wine's Restart Manager, which is only stubs, that lists what holds the file and ends what it
    # is told to.
    add_executable(hold_file fixtures/windows/HoldFile.cpp)
    target_link_libraries(hold_file PRIVATE project_warnings)
    target_link_options(hold_file PRIVATE -municode -static)
    add_library(restart_manager_stand_in SHARED fixtures/windows/RestartManagerStandIn.cpp)
    set_target_properties(restart_manager_stand_in PROPERTIES OUTPUT_NAME rstrtmgr PREFIX "")
    target_link_libraries(restart_manager_stand_in PRIVATE project_warnings)
    target_link_options(restart_manager_stand_in PRIVATE -static)
    add_test(NAME windows_folder_permissions
        COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/end-to-end/windows-folder-permissions ${CMAKE_BINARY_DIR})
    add_test(NAME windows_upgrade_running
        COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/end-to-end/windows-upgrade-running ${CMAKE_BINARY_DIR})
    add_test(NAME windows_upgrade_running_restart_manager
        COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/end-to-end/windows-upgrade-running ${CMAKE_BINARY_DIR} restart-manager)
    set_property(TEST windows_upgrade_running windows_upgrade_running_restart_manager
        APPEND PROPERTY RESOURCE_LOCK sound-and-time)
    add_test(NAME windows_signing COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/end-to-end/windows-signing ${CMAKE_BINARY_DIR}
        ${UROKOLAD_WINDOWS7_64BIT_FOLDER} ${UROKOLAD_WINDOWS7_32BIT_FOLDER})
    # The 32-bit legacy program, which the installer carries and no build can run here, read as the
    # 64-bit one is in its own build: that Windows 7 SP1 loads it and everything it imports. And the
    # faults that this reading must find, each made in a copy of that folder.
    add_test(NAME windows7_32bit_program_check
        COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/end-to-end/windows-program-check
            ${UROKOLAD_WINDOWS7_32BIT_FOLDER} ${PROJECT_VERSION} windows7-32bit ${UROKOLAD_CONTACT_ADDRESS})
    add_test(NAME windows_program_check_faults
        COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/end-to-end/windows-program-check-faults
            ${UROKOLAD_WINDOWS7_32BIT_FOLDER} ${PROJECT_VERSION} ${UROKOLAD_CONTACT_ADDRESS})
    set_tests_properties(windows_end_to_end_installer windows_end_to_end_installer_windows7
        windows_program_choice windows_old_windows windows_schedule_folder windows_folder_permissions
        windows_upgrade_running windows_upgrade_running_restart_manager windows_signing
        windows7_32bit_program_check windows_program_check_faults
        PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 240)
endif()
