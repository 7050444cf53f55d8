# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer: whirlan-setup-VERSION-x86_64.exe, made by
# scripts/build-windows.sh with Debian's makensis from the folder the zip is
# packed from. A user installs for themselves, without an administrator, into
# %LOCALAPPDATA%\Programs\Whirlan; run as administrator it installs for every
# user into Program Files. /CurrentUser and /AllUsers choose for themselves,
# /S installs silently and /D=FOLDER (last on the line) picks the folder.
#
# The build script defines VERSION (and VERSION4, in four parts), OUTFILE, ICON,
# and the two lists of the stage's files: FILES (File lines) and UNFILES
# (Delete and RMDir lines), so the uninstaller removes exactly what the
# installer wrote and never a file of the user's that lies beside it.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include x64.nsh

!define PRODUCT "Whirlan"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Whirlan"
!define PROJECT_TYPE "Whirlan.Project"
!define MEMORY_TYPE "Whirlan.MemoryImage"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
BrandingText "${PRODUCT} ${VERSION}"
ShowInstDetails show
ShowUninstDetails show

VIProductVersion "${VERSION4}"
VIAddVersionKey /LANG=1033 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT} ${VERSION} Setup"
VIAddVersionKey /LANG=1033 "LegalCopyright" "GPL-3.0-or-later"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\whirlan.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Start Whirlan"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Var allUsers

# Every user's when the installer runs with an administrator's rights (or
# /AllUsers says so), else the running user's: the folders, the Start menu
# and the registry (SHCTX is HKLM or HKCU with it).
Function chooseScope
  StrCpy $allUsers 0
  UserInfo::GetAccountType
  Pop $0
  ${If} $0 == "Admin"
    StrCpy $allUsers 1
  ${EndIf}
  ${GetParameters} $1
  ClearErrors
  ${GetOptions} $1 "/AllUsers" $2
  ${IfNot} ${Errors}
    StrCpy $allUsers 1
  ${EndIf}
  ClearErrors
  ${GetOptions} $1 "/CurrentUser" $2
  ${IfNot} ${Errors}
    StrCpy $allUsers 0
  ${EndIf}
  ${If} $allUsers == 1
    SetShellVarContext all
  ${Else}
    SetShellVarContext current
  ${EndIf}
FunctionEnd

Function .onInit
  ${IfNot} ${RunningX64}
    MessageBox MB_ICONSTOP "Whirlan needs 64-bit Windows." /SD IDOK
    Abort
  ${EndIf}
  SetRegView 64
  Call chooseScope
  # /D= on the command line has set the folder already.
  ${If} $INSTDIR == ""
    ${If} $allUsers == 1
      StrCpy $INSTDIR "$PROGRAMFILES64\${PRODUCT}"
    ${Else}
      StrCpy $INSTDIR "$LOCALAPPDATA\Programs\${PRODUCT}"
    ${EndIf}
  ${EndIf}
FunctionEnd

# A file type: its name, its icon (the program's second), and the program
# that opens it. The extension points at it unless another program already
# opens such files (.bin is a common name); it is offered in "Open with"
# either way.
!macro RegisterType extension type description program
  WriteRegStr SHCTX "Software\Classes\${type}" "" "${description}"
  WriteRegStr SHCTX "Software\Classes\${type}\DefaultIcon" "" '"$INSTDIR\${program}",1'
  WriteRegStr SHCTX "Software\Classes\${type}\shell\open\command" "" '"$INSTDIR\${program}" "%1"'
  WriteRegStr SHCTX "Software\Classes\${extension}\OpenWithProgids" "${type}" ""
  ReadRegStr $0 SHCTX "Software\Classes\${extension}" ""
  ${If} $0 == ""
    WriteRegStr SHCTX "Software\Classes\${extension}" "" "${type}"
  ${EndIf}
!macroend

!macro UnregisterType extension type
  DeleteRegKey SHCTX "Software\Classes\${type}"
  DeleteRegValue SHCTX "Software\Classes\${extension}\OpenWithProgids" "${type}"
  DeleteRegKey /ifempty SHCTX "Software\Classes\${extension}\OpenWithProgids"
  ReadRegStr $0 SHCTX "Software\Classes\${extension}" ""
  ${If} $0 == "${type}"
    DeleteRegValue SHCTX "Software\Classes\${extension}" ""
  ${EndIf}
  DeleteRegKey /ifempty SHCTX "Software\Classes\${extension}"
!macroend

Section "Whirlan"
  SetOutPath "$INSTDIR"
  !include "${FILES}"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortcut "$SMPROGRAMS\Whirlan.lnk" "$INSTDIR\whirlan.exe" "" "$INSTDIR\whirlan.exe" 0 \
    SW_SHOWNORMAL "" "Draw pictures for the spinning display"
  CreateShortcut "$SMPROGRAMS\Whirlan programmer.lnk" "$INSTDIR\whirlan-programmer.exe" "" \
    "$INSTDIR\whirlan-programmer.exe" 0 SW_SHOWNORMAL "" "Load a memory image into the display"

  !insertmacro RegisterType ".pov" "${PROJECT_TYPE}" "Whirlan project" "whirlan.exe"
  !insertmacro RegisterType ".bin" "${MEMORY_TYPE}" "Whirlan memory image" "whirlan-programmer.exe"
  # Explorer shows the new icons at once.
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

  # The entry in the system's list of apps.
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" '"$INSTDIR\whirlan.exe",0'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "The Whirlan developers"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $2 $3
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

# The uninstaller removes the install it belongs to: the one whose entry in
# the apps list names its folder, the user's or every user's; when neither
# does (the folder spelt otherwise), the only one there is.
Function un.onInit
  SetRegView 64
  ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ReadRegStr $1 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  SetShellVarContext current
  ${If} $0 == $INSTDIR
    Return
  ${EndIf}
  ${If} $1 == $INSTDIR
  ${OrIf} $0 == ""
    ${If} $1 != ""
      SetShellVarContext all
    ${EndIf}
  ${EndIf}
FunctionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\Whirlan.lnk"
  Delete "$SMPROGRAMS\Whirlan programmer.lnk"
  !insertmacro UnregisterType ".pov" "${PROJECT_TYPE}"
  !insertmacro UnregisterType ".bin" "${MEMORY_TYPE}"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"

  !include "${UNFILES}"
  Delete "$INSTDIR\uninstall.exe"
  # The folder goes only when nothing of the user's is left in it.
  RMDir "$INSTDIR"
SectionEnd
