#!/usr/bin/env bash
# Installs the Debian packages that the build and the tests need; does nothing when they are present.
set -euo pipefail

packages=(
  cmake g++ make ninja-build pkg-config clang-format git
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev qt6-svg-dev qt6-translations-l10n
  xvfb x11-apps imagemagick xauth poppler-utils
  libsqlcipher-dev sqlcipher
  libgtest-dev libgmock-dev
  libbenchmark-dev clang-14 libclang-rt-14-dev
  python3-jsonschema groff-base bash-completion jq
  qt6-tools-dev qt6-tools-dev-tools qt6-documentation-tools libqt6sql6-sqlite libssl-dev
  dpkg-dev desktop-file-utils appstream lintian
  libquazip1-qt6-dev
  zlib1g-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -q
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
