#!/usr/bin/env bash
# Installs the editor and the tools into a temporary prefix and checks what
# the desktop makes of them: the desktop entry and the AppStream metadata
# pass their validators, the icon and the manual pages are in place, and once the
# desktop's caches are built, map files are known by name and by their
# leading bytes and open with the editor.
#   desktop_files_test.sh BUILD SOURCE WORK VERSION
set -euo pipefail
build=$1 source=$2 work=$3 version=$4
prefix=$work/prefix share=$work/prefix/share
app=org.zorvan.MapEditor
rm -rf "$work"
mkdir -p "$work/home" "$work/xdg-config"
for component in editor tools; do
  cmake --install "$build" --prefix "$prefix" --component "$component" >/dev/null
done
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

desktop=$share/applications/$app.desktop
report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate failed"
[[ -z "$report" ]] || fail "desktop-file-validate: $report"
metainfo=$share/metainfo/$app.metainfo.xml
report=$(appstreamcli validate --no-net --no-color "$metainfo" 2>&1) || fail "appstreamcli validate failed"
grep -E '^[EWI]: ' <<<"$report" && fail "appstreamcli validate: $report"
newest=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
[[ "$newest" == "$version" ]] || fail "the newest release in $app.metainfo.xml is $newest, not $version"

# The menu's command starts the installed editor.
command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[[ -x "$prefix/bin/$command" ]] || fail "Exec names $command, which is not installed"
actual=$(QT_QPA_PLATFORM=offscreen "$prefix/bin/$command" --version 2>/dev/null) || fail "$command --version failed"
[[ "$actual" == "zorvan-map-editor $version" ]] || fail "$command --version says \"$actual\""

icon=$(sed -n 's/^Icon=//p' "$desktop")
[[ -f "$share/icons/hicolor/scalable/apps/$icon.svg" ]] || fail "no scalable icon $icon"
for png in "$share"/icons/hicolor/*x*/apps/"$icon".png; do
  size=$(basename "$(dirname "$(dirname "$png")")")
  read -r width height < <(od -An -tu4 --endian=big -j16 -N8 "$png")
  [[ "${width}x${height}" == "$size" ]] || fail "$png is ${width}x${height}"
done

for page in zorvan-map-editor zrmtool; do
  man=$share/man/man1/$page.1.gz
  [[ -f "$man" ]] || { fail "no manual page $page"; continue; }
  report=$(zcat "$man" | LC_ALL=C.UTF-8 groff -man -ww -z -K utf8 2>&1) || fail "groff failed on $page"
  [[ -z "$report" ]] || fail "groff on $page: $report"
  zgrep -q '@' "$man" && fail "$page.1 holds an unfilled @VARIABLE@"
done
# The page names the schema where this install put it, not where the build
# was configured to install.
schema=$share/zorvan-map-tools/zrm-map.schema.json
[[ -f "$schema" ]] || fail "no schema at $schema"
zcat "$share/man/man1/zrmtool.1.gz" | sed 's/\\://g' | grep -qF "$schema" ||
  fail "zrmtool.1 does not name $schema"

# A desktop session of its own: the installed prefix and the system's data,
# no configuration from the machine.
desktop_env=(env -i PATH="$PATH" HOME="$work/home" XDG_DATA_HOME="$work/home/data"
  XDG_CONFIG_HOME="$work/home/config" XDG_CONFIG_DIRS="$work/xdg-config"
  XDG_DATA_DIRS="$share:/usr/share")
"${desktop_env[@]}" update-mime-database "$share/mime"
"${desktop_env[@]}" update-desktop-database "$share/applications"
default=$("${desktop_env[@]}" xdg-mime query default application/x-zorvan-map)
[[ "$default" == "$app.desktop" ]] || fail "map files open with \"$default\""

# Every map of the fuzz corpus is recognised without its extension, by its
# leading bytes; a .zrm by its name whatever it holds; other bytes are not maps.
files=$work/files
mkdir -p "$files"
for map in "$source"/fuzz/corpus/map/*.zrm; do
  cp "$map" "$files/$(basename "$map" .zrm)"
done
printf 'not a map' >"$files/notes.zrm"
printf '\x06\x00\x00\x00TZRMop' >"$files/almost"
for file in "$files"/*; do
  expected=application/x-zorvan-map
  [[ $(basename "$file") == almost ]] && expected=application/octet-stream
  type=$("${desktop_env[@]}" xdg-mime query filetype "$file")
  [[ "$type" == "$expected" ]] || fail "$(basename "$file") is $type, not $expected"
done

[[ $failures -eq 0 ]]
