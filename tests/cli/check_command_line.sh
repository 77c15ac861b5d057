#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Veltrix developers
#
# The command line as a script meets it: what it prints, on which stream, and
# its exit status. No display is needed. Usage: check_command_line.sh VELTRIX
set -u
veltrix=$1
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
export LC_ALL=C LANGUAGE=
failed=0 passed=0
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# check NAME STATUS STDOUT-FIRST-LINE STDERR -- ARGS...
check() {
  local name=$1 status=$2 out=$3 err=$4; shift 5
  local got_out got_err got_status
  "$veltrix" "$@" >"$scratch/out" 2>"$scratch/err"; got_status=$?
  got_out=$(head -n 1 "$scratch/out"); got_err=$(cat "$scratch/err")
  if [ "$got_status" == "$status" ] && [ "$got_out" == "$out" ] && [ "$got_err" == "$err" ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    printf 'FAILED: %s\n  status %s (expected %s)\n  stdout %q\n  expected %q\n  stderr %q\n  expected %q\n' \
      "$name" "$got_status" "$status" "$got_out" "$out" "$got_err" "$err"
  fi
}
nl=$'\n'
check "six entries" 0 "Subnet 1: Network Address - 192.168.1.32" "" -- --list 192.168.1.77 --subnets 5
check "csv header" 0 $'Subnet,Network Address,Broadcast Address,First Host,Last Host\r' "" -- --list 172.16.5.9 --hosts 500 --format csv
check "cidr" 0 "Subnet 1: Network Address - 10.0.0.4" "" -- --list=10.1.2.3/30
check "address error" 2 "" "Please check IP Address for errors." -- --list 300.1.1.1 --bits 2
check "two address errors" 2 "" "Please check IP Address for errors.${nl}Please check IP Address for errors." -- --list 300.1.2.400 --bits 2
check "loopback" 2 "" "IP addresses starting with 127 are reserved for Loopback.${nl}Subnetting will be disabled until another address is entered." -- --list 127.0.0.1 --bits 2
check "class D/E goes on as C" 0 "Subnet 1: Network Address - 230.1.2.64" "IP addresses starting with 224 (or greater) are Class D/E.${nl}For training purposes only, the address you entered will be${nl}assigned as Class C." -- --list 230.1.2.3 --bits 2
check "out of range" 2 "" "Please enter a number from 2 to 16,382." -- --list 172.16.5.9 --subnets 16383
check "not a number" 2 "" "Please enter a number from 2 to 14." -- --list 172.16.5.9 --bits seven
check "rounded as the prompt rounds" 0 "Subnet 1: Network Address - 192.168.1.64" "" -- --list 192.168.1.77 --bits 2.5
check "refused prefix" 2 "" "A Class C address can be planned with a prefix from /26 to /30." -- --list 192.168.1.77/24
check "no plan asked" 2 "" "veltrix: give one of --subnets, --hosts and --bits, or ADDRESS with a prefix${nl}Try 'veltrix --help' for more information." -- --list 192.168.1.77
check "two plans asked" 2 "" "veltrix: give one of --subnets, --hosts and --bits${nl}Try 'veltrix --help' for more information." -- --list 192.168.1.77 --bits 2 --hosts 5
check "unknown format" 2 "" "veltrix: --format takes text or csv, not 'xml'${nl}Try 'veltrix --help' for more information." -- --list 192.168.1.77 --bits 2 --format xml
check "unknown option" 2 "" "veltrix: Unknown option 'bogus'.${nl}Try 'veltrix --help' for more information." -- --bogus
check "version" 0 "veltrix 1.0" "" -- --version
check "help" 0 "Usage: $veltrix [options]" "" -- --help
echo "command line: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
