#!/usr/bin/env bash
# Installs every Debian package Veltrane needs to build, test and run.
# Idempotent: when everything is present it installs nothing.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-multimedia-dev libqt6multimedia6 qt6-translations-l10n
  nettle-dev libgif-dev libimagequant-dev libjpeg-dev libeigen3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  ngspice
  clang libclang-rt-14-dev
  xvfb xauth
  fonts-noto-cjk fonts-liberation2 fontconfig libfontconfig-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  echo "setup: installing ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The program asks for the faces "宋体", "华文中宋" and "Arial"; map them to installed
# metric-compatible faces so that text has the widths the layout was designed for.
FONTCONF_DIR="${XDG_CONFIG_HOME:-$HOME/.config}/fontconfig/conf.d"
FONTCONF="$FONTCONF_DIR/60-veltrane-faces.conf"
if [ ! -f "$FONTCONF" ]; then
  mkdir -p "$FONTCONF_DIR"
  cp "$(dirname "$0")/fonts.conf" "$FONTCONF"
  fc-cache -f >/dev/null 2>&1 || true
fi
