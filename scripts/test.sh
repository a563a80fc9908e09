#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test suite:
# the host's GoogleTest suites (ctest), the pages' type check, lint and unit tests
# (Vitest), the browser tests (Chromium) and the tests of the real program (WebKitWebDriver). Ends with "N passed, N failed, N skipped".
# A suite whose tools are missing skips its tests; with CI set that fails the run.
set -uo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh || exit 1
# Builds for testing never reach outside this machine: the update feed is a closed loopback port.
export BARNLOW_UPDATE_FEED=${BARNLOW_TEST_UPDATE_FEED:-http://127.0.0.1:9/barnlow-update.json}
scripts/build.sh || exit 1

results=$(mktemp -d)

# One virtual display for every suite that opens a window (the desktop shell, its end-to-end tests).
if [[ -z ${DISPLAY:-} ]] && command -v Xvfb >/dev/null; then
  for n in $(seq 91 140); do
    [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] && continue
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    export DISPLAY=":$n"
    for _ in $(seq 50); do [[ -e /tmp/.X11-unix/X$n ]] && break; sleep 0.1; done
    break
  done
fi
# One session bus for the run, ended with it, so no program starts one of its own on the display.
if [[ -z ${DBUS_SESSION_BUS_ADDRESS:-} ]] && command -v dbus-launch >/dev/null; then
  eval "$(dbus-launch --sh-syntax)"
fi
trap 'kill ${xvfb_pid:-} ${DBUS_SESSION_BUS_PID:-} 2>/dev/null' EXIT
passed=0
failed=0
skipped=0
status=0

# Names a missing tool; under CI the suites it serves count as failed, elsewhere their tests skip.
require_tool() {  # $1 = tool, $2 = what cannot run without it; the check is the rest
  local tool=$1 what=$2
  shift 2
  "$@" >/dev/null 2>&1 && return 0
  echo "$tool is missing: $what can't run"
  if [[ -n ${CI:-} ]]; then
    failed=$((failed + 1))
    status=1
  fi
}
require_tool WebKitWebDriver "the desktop suites" command -v WebKitWebDriver
require_tool Xvfb "the desktop suites (no display)" test -n "${DISPLAY:-}"
require_tool chromium "the browser suites" test -x "${BARNLOW_CHROMIUM:-/usr/bin/chromium}"

# The desktop sync tests run a second build of the program whose pages and page policy name a
# loopback relay on the port those tests start it on; later runs rebuild only what changed.
echo "== loopback-relay build (build-loopback/)"
if ! { cmake -S . -B build-loopback -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" -DBARNLOW_UPDATE_FEED="$BARNLOW_UPDATE_FEED" \
    -DBARNLOW_SYNC_URL=https://127.0.0.1:47613/api/barnlow-sync.php -DBARNLOW_DIST="$PWD/build-loopback/dist" >/dev/null &&
  cmake --build build-loopback --target barnlow -j"$(nproc)"; }; then
  echo "the loopback-relay build failed: the desktop sync tests can't run"
  failed=$((failed + 1))
  status=1
fi

echo "== host (ctest)"
(cd build && ctest --output-on-failure -j"$(nproc)" --timeout 600) | tee "$results/ctest.txt"
[[ ${PIPESTATUS[0]} -eq 0 ]] || status=1
if line=$(grep -E 'tests passed, [0-9]+ tests failed out of [0-9]+' "$results/ctest.txt" | tail -1); then
  # ctest counts a skipped test as passed and leaves disabled ones out of the total;
  # both are listed under "did not run". A test whose program is missing ("Not Run") failed.
  total=$(sed -E 's/.*out of ([0-9]+).*/\1/' <<<"$line")
  bad=$(sed -E 's/.* ([0-9]+) tests failed.*/\1/' <<<"$line")
  skips=$(grep -cE '^[[:space:]]+[0-9]+ - .* \(Skipped\)$' "$results/ctest.txt")
  disabled=$(grep -cE '^[[:space:]]+[0-9]+ - .* \(Disabled\)$' "$results/ctest.txt")
  passed=$((passed + total - bad - skips))
  failed=$((failed + bad))
  skipped=$((skipped + skips + disabled))
else
  failed=$((failed + 1))
fi

echo "== pages (tsc --noEmit)"
if npx tsc --noEmit; then passed=$((passed + 1)); else failed=$((failed + 1)); status=1; echo "  the type check" >>"$results/failures.txt"; fi

echo "== pages (lint: eslint, prettier --check)"
if npm run --silent lint; then passed=$((passed + 1)); else failed=$((failed + 1)); status=1; echo "  lint" >>"$results/failures.txt"; fi

count_vitest() {  # $1 = json report; prints passed, failed, skipped (skipped and to-do tests)
  node -e '
    const r = JSON.parse(require("fs").readFileSync(process.argv[1], "utf8"));
    console.log(r.numPassedTests, r.numFailedTests + (r.numTotalTestSuites && !r.success && r.numFailedTests === 0 ? 1 : 0),
      r.numPendingTests + r.numTodoTests);
  ' "$1"
}

run_vitest() {  # $1 = suite, $2 = config
  npx vitest run --config "$2" --reporter=default --reporter=json --outputFile.json="$results/$1.json"
}
name_vitest_failures() {  # $1 = json report; prints each failed test, and each file that failed outside its tests
  node -e '
    const r = JSON.parse(require("fs").readFileSync(process.argv[1], "utf8"));
    for (const file of r.testResults ?? []) {
      const failedTests = (file.assertionResults ?? []).filter((t) => t.status === "failed");
      for (const t of failedTests) console.log(`  ${file.name}: ${t.fullName}`);
      if (file.status === "failed" && failedTests.length === 0) console.log(`  ${file.name}: ${(file.message ?? "").split("\n")[0]}`);
    }
  ' "$1"
}
count_suite() {  # $1 = suite; adds its counts (a suite that left no report failed)
  local p f k
  if [[ -f $results/$1.json ]]; then
    name_vitest_failures "$results/$1.json" >>"$results/failures.txt"
    read -r p f k < <(count_vitest "$results/$1.json")
    passed=$((passed + p))
    failed=$((failed + f))
    skipped=$((skipped + k))
  else
    failed=$((failed + 1))
    echo "  the $1 suite left no report" >>"$results/failures.txt"
  fi
}

echo "== pages (unit tests)"
run_vitest unit vitest.config.ts || status=1
count_suite unit

# The Chromium tests run BARNLOW_BROWSER_WORKERS files at a time (four unless set); the real
# program's tests run one window at a time beside them, their report kept until the Chromium tests end.
echo "== pages (browser tests in Chromium; the real program's tests run beside them)"
run_vitest desktop vitest.desktop.config.ts >"$results/desktop.txt" 2>&1 &
desktop_pid=$!
run_vitest browser vitest.browser.config.ts || status=1
wait "$desktop_pid" || status=1
echo "== pages (the real program's tests, through WebKitWebDriver)"
cat "$results/desktop.txt"
count_suite browser
count_suite desktop

# The failures again, last, so a log cut to its end still names them.
grep -E '^[[:space:]]+[0-9]+ - .* \((Failed|Timeout|Not Run|SEGFAULT|Subprocess aborted|Exception)' "$results/ctest.txt" 2>/dev/null |
  sed 's/^[[:space:]]*/  host: /' >>"$results/failures.txt"
if [[ -s $results/failures.txt ]]; then
  echo "== failed"
  cat "$results/failures.txt"
fi
rm -rf "$results"
[[ $failed -eq 0 ]] || status=1
echo "$passed passed, $failed failed, $skipped skipped"
exit $status
