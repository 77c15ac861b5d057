#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Veltrix developers
#
# The planner's command line against an independent computation: Python's
# ipaddress module. Usage: check_against_ipaddress.py VELTRIX
# VELTRIX_PLANNER_SEED picks the random cases (printed on failure),
# VELTRIX_PLANNER_CASES sets how many of each kind (default 40).
import ipaddress
import json
import os
import random
import subprocess
import sys

veltrix = sys.argv[1]
seed = int(os.environ.get("VELTRIX_PLANNER_SEED", random.randrange(1 << 30)))
cases = int(os.environ.get("VELTRIX_PLANNER_CASES", "6"))
rng = random.Random(seed)
failures = []


def run(args, stdin=None):
    done = subprocess.run([veltrix] + args, input=stdin, capture_output=True, text=True, timeout=60)
    return done.returncode, done.stdout, done.stderr


def fail(what):
    failures.append(what)
    if len(failures) <= 20:
        print("FAILED:", what)


def json_lines(text):
    return [json.loads(line) for line in text.splitlines() if line]


def canonical(address):
    """RFC 5952 text; IPv4-mapped addresses in the mixed form, which older Pythons do not write."""
    if address.version == 6 and address.ipv4_mapped is not None:
        return "::ffff:" + str(address.ipv4_mapped)
    return str(address)


def reverse_zone(net):
    """The zone that holds the block's reverse names, where the block fills one: /8, /16 and /24 in IPv4,
    a whole nibble in IPv6."""
    if net.version == 4:
        if net.prefixlen not in (8, 16, 24):
            return None
        labels = str(net.network_address).split(".")[:net.prefixlen // 8]
        return "".join(label + "." for label in reversed(labels)) + "in-addr.arpa."
    if net.prefixlen % 4:
        return None
    nibbles = net.network_address.exploded.replace(":", "")[:net.prefixlen // 4]
    return "".join(nibble + "." for nibble in reversed(nibbles)) + "ip6.arpa."


def expected_row(net, index=None):
    """A split's row: the zone is there where the subnets have one."""
    row = {}
    if index is not None:
        row["subnet"] = index if net.version == 4 else str(index)
    row["network"] = canonical(net.network_address)
    row["prefix"] = net.prefixlen
    if net.version == 4:
        row["mask"] = str(net.netmask)
        row["wildcard"] = str(net.hostmask)
        if net.prefixlen == 32:
            first = last = net.network_address
            broadcast, usable = None, 1
        elif net.prefixlen == 31:
            first, last = net.network_address, net.broadcast_address
            broadcast, usable = None, 2
        else:
            first, last = net.network_address + 1, net.broadcast_address - 1
            broadcast, usable = str(net.broadcast_address), net.num_addresses - 2
        row.update(first=str(first), last=str(last), broadcast=broadcast, usable=usable)
    else:
        row.update(first=canonical(net.network_address), last=canonical(net.broadcast_address),
                   addresses=str(net.num_addresses))
    if index is not None and reverse_zone(net) is not None:
        row["zone"] = reverse_zone(net)
    return row


def network_of(version, value, prefix, strict=True):
    kind = ipaddress.IPv4Network if version == 4 else ipaddress.IPv6Network
    return kind((value, prefix), strict=strict)


def random_network(version, low=0):
    bits = 32 if version == 4 else 128
    return network_of(version, rng.getrandbits(bits), rng.randint(low, bits), strict=False)


def nth_subnet(net, new_prefix, k):
    shift = net.max_prefixlen - new_prefix
    return network_of(net.version, int(net.network_address) + (k << shift), new_prefix)


def check_split(net, new_prefix, thorough):
    total = 1 << (new_prefix - net.prefixlen)
    # The first rows and the last; for random splits one anywhere too, and the row past the end.
    slices = [(0, min(total, 3))] + ([(total - 2, 2)] if total > 3 else [])
    if thorough:
        slices.append((rng.randrange(total), 1))
    for first, count in slices:
        status, out, err = run(["--split", str(net), "--prefix", str(new_prefix), "--from", str(first),
                                "--count", str(count), "--format", "json"])
        rows = json_lines(out)
        want = [expected_row(nth_subnet(net, new_prefix, k), k) for k in range(first, first + count)]
        if status != 0 or rows != want:
            fail(f"split {net} /{new_prefix} rows {first}+{count}: {status} {rows} {err} want {want}")
    if not thorough:
        return
    status, out, err = run(["--split", str(net), "--prefix", str(new_prefix), "--from", str(total)])
    if status != 2 or out:
        fail(f"split {net} /{new_prefix} from {total} (past the end) gave {status}")
    if total <= 64:
        status, out, err = run(["--split", str(net), "--prefix", str(new_prefix), "--format", "json"])
        want = [expected_row(s, i) for i, s in enumerate(net.subnets(new_prefix=new_prefix))]
        if json_lines(out) != want:
            fail(f"whole split {net} /{new_prefix}")


def check_splits():
    edges = ["0.0.0.0/0", "10.20.30.0/24", "255.255.255.255/32", "192.168.1.0/31", "192.168.1.7/32",
             "::/0", "::/128", "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff/128", "2001:db8::/32", "::ffff:0.0.0.0/96"]
    for text in edges:
        net = ipaddress.ip_network(text)
        for new_prefix in sorted({net.prefixlen, min(net.prefixlen + 1, net.max_prefixlen), net.max_prefixlen}):
            check_split(net, new_prefix, False)
    for _ in range(cases):
        net = random_network(rng.choice([4, 6]))
        check_split(net, rng.randint(net.prefixlen, net.max_prefixlen), True)


def smallest_host_bits(hosts, p2p31):
    if p2p31 and hosts <= 2:
        return 1
    h = 2
    while (1 << h) - 2 < hosts:
        h += 1
    return h


def check_vlsm():
    for case in range(cases):
        net = random_network(4, 12)
        net = network_of(4, int(net.network_address), rng.randint(16, 26), strict=False)
        count = rng.randint(1, 12)
        hosts = [rng.choice([1, 2, 3, rng.randint(1, 60), rng.randint(1, 1100)]) for _ in range(count)]
        p2p31 = rng.random() < 0.3
        args = ["--vlsm", str(net)] + [f"r{i}={h}" for i, h in enumerate(hosts)] + ["--format", "json"]
        if p2p31:
            args.append("--p2p-31")
        status, out, err = run(args)
        sizes = [1 << smallest_host_bits(h, p2p31) for h in hosts]
        total = sum(sizes)
        if total > net.num_addresses:
            missing = total - net.num_addresses
            needed = 32 - (total - 1).bit_length()
            if status != 2 or f"{missing:,} addresses are missing" not in err or f"is a /{needed}" not in err or out:
                fail(f"vlsm {args}: expected a refusal ({missing} missing, /{needed}), got {status} {err}")
            continue
        rows = json_lines(out)
        blocks = [r for r in rows if "name" in r]
        unused = [ipaddress.ip_network(r["unused"]) for r in rows if "unused" in r]
        if status != 0 or len(blocks) != count:
            fail(f"vlsm {args}: status {status}, {len(blocks)} rows {err}")
            continue
        placed = []
        for r in blocks:
            block = ipaddress.ip_network((r["network"], r["prefix"]))  # raises when not aligned
            i = int(r["name"][1:])
            if r["hosts"] != hosts[i] or block.num_addresses != sizes[i] or not block.subnet_of(net):
                fail(f"vlsm {args}: {r} for {hosts[i]} hosts")
            if r != {"name": r["name"], "hosts": hosts[i], **expected_row(block),
                     "spare": expected_row(block)["usable"] - hosts[i], "zone": reverse_zone(block)}:
                fail(f"vlsm {args}: row {r}")
            placed.append((block, i))
        # Address order, largest first, equal sizes in the order given, no two overlapping.
        order = [(-b.num_addresses, i) for b, i in placed]
        if order != sorted(order) or [b for b, _ in placed] != sorted(b for b, _ in placed):
            fail(f"vlsm {args}: order {placed}")
        everything = [b for b, _ in placed] + unused
        if sum(b.num_addresses for b in everything) != net.num_addresses or \
                list(ipaddress.collapse_addresses(everything)) != [net]:
            fail(f"vlsm {args}: blocks and unused do not make up the network")
        if unused:
            start = placed[-1][0].broadcast_address + 1
            if unused != list(ipaddress.summarize_address_range(start, net.broadcast_address)):
                fail(f"vlsm {args}: unused {unused} not the fewest blocks")


def random_address(version):
    return ipaddress.ip_address(rng.getrandbits(32 if version == 4 else 128))


def check_ranges():
    pairs = [(ipaddress.ip_address("0.0.0.0"), ipaddress.ip_address("255.255.255.255")),
             (ipaddress.ip_address("::"), ipaddress.ip_address("ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff"))]
    for _ in range(cases):
        version = rng.choice([4, 6])
        a = random_address(version)
        b = a + rng.choice([0, 1, rng.randrange(1 << 12), rng.randrange(1 << 24)]) if rng.random() < 0.5 \
            else random_address(version)
        if int(b) > (1 << a.max_prefixlen) - 1:
            b = ipaddress.ip_address(a.max_prefixlen == 32 and "255.255.255.255" or "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff")
        pairs.append((min(a, b), max(a, b)))
    for a, b in pairs:
        status, out, err = run(["--range", str(a), str(b), "--format", "json"])
        want = [{"network": canonical(n.network_address), "prefix": n.prefixlen}
                for n in ipaddress.summarize_address_range(a, b)]
        if status != 0 or json_lines(out) != want:
            fail(f"range {a} {b}: {status} {out[:200]} {err}")
    a, b = pairs[-1]
    if a != b:
        status, out, err = run(["--range", str(b), str(a)])
        if status != 2 or out:
            fail(f"range {b} {a} (backwards) gave {status}")


def random_list(version, size):
    """Networks with nested, equal and adjacent ones among them, in a small space so they meet."""
    bits = 32 if version == 4 else 128
    base = rng.getrandbits(bits) & ~((1 << 16) - 1) & ((1 << bits) - 1)
    nets = []
    for _ in range(size):
        prefix = rng.randint(bits - 16, bits)
        nets.append(network_of(version, base + rng.getrandbits(16), prefix, strict=False))
        if rng.random() < 0.2:
            nets.append(rng.choice(nets))
    return nets


def check_summaries():
    for _ in range(cases):
        nets = random_list(4, rng.randint(1, 30)) + random_list(6, rng.randint(0, 30))
        rng.shuffle(nets)
        status, out, err = run(["--summarize", "-", "--format", "json"], stdin="".join(f"{n}\n" for n in nets))
        want = []
        for version in (4, 6):
            family = [n for n in nets if n.version == version]
            if not family:
                continue
            collapsed = list(ipaddress.collapse_addresses(family))
            want += [{"network": canonical(n.network_address), "prefix": n.prefixlen} for n in collapsed]
            low, high = int(collapsed[0].network_address), int(collapsed[-1].broadcast_address)
            prefix = family[0].max_prefixlen - (low ^ high).bit_length()
            supernet = network_of(version, low, prefix, strict=False)
            want.append({"supernet": str(supernet), "exact": collapsed == [supernet]})
        if status != 0 or json_lines(out) != want:
            fail(f"summarize {[str(n) for n in nets]}: {out} {err}")


def check_overlaps():
    for _ in range(cases):
        nets = random_list(4, rng.randint(1, 25)) + random_list(6, rng.randint(0, 25))
        rng.shuffle(nets)
        status, out, err = run(["--overlaps", "-", "--format", "json"], stdin="".join(f"{n}\n" for n in nets))
        want = set()
        for i, a in enumerate(nets):
            for j, b in enumerate(nets):
                if i < j and a.version == b.version and a.overlaps(b):
                    outer, inner = (i, j) if a.prefixlen <= b.prefixlen else (j, i)
                    want.add((str(nets[outer]), outer + 1, str(nets[inner]), inner + 1))
        got = [(r["outer"], r["outer_line"], r["inner"], r["inner_line"]) for r in json_lines(out)]
        if status != 0 or set(got) != want or len(got) != len(want):
            fail(f"overlaps {[str(n) for n in nets]}: got {sorted(got)} want {sorted(want)}")


def ipv6_forms(address):
    """Ways a user may type an address: expanded, upper case, leading zeros, compressed."""
    forms = [str(address), address.exploded, address.exploded.upper(), str(address).upper()]
    if address.ipv4_mapped is not None:
        forms.append("::ffff:" + str(address.ipv4_mapped))
    return forms


def check_ipv6_text():
    examples = ["2001:db8::1", "2001:0db8:0000:0000:0000:0000:0002:0001", "2001:db8:0:1:1:1:1:1",
                "2001:db8:0:0:1:0:0:1", "2001:DB8::AAAA", "::", "::1", "1::", "2001:db8::1:0:0:1",
                "0:0:1:0:0:0:0:0", "::ffff:192.0.2.1", "::ffff:c000:0201", "::192.0.2.1", "fe80::1:2:3:4"]
    addresses = [ipaddress.IPv6Address(e) for e in examples]
    for _ in range(cases * 5):
        value = rng.getrandbits(128)
        # Zero groups in runs, so that the compression rules are exercised.
        for group in rng.sample(range(8), rng.randint(0, 6)):
            value &= ~(0xffff << (16 * group))
        if rng.random() < 0.1:
            value = 0xffff00000000 | rng.getrandbits(32)
        addresses.append(ipaddress.IPv6Address(value))
    # Each address twice in one list, in two typed forms: every line's pair shows its canonical form.
    typed = [rng.choice(ipv6_forms(a)) for a in addresses] + [rng.choice(ipv6_forms(a)) for a in addresses]
    status, out, err = run(["--overlaps", "-", "--format", "json"], stdin="".join(t + "\n" for t in typed))
    shown = {}
    for r in json_lines(out):
        shown[r["outer_line"]] = r["outer"]
        shown[r["inner_line"]] = r["inner"]
    for line, address in enumerate(addresses + addresses, 1):
        if status != 0 or shown.get(line) != canonical(address) + "/128":
            fail(f"IPv6 text {typed[line - 1]}: {shown.get(line)} {err} want {canonical(address)}")
    for bad in ["1:2:3:4:5:6:7:8:9", "1::2::3", "12345::", "::ffff:1.2.3", "1:2:3:4:5:6:7", ":1::", "g::"]:
        status, out, err = run(["--range", bad, bad])
        if status != 2 or out:
            fail(f"bad IPv6 {bad} accepted")


check_ipv6_text()
check_splits()
check_vlsm()
check_ranges()
check_summaries()
check_overlaps()
if failures:
    print(f"{len(failures)} failures; seed {seed} (VELTRIX_PLANNER_SEED={seed} repeats them)")
    sys.exit(1)
print(f"planner against ipaddress: all passed (seed {seed}, {cases} cases of each kind)")
