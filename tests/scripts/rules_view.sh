#!/usr/bin/env bash
# The rules view prints one JSON object per line: 0x4210 at firmware 2.2
# with device states 4 and 6 shows table H's thirteen rows and their click
# rules (the condition and a switch's sense in words, the combo rules in
# row order); every context of the product reads as valid JSON. Several
# products print in the order given; every product in every context prints
# each product's contexts as it alone does, in ascending order.
set -u
view=$1
# The system's interpreter where there is one: a version manager's python3
# shim costs seconds a call on a busy machine.
python3() { if [ -x /usr/bin/python3 ]; then /usr/bin/python3 "$@"; else command python3 "$@"; fi; }
check() {
  python3 -c '
import json, sys
lines = [json.loads(line) for line in sys.stdin]
grid = [l for l in lines if l["side"] == "grid"]
click = [l for l in lines if l["side"] == "click"]
want_rows = int(sys.argv[1])
assert len(grid) == want_rows, f"{len(grid)} grid rows"
assert len(click) == want_rows, f"{len(click)} click rules"
assert all(l["table"] == "H" for l in grid), "table H"
assert grid[0]["label"] == "Audio Tandrel\u2122", grid[0]["label"]
assert grid[1]["kind"] == "choice" and len(grid[1]["options"]) == 10
assert click[0]["case"] == "firmware from 2.2, variant not 1, state 4, state2 6", click[0]["case"]
assert click[0]["target"] == "AudioTandrelW2At11, on when set", click[0]["target"]
' "$1"
}
"$view" 4210 --firmware 2.2 --state 4 --state2 6 | check 13 || exit 1
"$view" 3110 --firmware 3.1 | python3 -c '
import json, sys
click = [l for l in map(json.loads, sys.stdin) if l["side"] == "click"]
assert click[5]["target"] == "bit 3 of w0, off when set", click[5]["target"]
' || exit 1
"$view" 4210 --firmware 2.2 | python3 -c '
import json, sys
combo = [l["row"] for l in map(json.loads, sys.stdin) if l["side"] == "combo"]
assert combo == [1, 3, 4, 14], combo
' || exit 1
"$view" 4210 --all-contexts | python3 -c 'import json, sys; [json.loads(l) for l in sys.stdin]' || exit 1
"$view" 4210 6042 --firmware 2.2 | python3 -c '
import json, sys
products = [json.loads(line)["context"]["product"] for line in sys.stdin]
assert products and products == sorted(products, key=lambda p: p != "0x4210"), "0x4210 first, then 0x6042"
assert set(products) == {"0x4210", "0x6042"}, set(products)
' || exit 1
all=$(mktemp)
trap 'rm -f "$all"' EXIT
"$view" --all-products --all-contexts >"$all" || exit 1
for product in 4210 3110; do
  "$view" "$product" --all-contexts | python3 -c '
import json, sys
alone = sys.stdin.read()
lines = [json.loads(line) for line in open(sys.argv[1])]
products = [l["context"]["product"] for l in lines]
assert products == sorted(products), "products in ascending order"
assert len(set(products)) > 200, f"{len(set(products))} products"
mine = "".join(line for line in open(sys.argv[1]) if json.loads(line)["context"]["product"] == "0x" + sys.argv[2])
assert mine == alone, "0x" + sys.argv[2] + " prints as it does alone"
' "$all" "$product" || exit 1
done
"$view" nonsense 2>/dev/null | python3 -c 'import sys; sys.exit(1 if sys.stdin.read() else 0)' || exit 1
