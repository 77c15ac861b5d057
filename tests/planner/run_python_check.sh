#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Veltrix developers
#
# Runs a check against Python's ipaddress, or skips (status 77) without python3.
# Usage: run_python_check.sh [--script NAME] ARGS... (check_against_ipaddress.py unless named)
command -v python3 > /dev/null || { echo "python3 is not installed: skipped"; exit 77; }
script=check_against_ipaddress.py
if [ "${1:-}" = "--script" ]; then
  script=$2
  shift 2
fi
exec python3 "$(dirname "$0")/$script" "$@"
