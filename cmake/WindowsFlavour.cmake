# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows that a Windows build's program is made for, worked out once from the Qt it is built
# with (UROKOLAD_QT_MAJOR) and its word size; the program's manifest, its folder and zip, the
# installer and the tests read it here:
#   UROKOLAD_WINDOWS              windows10-64bit, windows7-64bit or windows7-32bit: it names the
#                                 portable zip, and the program folder's check holds the program to it
#   UROKOLAD_LEGACY_WINDOWS       the Qt 5.15 builds, for Windows 7 SP1 on
#   UROKOLAD_WINDOWS_GCC_RUNTIME  the MinGW compiler's runtime DLL, which Qt's DLLs and the program link
#   UROKOLAD_WINE_WINDOWS         the Windows that Wine reports to the program's end-to-end tests
#   UROKOLAD_MAKES_INSTALLER      whether the build makes the installer
#   UROKOLAD_MANIFEST_SUPPORTED_OS, UROKOLAD_MANIFEST_DPI_AWARENESS, UROKOLAD_MANIFEST_ARCHITECTURE
#                                 the manifest's Windows, DPI awareness and processor
# The Windows that the program's Qt runs on are each named by its identifier, and the DPI
# awareness is the one that its Qt sets for itself, so that the manifest and Qt agree.
set(manifest_windows10 "      <supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/> <!-- Windows 10 and 11 -->")
if(UROKOLAD_QT_MAJOR EQUAL 5)
    set(UROKOLAD_LEGACY_WINDOWS ON)
    if(CMAKE_SIZEOF_VOID_P EQUAL 4)
        set(UROKOLAD_WINDOWS windows7-32bit) # Every Windows from 7 SP1, 32-bit or 64-bit.
    else()
        set(UROKOLAD_WINDOWS windows7-64bit)
    endif()
    string(JOIN "\n" UROKOLAD_MANIFEST_SUPPORTED_OS
        "      <supportedOS Id=\"{35138b9a-5d96-4fbd-8e2d-a2440225f93a}\"/> <!-- Windows 7 -->"
        "      <supportedOS Id=\"{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}\"/> <!-- Windows 8 -->"
        "      <supportedOS Id=\"{1f676c76-80e1-4239-95bb-83d0f6d0da78}\"/> <!-- Windows 8.1 -->"
        "${manifest_windows10}")
    set(UROKOLAD_MANIFEST_DPI_AWARENESS PerMonitor)
    # The legacy program, which no installer of its own build carries, is tested on Windows 7.
    set(UROKOLAD_WINE_WINDOWS win7)
    set(UROKOLAD_MAKES_INSTALLER OFF)
else()
    set(UROKOLAD_LEGACY_WINDOWS OFF)
    set(UROKOLAD_WINDOWS windows10-64bit) # Windows 10 1809 and later, and 11.
    set(UROKOLAD_MANIFEST_SUPPORTED_OS "${manifest_windows10}")
    set(UROKOLAD_MANIFEST_DPI_AWARENESS PerMonitorV2)
    set(UROKOLAD_WINE_WINDOWS win10)
    # The Qt 6 build's installer carries the two legacy programs too, from their builds' folders,
    # which the Makefile makes first; its tests check them.
    set(UROKOLAD_MAKES_INSTALLER ON)
endif()

# The runtime's exception handling differs by architecture: SEH on 64-bit, DWARF on 32-bit.
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(UROKOLAD_MANIFEST_ARCHITECTURE amd64)
    set(UROKOLAD_WINDOWS_GCC_RUNTIME libgcc_s_seh-1.dll)
else()
    set(UROKOLAD_MANIFEST_ARCHITECTURE x86)
    set(UROKOLAD_WINDOWS_GCC_RUNTIME libgcc_s_dw2-1.dll)
endif()

if(UROKOLAD_MAKES_INSTALLER)
    set(UROKOLAD_WINDOWS7_64BIT_FOLDER "" CACHE PATH "The 64-bit legacy build's program folder, for the installer")
    set(UROKOLAD_WINDOWS7_32BIT_FOLDER "" CACHE PATH
        "The 32-bit legacy build's program folder, for the installer and for the check that no build of its own can run")
    if(NOT UROKOLAD_WINDOWS7_64BIT_FOLDER OR NOT UROKOLAD_WINDOWS7_32BIT_FOLDER)
        message(FATAL_ERROR "The installer carries the legacy programs too: set UROKOLAD_WINDOWS7_64BIT_FOLDER and UROKOLAD_WINDOWS7_32BIT_FOLDER to their program folders (make windows does)")
    endif()
endif()
