#!/usr/bin/env bash
# Installs the project into a temporary prefix and builds the walker example
# out of tree against it, once with find_package(ZorvanMap) and once with
# pkg-config alone, then runs both on the example's JSON and on the map the
# installed zrmtool builds from it. The headers are all under
# include/zorvan-map, and pkg-config names plain paths and no standard.
#   installed_example_test.sh BUILD SOURCE WORK VERSION GENERATOR CXX [LAUNCHER]
set -euo pipefail
build=$1 source=$2 work=$3 version=$4 generator=$5 cxx=$6 launcher=${7:-}
prefix=$work/prefix
rm -rf "$work"
mkdir -p "$work"

cmake --install "$build" --prefix "$prefix" >/dev/null
actual=$("$prefix/bin/zrmtool" --version)
[[ "$actual" == "zrmtool $version" ]] || { echo "zrmtool --version says \"$actual\"" >&2; exit 1; }

cmake -S "$source/examples/walker" -B "$work/walker" -G "$generator" \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_CXX_COMPILER="$cxx" \
  -DCMAKE_CXX_COMPILER_LAUNCHER="$launcher" -DCMAKE_CXX_FLAGS="-Wall -Wextra -Wpedantic -Werror" >/dev/null
cmake --build "$work/walker" >/dev/null

included=$(ls -A "$prefix/include")
[[ "$included" == zorvan-map ]] || { echo "include/ holds $included" >&2; exit 1; }

pc_dir=$(dirname "$(find "$prefix" -name zorvan-map.pc)")
read -r -a cflags <<<"$(PKG_CONFIG_LIBDIR=$pc_dir pkg-config --cflags zorvan-map)"
[[ "${cflags[*]}" == "-I$prefix/include" ]] ||
  { echo "pkg-config --cflags says \"${cflags[*]}\"" >&2; exit 1; }
read -r -a libs <<<"$(PKG_CONFIG_LIBDIR=$pc_dir pkg-config --libs zorvan-map)"
[[ "${libs[0]}" == "-L$(dirname "$pc_dir")" ]] ||
  { echo "pkg-config --libs says \"${libs[*]}\"" >&2; exit 1; }
$launcher "$cxx" -std=c++20 -Wall -Wextra -Wpedantic -Werror "${cflags[@]}" \
  "$source/examples/walker/walker.cpp" "${libs[@]}" -o "$work/walker-pkg-config"

cd "$work"
"$prefix/bin/zrmtool" build "$source/examples/walker/corridor.json" corridor.zrm
for walker in walker/walker ./walker-pkg-config; do
  for map in corridor.zrm "$source/examples/walker/corridor.json"; do
    "$walker" "$map" >"$work/output.txt"
    diff -u "$source/tests/package/walker_output.txt" "$work/output.txt" ||
      { echo "$walker went elsewhere on $map" >&2; exit 1; }
  done
done
