#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix, as a distribution would, checks
# the layout and starts the installed program far from its build tree.
# Usage: installed_runs.sh <build folder> <source folder> <application id>
set -u
build=$1 source=$2 id=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"

[ -x "$prefix/bin/zelm" ] && [ ! -L "$prefix/bin/zelm" ] || fail "bin/zelm is missing or a link"
[ ! -e "$prefix/lib/zelm" ] || fail "data installed under lib/"
for f in "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" \
         "share/mime/packages/$id.xml" "share/icons/hicolor/scalable/apps/$id.svg"; do
  [ -f "$prefix/$f" ] || fail "$f was not installed"
done
want=$( (cd "$source/data/runtime" && find . -type f; cd "$source/data/samples" && find . -type f | sed 's|^\.|./samples|') | sort)
have=$(cd "$prefix/share/$id/data" 2>/dev/null && find . -type f | sort)
[ "$want" = "$have" ] || fail "share/$id/data does not hold every data file"

# Started from an empty folder, with only the temporary prefix among the data
# folders: it must find its data there and keep running until stopped.
cd "$(mktemp -d)" || fail "no temporary folder"
XDG_DATA_DIRS="$prefix/share" QT_QPA_PLATFORM=offscreen timeout 5 "$prefix/bin/zelm" 2>stderr.txt
status=$?
cat stderr.txt
[ "$status" -eq 124 ] || fail "the installed program ended by itself (status $status)"
grep -q "no data folder" stderr.txt && fail "the installed program did not find its data"
echo "PASS: installed under $prefix and started with its data"
