#!/usr/bin/env bash
# Installs what is missing, builds the editor (Release, no sanitizers) and
# starts it. Without a display it starts it under Xvfb and says so.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps run
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DZR_BUILD_BENCH=OFF \
  -DZR_BUILD_TESTS=OFF >/dev/null
cmake --build build/release --target zorvan-map-editor zrmtool
editor=build/release/app/zorvan-map-editor
if [[ -z "${DISPLAY:-}" ]]; then
  echo "run.sh: no display (DISPLAY is empty); starting the editor under Xvfb with xvfb-run"
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$editor"
fi
exec "$editor"
