#!/usr/bin/env bash
# Builds the host (build/) and, through it, the pages (dist/): the CMake build
# installs the page build's packages when the lock file changed and runs the page build.
set -euo pipefail
cd "$(dirname "$0")/.."
# The update feed is the maker's own unless BARNLOW_UPDATE_FEED names another (the tests name a closed
# loopback port, so no test run ever reaches outside this machine).
cmake -S . -B build -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" -DBARNLOW_UPDATE_FEED="${BARNLOW_UPDATE_FEED:-}" >/dev/null
cmake --build build -j"$(nproc)"
