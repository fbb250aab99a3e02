#!/bin/sh
# Checks the Windows program as a user meets it, under Wine:
#  - the installer installs it in a fresh prefix and the installed program
#    prints its version;
#  - under Xvfb the window opens the example (copied under a name that is
#    not ASCII), a candidate is ticked, Send to Excel writes the workbook and
#    the drawing beside it, both are checked, and a screenshot is kept;
#  - a workbook that another process holds open is refused in one sentence,
#    and the workbook and its folder stay as they were.
#   check-window.sh BUILD NAME EXAMPLE.anl
set -eu
build=$1 name=$2 example=$3
here=$(cd "$(dirname "$0")" && pwd)
out=$build/window-check
rm -rf "$out" && mkdir -p "$out/model"
export WINEDEBUG=-all

echo "== the installer"
export WINEPREFIX=$out/installed
wine msiexec /i "$build/$name.msi" /qn
wine 'C:\Program Files\colgroup\colgroup.exe' --version | tee "$out/version.txt"
grep -q '^colgroup ' "$out/version.txt"

echo "== the window"
export WINEPREFIX=$build/wine-prefix
model="$out/model/柱-ग्रुप.anl"
cp "$example" "$model"
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$out/display" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; wineserver -k 2>/dev/null || true' EXIT
while [ ! -s "$out/display" ]; do sleep 0.2; done
export DISPLAY=:$(cat "$out/display")
(cd "$out/model" && wine "$build/bin/colgroup.exe" "柱-ग्रुप.anl" >"$out/window.log" 2>&1) &
sleep 25
shot() { xwd -root -silent | convert xwd:- "$out/$1.png"; }
shot opened
# The first row's second candidate (its check box where the window lays it
# out at 1366 x 768) is unticked and ticked again; Send to Excel (Alt+X)
# asks about the missed columns first (Wine paints that box black without a
# window manager), and Enter goes on.
xdotool mousemove 205 340 click 1
sleep 2
xdotool mousemove 205 340 click 1
sleep 3
shot ticked
xdotool key alt+x
sleep 8
shot asked
xdotool key Return
sleep 15
shot exported
workbook="$out/model/柱-ग्रुप.xlsx"
drawing="$out/model/柱-ग्रुप.dxf"
test -s "$workbook"
test -s "$drawing"
unzip -l "$workbook" | grep -q 'xl/worksheets/sheet1.xml'
unzip -p "$workbook" xl/workbook.xml | grep -q '<sheet '
grep -q 'ENTITIES' "$drawing"
echo "the window wrote $(wc -c <"$workbook") bytes of workbook and $(wc -c <"$drawing") of drawing"
wineserver -k || true

echo "== a workbook held open"
x86_64-w64-mingw32-gcc-posix -municode -O2 -o "$out/hold_open.exe" "$here/hold_open.c"
cp "$workbook" "$out/before.xlsx"
ls -a "$out/model" >"$out/before.list"
wine "$out/hold_open.exe" "$workbook" 30 >"$out/hold.log" &
while ! grep -q held "$out/hold.log" 2>/dev/null; do sleep 0.2; done
status=0
(cd "$out/model" && wine "$build/bin/colgroup.exe" --export "柱-ग्रुप.xlsx" "柱-ग्रुप.anl") \
  2>"$out/held.err" || status=$?
grep 'export failed' "$out/held.err" | tee "$out/held.sentence"
test "$status" -ne 0
test "$(wc -l <"$out/held.sentence")" -eq 1
grep -q 'another program has it open' "$out/held.sentence"
cmp "$workbook" "$out/before.xlsx"
ls -a "$out/model" | cmp - "$out/before.list"
echo "refused in one sentence; the workbook and its folder are as they were"
echo "screenshots: $out/opened.png $out/ticked.png $out/exported.png"
