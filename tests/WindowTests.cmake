# SPDX-License-Identifier: GPL-3.0-or-later
# The Qt Test suites: the window, the classes it is made of and the clock it runs, its reusable
# controls, the computer's services, and the program's start.

# The window, the classes it is made of, and the clock it runs.
add_window_tests(main_window_tests app ui/MainWindowTest.cpp)
add_window_tests(key_filters_tests ui ui/KeyFiltersTest.cpp)
add_window_tests(failure_reporter_tests ui ui/FailureReporterTest.cpp)
add_window_tests(lesson_clock_tests ui ui/LessonClockTest.cpp)
add_window_tests(date_change_tests ui ui/DateChangeTest.cpp)
add_window_tests(accessibility_tests ui ui/AccessibilityTest.cpp)
add_window_tests(command_keys_tests ui ui/CommandKeysTest.cpp)
add_window_tests(toolkit_translation_tests app ui/ToolkitTranslationTest.cpp)
add_window_tests(message_boxes_tests ui ui/MessageBoxesTest.cpp)
add_window_tests(screen_fit_tests ui ui/ScreenFitTest.cpp)
add_window_tests(caret_blink_timeout_tests ui ui/CaretBlinkTimeoutTest.cpp)
add_window_tests(clock_over_time_tests ui ui/ClockOverTimeTest.cpp fixtures/${UROKOLAD_PLATFORM}/PeakMemory.cpp)
add_window_tests(high_density_tests app ui/HighDensityTest.cpp)
add_window_tests(sans_serif_face_tests ui ui/SansSerifFaceTest.cpp ui/${UROKOLAD_PLATFORM}/FaceCases.cpp)

# The window's reusable controls.
add_window_tests(progress_bar_tests ui ui/controls/ProgressBarTest.cpp)
add_window_tests(picture_button_tests ui ui/controls/PictureButtonTest.cpp)
add_window_tests(jpeg_decoder_tests ui ui/controls/JpegDecoderTest.cpp)

# The computer's services.
add_window_tests(sound_player_tests system system/SoundPlayerTest.cpp)
add_window_tests(file_watch_tests system system/FileWatchTest.cpp)
add_google_tests(wall_clock_tests system system/${UROKOLAD_PLATFORM}/WallClockTest.cpp)
if(WIN32)
    # The time zone that the Windows clock's test expects, which Wine takes from TZ.
    set_tests_properties(wall_clock_tests PROPERTIES ENVIRONMENT TZ=Asia/Kolkata)
endif()
# The tests that hold a sound or a delay to a bound in real time run one at a time, each under the
# lock sound-and-time, so that none is timed while another of them loads the machine.
set_property(TEST file_watch_tests APPEND PROPERTY RESOURCE_LOCK sound-and-time)
if(NOT WIN32)
    add_window_tests(sound_fallback_tests system system/posix/SoundFallbackTest.cpp)
    add_window_tests(sleep_inhibitor_tests system system/posix/SleepInhibitorTest.cpp)
    target_link_libraries(sleep_inhibitor_tests PRIVATE Qt::DBus)
else()
    add_window_tests(quoted_arguments_tests system system/windows/QuotedArgumentsTest.cpp)
    add_window_tests(windows_sleep_inhibitor_tests system system/windows/SleepInhibitorTest.cpp)
    target_link_libraries(quoted_arguments_tests PRIVATE shell32) # CommandLineToArgvW
endif()

# The program's start: the command line, the one running copy, and the inbox of start options.
add_window_tests(command_line_tests app app/CommandLineTest.cpp)
add_window_tests(running_copy_tests app app/RunningCopyTest.cpp)
add_window_tests(start_options_inbox_tests app app/StartOptionsInboxTest.cpp)
if(WIN32)
    add_window_tests(windows_running_copy_tests app app/windows/RunningCopyTest.cpp)
    add_window_tests(command_line_output_tests app app/windows/CommandLineOutputTest.cpp)
else()
    add_window_tests(posix_running_copy_tests app app/posix/RunningCopyTest.cpp)
endif()
