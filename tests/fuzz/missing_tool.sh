#!/bin/sh
# Stands in for a test whose tools are missing: names them, then fails under CI
# (a suite that cannot run must not pass there) and shows as skipped elsewhere.
# Usage: missing_tool.sh <tool> <what cannot run>
echo "$1 is missing: $2 can't run"
if [ -n "${CI:-}" ]; then exit 1; fi
exit 77
