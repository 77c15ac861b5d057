#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Veltrix developers
#
# Save Listing As through the scenario driver, as another program or a second
# user meets it: a link and a private file kept, a planted link never
# followed, a killed save and a disk that fills up partway leave the folder
# as it was, two saves at once leave one whole listing, and a pipe is refused
# without blocking. Usage: check_saving.sh DRIVER [--window]
set -u
driver=$1; mode=${2:-}
failed=0 passed=0
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# Nothing this script starts may write more than this (KiB; its largest listing is under 9 MB); a writer
# that never stops fails within a second instead.
ulimit -f 65536
fail() { failed=$((failed + 1)); echo "FAILED ($mode): $*"; }
pass() { passed=$((passed + 1)); }
# save ADDRESS PATH: the driver plans ADDRESS and saves its listing to PATH; prints the transcript.
save() {
  printf 'menu mnuFileNewAddress\nanswer %s\nmenu mnuFileSaveListing\nanswer %s\n' "$1" "$2" \
    | timeout 60 "$driver" $mode 2>/dev/null
}
entries() { (cd "$1" && ls -A | tr '\n' ' '); }

small=192.168.1.77/27 big=10.0.0.0/24
mkdir "$scratch/ref"
save "$small" "$scratch/ref/small.csv" >/dev/null
save "$small" "$scratch/ref/small.txt" >/dev/null
save "$big" "$scratch/ref/big.txt" >/dev/null
[ -s "$scratch/ref/small.csv" ] && [ -s "$scratch/ref/small.txt" ] && [ -s "$scratch/ref/big.txt" ] \
  || fail "no reference listings"

# A link and a private file.
d=$scratch/link; mkdir "$d"
echo old >"$d/real.csv"; chmod 600 "$d/real.csv"; ln -s real.csv "$d/out.csv"
save "$small" "$d/out.csv" >/dev/null
if [ -L "$d/out.csv" ] && cmp -s "$d/real.csv" "$scratch/ref/small.csv" && [ "$(stat -c %a "$d/real.csv")" == 600 ] \
  && [ "$(entries "$d")" == "out.csv real.csv " ]; then pass; else fail "link or permissions not kept: $(ls -l "$d")"; fi

# A link planted where a temporary file might go.
d=$scratch/planted; mkdir "$d"
echo untouched >"$d/victim"
for ending in .veltrix-part .tmp '~' .part .new; do ln -s victim "$d/out.csv$ending"; done
save "$small" "$d/out.csv" >/dev/null
if [ "$(cat "$d/victim")" == untouched ] && cmp -s "$d/out.csv" "$scratch/ref/small.csv"; then pass
else fail "the planted link was followed"; fi

# Killed while writing: the old file whole, nothing beside it.
d=$scratch/killed; mkdir "$d"; echo kept >"$d/out.txt"
save 10.0.0.0/30 "$d/out.txt" >/dev/null &
sleep 0.4; kill -9 %1 2>/dev/null; wait 2>/dev/null
if [ "$(cat "$d/out.txt")" == kept ] && [ "$(entries "$d")" == "out.txt " ]; then pass
else fail "a killed save left $(entries "$d")"; fi

# The disk fills up partway (a size limit does the same): the system's reason, the folder as it was.
d=$scratch/full; mkdir "$d"
got=$( (ulimit -f 1000; save "$big" "$d/new.txt") 2>/dev/null | grep '"event":"message"')
if [ "$got" == '{"event":"message","title":"Save Listing","text":"The listing could not be saved to '"$d"'/new.txt: File too large."}' ] \
  && [ -z "$(entries "$d")" ]; then pass; else fail "a full disk: $got; left $(entries "$d")"; fi

# Two saves to one name at once, four times: one listing whole, never a mixture.
d=$scratch/together; mkdir "$d"
for round in 1 2 3 4; do
  save "$small" "$d/out.txt" >"$d/../first" & save "$big" "$d/out.txt" >"$d/../second"; wait
  if grep -q message "$d/../first" "$d/../second"; then fail "a save at once failed"; fi
  if cmp -s "$d/out.txt" "$scratch/ref/small.txt" || cmp -s "$d/out.txt" "$scratch/ref/big.txt"; then
    [ "$(entries "$d")" == "out.txt " ] && pass || fail "two saves left $(entries "$d")"
  else fail "two saves at once left a mixture"; fi
done

# A pipe nobody reads: refused at once, and still a pipe.
d=$scratch/pipe; mkdir "$d"; mkfifo "$d/out.csv"
got=$(save "$small" "$d/out.csv" | grep '"event":"message"'); status=${PIPESTATUS[0]}
if [ "$got" == '{"event":"message","title":"Save Listing","text":"The listing could not be saved to '"$d"'/out.csv: it is not a regular file."}' ] \
  && [ -p "$d/out.csv" ]; then pass; else fail "a pipe: $got"; fi

echo "saving ($mode): $passed passed, $failed failed"
[ "$failed" -eq 0 ]
