#!/usr/bin/env bash
# Installs, once, every Debian package that building, testing and running the
# program needs.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libcairo2-dev libpango1.0-dev libgtk-3-dev
  fonts-liberation fonts-wqy-microhei fontconfig
  xvfb xauth xdotool x11-apps
  libhidapi-dev libcurl4-openssl-dev libcpp-httplib-dev libssl-dev openssl ca-certificates tzdata curl
  stm32flash
  clang libclang-rt-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# The build draws the program's pictures with Python 3 (standard library only).
command -v python3 >/dev/null 2>&1 || missing+=(python3)
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
