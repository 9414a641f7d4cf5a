#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing on Debian 12, builds, and then either starts the
# program (run) or runs every test (test).
#   bash tools/setup.sh run     Release build in build/, then start the program
#   bash tools/setup.sh test    sanitizer build in build-test/, then ctest
set -euo pipefail
cd "$(dirname "$0")/.."

what=${1:-run}
# Speech: Qt TextToSpeech (its CMake package needs qt6-declarative-dev) with
# the flite engine, which speaks offline with no service, and the
# speech-dispatcher engine for desktops that run one.
packages=(cmake make g++ pkg-config qt6-base-dev qt6-multimedia-dev qt6-svg-dev libqt6svg6 libsdl2-dev libfontconfig-dev
          qt6-speech-dev qt6-declarative-dev qt6-speech-flite-plugin qt6-speech-speechd-plugin
          qt6-translations-l10n libqt6sql6-sqlite libqt6sql6-psql
          qt6-qpa-plugins libx11-dev libgl-dev fonts-noto-core fonts-urw-base35 fonts-dejavu-core xvfb xauth)
[ "$what" = test ] && packages+=(xdotool procps x11-xkb-utils appstream desktop-file-utils postgresql
                                 pulseaudio pulseaudio-utils poppler-utils)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

jobs=$(nproc 2>/dev/null || echo 2)
case "$what" in
  run)
    cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
    cmake --build build -j"$jobs"
    exec ./build/zelm
    ;;
  test)
    cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON -DZELM_SANITIZE=ON
    cmake --build build-test -j"$jobs"
    cd build-test
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$jobs"
    ;;
  *)
    echo "usage: bash tools/setup.sh run|test" >&2
    exit 2
    ;;
esac
