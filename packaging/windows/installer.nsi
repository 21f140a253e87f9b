; The Windows installer: the folder scripts/build-windows --gui lays out, under Program Files,
; with a Start menu entry and an uninstaller listed in Windows' installed apps. Made by
; make_installer of scripts/windows-installer.sh:
;   makensis -DVERSION=X.Y.Z -DSOURCE=FOLDER -DFILES=LIST.nsh -DOUTFILE=setup.exe installer.nsi
; LIST.nsh names every file of FOLDER (${InstalledFile} "skin\x.bmp") and every folder below it,
; deepest first (${InstalledFolder} "skin"). The installer records each file as installed; the
; uninstaller removes only the files of that list still as recorded, then the folders left empty.
;
; Silent use:
;   setup.exe /S /D=C:\Folder               /D last, without quotes
;   uninstall.exe /S [/REMOVEUSERDATA]      keeps the user's settings and tile cache unless told

; A 64-bit installer for 64-bit programs: it installs into the 64-bit Program Files and
; registry view without redirection, and runs where the programs do (64-bit Wine too).
Target amd64-unicode
SetCompressor /SOLID lzma

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\gps-update"
!define UNINSTALLER "uninstall.exe"
; Each installed file's size and last-write time (File gives it the build's) as installed. It
; also marks a folder as one of our installs, which a new install may use as it is.
!define RECORD "gps-update-install.ini"
; Where the programs keep a user's data. QSettings without an organisation name is opened
; with the program's name for both, which on Windows is this registry key; QStandardPaths'
; CacheLocation, which holds the map's tiles, is LOCALAPPDATA\<program>\cache.
!define SETTINGS_KEY "Software\gps-update\gps-update"
!define SETTINGS_PARENT_KEY "Software\gps-update"
!define DATA_FOLDER "gps-update"

Name "GPS Update ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\gps-update"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel admin

!define MUI_ICON "${__FILEDIR__}/gps-update.ico"
!define MUI_UNICON "${__FILEDIR__}/gps-update.ico"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
; No "run the program" and no "show the README" box: whatever the installer starts runs as
; administrator, as the installer does, and stock NSIS has no documented way to start a program
; as the user instead. The page says where both are.
!define MUI_FINISHPAGE_TEXT "GPS Update is installed in $INSTDIR and has an entry in the Start menu.$\r$\n$\r$\nBefore the first update, read README.txt in that folder: it tells how to give the unit the USB driver it needs on Windows."
!define MUI_FINISHPAGE_TEXT_LARGE
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

!macro NOTHING NAME
!macroend

; FileStamp: the full path on the stack becomes "SIZE HIGH LOW" (its size and last-write time),
; or "" when it cannot be read.
!macro FILE_STAMP_FUNCTION PREFIX
Function ${PREFIX}FileStamp
  Exch $0
  Push $1
  Push $2
  Push $3
  ClearErrors
  GetFileTime $0 $1 $2
  IfErrors missing
  FileOpen $3 $0 r
  IfErrors missing
  FileSeek $3 0 END $0
  FileClose $3
  StrCpy $0 "$0 $1 $2"
  Goto done
missing:
  StrCpy $0 ""
done:
  Pop $3
  Pop $2
  Pop $1
  Exch $0
FunctionEnd
!macroend
!insertmacro FILE_STAMP_FUNCTION ""
!insertmacro FILE_STAMP_FUNCTION "un."

; --- Install ---------------------------------------------------------------------------------

; A folder holding anything but one of our installs gets ours in a gps-update folder inside
; it: no file of the user's is overwritten, nor later removed by the uninstaller.
Function ChooseFolder
  Push $0
  Push $1
loop:
  IfFileExists "$INSTDIR\${RECORD}" done
  ClearErrors
  FindFirst $0 $1 "$INSTDIR\*"
next:
  StrCmp $1 "" empty
  StrCmp $1 "." +2
  StrCmp $1 ".." 0 taken
  FindNext $0 $1
  Goto next
taken:
  FindClose $0
  DetailPrint "$INSTDIR holds other files: installing into a gps-update folder inside it"
  StrCpy $INSTDIR "$INSTDIR\gps-update"
  Goto loop
empty:
  FindClose $0
done:
  Pop $1
  Pop $0
FunctionEnd

Function RecordFile
  Exch $0
  Push $1
  Push "$INSTDIR\$0"
  Call FileStamp
  Pop $1
  WriteINIStr "$INSTDIR\${RECORD}" "files" "$0" "$1"
  Pop $1
  Pop $0
FunctionEnd
!macro RECORD_FILE NAME
  Push "${NAME}"
  Call RecordFile
!macroend

Section "gps-update"
  Call ChooseFolder
  ; Our own earlier install: its uninstaller first takes away what it installed and nobody
  ; changed (keeping the user's data), so that no file of an older version stays behind.
  ${If} ${FileExists} "$INSTDIR\${RECORD}"
  ${AndIf} ${FileExists} "$INSTDIR\${UNINSTALLER}"
    ExecWait '"$INSTDIR\${UNINSTALLER}" /S _?=$INSTDIR'
  ${EndIf}
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  File /r "${SOURCE}\*.*"
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"
  ; Windows writes an INI file in UTF-16 only when it starts so; otherwise a name outside the
  ; ANSI code page would be lost.
  ${IfNot} ${FileExists} "$INSTDIR\${RECORD}"
    FileOpen $0 "$INSTDIR\${RECORD}" w
    FileWriteWord $0 0xFEFF
    FileClose $0
  ${EndIf}
  !define InstalledFile "!insertmacro RECORD_FILE"
  !define InstalledFolder "!insertmacro NOTHING"
  !include "${FILES}"
  !undef InstalledFile
  !undef InstalledFolder
  CreateShortcut "$SMPROGRAMS\GPS Update.lnk" "$INSTDIR\gps-update.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "GPS Update"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\gps-update.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; --- Uninstall -------------------------------------------------------------------------------

; The files kept because they changed after the install, one a line, for the closing message.
Var Kept

; A file goes only when its size and time are still those recorded: one the user replaced or
; edited stays, and is named.
Function un.RemoveFile
  Exch $0
  Push $1
  Push $2
  IfFileExists "$INSTDIR\$0" 0 done
  ReadINIStr $1 "$INSTDIR\${RECORD}" "files" "$0"
  Push "$INSTDIR\$0"
  Call un.FileStamp
  Pop $2
  ${If} $1 != ""
  ${AndIf} $1 == $2
    Delete "$INSTDIR\$0"
  ${Else}
    DetailPrint "Kept $INSTDIR\$0: it changed after the install"
    ; An NSIS string holds 1024 characters: the message names what fits, the details all.
    StrLen $1 $Kept
    StrCpy $2 $Kept "" -3
    ${If} $1 < 600
      StrCpy $Kept "$Kept$\r$\n$0"
    ${ElseIf} $2 != "..."
      StrCpy $Kept "$Kept$\r$\n..."
    ${EndIf}
  ${EndIf}
done:
  Pop $2
  Pop $1
  Pop $0
FunctionEnd
!macro REMOVE_FILE NAME
  Push "${NAME}"
  Call un.RemoveFile
!macroend
!macro REMOVE_FOLDER NAME
  RMDir "$INSTDIR\${NAME}"
!macroend

; The user's settings and tile cache go only when the user says so: asked, or in silent mode
; the /REMOVEUSERDATA switch. They belong to whoever runs the uninstaller.
Function un.UserData
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/REMOVEUSERDATA" $1
  ${If} ${Errors}
    MessageBox MB_YESNO|MB_ICONQUESTION|MB_DEFBUTTON2 \
      "Also remove your GPS Update settings and the map tiles it keeps?$\r$\n$\r$\nKeep them if you will install GPS Update again." \
      /SD IDNO IDYES remove
    DetailPrint "Kept the settings and the tile cache"
    Return
  ${EndIf}
remove:
  SetShellVarContext current
  DeleteRegKey HKCU "${SETTINGS_KEY}"
  DeleteRegKey /ifempty HKCU "${SETTINGS_PARENT_KEY}"
  RMDir /r "$LOCALAPPDATA\${DATA_FOLDER}\cache"
  RMDir "$LOCALAPPDATA\${DATA_FOLDER}"
  DetailPrint "Removed the settings and the tile cache"
FunctionEnd

Section "Uninstall"
  SetShellVarContext all
  Delete "$SMPROGRAMS\GPS Update.lnk"
  StrCpy $Kept ""
  !define InstalledFile "!insertmacro REMOVE_FILE"
  !define InstalledFolder "!insertmacro REMOVE_FOLDER"
  !include "${FILES}"
  !undef InstalledFile
  !undef InstalledFolder
  Delete "$INSTDIR\${UNINSTALLER}"
  ; The record stays with the files it kept: the folder is still ours to install into.
  ${If} $Kept == ""
    Delete "$INSTDIR\${RECORD}"
  ${Else}
    MessageBox MB_OK|MB_ICONINFORMATION \
      "These files changed after they were installed and are kept in $INSTDIR:$\r$\n$Kept" /SD IDOK
  ${EndIf}
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  Call un.UserData
SectionEnd
