#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Veltrix developers
#
# Practice's classless kinds graded against an independent computation:
# Python's ipaddress works out every exercise of several sets at every level,
# in English and German, types the answers into the scenario driver and reads
# the verdicts. Every other exercise one answer is made wrong, which must be
# refused; VLSM designs are laid out at random (not as the planner lays them)
# and, every other time, with a planted fault refused with its own reason.
# Usage: check_practice.py DRIVER. VELTRIX_PRACTICE_SEED picks the layouts.
import ipaddress
import json
import os
import random
import re
import subprocess
import sys

driver = sys.argv[1]
seed = int(os.environ.get("VELTRIX_PRACTICE_SEED", random.randrange(1 << 30)))
rng = random.Random(seed)
failures = []
LANGUAGES = {
    "en": {"yes": "yes", "no": "no", "none": "none", "group": ",",
           "faults": {"overlap": "overlaps", "small": "too small", "misaligned": "not aligned", "outside": "outside"}},
    "de": {"yes": "ja", "no": "nein", "none": "keine", "group": ".",
           "faults": {"overlap": "überschneidet", "small": "zu klein", "misaligned": "nicht ausgerichtet",
                      "outside": "außerhalb"}},
}
KINDS = ["classless", "wildcard", "vlsm", "summary", "ipv6"]
EXERCISES = int(os.environ.get("VELTRIX_PRACTICE_EXERCISES", "12"))


def fail(what):
    failures.append(what)
    if len(failures) <= 20:
        print("FAILED:", what)


class Driver:
    def __init__(self, language):
        self.process = subprocess.Popen([driver, "--language", language], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, text=True)

    def send(self, *commands):
        for command in commands:
            self.process.stdin.write(command + "\n")
        self.process.stdin.flush()

    def read(self, command):
        self.send(command)
        return json.loads(self.process.stdout.readline())

    def close(self):
        self.process.stdin.close()
        self.process.wait(timeout=30)


def tokens(question):
    return [t.strip("?.,()") for t in question.split()]


def ipv4_tokens(question):
    return [t.strip(":") for t in tokens(question) if re.fullmatch(r"\d+\.\d+\.\d+\.\d+(/\d+)?:?", t)]


def ipv6_tokens(question):
    return [t for t in tokens(question) if ":" in t and re.fullmatch(r"[0-9a-f:]+(/\d+)?", t)]


def number(text, group):
    return int(text.replace(group, ""))


def hosts_of(name, group):
    return number(re.search(r"\((\d[\d.,]*) ", name).group(1), group)


def block_for(hosts, p2p31):
    if hosts == 2 and p2p31:
        return 31
    bits = 2
    while 2 ** bits - 2 < hosts:
        bits += 1
    return 32 - bits


def random_layout(network, prefixes):
    """Largest first into a random free aligned slot: always fits where largest-first packing fits."""
    placed = [None] * len(prefixes)
    for i in sorted(range(len(prefixes)), key=lambda k: prefixes[k]):
        slots = [s for s in network.subnets(new_prefix=prefixes[i])
                 if not any(p is not None and p.overlaps(s) for p in placed)]
        placed[i] = rng.choice(slots)
    return placed


def answers(practice, words):
    """The right answers, worked out here, for the fields in order."""
    task, question, fields = practice["task"], practice["question"], practice["fields"]
    if task == "classless":
        address, prefix = ipv4_tokens(question)[0].split("/")
        net = ipaddress.ip_network(f"{address}/{prefix}", strict=False)
        prefix = int(prefix)
        if prefix == 32:
            return [str(net.network_address), words["none"], address, address, "1"]
        if prefix == 31:
            return [str(net.network_address), words["none"], str(net.network_address), str(net.broadcast_address), "2"]
        return [str(net.network_address), str(net.broadcast_address), str(net.network_address + 1),
                str(net.broadcast_address - 1), str(net.num_addresses - 2)]
    if task == "wildcard.of-mask":
        mask = ipaddress.ip_address(ipv4_tokens(question)[0])
        return [str(ipaddress.ip_address(int(mask) ^ 0xffffffff))]
    if task == "wildcard.to-mask":
        wildcard = ipaddress.ip_address(ipv4_tokens(question)[0])
        return [str(ipaddress.ip_address(int(wildcard) ^ 0xffffffff))]
    if task == "wildcard.block":
        net = ipaddress.ip_network(ipv4_tokens(question)[0])
        return [str(net.network_address), str(net.hostmask)]
    if task == "wildcard.match":
        address, entry, wildcard = (int(ipaddress.ip_address(t)) for t in ipv4_tokens(question)[:3])
        return [words["yes"] if (address ^ entry) & ~wildcard & 0xffffffff == 0 else words["no"]]
    if task == "summary":
        nets = [ipaddress.ip_network(t) for t in ipv4_tokens(question)]
        summary = nets[0]
        while not all(n.subnet_of(summary) for n in nets):
            summary = summary.supernet()
        covered = sum(n.num_addresses for n in ipaddress.collapse_addresses(nets))
        return [str(summary), words["yes"] if covered < summary.num_addresses else words["no"]]
    if task == "ipv6.compress":
        return [ipaddress.IPv6Address(ipv6_tokens(question)[0]).compressed]
    if task == "ipv6.expand":
        return [ipaddress.IPv6Address(ipv6_tokens(question)[0]).exploded]
    if task == "ipv6.holding":
        prefix = int(re.search(r"/(\d+)", question).group(1))
        return [str(ipaddress.ip_network((ipv6_tokens(question)[0], prefix), strict=False))]
    if task == "ipv6.count":
        prefix = int(re.search(r"/(\d+)", question.replace("/64", "", 1)).group(1))
        return [str(2 ** (64 - prefix))]
    if task == "ipv6.nth":
        parent = ipaddress.ip_network(ipv6_tokens(question)[0])
        index = number(re.search(r"(\d[\d.,]*) ", question.split("/64", 1)[1]).group(1), words["group"])
        return [str(ipaddress.ip_network((int(parent.network_address) + (index << 64), 64)))]
    raise ValueError("unknown task " + task)


def wrong(task, right, words):
    """One wrong answer for a field of this task."""
    if right in (words["yes"], words["no"]):
        return words["no"] if right == words["yes"] else words["yes"]
    if right == words["none"]:
        return "0.0.0.0"
    if "/" in right:
        net = ipaddress.ip_network(right)
        return str(net.supernet()) if net.prefixlen > 0 else str(list(net.subnets())[0])
    if task.startswith("ipv6.") and ":" in right:
        return right.replace("0", "1", 1) if "0" in right else right + "1"
    if re.fullmatch(r"\d+", right):
        return str(int(right) + 1)
    address = ipaddress.ip_address(right)
    return str(address + 1) if int(address) < 0xffffffff else str(address - 1)


def check_design(d, practice, words, faulty, where):
    question = practice["question"]
    network = ipaddress.ip_network(ipv4_tokens(question)[0])
    p2p31 = practice["task"] == "vlsm.p2p31"
    prefixes = [block_for(hosts_of(f["name"], words["group"]), p2p31) for f in practice["fields"]]
    layout = random_layout(network, prefixes)
    typed = [str(b) for b in layout]
    fault = None
    at = max(range(len(layout)), key=lambda k: layout[k].num_addresses)
    if faulty:
        fault = rng.choice(list(words["faults"]))
        block = layout[at]
        if fault == "overlap":
            other = 0 if at != 0 else 1
            at, typed[other] = other, str(ipaddress.ip_network((block.network_address, layout[other].prefixlen)))
        elif fault == "small":
            typed[at] = str(ipaddress.ip_network((block.network_address, block.prefixlen + 1)))
        elif fault == "misaligned":
            typed[at] = f"{block.network_address + block.num_addresses // 2}/{block.prefixlen}"
        else:
            start = int(network.broadcast_address) + 1
            typed[at] = str(ipaddress.ip_network((start - start % block.num_addresses, block.prefixlen)))
    for i, text in enumerate(typed):
        d.send(f"practice fill {i + 1} {text}")
    d.send("practice check")
    state = d.read("state")["practice"]
    verdicts = [f["verdict"] for f in state["fields"]]
    if not faulty:
        if not all(verdicts):
            fail(f"{where}: a valid layout {typed} refused: {verdicts}")
        return
    explanation = d.read("practice explain")["text"]
    if verdicts[at] is not False:
        fail(f"{where}: planted {fault} at {typed[at]} accepted")
    line = next((l for l in explanation.splitlines() if l.startswith(practice["fields"][at]["name"].split(" (")[0] + ":")), "")
    if words["faults"][fault] not in line:
        fail(f"{where}: planted {fault} at {typed[at]} explained as: {line!r}")


def main():
    graded = 0
    for language, words in LANGUAGES.items():
        for level in "CBA":
            for set_number in (1, 2, 3):
                for kind in KINDS:
                    d = Driver(language)
                    d.send("menu mnuSubnetsPractice", f"practice classes {level}", f"practice kinds {kind}",
                           f"practice set {set_number}")
                    for i in range(EXERCISES):
                        practice = d.read("state")["practice"]
                        where = f"{language} {level} set {set_number} {kind} #{i + 1}: {practice['question']}"
                        faulty = i % 2 == 1
                        graded += 1
                        if practice["task"].startswith("vlsm"):
                            check_design(d, practice, words, faulty, where)
                            d.send("practice next")
                            continue
                        expected = answers(practice, words)
                        typed = list(expected)
                        at = rng.randrange(len(typed))
                        if faulty:
                            typed[at] = wrong(practice["task"], expected[at], words)
                        for f, text in enumerate(typed):
                            d.send(f"practice fill {f + 1} {text}")
                        d.send("practice check")
                        verdicts = [f["verdict"] for f in d.read("state")["practice"]["fields"]]
                        want = [not (faulty and f == at) for f in range(len(typed))]
                        if verdicts != want:
                            fail(f"{where}: typed {typed}, verdicts {verdicts}, expected {want}")
                        d.send("practice next")
                    d.close()
    print(f"practice against ipaddress: {graded} exercises, {len(failures)} failures (seed {seed})")
    return 1 if failures else 0


sys.exit(main())
