#!/usr/bin/env bash
# Prints every settings rule that applies to a product, as JSON lines: the
# settings grid's rows and the click rules, for one context or for every
# context the rules tell apart.
#   scripts/rules.sh 4210 --firmware 2.2 --variant 0 --state 4 --state2 6
#   scripts/rules.sh 6042 --all-contexts
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh >/dev/null
scripts/build.sh --target varlo-rules-view >/dev/null
exec "${BUILD_DIR:-build}/varlo-rules-view" "$@"
