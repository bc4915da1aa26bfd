#!/usr/bin/env bash
# Installs the Debian packages the build needs. Does nothing when all are present.
set -euo pipefail

PACKAGES=(
    build-essential cmake ninja-build pkg-config
    libsdl2-dev libepoxy-dev libglm-dev libbullet-dev libopenal-dev libsqlite3-dev
    nlohmann-json3-dev libstb-dev fonts-dejavu-core libgtest-dev libbenchmark-dev
    libgl1-mesa-dri xvfb xauth sqlite3
    librsvg2-dev libcairo2-dev
)
# `make fuzz` alone needs clang with its libFuzzer runtime.
if [ "${1:-}" = "fuzz" ]; then
    PACKAGES=(clang libclang-rt-dev)
fi

missing=()
for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages: ${missing[*]}" >&2
    echo "Install them with:" >&2
    echo "  sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 1
fi

export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y --no-install-recommends "${missing[@]}"
