#!/usr/bin/env bash
# Installs the Debian packages the build needs; only what is missing, never interactive.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang-format ccache clang libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libglm-dev nlohmann-json3-dev libcereal-dev libssl-dev
  libbullet-dev librecast-dev
  libcurl4-openssl-dev libstb-dev rapidjson-dev
  libsdl2-dev libgles-dev libgl1-mesa-dri fonts-dejavu-core xvfb xauth
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
