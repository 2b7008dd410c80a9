#!/usr/bin/env bash
# Installs, with apt-get, the Debian packages the console needs to build, test and run.
# Only what is missing is installed, so running it again is quick and changes nothing.
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-serialport-dev libqt6sql6-sqlite libqt6svg6 libsodium-dev qt6-translations-l10n
    xvfb xauth x11-utils fonts-noto-cjk fonts-droid-fallback imagemagick
    sqlite3 poppler-utils
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing packages: ${missing[*]}" >&2
        echo "Run as root (or install them with sudo apt-get install) and try again." >&2
        exit 1
    fi
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
