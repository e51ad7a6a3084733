#!/usr/bin/env python3
"""Measures the suite's programs in an 80 x 25 tmux pane, side by side with
less in the same run:
  - key latency in the menus: from sending a key until the last byte of the
    screen update it causes (median and maximum over the keys);
  - 400 Down keys pasted into ZelSPECS's menu and Esc: the time until the
    program has ended (less: 400 Down keys and q);
  - wake-ups per second and the share of one core in each waiting state;
  - the bytes of one move of ZelSPECS's highlight bar, inside the list and
    where the list scrolls (medians).
A tmux client in control mode sends the keys and receives what each program
writes, with the time it arrived.

Usage: terminal_bench.py SUITE_DIR [SUITE_DIR...]   (one column per folder)
"""
import os
import re
import select
import statistics
import subprocess
import sys
import tempfile
import time

WAIT_SECONDS = 5.0  # how long each waiting state is watched
QUIET = 0.08  # an update has ended when nothing came for this long


class Pane:
    """One tmux server with one 80 x 25 pane and a control client on it."""

    def __init__(self, work):
        self.sock = "zel-bench-%d" % os.getpid()
        conf = os.path.join(work, "tmux.conf")
        with open(conf, "w") as f:
            f.write("set -g status off\nset -g default-terminal tmux-256color\n"
                    "set -g escape-time 0\nset -g history-limit 0\n"
                    "set -g remain-on-exit on\n")
        self.base = ["tmux", "-u", "-L", self.sock, "-f", conf]
        subprocess.run(self.base + ["new-session", "-d", "-s", "t", "-x", "80", "-y", "25",
                                    "sleep 100000"], check=True)
        self.ctl = subprocess.Popen(self.base + ["-C", "attach", "-t", "t"],
                                    stdin=subprocess.PIPE, stdout=subprocess.PIPE, bufsize=0)
        self.buf = b""
        self.events = []  # (time, bytes) of the pane's output
        self.send("refresh-client -C 80x25")
        time.sleep(0.3)
        size = subprocess.run(self.base + ["display", "-p", "-t", "t",
                                           "#{pane_width}x#{pane_height}"],
                              capture_output=True, text=True).stdout.strip()
        if size != "80x25":
            raise RuntimeError("the pane is %s, not 80x25" % size)

    def close(self):
        try:
            self.ctl.stdin.close()
        except OSError:
            pass
        subprocess.run(self.base + ["kill-server"], stderr=subprocess.DEVNULL)

    def send(self, command):
        self.ctl.stdin.write((command + "\n").encode())

    def pump(self, timeout):
        """Reads what the control client has, waiting at most `timeout`."""
        fd = self.ctl.stdout.fileno()
        r, _, _ = select.select([fd], [], [], max(0.0, timeout))
        if not r:
            return
        now = time.perf_counter()
        chunk = os.read(fd, 1 << 16)
        if not chunk:
            raise RuntimeError("the tmux control client ended")
        self.buf += chunk
        while b"\n" in self.buf:
            line, self.buf = self.buf.split(b"\n", 1)
            if line.startswith(b"%output "):
                data = line.split(b" ", 2)[2] if line.count(b" ") >= 2 else b""
                data = re.sub(rb"\\([0-7]{3})", lambda m: bytes([int(m.group(1), 8)]), data)
                self.events.append((now, len(data)))

    def settle(self, quiet=0.5, limit=30.0):
        """Waits until the pane's output has stopped for `quiet` seconds."""
        end = time.perf_counter() + limit
        last = time.perf_counter()
        while time.perf_counter() < end:
            n = len(self.events)
            self.pump(0.05)
            if len(self.events) != n:
                last = time.perf_counter()
            elif time.perf_counter() - last >= quiet:
                return
        raise RuntimeError("the screen did not settle")

    def update_after(self, keys, quiet=QUIET, limit=3.0):
        """Sends `keys`; gives (seconds until the last byte, bytes) of the update."""
        self.pump(0)
        self.events.clear()
        self.send("send-keys -t t " + keys)
        start = time.perf_counter()
        end = start + limit
        while time.perf_counter() < end:
            self.pump(0.01)
            if self.events and time.perf_counter() - self.events[-1][0] >= quiet:
                break
        if not self.events:
            return None, 0
        return self.events[-1][0] - start, sum(n for _, n in self.events)

    def run(self, command, cwd):
        self.events.clear()
        subprocess.run(self.base + ["respawn-pane", "-k", "-t", "t", "-c", cwd,
                                    "exec env LANG=C.UTF-8 " + command], check=True)
        self.settle(quiet=1.0)
        return self.pid()

    def pid(self):
        out = subprocess.run(self.base + ["display", "-p", "-t", "t", "#{pane_pid}"],
                             capture_output=True, text=True, check=True).stdout
        return int(out.strip())

    def text(self):
        return subprocess.run(self.base + ["capture-pane", "-p", "-t", "t"],
                              capture_output=True, text=True, check=True).stdout.split("\n")

    def keys(self, keys):
        self.send("send-keys -t t " + keys)
        self.settle(quiet=0.5)


def schedstat(pid):
    with open("/proc/%d/schedstat" % pid) as f:
        run_ns, _, slices = (int(x) for x in f.read().split()[:3])
    return run_ns, slices


def waiting(pid):
    """Wake-ups per second and % of one core while the program waits."""
    run0, n0 = schedstat(pid)
    t0 = time.perf_counter()
    time.sleep(WAIT_SECONDS)
    run1, n1 = schedstat(pid)
    t = time.perf_counter() - t0
    return (n1 - n0) / t, 100.0 * (run1 - run0) / 1e9 / t


def alive(pid):
    try:
        with open("/proc/%d/stat" % pid) as f:
            return f.read().split(") ")[1][0] not in "ZX"
    except OSError:
        return False


def latency(pane, rounds=10):
    """Down and Up in turn: median and maximum milliseconds of the updates."""
    times = []
    for i in range(2 * rounds + 2):
        t, _ = pane.update_after("Down" if i % 2 == 0 else "Up")
        if i >= 2 and t is not None:  # the first two warm up
            times.append(1000 * t)
    return statistics.median(times), max(times)


def paste(pane, pid, last_key):
    """400 Down keys at once, then the key that ends the program: seconds until it ended."""
    start = time.perf_counter()
    pane.send("send-keys -t t " + " ".join(["Down"] * 400) + " " + last_key)
    while alive(pid) and time.perf_counter() - start < 60:
        time.sleep(0.002)
        pane.pump(0)
    return time.perf_counter() - start


def bar_moves(pane):
    """Bytes of single bar moves in ZelSPECS's menu, split into moves inside the
    list and moves that scroll it (told by the list's text)."""
    inside, scrolled = [], []

    def rows():
        return [line[30:45] for line in pane.text()[8:20]]

    for key, count in (("Up", 10), ("Down", 30), ("Up", 18)):
        for _ in range(count):
            before = rows()
            _, n = pane.update_after(key, quiet=0.15)
            if n == 0:
                continue
            (inside if rows() == before else scrolled).append(n)
    return statistics.median(inside), statistics.median(scrolled), len(inside), len(scrolled)


def measure_suite(pane, suite):
    res = {}
    for prog in ("Zel14", "ZelSPECS", "ZelCONV", "ZelMSDS"):
        pane.run("./" + prog, suite)
        res["latency " + prog] = latency(pane)
    pid = pane.run("./ZelSPECS", suite)
    res["paste"] = paste(pane, pid, "Escape")
    pid = pane.run("./ZelSPECS", suite)
    res["bytes"] = bar_moves(pane)
    # Waiting states.
    pid = pane.run("./Zel14", suite)
    res["wait menu (Zel14)"] = waiting(pid)
    pane.keys("Home Down Down Down Enter")
    res["wait calculation field (Table 54B)"] = waiting(pid)
    pid = pane.run("./ZelSPECS", suite)
    pane.keys("Enter")
    res["wait sheet (ZelSPECS)"] = waiting(pid)
    pid = pane.run("./ZelCONV", suite)
    pane.keys("Home Enter")
    res["wait ZelCONV entry"] = waiting(pid)
    pid = pane.run("./Zelview ADDRESS", suite)
    res["wait Zelview on a document"] = waiting(pid)
    return res


def measure_less(pane, work):
    doc = os.path.join(work, "doc.txt")
    with open(doc, "w") as f:
        for i in range(3000):
            f.write("line %d of a document for less to page through\n" % i)
    res = {}
    pane.run("less -S doc.txt", work)
    # Up at the top does nothing: start further down.
    pane.keys(" ".join(["Down"] * 5))
    res["latency"] = latency(pane)
    pid = pane.run("less -S doc.txt", work)
    res["paste"] = paste(pane, pid, "q")
    pid = pane.run("less -S doc.txt", work)
    res["wait"] = waiting(pid)
    return res


def main():
    suites = [os.path.abspath(s) for s in sys.argv[1:]]
    if not suites:
        print(__doc__)
        return 2
    work = tempfile.mkdtemp(prefix="zel-bench.")
    pane = Pane(work)
    try:
        less = measure_less(pane, work)
        results = [measure_suite(pane, s) for s in suites]
    finally:
        pane.close()
    names = [os.path.basename(os.path.dirname(s.rstrip("/"))) or s for s in suites]
    w = 26
    print("%-40s" % "" + "".join("%*s" % (w, n[-w + 1:]) for n in names) + "%*s" % (w, "less"))
    for prog in ("Zel14", "ZelSPECS", "ZelCONV", "ZelMSDS"):
        row = "%-40s" % ("key latency ms, %s menu (med / max)" % prog)
        for r in results:
            row += "%*s" % (w, "%.2f / %.2f" % r["latency " + prog])
        row += "%*s" % (w, "%.2f / %.2f" % less["latency"])
        print(row)
    row = "%-40s" % "400 pasted Down + Esc: s to the end"
    row += "".join("%*s" % (w, "%.2f" % r["paste"]) for r in results)
    print(row + "%*s" % (w, "%.2f" % less["paste"]))
    for key in [k for k in results[0] if k.startswith("wait ")]:
        row = "%-40s" % (key[5:] + ": wake-ups/s, % core")
        for r in results:
            row += "%*s" % (w, "%.1f, %.3f %%" % r[key])
        print(row + "%*s" % (w, "%.1f, %.3f %%" % less["wait"]))
    row = "%-40s" % "ZelSPECS bar move: B inside / scrolling"
    for r in results:
        b = r["bytes"]
        row += "%*s" % (w, "%g / %g (%d, %d moves)" % b)
    print(row)
    return 0


if __name__ == "__main__":
    sys.exit(main())
