#!/usr/bin/env bash
# Installs the Debian packages the program and its tests need. Safe to run again:
# packages already present are skipped, and apt-get update runs only when something is missing.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config ccache
  qt6-base-dev libqt6opengl6-dev qt6-declarative-dev libxkbcommon-dev libxcb1-dev
  qt6-datavisualization-dev libqcustomplot-dev
  libftdi1-dev libcurl4-openssl-dev qtkeychain-qt6-dev
  libgtest-dev libgmock-dev
  fonts-dejavu-core xvfb xauth libgl1-mesa-dri qt6-translations-l10n
  openbox  # the window manager the suites on the virtual display run under
  python3-pyftpdlib python3-aiosmtpd openssl poppler-utils
  wbrazilian  # the Portuguese (Brazil) word list the spelling check reads
  clang libclang-rt-14-dev llvm-14 lld
)

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ "${#missing[@]}" -eq 0 ]; then
  echo "setup-debian: all packages present"
  exit 0
fi

echo "setup-debian: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends "${missing[@]}"
