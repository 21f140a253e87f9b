# shellcheck shell=bash
# Makes the Windows installer (packaging/windows/installer.nsi, Debian's NSIS) of a laid-out
# folder. scripts/build-windows makes the real one; scripts/test-installer makes one of a few
# small files, through the same code, and tries it under Wine.
# Meant to be sourced:
#   . scripts/windows-installer.sh
#   make_installer FOLDER VERSION OUTFILE      also writes OUTFILE without .exe + -files.nsh

# installed_files FOLDER: the folder's contents as the installer script's list, every file
# (${InstalledFile}, name order), then every folder deepest first (${InstalledFolder}), so
# that each folder has been emptied when its removal is tried. NSIS reads "$" as the start of
# a variable: a "$" in a name is written "$$".
installed_files() {
  # shellcheck disable=SC2016 # the "$" are NSIS's, not the shell's
  (
    cd "$1" &&
    find . -type f | LC_ALL=C sort | sed 's|^\./||; s|/|\\|g; s|\$|$$|g; s|.*|${InstalledFile} "&"|' &&
    find . -mindepth 1 -type d | LC_ALL=C sort -r | sed 's|^\./||; s|/|\\|g; s|\$|$$|g; s|.*|${InstalledFolder} "&"|'
  )
}

make_installer() {
  local folder=$1 version=$2 outfile=$3
  local list=${outfile%.exe}-files.nsh
  local script
  script=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/packaging/windows/installer.nsi
  installed_files "$folder" >"$list" &&
  makensis -V2 -DVERSION="$version" -DSOURCE="$folder" -DFILES="$list" -DOUTFILE="$outfile" "$script"
}
