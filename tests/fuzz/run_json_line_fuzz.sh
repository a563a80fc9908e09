#!/usr/bin/env bash
# A short fuzz run of the record-line check, then the Python check of every input it kept.
# Usage: run_json_line_fuzz.sh <fuzzer> <verdict tool> <seconds>
set -euo pipefail
fuzzer=$1 verdict=$2 seconds=$3
here=$(dirname "$0")
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
i=0
for seed in '{}' '[1,2.5e-3,"x",true,null]' '{"a":{"b":[{}]}}' '"\uD800"' '1e400' '"caf\u00e9 é"'; do
  printf '%s' "$seed" >"$corpus/seed-$((i++))"
done
"$fuzzer" -max_total_time="$seconds" -dict="$here/json.dict" -max_len=4096 -artifact_prefix="$corpus/" -print_final_stats=1 "$corpus" 2>&1 | tail -n 12
python3 "$here/check_against_python.py" "$verdict" "$corpus"
