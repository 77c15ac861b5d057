#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Veltrix developers
#
# Runs practice's check against Python's ipaddress, or skips (status 77) without python3.
command -v python3 > /dev/null || { echo "python3 is not installed: skipped"; exit 77; }
exec python3 "$(dirname "$0")/check_practice.py" "$@"
