#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a clean copy of the source, checks it with
# lintian, installs it, starts the installed program and removes it again.
#   bash tools/build_deb.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$PWD

sudo=""
[ "$(id -u)" -ne 0 ] && sudo=sudo
need=(debhelper dpkg-dev fakeroot lintian xauth)
missing=()
for p in "${need[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Only the sources go into the package build: no build trees.
git -C "$source_dir" ls-files -z --cached --others --exclude-standard | (cd "$source_dir" && xargs -0 cp --parents -t "$work" 2>/dev/null || true)
mkdir -p "$work/zelm" && (cd "$work" && find . -mindepth 1 -maxdepth 1 ! -name zelm -exec mv -t zelm {} +)
(cd "$work/zelm" && dpkg-checkbuilddeps && dpkg-buildpackage -us -uc -b)
deb=$(ls "$work"/zelm_*.deb)
echo "built $(basename "$deb")"

lintian --fail-on error "$deb"
echo "lintian: no errors"

DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "$deb"
cd "$work"
set +e
QT_QPA_PLATFORM=offscreen timeout 5 /usr/bin/zelm 2>stderr.txt
status=$?
set -e
cat stderr.txt
DEBIAN_FRONTEND=noninteractive $sudo apt-get remove -y zelm
if [ "$status" -ne 124 ] || grep -q "no data folder" stderr.txt; then
  echo "FAIL: the installed package did not start with its data (status $status)"
  exit 1
fi
mkdir -p "$source_dir/build-deb"
cp "$deb" "$source_dir/build-deb/"
echo "PASS: build-deb/$(basename "$deb") builds, passes lintian, installs and starts"
