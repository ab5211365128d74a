#!/usr/bin/env bash
# Installs what building and testing Mirandel needs (Debian 12). Installs only
# what is missing, so a second run is instant.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config ccache dpkg-dev clang libclang-rt-14-dev
    juce-modules-source-data libcpp-httplib-dev
    libfreetype-dev libpng-dev libjpeg-dev zlib1g-dev
    libx11-dev libxext-dev libxrandr-dev libxinerama-dev libxcursor-dev
    libgtest-dev libbenchmark-dev
    xvfb xauth xdotool x11-utils
    python3 python3-pytest python3-selenium chromium chromium-driver
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
