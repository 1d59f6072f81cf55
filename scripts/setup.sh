#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Corvane needs.
# Idempotent and quiet when everything is present; uses sudo when not root.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang ccache pkg-config
  qt6-base-dev qt6-charts-dev libqt6opengl6-dev libgl-dev
  zlib1g-dev libjpeg62-turbo-dev libutfcpp-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libclang-rt-14-dev jq
  xvfb xauth fonts-dejavu-core
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
