#!/usr/bin/env bash
# Installs, once, every Debian package that building, testing and running the
# program needs.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config ccache
  libgtest-dev libgmock-dev libbenchmark-dev
  libcairo2-dev libpango1.0-dev libgtk-3-dev
  fonts-liberation fonts-wqy-microhei fontconfig
  xvfb xauth xdotool x11-apps x11-utils openbox
  libhidapi-dev libcurl4-openssl-dev libcpp-httplib-dev libssl-dev openssl ca-certificates tzdata curl
  stm32flash
  clang libclang-rt-dev
)

# A check that passed stays true until the package database or this list
# changes: the stamp says when it passed.
build_dir=${BUILD_DIR:-build}
case "$build_dir" in /*) ;; *) build_dir="$(dirname "$0")/../$build_dir" ;; esac
stamp="$build_dir/.packages-present"
if [ -f "$stamp" ] && [ "$stamp" -nt /var/lib/dpkg/status ] && [ "$stamp" -nt "$0" ]; then
  exit 0
fi

# One query for all: a package whose files are in place counts as present,
# also while its triggers wait for another installation to run them.
declare -A present=()
while read -r name status; do
  case "$status" in
    "install ok installed" | "install ok triggers-pending" | "install ok triggers-awaited") present[$name]=1 ;;
  esac
done < <(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null || true)

missing=()
for p in "${packages[@]}"; do
  [ -n "${present[$p]:-}" ] || missing+=("$p")
done
# The build draws the program's pictures with Python 3 (standard library only).
command -v python3 >/dev/null 2>&1 || missing+=(python3)
if [ ${#missing[@]} -eq 0 ]; then
  mkdir -p "$(dirname "$stamp")" && touch "$stamp" 2>/dev/null || true
  exit 0
fi

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
