# SPDX-License-Identifier: GPL-3.0-or-later
# Holds the includes of a source tree to the house's arrows, run as `cmake -P`:
#   cmake -DSOURCE_DIR=<src> -DWIDGETS_HEADERS=<QtWidgets include folder> -P CheckIncludes.cmake
#
# The rooms are the folders under src/: app, ui, system, clock and schedule, and ui/controls, a room
# of its own below ui: the window's reusable controls, which include only each other. A file may
# include a room below its own, never one above it, and belongs to the deepest room that holds it;
# the core (clock, schedule) includes nothing of Qt, and nothing below ui includes Qt Widgets. A
# quoted include is named from src/ ("ui/DayEditor.h"), or is a bare name that one room's platform
# folder puts on the include path ("FileCalls.h"), or the generated "BuildInfo.h", or the source's
# own "<source>.moc", which Qt's moc generates for the QObject classes that a source file declares.
# Every broken arrow is printed; any one fails the check.
cmake_minimum_required(VERSION 3.25)

set(arrows_app ui ui/controls system clock schedule)
set(arrows_ui ui/controls system clock schedule)
set(arrows_ui/controls)
set(arrows_system clock)
set(arrows_clock schedule)
set(arrows_schedule)
set(rooms app ui ui/controls system clock schedule)
set(rooms_without_qt clock schedule)
set(rooms_without_widgets system clock schedule)

file(GLOB widgets_headers RELATIVE ${WIDGETS_HEADERS} ${WIDGETS_HEADERS}/Q*)

# The deepest room whose folder holds a path named from src/, or nothing.
function(room_of path result)
    set(deepest "")
    foreach(room IN LISTS rooms)
        string(FIND "${path}" "${room}/" at)
        string(LENGTH "${room}" length)
        string(LENGTH "${deepest}" deepest_length)
        if(at EQUAL 0 AND length GREATER deepest_length)
            set(deepest ${room})
        endif()
    endforeach()
    set(${result} ${deepest} PARENT_SCOPE)
endfunction()

# The room whose platform folder holds a bare header, found once per name.
function(room_of_bare_header name result)
    file(GLOB_RECURSE found RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*/posix/${name} ${SOURCE_DIR}/*/windows/${name})
    set(room "")
    if(found)
        list(GET found 0 first)
        room_of(${first} room)
    endif()
    set(${result} ${room} PARENT_SCOPE)
endfunction()

set(faults)
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
foreach(source IN LISTS sources)
    room_of(${source} room)
    if(NOT room)
        continue()
    endif()
    file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^#include [<\"]")
    get_filename_component(own_moc ${source} NAME_WLE)
    string(APPEND own_moc ".moc")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^#include [<\"]([^>\"]*)[>\"].*" "\\1" included "${line}")
        if(line MATCHES "^#include <")
            string(REGEX REPLACE "/.*" "" header "${included}")
            if(room IN_LIST rooms_without_qt AND header MATCHES "^Q")
                list(APPEND faults "${source} includes Qt's <${included}>, and ${room} is plain C++")
            elseif(room IN_LIST rooms_without_widgets AND (header IN_LIST widgets_headers OR header STREQUAL "QtWidgets"))
                list(APPEND faults "${source} includes Qt Widgets' <${included}>, and ${room} has no widgets")
            endif()
            continue()
        endif()
        if(included STREQUAL "BuildInfo.h" OR included STREQUAL own_moc)
            continue()
        endif()
        if(included MATCHES "/")
            room_of(${included} target_room)
        else()
            room_of_bare_header(${included} target_room)
        endif()
        if(NOT target_room)
            list(APPEND faults "${source} includes \"${included}\", which is named from no room")
        elseif(NOT target_room STREQUAL room AND NOT target_room IN_LIST arrows_${room})
            list(APPEND faults "${source} includes \"${included}\": ${room} may not reach ${target_room}")
        endif()
    endforeach()
endforeach()

if(faults)
    foreach(fault IN LISTS faults)
        message(NOTICE "${fault}")
    endforeach()
    list(LENGTH faults count)
    message(FATAL_ERROR "${count} includes break the house's arrows")
endif()
list(LENGTH sources count)
message(STATUS "${count} files keep to the arrows")
