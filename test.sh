#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test. The benchmarks are built
# too, so that they keep compiling without warnings; scripts/bench runs them.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps test
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZR_SANITIZE=ON -DZR_WERROR=ON \
  -DZR_BUILD_BENCH=ON
cmake --build build/test
ctest --test-dir build/test --output-on-failure
