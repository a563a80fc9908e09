#!/usr/bin/env bash
# Builds the pages (dist/) and the host (build/).
set -euo pipefail
cd "$(dirname "$0")/.."
node scripts/build-web.mjs
cmake -S . -B build -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" >/dev/null
cmake --build build -j"$(nproc)"
