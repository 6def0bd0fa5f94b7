# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the guide's HTML page, run as `cmake -P`: the Markdown through cmark-gfm, with GitHub's
# tables, put into the page's template, whose title is the Markdown's first heading.
#   cmake -DCMARK_GFM=<cmark-gfm> -DSOURCE=<index.md> -DTEMPLATE=<page.html.in> -DOUTPUT=<index.html>
#         -P MakePage.cmake
cmake_minimum_required(VERSION 3.25)

# Unsafe lets the guide's own anchors through: cmark-gfm gives headings no ids of their own.
execute_process(COMMAND ${CMARK_GFM} --extension table --unsafe --to html ${SOURCE}
    OUTPUT_VARIABLE body RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmark-gfm could not render ${SOURCE}")
endif()

file(STRINGS ${SOURCE} headings REGEX "^# " ENCODING UTF-8)
if(NOT headings)
    message(FATAL_ERROR "${SOURCE} has no heading of the first level to be the page's title")
endif()
list(GET headings 0 title)
string(REGEX REPLACE "^# +" "" title "${title}")

file(READ ${TEMPLATE} page)
string(REPLACE "@title@" "${title}" page "${page}")
string(REPLACE "@body@" "${body}" page "${page}")
file(WRITE ${OUTPUT} "${page}")
