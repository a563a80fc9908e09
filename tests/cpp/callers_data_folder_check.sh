#!/usr/bin/env bash
# Runs the host test binaries as a person who keeps records would run them: with a
# home of their own whose data folder holds a record file. Passes when the record
# file is left byte for byte and nothing appears beside it (no device id, no backups).
# Usage: callers_data_folder_check.sh <test binary>...
set -uo pipefail
root=$(mktemp -d) || exit 1
trap 'chmod -R u+rwx "$root" 2>/dev/null; rm -rf "$root"' EXIT

export HOME="$root/home"
unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME XDG_STATE_HOME XDG_RUNTIME_DIR XDG_DOCUMENTS_DIR
data="$HOME/.local/share/com.barnlow.farm"
mkdir -p "$data"
# Two records, the last one without its line feed, as an interrupted write leaves it.
printf '{"id":"e1","kind":"unit.add"}\n{"id":"e2","kind":"unit.weight"}' >"$data/barnlow-log.jsonl"
cp "$data/barnlow-log.jsonl" "$root/planted.jsonl"

status=0
for binary in "$@"; do
  "$binary" >"$root/output.txt" 2>&1
  code=$?
  if ! grep -qE '^\[==========\] [0-9]+ tests? from [0-9]+ test suites? ran\.' "$root/output.txt"; then
    echo "$binary did not run its tests (exit code $code):"
    tail -n 20 "$root/output.txt"
    status=1
  fi
done

if ! cmp -s "$root/planted.jsonl" "$data/barnlow-log.jsonl"; then
  echo "the record file in the caller's data folder changed or went"
  status=1
fi
added=$(cd "$data" && find . -mindepth 1 ! -name barnlow-log.jsonl | sort)
if [[ -n $added ]]; then
  echo "the caller's data folder gained:"
  echo "$added"
  status=1
fi
[[ $status -eq 0 ]] && echo "the caller's data folder is as it was"
exit $status
