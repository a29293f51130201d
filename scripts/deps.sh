#!/usr/bin/env bash
# Installs, once, every Debian package that building, testing and running the
# program needs.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config ccache
  libgtest-dev libgmock-dev libbenchmark-dev
  libcairo2-dev libpango1.0-dev libgtk-3-dev
  fonts-liberation fonts-wqy-microhei fontconfig
  xvfb xauth xdotool x11-apps
  libhidapi-dev libcurl4-openssl-dev libcpp-httplib-dev libssl-dev openssl ca-certificates tzdata curl
  stm32flash
  clang libclang-rt-dev
)

# A package whose files are in place counts as present, also while its
# triggers wait for another installation to run them.
present() {
  case "$(dpkg-query -W -f='${Status}' "$1" 2>/dev/null)" in
    "install ok installed" | "install ok triggers-pending" | "install ok triggers-awaited") return 0 ;;
    *) return 1 ;;
  esac
}

missing=()
for p in "${packages[@]}"; do
  present "$p" || missing+=("$p")
done
# The build draws the program's pictures with Python 3 (standard library only).
command -v python3 >/dev/null 2>&1 || missing+=(python3)
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
