# SPDX-License-Identifier: GPL-3.0-or-later
# Pictures and icons compiled into the programs as Qt resources, in a form that Qt 5.15 and Qt 6
# both have.
#
# urokolad_add_resources(<library> <name> BASE <folder> FILES <file>...) gives every program that
# links <library> the files under ":/", at their paths relative to BASE. rcc's output registers
# the files from a static initialiser that nothing calls by name, so a linker would leave it out of
# a static library's users; it is compiled once into an object library, and its object goes to
# each user's link directly.
function(urokolad_add_resources library name)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "BASE" "FILES")
    set(entries "")
    foreach(file IN LISTS arg_FILES)
        file(RELATIVE_PATH alias ${arg_BASE} ${file})
        string(APPEND entries "    <file alias=\"${alias}\">${file}</file>\n")
    endforeach()
    set(collection ${CMAKE_CURRENT_BINARY_DIR}/${name}.qrc)
    file(CONFIGURE OUTPUT ${collection}
        CONTENT "<RCC>\n  <qresource prefix=\"/\">\n${entries}  </qresource>\n</RCC>\n")
    qt_add_resources(sources ${collection})
    add_library(${library}_${name} OBJECT ${sources})
    target_link_libraries(${library}_${name} PRIVATE Qt::Core)
    target_sources(${library} INTERFACE $<TARGET_OBJECTS:${library}_${name}>)
endfunction()
