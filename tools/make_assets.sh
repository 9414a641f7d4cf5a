#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates every asset of the program: sounds, pictures and the two
# countdown clips. The outputs are committed, so the program's build never
# runs this. Needs python3 and Qt 6 (Core, Gui, Svg) development files.
#   bash tools/make_assets.sh              everything
#   bash tools/make_assets.sh --keep-text  keep tools/outlines.json as it is
set -euo pipefail
cd "$(dirname "$0")/.."

build=${ASSETGEN_BUILD:-/tmp/assetgen-build}
cmake -S tools/assetgen -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" >/dev/null
export QT_QPA_PLATFORM=offscreen

if [ "${1:-}" != --keep-text ]; then
  "$build/assetgen" outlines tools/outlines.json
fi

frames=$(mktemp -d)
trap 'rm -rf "$frames"' EXIT
python3 tools/make_pictures.py --frames "$frames"
for clip in 30sec 15sec; do
  rm -f data/runtime/$clip/*.jpg
  # four times the dial's size (185 x 188): sharp at the largest zoom, 400 %;
  # the program decodes them at the size it shows
  "$build/assetgen" frames "$frames/$clip" data/runtime/$clip 740 752
done
python3 tools/make_sounds.py
