#!/bin/sh
# Fetches Debian source packages into DIR with a private apt configuration
# under DIR/apt: its deb-src entries are the machine's own deb entries, read
# at run time; the machine's apt configuration is left as it is.
#   fetch-sources.sh DIR PACKAGE...
set -eu
mkdir -p "$1"
dir=$(cd "$1" && pwd)
shift
apt=$dir/apt
mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial"
: >"$apt/sources.list"
: >"$apt/sources.list.d/host.sources"

# One-line entries: "deb [opts] uri suite comps" become "deb-src ...".
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [ -f "$f" ] || continue
  sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" >>"$apt/sources.list"
done
# deb822 stanzas: those whose Types name deb are copied with Types: deb-src.
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] || continue
  awk 'BEGIN { RS = ""; ORS = "\n\n" }
       /(^|\n)Types:[^\n]*[[:space:]]deb([[:space:]]|\n|$)/ && !/(^|\n)Enabled:[[:space:]]*no/ {
         gsub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' \
    "$f" >>"$apt/sources.list.d/host.sources"
done

opts="-o Dir::Etc::SourceList=$apt/sources.list -o Dir::Etc::SourceParts=$apt/sources.list.d
      -o Dir::State::Lists=$apt/lists -o Dir::Cache=$apt/cache -o APT::Get::List-Cleanup=0"
# shellcheck disable=SC2086
apt-get $opts update -qq
cd "$dir"
for p in "$@"; do
  # shellcheck disable=SC2086
  ls -d "$p"-*/ >/dev/null 2>&1 || apt-get $opts source -qq "$p"
done
