#!/usr/bin/env bash
# Installs what is missing, builds everything and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
if [[ -x build/src/shell/barnlow ]]; then
  exec build/src/shell/barnlow "$@"
fi
echo "The desktop window is not built yet: the pages are in dist/ and the host library in build/." >&2
