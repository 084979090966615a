#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need, once.
set -euo pipefail

packages=(
    cmake ninja-build g++ clang libclang-rt-14-dev ccache
    libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev libpugixml-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    fonts-ipafont-gothic fonts-ipafont-mincho
    xvfb xauth desktop-file-utils shared-mime-info libglib2.0-bin
    appstream dpkg-dev file poppler-utils
)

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
