#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Veltrix developers
#
# Planning around used blocks against an independent computation: Python's
# ipaddress module and placements by trying every aligned block in turn.
# Usage: check_free_space.py PROBE (the test-only free_space_probe program).
# VELTRIX_PLANNER_SEED picks the random cases (printed on failure),
# VELTRIX_PLANNER_CASES sets how many of each kind (default 60).
import ipaddress
import os
import random
import subprocess
import sys

probe = sys.argv[1]
seed = int(os.environ.get("VELTRIX_PLANNER_SEED", random.randrange(1 << 30)))
cases = int(os.environ.get("VELTRIX_PLANNER_CASES", "60"))
rng = random.Random(seed)
BITS = {4: 32, 6: 128}

# The providers' reserved addresses as offsets from the first address and from the last, and their prefix limits.
CLOUD = {
    "aws": ([0, 1, 2, 3], [0], 16, 28),
    "azure": ([0, 1, 2, 3], [0], 8, 29),
    "gcp": ([0, 1], [1, 0], 0, 29),
    "oci": ([0, 1], [0], 0, 30),
}


def network(version, value, prefix):
    kind = ipaddress.IPv4Network if version == 4 else ipaddress.IPv6Network
    return kind((value, prefix), strict=False)


def random_block(within, longest):
    """A block inside within, drawn towards its edges as often as its middle."""
    bits = BITS[within.version]
    prefix = rng.randint(within.prefixlen, min(bits, longest))
    where = rng.choice(["first", "last", "any", "any"])
    offset = {"first": 0, "last": within.num_addresses - 1}.get(where, rng.randrange(within.num_addresses))
    return network(within.version, int(within.network_address) + offset, prefix)


def random_within(version):
    bits = BITS[version]
    prefix = rng.choice([0, rng.randint(0, bits - 4), bits - rng.randint(4, 12)])
    value = rng.choice([0, (1 << bits) - 1, rng.getrandbits(bits)])
    return network(version, value, max(prefix, 0))


def disjoint(blocks):
    kept = []
    for block in blocks:
        if not any(block.overlaps(other) for other in kept):
            kept.append(block)
    return kept


def collapsed(blocks):
    """Both families, IPv4 first, each as the fewest blocks in address order."""
    out = []
    for version in (4, 6):
        out += list(ipaddress.collapse_addresses([b for b in blocks if b.version == version]))
    return out


def minus(a, b):
    pieces = collapsed(a)
    for taken in collapsed(b):
        rest = []
        for piece in pieces:
            if piece.version != taken.version or not piece.overlaps(taken):
                rest.append(piece)
            elif not taken.supernet_of(piece):
                rest += piece.address_exclude(taken)
        pieces = rest
    return collapsed(pieces)


def common(a, b):
    both = [min(x, y, key=lambda n: n.num_addresses) for x in collapsed(a) for y in collapsed(b)
            if x.version == y.version and x.overlaps(y)]
    return collapsed(both)


requests_in, expected = [], []


def shown(item):
    """RFC 5952 text; IPv4-mapped addresses in the mixed form, which older Pythons do not write."""
    address = getattr(item, "network_address", item)
    if getattr(address, "version", 4) == 6 and address.ipv4_mapped is not None:
        text = "::ffff:" + str(address.ipv4_mapped)
        return text + f"/{item.prefixlen}" if address is not item else text
    return str(item)


def case(head, lists, answer):
    body = [head]
    for i, lines in enumerate(lists):
        if i:
            body.append("--")
        body += [str(line) for line in lines]
    requests_in.append("\n".join(body + ["end"]))
    expected.append((head, [shown(line) for line in answer]))


def mixed_list(count):
    blocks = []
    for _ in range(count):
        blocks.append(random_block(random_within(rng.choice([4, 6])), 128))
    return blocks


for _ in range(cases):
    # A network less a list, both families in the list.
    within = random_within(rng.choice([4, 6]))
    taken = [random_block(within, within.prefixlen + 20) for _ in range(rng.randint(0, 8))] + mixed_list(2)
    case(f"less {within}", [taken], minus([within], taken))
    # Lists against lists, with blocks shared between them so that they meet.
    a, b = mixed_list(rng.randint(0, 10)), mixed_list(rng.randint(0, 10))
    b += rng.sample(a, min(len(a), 2)) + [random_block(x, x.prefixlen + 8) for x in a[:3]]
    case("except", [a, b], minus(a, b))
    case("common", [a, b], common(a, b))
    counted = collapsed(a + b)
    case("count", [a + b], [sum(n.num_addresses for n in counted if n.version == v) for v in (4, 6)])

    # Next free: every subnet of the prefix tried in turn.
    version = rng.choice([4, 6])
    bits = BITS[version]
    within = network(version, rng.choice([0, (1 << bits) - 1, rng.getrandbits(bits)]), bits - rng.randint(4, 14))
    used = disjoint([random_block(within, bits) for _ in range(rng.randint(0, 12))])
    prefix = rng.randint(within.prefixlen, min(bits, within.prefixlen + 10))
    wanted = rng.randint(1, 6)
    free = [s for s in within.subnets(new_prefix=prefix) if not any(s.overlaps(u) for u in used)]
    case(f"nextfree {within} {prefix} {wanted}", [used],
         [len(free)] + free[:wanted] if free else ["refused"])

    # VLSM around used blocks, by trying every aligned block in address order.
    version = rng.choice([4, 4, 6])
    bits = BITS[version]
    within = network(version, rng.choice([0, (1 << bits) - 1, rng.getrandbits(bits)]), bits - rng.randint(6, 12))
    used = disjoint([random_block(within, bits) for _ in range(rng.randint(0, 6))])
    order = rng.choice(["largest", "listed"])
    growth = rng.choice([0, 0, 10, 25, 50])
    cloud = rng.choice(["none", "none"] + list(CLOUD)) if version == 4 else "none"
    lines, sizes = [], []
    for i in range(rng.randint(1, 10)):
        if version == 4:
            hosts = rng.randint(1, rng.choice([6, 40, 300]))
            grown = -(-hosts * (100 + growth) // 100)
            if cloud == "none":
                host_bits = max(2, (grown + 2 - 1).bit_length())
            else:
                front, back, largest, smallest = CLOUD[cloud]
                host_bits = 32 - smallest
                while (1 << host_bits) - len(front) - len(back) < grown:
                    host_bits += 1
            lines.append(f"r{i}={hosts}")
        else:
            host_bits = rng.randint(0, 10)
            lines.append(f"r{i}=/{128 - host_bits}")
        sizes.append(host_bits)
    order_of = list(range(len(lines)))
    if order == "largest":
        order_of.sort(key=lambda i: -sizes[i])
    taken, placed, start = list(used), {}, int(within.network_address)
    for i in order_of:
        size = 1 << sizes[i]
        first = -(-start // size) * size
        spot = None
        while first + size - 1 <= int(within.broadcast_address):
            block = network(version, first, bits - sizes[i])
            if not any(block.overlaps(t) for t in taken):
                spot = block
                break
            first += size
        if spot is None:
            placed = None
            break
        placed[i] = spot
        taken.append(spot)
        if order == "listed":
            start = int(spot.broadcast_address) + 1
    answer = ["refused"] if placed is None else [
        f"r{i} {shown(placed[i])}" for i in sorted(placed, key=lambda i: int(placed[i].network_address))]
    case(f"vlsm {within} {order} {growth} {cloud}", [used, lines], answer)

# The cloud figures on every prefix from /16 to /30, at both ends of the space.
for provider, (front, back, largest, smallest) in CLOUD.items():
    for prefix in range(16, 31):
        for value in (0, 0xFFFFFFFF, rng.getrandbits(32)):
            subnet = network(4, value, prefix)
            if prefix < largest or prefix > smallest:
                answer = ["refused"]
            else:
                first, last = int(subnet.network_address), int(subnet.broadcast_address)
                answer = [ipaddress.IPv4Address(first + k) for k in front] + \
                         [ipaddress.IPv4Address(last - k) for k in back] + \
                         [subnet.num_addresses - len(front) - len(back)]
            case(f"cloud {provider} {subnet}", [], answer)

done = subprocess.run([probe], input="\n".join(requests_in) + "\n", capture_output=True, text=True, timeout=100)
answers, current = [], []
for line in done.stdout.splitlines():
    if line == "end":
        answers.append(current)
        current = []
    else:
        current.append(line)

failures = 0
if done.returncode != 0 or len(answers) != len(expected):
    print(f"FAILED: the probe answered {len(answers)} of {len(expected)} cases, status {done.returncode}")
    print(done.stderr[-2000:])
    failures += 1
for (head, want), got in zip(expected, answers):
    if got != want:
        failures += 1
        if failures <= 10:
            print(f"FAILED: {head}\n  expected {want}\n  got      {got}")
print(f"{len(expected)} cases, {failures} failed; VELTRIX_PLANNER_SEED={seed}")
sys.exit(1 if failures else 0)
