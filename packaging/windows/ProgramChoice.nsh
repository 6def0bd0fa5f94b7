; SPDX-License-Identifier: GPL-3.0-or-later
; Which of the installer's three programs a Windows gets, from what the Windows reports:
;
; - 64-bit Windows 10 1809 (build 17763) and later, 11 included: the Qt 6 program. Qt 6.4 supports
;   no older Windows, and its platform plugin imports calls that older ones lack.
; - 64-bit Windows 7 SP1, 8, 8.1 and 10 before 1809: the 64-bit Qt 5.15 program.
; - 32-bit Windows from 7 SP1: the 32-bit Qt 5.15 program, which runs on every Windows from 7 SP1.
; - Older Windows, Windows 7 without SP1 included: none. Qt 5.15 supports nothing older.
;
; Kept apart from the installer, so that a test can run a table of Windows through it.
;
; ${ChooseProgram} <out> <x64> <major> <minor> <build> <service pack>
;   <x64>: 1 where Windows is 64-bit on an x64 processor, else 0.
;   <out>: windows10-64bit, windows7-64bit or windows7-32bit, the name of the program's folder and
;   of its portable zip, or "" where the Windows is refused. A variable of its own, not an input.
!include LogicLib.nsh

!define ChooseProgram "!insertmacro ChooseProgram"
!macro ChooseProgram OUT X64 MAJOR MINOR BUILD SERVICE_PACK
    IntOp ${OUT} ${MAJOR} * 100
    IntOp ${OUT} ${OUT} + ${MINOR} ; 601 for Windows 7, 1000 for 10 and 11.
    ${If} ${OUT} < 601
        StrCpy ${OUT} ""
    ${ElseIf} ${OUT} = 601
    ${AndIf} ${SERVICE_PACK} < 1
        StrCpy ${OUT} ""
    ${ElseIf} ${X64} <> 1
        StrCpy ${OUT} "windows7-32bit"
    ${ElseIf} ${OUT} >= 1000
    ${AndIf} ${BUILD} >= 17763
        StrCpy ${OUT} "windows10-64bit"
    ${Else}
        StrCpy ${OUT} "windows7-64bit"
    ${EndIf}
!macroend
