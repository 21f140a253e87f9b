# shellcheck shell=bash
# Lays out beside a cross-built Windows program the DLLs it needs of the Qt that
# scripts/build-windows-qt builds, as windeployqt would: Windows looks for DLLs beside the .exe,
# and Qt for its plugins in folders named after their type, beside the .exe too (no qt.conf).
# Every file goes in without its symbols and debug sections (a third of Qt's size, nine tenths
# of libstdc++'s): nothing on a user's machine reads them.
# Meant to be sourced:
#   . scripts/windows-deploy-qt.sh
#   deploy_qt_runtime DESTDIR [QT_PREFIX]      QT_PREFIX: what scripts/build-windows-qt prints
#
# What a Qt Widgets program of this Qt needs, nothing more:
#   Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6Network.dll
#   platforms/qwindows.dll               without it the program stops at start: "no Qt platform
#                                        plugin could be initialized"
#   styles/qwindowsvistastyle.dll        the native look; without it the plain "Windows" style
#   tls/qschannelbackend.dll             HTTPS through Windows' own TLS (Schannel)
#   imageformats/qico.dll qgif.dll qjpeg.dll   reading .ico, GIF, JPEG (PNG is in Qt6Gui.dll)
#   libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll   MinGW's run-time libraries, which
#                                        the Qt DLLs are linked to
# Left out on purpose: platforms/qoffscreen.dll and qminimal.dll (windowless runs, for tests:
# QT_QPA_PLATFORM=offscreen), generic/qtuiotouchplugin.dll (TUIO touch over the network),
# tls/qcertonlybackend.dll (certificates without TLS).

gpsu_qt_dlls=(Qt6Core Qt6Gui Qt6Widgets Qt6Network)
gpsu_qt_plugins=(
  platforms/qwindows
  styles/qwindowsvistastyle
  tls/qschannelbackend
  imageformats/qico imageformats/qgif imageformats/qjpeg
)
gpsu_mingw_dlls=(libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)

# _deploy_qt_copy FILE DIR: FILE into DIR, stripped.
_deploy_qt_copy() {
  x86_64-w64-mingw32-strip -o "$2/${1##*/}" "$1"
}

# deploy_qt_runtime DESTDIR [QT_PREFIX]: copies the list above into DESTDIR; false, with the
# name of what is missing, when a file is not there.
deploy_qt_runtime() {
  local dest=$1 qt=${2:-} f path
  if [ -z "$qt" ]; then
    local cache=${GPSU_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/gps-update-windows}
    local version
    version=$(dpkg-query -W -f='${Version}' qt6-base-dev) || return 1
    qt=$cache/qt6-${version#*:}
  fi
  if [ ! -e "$qt/.stamp" ]; then
    echo "deploy_qt_runtime: no Qt for Windows in $qt (run scripts/build-windows-qt)" >&2
    return 1
  fi
  mkdir -p "$dest" || return 1
  for f in "${gpsu_qt_dlls[@]}"; do
    _deploy_qt_copy "$qt/bin/$f.dll" "$dest" || return 1
  done
  for f in "${gpsu_qt_plugins[@]}"; do
    mkdir -p "$dest/${f%/*}" && _deploy_qt_copy "$qt/plugins/$f.dll" "$dest/${f%/*}" || return 1
  done
  # The compiler knows where its own run-time libraries are (gcc's folder for libstdc++ and
  # libgcc, the MinGW-w64 folder for winpthread); it echoes the bare name when it does not.
  for f in "${gpsu_mingw_dlls[@]}"; do
    path=$(x86_64-w64-mingw32-g++-posix -print-file-name="$f")
    if [ ! -e "$path" ]; then
      echo "deploy_qt_runtime: $f not found by x86_64-w64-mingw32-g++-posix" >&2
      return 1
    fi
    _deploy_qt_copy "$(realpath "$path")" "$dest" || return 1
  done
}
