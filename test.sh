#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps test
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZR_SANITIZE=ON -DZR_WERROR=ON \
  -DZR_BUILD_BENCH=OFF
cmake --build build/test
ctest --test-dir build/test --output-on-failure
