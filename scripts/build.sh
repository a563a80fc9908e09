#!/usr/bin/env bash
# Builds the host (build/) and, through it, the pages (dist/): the CMake build
# installs the page build's packages when the lock file changed and runs the page build.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" >/dev/null
cmake --build build -j"$(nproc)"
