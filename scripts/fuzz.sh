#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs them one after another, each
# for SECONDS (default 60), printing one line per target. The hand-picked seeds in
# fuzz/corpus/TARGET stay as they are: inputs the fuzzer finds go to build-fuzz/corpus/TARGET,
# crashes to build-fuzz/crashes/TARGET. Once a crash is fixed, copy its input into fuzz/corpus/TARGET
# so the unit tests replay it.
# Usage: scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
if ((${#targets[@]} == 0)); then
  targets=(score_file settings_file ticker_reply percent_encoding command_line win_test server_http_request
    server_form_fields netplay_client_message netplay_table_mirror)
fi

./scripts/setup.sh fuzz
build_targets=()
for target in "${targets[@]}"; do build_targets+=(--target "fuzz_$target"); done
./scripts/build.sh "${build_targets[@]}" build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DMAJIANG_FUZZ=ON \
  -DMAJIANG_BUILD_SHELL=OFF -DMAJIANG_BUILD_TESTS=OFF
# The score file target saves on every input, with its fsync: keep its folders in memory.
if [[ -w /dev/shm ]]; then export TMPDIR=/dev/shm; fi

# The last "cov: N ft: M corp: K" a run printed: edges, features and inputs in its corpus.
coverage() {
  grep -Eo 'cov: [0-9]+ ft: [0-9]+ corp: [0-9]+' "$1" | tail -n 1 |
    awk '{print "coverage " $2 " edges, " $4 " features, " $6 " inputs"}'
}

executions() {
  grep -Eo 'stat::number_of_executed_units: *[0-9]+' "$1" | grep -Eo '[0-9]+$' ||
    grep -Eo '^#[0-9]+' "$1" | tail -n 1 | tr -d '#'
}

failed=0
for target in "${targets[@]}"; do
  work=build-fuzz/corpus/$target
  crashes=build-fuzz/crashes/$target
  log=build-fuzz/$target.log
  mkdir -p "$work" "$crashes"
  started=build-fuzz/.started-$target
  touch "$started"
  status=0
  "build-fuzz/fuzz/fuzz_$target" "$work" "fuzz/corpus/$target" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$crashes/" >"$log" 2>&1 || status=$?
  found=$(find "$crashes" -type f -newer "$started")
  count=$(printf '%s' "$found" | grep -c . || true)
  echo "$target: $(executions "$log") executions, $count crashes ($(coverage "$log"))"
  if ((count > 0)); then
    failed=1
    grep -E 'check failed|with:|ERROR:|SUMMARY:' "$log" | head -n 6 | sed 's/^/  /'
    for input in $found; do
      echo "  input: $input ($(wc -c <"$input") bytes)"
      head -c 256 "$input" | od -An -c | head -n 8 | sed 's/^/   /'
    done
  elif ((status != 0)); then
    failed=1
    echo "  the fuzzer stopped with status $status; see $log"
  fi
done
exit "$failed"
