#!/usr/bin/env bash
# Prints every settings rule that applies to one or more products, as JSON
# lines: the settings grid's rows, the click and combo rules and the archived
# list, for one context or for every context the rules tell apart. Builds the
# view first only when a source is newer than it.
#   scripts/rules.sh 4210 --firmware 2.2 --variant 0 --state 4 --state2 6
#   scripts/rules.sh 6042 6838 --all-contexts
#   scripts/rules.sh --all-products --all-contexts
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/prepare.sh varlo-rules-view >/dev/null
exec "${BUILD_DIR:-build}/varlo-rules-view" "$@"
