#!/bin/sh
# Makes the installer of the unpacked program folder with wixl.
#   make-msi.sh FOLDER VERSION OUT.msi
set -eu
here=$(cd "$(dirname "$0")" && pwd)
folder=$(cd "$1" && pwd)
version=$2
mkdir -p "$(dirname "$3")"
out=$(cd "$(dirname "$3")" && pwd)/$(basename "$3")
list=$(mktemp -d)
trap 'rm -rf "$list"' EXIT
(cd "$folder" && find . -type f | sort) |
  wixl-heat --prefix ./ --directory-ref INSTALLDIR --component-group Files \
    --var var.SourceDir --win64 >"$list/files.wxs"
# wixl takes the files' sources relative to the folder it runs in.
cd "$folder"
wixl -a x64 -D SourceDir=. -D Version="$version" -D Win64=yes -o "$out" \
  "$here/colgroup.wxs" "$list/files.wxs"
