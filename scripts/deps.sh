#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Tolvo need. Quiet and quick
# when everything is already there; works as root or through sudo.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    clang libclang-rt-dev
    qt6-base-dev qt6-svg-dev qt6-multimedia-dev libgl-dev
    libx11-dev libxdamage-dev libxi-dev libxtst-dev
    nlohmann-json3-dev
    libgtest-dev libgmock-dev googletest
    xvfb x11-utils xauth xdotool
    desktop-file-utils appstream
    fonts-inter fonts-material-design-icons-iconfont
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
