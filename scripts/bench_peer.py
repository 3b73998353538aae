#!/usr/bin/env python3
"""Times the reference network solver on the networks bench_solver wrote, side by side with
this program's figures.

    bench_peer.py DIR

DIR holds, for each network NAME, NAME.inp (the peer's input file) and NAME.own (this program's
best time in ms, flow passes, pressure iterations and the gauge head in feet at each junction).
The peer's steady hydraulics are timed from their start (network already read) to the end of the
solution, the lowest of several rounds, as this program's time runs from the first guesses; the table gives both times, their ratio, the iterations and the largest
head difference at the grid's junctions.
"""
import os
import sys
import time

ROUNDS = 5


def read_own(path):
    figures, heads = {}, {}
    with open(path) as f:
        for line in f:
            key, value = line.split()
            if key.startswith("N"):
                heads[key] = float(value)
            else:
                figures[key] = float(value)
    return figures, heads


def solve_peer(tk, inp, rpt):
    """One steady solution; returns the seconds, the trials and the heads by node id."""
    ph = tk.createproject()
    tk.open(ph, inp, rpt, "")
    start = time.perf_counter()
    tk.openH(ph)
    tk.initH(ph, 0)
    tk.runH(ph)
    seconds = time.perf_counter() - start
    trials = tk.getstatistic(ph, tk.ITERATIONS)
    heads = {}
    for i in range(1, tk.getcount(ph, tk.NODECOUNT) + 1):
        heads[tk.getnodeid(ph, i)] = tk.getnodevalue(ph, i, tk.HEAD)
    tk.closeH(ph)
    tk.close(ph)
    tk.deleteproject(ph)
    return seconds, trials, heads


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    folder = sys.argv[1]
    try:
        from epanet import toolkit as tk
    except ImportError:
        print("bench_peer.py: the reference solver's toolkit (owa-epanet) is not installed", file=sys.stderr)
        return 1
    names = sorted(n[:-4] for n in os.listdir(folder) if n.endswith(".inp"))
    print(f"{'network':<24}{'pipes':>7}{'own ms':>10}{'peer ms':>10}{'ratio':>8}"
          f"{'passes':>8}{'p.iter':>8}{'trials':>8}{'max dH ft':>11}")
    for name in names:
        own_path = os.path.join(folder, name + ".own")
        if not os.path.exists(own_path):
            continue
        own, own_heads = read_own(own_path)
        inp = os.path.join(folder, name + ".inp")
        rpt = os.path.join(folder, name + ".rpt")
        best, trials, heads = None, 0, {}
        for _ in range(ROUNDS):
            seconds, trials, heads = solve_peer(tk, inp, rpt)
            best = seconds if best is None else min(best, seconds)
        diff = max((abs(h - heads[n]) for n, h in own_heads.items() if n in heads), default=float("nan"))
        peer_ms = best * 1000.0
        print(f"{name:<24}{int(own['pipes']):>7}{own['ms']:>10.2f}{peer_ms:>10.3f}{own['ms'] / peer_ms:>8.2f}"
              f"{int(own['flow_passes']):>8}{int(own['pressure_iterations']):>8}{int(trials):>8}{diff:>11.3f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
