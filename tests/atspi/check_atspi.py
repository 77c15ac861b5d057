#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Veltrix developers
"""What a screen reader gets from Veltrix: the real program on its own X server,
in its own D-Bus session with the accessibility bus, driven by keys only, and
judged only by the AT-SPI tree and the events the bridge sends.

Usage: check_atspi.py PATH/TO/veltrix [--show]
Exit 0 when every check holds, 1 when one fails, 77 when the desktop pieces a
screen reader needs (Xvfb, dbus-daemon, the AT-SPI bus, pyatspi, openbox,
xdotool) are not installed.
"""

import importlib.util
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77
DEADLINE = time.monotonic() + 50  # the whole run; every wait below is bounded by it too

BUS_LAUNCHER_PLACES = ("/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher")


def skip(why):
    print(f"SKIP: {why}")
    sys.exit(SKIP)


def find_bus_launcher():
    for place in BUS_LAUNCHER_PLACES:
        if os.access(place, os.X_OK):
            return place
    return None


# ---------------------------------------------------------------------------
# The processes this script starts, and their end.

started = []  # Popen objects, each the leader of its own process group


def start(command, **kwargs):
    process = subprocess.Popen(command, start_new_session=True, **kwargs)
    started.append(process)
    return process


def descendants(root):
    """Every process below root, found through /proc (the bus daemons start
    the registry and the accessibility bus themselves)."""
    children = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
            children.setdefault(int(fields[1]), []).append(int(entry))
        except (OSError, IndexError, ValueError):
            continue
    found, queue = [], [root]
    while queue:
        for child in children.get(queue.pop(), []):
            found.append(child)
            queue.append(child)
    return found


def stop_everything():
    leftovers = descendants(os.getpid())
    for process in reversed(started):
        if process.poll() is None:
            try:
                os.killpg(process.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
    end = time.monotonic() + 3
    for process in reversed(started):
        try:
            process.wait(timeout=max(0.1, end - time.monotonic()))
        except subprocess.TimeoutExpired:
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            process.wait(timeout=2)
    for pid in leftovers:
        try:
            os.kill(pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
    # Those whose parents ended first came to this script (a subreaper): reap them.
    end = time.monotonic() + 3
    while time.monotonic() < end:
        try:
            pid, _ = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            break
        if pid == 0:
            time.sleep(0.05)


def become_subreaper():
    """Daemons the buses start outlive their parents; as a subreaper this script
    inherits them, so that none is left behind, not even as a zombie."""
    try:
        import ctypes
        ctypes.CDLL(None, use_errno=True).prctl(36, 1, 0, 0, 0)  # PR_SET_CHILD_SUBREAPER
    except (OSError, AttributeError):
        pass


# ---------------------------------------------------------------------------
# The desktop: X server, window manager, session bus, accessibility bus.


def start_desktop(home):
    read_end, write_end = os.pipe()
    start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1366x768x24", "-nolisten", "tcp"],
          pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    while time.monotonic() < DEADLINE and not number.endswith(b"\n"):
        chunk = os.read(read_end, 16)
        if not chunk:
            break
        number += chunk
    os.close(read_end)
    if not number.strip():
        raise RuntimeError("Xvfb did not start")
    os.environ["DISPLAY"] = ":" + number.decode().strip()

    read_end, write_end = os.pipe()
    start(["dbus-daemon", "--session", "--nofork", f"--print-address={write_end}"],
          pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    address = b""
    while time.monotonic() < DEADLINE and not address.endswith(b"\n"):
        chunk = os.read(read_end, 256)
        if not chunk:
            break
        address += chunk
    os.close(read_end)
    if not address.strip():
        raise RuntimeError("dbus-daemon did not start")
    os.environ["DBUS_SESSION_BUS_ADDRESS"] = address.decode().strip()

    start([find_bus_launcher(), "--launch-immediately"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    start(["openbox", "--config-file", "/dev/null"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    # Wait until the accessibility bus answers on the session bus.
    while time.monotonic() < DEADLINE:
        asked = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                                "org.a11y.Bus.GetAddress"], capture_output=True, text=True, timeout=5)
        if asked.returncode == 0 and "unix:" in asked.stdout:
            return
        time.sleep(0.1)
    raise RuntimeError("the AT-SPI bus did not come up")


# ---------------------------------------------------------------------------
# Events and the tree.


class Recorder:
    """The bridge's events, in order, as a screen reader hears them."""

    def __init__(self, pyatspi):
        self.pyatspi = pyatspi
        self.events = []
        self.kinds = ["object:state-changed:focused", "object:property-change:accessible-description",
                      "object:property-change:accessible-name", "object:state-changed:checked",
                      "window:activate"]
        for kind in self.kinds:
            pyatspi.Registry.registerEventListener(self.heard, kind)

    def heard(self, event):
        try:
            source = event.source
            entry = {"type": str(event.type), "detail1": event.detail1, "role": source.getRoleName(),
                     "name": source.name or "", "description": source.description or "", "source": source}
        except Exception:  # the object may be gone by the time we ask
            return
        self.events.append(entry)

    def mark(self):
        return len(self.events)

    def since(self, mark):
        return self.events[mark:]


def pump(seconds):
    from gi.repository import GLib
    end = min(DEADLINE, time.monotonic() + seconds)
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def wait_for(condition, seconds=5.0, what="a condition"):
    from gi.repository import GLib
    end = min(DEADLINE, time.monotonic() + seconds)
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        found = condition()
        if found:
            return found
        time.sleep(0.03)
    raise Failure(f"timed out waiting for {what}")


class Failure(Exception):
    pass


def walk(node, depth=0, limit=12):
    yield node, depth
    if depth >= limit:
        return
    try:
        count = node.childCount
    except Exception:
        return
    for i in range(min(count, 400)):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        if child is not None:
            yield from walk(child, depth + 1, limit)


def showing(node, pyatspi):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def focused(node, pyatspi):
    try:
        return node.getState().contains(pyatspi.STATE_FOCUSED)
    except Exception:
        return False


def text_of(node):
    try:
        text = node.queryText()
        return text.getText(0, text.characterCount)
    except Exception:
        return ""


def describe_tree(top, pyatspi):
    lines = []
    for node, depth in walk(top):
        if depth and not showing(node, pyatspi):
            continue
        states = [s for s, flag in (("focusable", pyatspi.STATE_FOCUSABLE), ("focused", pyatspi.STATE_FOCUSED),
                                    ("checked", pyatspi.STATE_CHECKED), ("editable", pyatspi.STATE_EDITABLE))
                  if node.getState().contains(flag)]
        line = f"{'  ' * depth}[{node.getRoleName()}] {node.name!r}"
        if node.description:
            line += f" description={node.description!r}"
        text = text_of(node)
        if text and text != node.name:
            line += f" text={text!r}"
        if states:
            line += " {" + ", ".join(states) + "}"
        lines.append(line)
    return "\n".join(lines)


def describe_events(events):
    lines = []
    for e in events:
        if e["type"].startswith("object:state-changed") and not e["detail1"]:
            continue
        line = f"{e['type']}: [{e['role']}] {e['name']!r}"
        if e["description"]:
            line += f" description={e['description']!r}"
        lines.append(line)
    return "\n".join(lines)


# ---------------------------------------------------------------------------
# The checks.


def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", "--delay", "30", *keys], check=True, timeout=10)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "20", text], check=True, timeout=10)


def main():
    if len(sys.argv) < 2:
        print("usage: check_atspi.py PATH/TO/veltrix [--show]", file=sys.stderr)
        return 2
    program = sys.argv[1]
    show = "--show" in sys.argv[2:]
    if not os.access(program, os.X_OK):
        skip(f"no program at {program}")
    for tool in ("Xvfb", "dbus-daemon", "dbus-send", "openbox", "xdotool"):
        if shutil.which(tool) is None:
            skip(f"{tool} is not installed")
    if find_bus_launcher() is None:
        skip("the AT-SPI bus (at-spi2-core) is not installed")
    if importlib.util.find_spec("pyatspi") is None:
        skip("pyatspi (python3-pyatspi) is not installed")

    become_subreaper()
    home = tempfile.mkdtemp(prefix="veltrix-atspi-")
    failures = []
    try:
        for name in ("config", "cache", "data", "runtime"):
            os.makedirs(os.path.join(home, name), mode=0o700)
        os.environ.update({
            "HOME": home, "XDG_CONFIG_HOME": os.path.join(home, "config"),
            "XDG_CACHE_HOME": os.path.join(home, "cache"), "XDG_DATA_HOME": os.path.join(home, "data"),
            "XDG_RUNTIME_DIR": os.path.join(home, "runtime"), "LANG": "C.UTF-8", "LANGUAGE": "en",
            "LC_ALL": "C.UTF-8", "QT_QPA_PLATFORM": "xcb", "QT_ACCESSIBILITY": "1",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "NO_AT_BRIDGE": "0", "GTK_MODULES": ""})
        for name in ("AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY", "SESSION_MANAGER"):
            os.environ.pop(name, None)
        start_desktop(home)
        failures = run_checks(program, show)
    except Failure as failure:
        failures.append(str(failure))
    except RuntimeError as trouble:
        failures.append(str(trouble))
    finally:
        stop_everything()
        shutil.rmtree(home, ignore_errors=True)
    for failure in failures:
        print(f"FAIL: {failure}")
    if not failures:
        print("PASS: every check holds under AT-SPI")
    return 1 if failures else 0


def run_checks(program, show):
    import pyatspi
    failures = []

    def check(holds, message):
        if not holds:
            failures.append(message)
        return holds

    recorder = Recorder(pyatspi)
    veltrix = start([program], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)

    def application():
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == veltrix.pid:
                    return app
            except Exception:
                continue
        return None

    app = wait_for(application, 15, "Veltrix on the AT-SPI bus")

    def window(name):
        def found():
            for i in range(app.childCount):
                child = app.getChildAtIndex(i)
                if child is not None and child.name == name and showing(child, pyatspi):
                    return child
            return None
        return found

    def focus_now():
        for e in reversed(recorder.events):
            if e["type"] == "object:state-changed:focused" and e["detail1"]:
                return e
        return None

    def focused_after(mark, test, seconds=3.0, what="focus"):
        def found():
            for e in recorder.since(mark):
                if e["type"] == "object:state-changed:focused" and e["detail1"] and test(e):
                    return e
            return None
        return wait_for(found, seconds, what)

    def description_after(mark, test, seconds=3.0, what="a description"):
        def found():
            for e in recorder.since(mark):
                if e["type"] == "object:property-change:accessible-description" and test(e["description"]):
                    return e
            return None
        return wait_for(found, seconds, what)

    main_window = wait_for(lambda: next((app.getChildAtIndex(i) for i in range(app.childCount)
                                         if app.getChildAtIndex(i).getRoleName() in ("frame", "window")), None),
                           10, "the main window")
    pump(0.5)

    # A plan: 172.16.5.9/23 plans by bits borrowed at once.
    key("ctrl+n")
    focused_after(0, lambda e: e["role"] == "text", 5, "the address prompt's field")
    type_text("172.16.5.9/23")
    key("Return")
    wait_for(lambda: any("172.16.5.9" in (n.name or "") + text_of(n) for n, _ in walk(main_window)),
             5, "the plan in the main window")
    pump(0.3)

    # Explain Plan: a dialog named by its title; its values readable; Tab reaches the rows.
    mark = recorder.mark()
    key("ctrl+l")
    explain = wait_for(window("Explain Plan"), 5, "the Explain Plan window")
    check(explain.getRoleName() == "dialog",
          f"Explain Plan's role is {explain.getRoleName()!r}, not 'dialog'")
    values = [n for n, _ in walk(explain) if showing(n, pyatspi)
              and re.search(r"\b\d{1,3}\.\d{1,3}\.\d{1,3}\.\d{1,3}\b", (n.name or "") + " " + text_of(n))]
    readable = " | ".join((n.name or text_of(n)) for n in values)
    for dotted in ("172.16.5.9", "255.255.254.0", "255.255.0.0"):
        check(dotted in readable, f"Explain Plan shows no node carrying {dotted}; dotted values seen: {readable!r}")
    pump(0.3)
    row_reached = None
    for _ in range(30):
        tab_mark = recorder.mark()
        key("Tab")
        try:
            landed = focused_after(tab_mark, lambda e: True, 1.5, "focus after Tab")
        except Failure:
            continue
        if landed["name"].startswith("Address 172.16.5.9"):
            row_reached = landed
            break
    check(row_reached is not None, "Tab never reached the row of the address 172.16.5.9 in Explain Plan")
    if row_reached is not None:
        check(all(part in row_reached["description"] for part in ("network bits", "subnet bits", "host bits")),
              f"the address row's description {row_reached['description']!r} does not name its bit groups")
    key("Escape")
    wait_for(lambda: window("Explain Plan")() is None, 5, "Explain Plan closed by Escape")
    pump(0.3)

    # Go to Subnet: the listing says where the jump landed.
    mark = recorder.mark()
    key("ctrl+g")
    focused_after(mark, lambda e: e["role"] == "text", 5, "the Go to Subnet prompt's field")
    type_text("77")
    mark = recorder.mark()
    key("Return")
    try:
        landed = description_after(mark, lambda d: "Subnet 77 of" in d and "172.16.154.0" in d, 5,
                                   "the listing's description after Go to Subnet 77")
        check(landed["role"] in ("text", "list", "table", "document text", "paragraph"),
              f"the jump was announced on a {landed['role']!r}, not on the listing")
    except Failure as failure:
        seen = describe_events(recorder.since(mark))
        check(False, f"{failure}; events seen:\n{seen}")
    pump(0.3)

    # Copy Summary speaks "Summary copied".
    mark = recorder.mark()
    key("ctrl+shift+c")
    try:
        wait_for(lambda: any("Summary copied" in e["name"] + " " + e["description"]
                             for e in recorder.since(mark)), 5, "\"Summary copied\"")
    except Failure as failure:
        check(False, f"{failure}; events seen:\n{describe_events(recorder.since(mark))}")
    pump(0.3)

    # Practice: the question on arrival, the outcome where the focus lands, a ticked kind keeps the focus.
    mark = recorder.mark()
    key("ctrl+r")
    practice = wait_for(window("Practice"), 5, "the Practice window")
    check(practice.getRoleName() == "dialog", f"Practice's role is {practice.getRoleName()!r}, not 'dialog'")
    arrival = focused_after(mark, lambda e: e["role"] == "text", 5, "focus on an answer field")
    pump(0.5)
    question = next((n for n, _ in walk(practice) if n.getRoleName() == "label" and showing(n, pyatspi)
                     and re.match(r"Set \d+, exercise \d+: .+", n.name or "")), None)
    check(question is not None, "no question label in Practice's tree")
    question_text = question.name if question is not None else ""
    check(bool(arrival["description"]) and arrival["description"] == question_text,
          f"the first answer field's description is {arrival['description']!r}, not the question {question_text!r}")
    exercise_mark = mark

    fields = [n for n, _ in walk(practice) if n.getRoleName() == "text" and showing(n, pyatspi)
              and n.getState().contains(pyatspi.STATE_EDITABLE)]
    for i, _ in enumerate(fields):
        type_text("1")
        if i + 1 < len(fields):
            key("Tab")
    check_mark = recorder.mark()
    key("Return")
    try:
        outcome = focused_after(check_mark, lambda e: e["name"] == "Next Exercise", 5, "focus on Next Exercise")
        pump(0.3)
        description = outcome["source"].description or ""
        check("Score:" in description and re.search(r"\d+ of \d+ right", description) is not None,
              f"Next Exercise's description after Check is {description!r}: no verdicts and score")
    except Failure as failure:
        check(False, f"{failure}; events seen:\n{describe_events(recorder.since(check_mark))}")
    pump(0.3)
    exercise_events = recorder.since(exercise_mark)
    practice_tree = describe_tree(practice, pyatspi)

    # A kind ticked off keeps the focus on its box.
    next_mark = recorder.mark()
    key("ctrl+Return")
    focused_after(next_mark, lambda e: e["role"] == "text", 5, "focus on the next exercise's answer field")
    pump(0.3)
    box = None
    for _ in range(12):
        tab_mark = recorder.mark()
        key("shift+Tab")
        try:
            landed = focused_after(tab_mark, lambda e: True, 1.5, "focus after Shift+Tab")
        except Failure:
            continue
        if landed["role"] == "check box":
            box = landed
            break
    if check(box is not None, "Shift+Tab from the answers never reached a kind box"):
        was_checked = box["source"].getState().contains(pyatspi.STATE_CHECKED)
        tick_mark = recorder.mark()
        key("space")
        pump(1.0)
        now_checked = box["source"].getState().contains(pyatspi.STATE_CHECKED)
        check(now_checked != was_checked, f"Space did not change the box {box['name']!r}")
        moved = [e for e in recorder.since(tick_mark)
                 if e["type"] == "object:state-changed:focused" and e["detail1"]]
        check(not moved and focused(box["source"], pyatspi),
              f"ticking {box['name']!r} moved the focus: {describe_events(moved)}")
    key("Escape")
    wait_for(lambda: window("Practice")() is None, 5, "Practice closed by Escape")

    if show:
        print("== The AT-SPI tree of the Practice window after Check ==")
        print(practice_tree)
        print("== The events for one exercise done by keyboard (open, answer, Check) ==")
        print(describe_events(exercise_events))
    return failures


if __name__ == "__main__":
    sys.exit(main())
