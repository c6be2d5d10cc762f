#!/usr/bin/env bash
# Completes zrmtool command lines with the completion the package installs,
# in a folder holding a map, a JSON description, a picture and a folder.
#   zrmtool_completion_test.sh COMPLETION WORK
set -uo pipefail
completion=$1 work=$2
source /usr/share/bash-completion/bash_completion
source "$completion"
rm -rf "$work"
mkdir -p "$work/maps"
cd "$work" || exit 1
touch level.zrm level.json level.png notes.txt

failures=0
# Completes the line as if the cursor stood at its end.
check() {
  local line=$1 expected=$2
  COMP_LINE=$line
  COMP_POINT=${#line}
  read -r -a COMP_WORDS <<<"$line"
  [[ $line == *" " ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _zrmtool zrmtool "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  local actual
  actual=$(printf '%s\n' "${COMPREPLY[@]}" | sort | paste -sd ' ')
  if [[ "$actual" != "$expected" ]]; then
    echo "FAIL: \"$line\" completes to \"$actual\", not \"$expected\"" >&2
    failures=$((failures + 1))
  fi
}

check "zrmtool " "--help --version build diff dump git-setup info merge reach render validate walk"
check "zrmtool re" "reach render"
check "zrmtool --v" "--version"
check "zrmtool info " "level.zrm maps"
check "zrmtool validate level.zrm " "level.zrm maps"
check "zrmtool dump " "level.zrm maps"
check "zrmtool dump level.zrm " ""
check "zrmtool build " "level.json maps"
check "zrmtool build level.json " "level.zrm maps"
check "zrmtool build level.json level.zrm " ""
check "zrmtool render " "level.zrm maps"
check "zrmtool render level.zrm " "level.png maps"
check "zrmtool render --size 10x10 level.zrm " "level.png maps"
check "zrmtool render level.zrm --size " ""
check "zrmtool render level.zrm --" "--grid --help --size"
check "zrmtool render level.zrm --grid " "level.png maps"
check "zrmtool render level.zrm --grid --" "--help --size"
check "zrmtool render --size 10x10 level.zrm level.png --" "--grid --help"
check "zrmtool reach " "level.zrm maps"
check "zrmtool reach level.zrm " ""
check "zrmtool reach level.zrm --" "--doors --from --help --to"
check "zrmtool reach level.zrm --from 1,1 --" "--doors --help --to"
check "zrmtool reach level.zrm --from " ""
check "zrmtool reach --from 1,1 --to 2,2 " "level.zrm maps"
check "zrmtool reach level.zrm --doors " "as-saved closed open"
check "zrmtool reach level.zrm --doors c" "closed"
check "zrmtool dump --" "--help --text"
check "zrmtool dump --text " "level.zrm maps"
check "zrmtool diff " "level.zrm maps"
check "zrmtool diff --stat level.zrm " "level.zrm maps"
check "zrmtool diff level.zrm level.zrm " ""
check "zrmtool diff --" "--help --stat"
check "zrmtool merge level.zrm level.zrm " "level.zrm maps"
check "zrmtool merge level.zrm level.zrm level.zrm " ""
check "zrmtool merge level.zrm level.zrm level.zrm -o " "level.zrm maps"
check "zrmtool merge -o out.zrm level.zrm " "level.zrm maps"
check "zrmtool merge --" "--help --theirs-on-conflict"
check "zrmtool git-setup " ""
check "zrmtool git-setup --" "--help --print"
check "zrmtool walk " "level.zrm maps"
check "zrmtool walk --from 1,1 " "level.zrm maps"
check "zrmtool walk level.zrm --" "--fps --from --help --keys --rules --size --speed --to"
check "zrmtool walk level.zrm --rules " "library sound"
check "zrmtool walk level.zrm --rules s" "sound"
check "zrmtool walk level.zrm --keys " ""
check "zrmtool walk level.zrm --from 1,1 --keys U:1 " ""
[[ $failures -eq 0 ]]
