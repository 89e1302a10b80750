#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need.
# Idempotent: does nothing when every package is already there.
set -euo pipefail
PKGS=(
  g++ cmake ninja-build make pkg-config
  googletest libgtest-dev libgmock-dev
  qt6-base-dev libgl-dev qt6-translations-l10n
  libzip-dev libfreexl-dev libxlsxwriter-dev libcurl4-openssl-dev libssl-dev openssl libcrypt-dev libdeflate-dev zlib1g-dev
  xvfb xauth fonts-dejavu-core xdg-utils cups-client
  unzip
  clang libclang-rt-14-dev
)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
