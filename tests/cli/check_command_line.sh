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
# No run may write more than this (KiB; the largest listing is 460 MB): a listing that never ends fails
# instead of filling the disk.
ulimit -f 614400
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
check "two address errors, said once" 2 "" "Please check IP Address for errors." -- --list 300.1.2.400 --bits 2
try="Try 'veltrix --help' for more information."
check "loopback" 2 "" "veltrix: 127.0.0.1 is a loopback address (127.x.x.x), which cannot be subnetted; give another address${nl}$try" -- --list 127.0.0.1 --bits 2
check "loopback with a prefix" 2 "" "veltrix: 127.0.0.1/8 is a loopback address (127.x.x.x), which cannot be subnetted; give another address${nl}$try" -- --list 127.0.0.1/8
check "class D/E goes on as C" 0 "Subnet 1: Network Address - 230.1.2.64" "IP addresses starting with 224 (or greater) are Class D/E.${nl}For training purposes only, the address you entered will be${nl}assigned as Class C." -- --list 230.1.2.3 --bits 2
check "out of range" 2 "" "--subnets: Please enter a number from 2 to 16,382." -- --list 172.16.5.9 --subnets 16383
check "not a number" 2 "" "--bits: Please enter a number from 2 to 14." -- --list 172.16.5.9 --bits seven
check "rounded as the prompt rounds" 0 "Subnet 1: Network Address - 192.168.1.64" "" -- --list 192.168.1.77 --bits 2.5
check "grouped number" 0 "Subnet 1: Network Address - 10.64.0.0" "" -- --list 10.1.2.3 --hosts 4,194,302
check "misplaced grouping" 2 "" "--subnets: Please enter a number from 2 to 4,194,302." -- --list 10.1.2.3 --subnets 41,94,302
check "a point is no grouping here" 2 "" "--hosts: Please enter a number from 2 to 4,194,302." -- --list 10.1.2.3 --hosts 4.194.302
check "refused prefix" 2 "" "A Class C address can be planned with a prefix from /26 to /30." -- --list 192.168.1.77/24
check "no plan asked" 2 "" "veltrix: give one of --subnets, --hosts and --bits, or ADDRESS with a prefix${nl}Try 'veltrix --help' for more information." -- --list 192.168.1.77
check "two plans asked" 2 "" "veltrix: give one of --subnets, --hosts and --bits${nl}Try 'veltrix --help' for more information." -- --list 192.168.1.77 --bits 2 --hosts 5
check "unknown format" 2 "" "veltrix: --format takes text or csv, not 'xml'${nl}Try 'veltrix --help' for more information." -- --list 192.168.1.77 --bits 2 --format xml
check "unknown option" 2 "" "veltrix: Unknown option 'bogus'.${nl}Try 'veltrix --help' for more information." -- --bogus
check "empty address" 2 "" "veltrix: --list needs a value${nl}$try" -- --list "" --bits 3
check "empty number" 2 "" "veltrix: --bits needs a value${nl}$try" -- --list 192.168.1.77 --bits ""
check "empty values" 2 "" "veltrix: --list needs a value${nl}$try" -- --list= --bits=
check "blank after the prefix" 2 "" 'Please remove the blank from the prefix "/26 ".' -- --list "192.168.1.77/26 "
check "no prefix" 2 "" 'The prefix is missing: give its length after the "/", as in /26.' -- --list 192.168.1.77/
check "signed prefix" 2 "" 'The prefix "/+26" is not a number: give its length in digits, as in /26.' -- --list 192.168.1.77/+26
check "decimal prefix" 2 "" 'The prefix "/26.0" is not a number: give its length in digits, as in /26.' -- --list 192.168.1.77/26.0
check "two slashes" 2 "" 'The prefix "//24" is not a number: give its length in digits, as in /26.' -- --list 192.168.1.77//24
check "repeated option" 2 "" "veltrix: --bits is given more than once${nl}$try" -- --list 192.168.1.77 --bits 3 --bits 4
check "help with a plan" 2 "" "veltrix: --help and --version go alone, without other options${nl}$try" -- --help --list 1.2.3.4
check "one dash and a word" 0 "Subnet 1: Network Address - 192.168.1.64" "" -- -list 192.168.1.77 -bits 2
check "compacted letters" 2 "" "veltrix: Unknown option 'hv'.${nl}$try" -- -hv
check "a word" 2 "" "veltrix: unexpected argument 'hello'${nl}$try" -- hello
check "help-all is not offered" 2 "" "veltrix: Unknown option 'help-all'.${nl}$try" -- --help-all
# Every command reads its arguments by the same rules and says what is wrong in the same words.
check "planner: unknown option" 2 "" "veltrix: Unknown option 'bogus'.${nl}$try" -- --split 10.0.0.0/8 --bogus
check "planner: repeated option" 2 "" "veltrix: --prefix is given more than once${nl}$try" -- --split 10.0.0.0/8 --prefix 9 --prefix 10
check "planner: blank value" 2 "" "veltrix: --prefix needs a value${nl}$try" -- --split 10.0.0.0/8 --prefix " "
check "planner: one dash and a word" 0 "subnet  network              mask             wildcard         first            last             broadcast        usable" "" -- -split 10.0.0.0/30 -prefix 31
check "worksheet: one dash and a word" 0 "Worksheet: set 3, variant A" "" -- -worksheet -set 3 -kinds vlsm -count 1
check "worksheet: missing value" 2 "" "veltrix: Missing value after '--set'.${nl}$try" -- --worksheet --set
check "worksheet: a switch with a value" 2 "" "veltrix: Unexpected value after '--answers'.${nl}$try" -- --worksheet --answers=yes --set 1 --kinds class --count 1
check "worksheet: a word" 2 "" "veltrix: unexpected argument 'extra'${nl}$try" -- --worksheet --set 1 --kinds class --count 1 extra
check "an address without a display" 1 "" "veltrix: there is no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set).${nl}veltrix --list prints a plan without one; try 'veltrix --help' for more information." -- 192.168.1.77
check "version" 0 "veltrix 1.0" "" -- --version
check "help" 0 "Usage: $veltrix [options]" "" -- --help
# A German desktop gets German help and usage errors; the listing stays as it is.
got=$(LC_ALL=de_DE.UTF-8 "$veltrix" --bits 2 --bits 3 2>&1)
if [ "$got" == "veltrix: --bits ist mehr als einmal angegeben${nl}Weitere Informationen mit „veltrix --help“." ]; then
  passed=$((passed + 1)); else failed=$((failed + 1)); printf 'FAILED: German usage error %q\n' "$got"; fi

# Numbers are read alike on every desktop, so that a script means the same everywhere.
got=$(LC_ALL=de_DE.UTF-8 "$veltrix" --list 10.1.2.3 --hosts 4,194,302 2>&1 | head -n 1)
if [ "$got" == "Subnet 1: Network Address - 10.64.0.0" ]; then
  passed=$((passed + 1)); else failed=$((failed + 1)); printf 'FAILED: grouped number on a German desktop %q\n' "$got"; fi

# Every number option takes plain digits or English grouping, on an English and a German desktop alike.
same_as_plain() {
  local name=$1 grouped=$2 plain=$3 locale
  for locale in C de_DE.UTF-8; do
    # shellcheck disable=SC2086 # the arguments are words apart on purpose
    if [ "$(LC_ALL=$locale "$veltrix" $grouped 2>&1; echo "status $?")" == "$(LC_ALL=$locale "$veltrix" $plain 2>&1; echo "status $?")" ] \
      && [ "$(LC_ALL=$locale "$veltrix" $plain 2>/dev/null | head -c 1)" != "" ]; then
      passed=$((passed + 1)); else failed=$((failed + 1)); printf 'FAILED: grouped %s under %s\n' "$name" "$locale"; fi
  done
}
same_as_plain "--list --subnets" "--list 10.1.2.3 --subnets 1,000" "--list 10.1.2.3 --subnets 1000"
same_as_plain "--split --subnets" "--split 10.0.0.0/8 --subnets 1,024 --count 3" "--split 10.0.0.0/8 --subnets 1024 --count 3"
same_as_plain "--split --hosts" "--split 10.0.0.0/8 --hosts 1,000 --count 3" "--split 10.0.0.0/8 --hosts 1000 --count 3"
same_as_plain "--from and --count" "--split 2001:db8::/32 --prefix 64 --from 4,294,966,295 --count 1,000" \
  "--split 2001:db8::/32 --prefix 64 --from 4294966295 --count 1000"
same_as_plain "--vlsm request" "--vlsm 10.0.0.0/8 a=1,000 b=2" "--vlsm 10.0.0.0/8 a=1000 b=2"
same_as_plain "--grow" "--vlsm 10.0.0.0/8 a=100 --grow 1,000" "--vlsm 10.0.0.0/8 a=100 --grow 1000"
same_as_plain "--free --hosts and --count" "--free 10.0.0.0/8 --hosts 1,000 --count 1,000" "--free 10.0.0.0/8 --hosts 1000 --count 1000"
same_as_plain "--worksheet --set" "--worksheet --set 1,000 --kinds class --count 2" "--worksheet --set 1000 --kinds class --count 2"

# A full or closed standard output fails with the system's reason, for the listing, the help and the version.
full() {
  local name=$1 err=$2; shift 2
  local got_err got_status
  "$veltrix" "$@" >/dev/full 2>"$scratch/err"; got_status=$?; got_err=$(cat "$scratch/err")
  if [ "$got_status" == 1 ] && [ "$got_err" == "$err" ]; then passed=$((passed + 1)); else
    failed=$((failed + 1)); printf 'FAILED: %s\n  status %s, stderr %q\n' "$name" "$got_status" "$got_err"; fi
}
full "listing to a full disk" "veltrix: the listing could not be written: No space left on device" --list 192.168.1.77 --subnets 5
full "help to a full disk" "veltrix: the output could not be written: No space left on device" --help
full "version to a full disk" "veltrix: the output could not be written: No space left on device" --version
got_err=$("$veltrix" --list 192.168.1.77 --subnets 5 2>&1 >&-); got_status=$?
if [ "$got_status" == 1 ] && [ "$got_err" == "veltrix: the listing could not be written: Bad file descriptor" ]; then
  passed=$((passed + 1)); else failed=$((failed + 1)); printf 'FAILED: closed output\n  status %s, %q\n' "$got_status" "$got_err"; fi

echo "command line: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
