#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source, script and asset-generator file carries its SPDX lines; the
# files that cannot are covered by REUSE.toml.
set -u
cd "$1" || exit 1
missing=$(git ls-files '*.cpp' '*.h' '*.inc' '*.sh' '*.py' '*CMakeLists.txt' 2>/dev/null \
  | while read -r f; do head -n 4 "$f" | grep -q 'SPDX-License-Identifier' || echo "$f"; done)
if [ -n "$missing" ]; then
  echo "FAIL: files without an SPDX licence line:"
  echo "$missing"
  exit 1
fi
[ -f REUSE.toml ] && [ -f LICENSES/GPL-3.0-or-later.txt ] || { echo "FAIL: REUSE.toml or LICENSES/ missing"; exit 1; }
echo "PASS: every source file names its licence"
