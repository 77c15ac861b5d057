#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Veltrix developers
# Installs Veltrix into a temporary prefix, checks the installed tree and
# validates its desktop entry and AppStream metadata with the distribution's tools.
# Usage: check_install.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1; id=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

failed=0
expect() { if [ ! -e "$prefix/$1" ]; then echo "missing: $1"; failed=1; fi; }
expect bin/veltrix
expect lib/veltrix/veltrix_window.so
expect lib/veltrix/veltrix_webwindow.so
expect share/applications/$id.desktop
expect share/metainfo/$id.metainfo.xml
expect share/icons/hicolor/scalable/apps/$id.svg
expect share/icons/hicolor/16x16/apps/$id.png
expect share/icons/hicolor/32x32/apps/$id.png
expect share/doc/veltrix/copyright
expect share/man/man1/veltrix.1
grep -q '^License: GPL-3.0-or-later$' "$prefix/share/doc/veltrix/copyright" || { echo "copyright names no licence"; failed=1; }
[ "$(file -b --mime-type "$prefix/share/icons/hicolor/32x32/apps/$id.png")" = image/png ] || { echo "32x32 icon is no PNG"; failed=1; }
# The program itself starts with Qt's core alone, so the command line starts at once;
# the window's module brings the rest, and finds all of it.
if ldd "$prefix/bin/veltrix" | grep -qi -E "qt6(widgets|gui|webengine)"; then echo "the installed program links more of Qt than its core"; failed=1; fi
if ldd "$prefix/lib/veltrix/veltrix_window.so" | grep -q "not found"; then echo "the window's module lacks a library"; failed=1; fi
if ldd "$prefix/lib/veltrix/veltrix_window.so" | grep -qi webengine; then echo "the window's module links the web engine"; failed=1; fi
# No test, benchmark or scenario tool is installed.
extra=$(find "$prefix" -type f | grep -v -E "/bin/veltrix$|/lib/veltrix/veltrix_(web)?window.so$|/share/(applications|metainfo|icons)/|/share/doc/veltrix(-webwindow)?/copyright$|/share/man/man1/veltrix.1$" || true)
if [ -n "$extra" ]; then echo "unexpected files: $extra"; failed=1; fi

# Two packages: the calculator without the web window, and the web window alone.
calculator=$(mktemp -d) web=$(mktemp -d)
trap 'rm -rf "$prefix" "$calculator" "$web"' EXIT
cmake --install "$build" --component veltrix --prefix "$calculator" >/dev/null
cmake --install "$build" --component webwindow --prefix "$web" >/dev/null
[ -e "$calculator/bin/veltrix" ] && [ -e "$calculator/lib/veltrix/veltrix_window.so" ] \
  && [ ! -e "$calculator/lib/veltrix/veltrix_webwindow.so" ] \
  || { echo "the calculator's package holds the web window or lacks the program or its window"; failed=1; }
[ "$(cd "$web" && find . -type f | sort | tr '\n' ' ')" = "./lib/veltrix/veltrix_webwindow.so ./share/doc/veltrix-webwindow/copyright " ] \
  || { echo "the web window's package holds more than the module and its copyright"; failed=1; }

desktop-file-validate "$prefix/share/applications/$id.desktop" | grep -v ': hint:' || true
desktop-file-validate "$prefix/share/applications/$id.desktop" >/dev/null || { echo "desktop entry invalid"; failed=1; }
grep -q '^GenericName=Subnet Calculator$' "$prefix/share/applications/$id.desktop" || { echo "GenericName"; failed=1; }
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" || { echo "metainfo invalid"; failed=1; }

if [ $failed -eq 0 ]; then echo "install: 1 passed, 0 failed"; else echo "install: 0 passed, 1 failed"; fi
exit $failed
