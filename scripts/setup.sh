#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need, once.
# With "app", only those that building and running the two programs need.
set -euo pipefail

packages=(
    cmake ninja-build g++ ccache
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev libpugixml-dev libcadical-dev
    libopencv-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    fonts-ipafont-gothic fonts-ipafont-mincho
)
if [ "${1:-}" != app ]; then
    packages+=(
        clang libclang-rt-14-dev
        libgtest-dev libgmock-dev libbenchmark-dev
        xvfb xauth desktop-file-utils shared-mime-info libglib2.0-bin
        appstream dpkg-dev file poppler-utils time
        openbox xdotool imagemagick
        chromium chromium-driver python3-selenium
    )
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo=""
    if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
        "${missing[@]}" >/dev/null
fi
