#!/bin/sh
# Checks that the Windows program (run under Wine) writes the summary, the
# report and the DXF drawing of a model byte for byte as the Linux program
# does, on one fixed run date.
#   compare-outputs.sh LINUX_COLGROUP WINDOWS_COLGROUP_EXE MODEL.anl FOLDER
set -eu
linux=$1 windows=$2 model=$3 out=$4
rm -rf "$out" && mkdir -p "$out/linux" "$out/windows"
export SOURCE_DATE_EPOCH=1800273600 WINEDEBUG=-all
for side in linux windows; do
  if [ $side = linux ]; then run=$linux; else run="wine $windows"; fi
  $run --summary "$model" >"$out/$side/summary.json"
  $run --report "$model" >"$out/$side/report.txt"
  (cd "$out/$side" && $run --dxf drawing.dxf "$model")
done
for f in summary.json report.txt drawing.dxf; do
  cmp "$out/linux/$f" "$out/windows/$f"
  echo "$f: the same $(wc -c <"$out/linux/$f") bytes from Linux and Windows"
done
