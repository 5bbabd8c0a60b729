#!/usr/bin/env bash
# Installs every Debian package that the build, the program and the tests need.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

PACKAGES=(
  # build
  build-essential cmake pkg-config libgtest-dev googletest clang-format
  # program
  libgtk-3-dev libsqlite3-dev sqlite3 unixodbc unixodbc-dev odbcinst
  libsqliteodbc tdsodbc libtinyxml2-dev libcurl4-openssl-dev libsodium-dev
  libqrencode-dev libiec16022-dev libcups2-dev libfreexl-dev fontconfig fonts-liberation2
  xdg-utils
  # the button images are made from its icons at build time
  adwaita-icon-theme
  # tests
  xvfb xauth openbox xdotool xclip x11-utils x11-xserver-utils locales python3 python3-xlrd python3-xlwt
  poppler-utils
  # screenshots of the display tests
  x11-apps netpbm
  # printing tests: a private cupsd with a cups-pdf queue
  cups printer-driver-cups-pdf
  # barcode decoders and the loopback mail server with its test certificates
  zbar-tools dmtx-utils python3-aiosmtpd openssl
  # fuzzing (libFuzzer and the sanitizer runtimes of clang)
  clang libclang-rt-dev
)

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The number-text tests run under a decimal-comma locale.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  $SUDO sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
  $SUDO locale-gen >/dev/null
fi
