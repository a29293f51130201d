#!/bin/sh
# One fuzz_<target> test: the target over a scratch copy of its kept corpus
# for the given seconds. Any crash, leak, time-out or sanitizer report makes
# libFuzzer exit non-zero, and the test fails; the kept corpus is never
# written.
#   run_fuzz_test.sh <fuzz executable> <kept corpus> <scratch folder> <seconds>
set -eu
target=$1 corpus=$2 scratch=$3 seconds=$4
rm -rf "$scratch"
mkdir -p "$scratch/corpus" "$scratch/artifacts"
if [ -d "$corpus" ]; then cp -R "$corpus/." "$scratch/corpus/"; fi
cd "$scratch"
exec "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$scratch/artifacts/" "$scratch/corpus"
