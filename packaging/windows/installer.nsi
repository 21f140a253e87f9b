; The Windows installer: the folder scripts/build-windows --gui lays out, under Program Files,
; with a Start menu entry and an uninstaller listed in Windows' installed apps.
;   makensis -DVERSION=X.Y.Z -DSOURCE=FOLDER -DFILES=uninstall-files.nsh -DOUTFILE=setup.exe installer.nsi
; FILES holds one Delete line per installed file and one RMDir per folder: the uninstaller
; removes what was installed and nothing else.

; A 64-bit installer for 64-bit programs: it installs into the 64-bit Program Files and
; registry view without redirection, and runs where the programs do (64-bit Wine too).
Target amd64-unicode
SetCompressor /SOLID lzma

!include "MUI2.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\gps-update"

Name "GPS Update ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\gps-update"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel admin

!define MUI_ICON "${__FILEDIR__}/gps-update.ico"
!define MUI_UNICON "${__FILEDIR__}/gps-update.ico"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\gps-update.exe"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\README.txt"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Section "gps-update"
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  File /r "${SOURCE}\*.*"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\GPS Update.lnk" "$INSTDIR\gps-update.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "GPS Update"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\gps-update.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext all
  Delete "$SMPROGRAMS\GPS Update.lnk"
  !include "${FILES}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
