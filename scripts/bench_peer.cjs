#!/usr/bin/env node
// Times the reference network solver (its WebAssembly build from npm) side by side with this
// program, round by round on the same CPU.
//
//   node scripts/bench_peer.cjs MODULES DIR PROGRAM
//
// MODULES is the folder whose node_modules holds the peer's package (scripts/bench.sh installs it
// there). DIR holds the networks that `PROGRAM --write-networks DIR` wrote: for each network NAME
// its model file NAME.qrl and the peer's input file NAME.inp. PROGRAM (bench_solver) runs as a
// server of this process (`--serve DIR`), so that both sides share the CPU this process is pinned
// to and take turns: for each network a round of this program, then one of the peer, and so on,
// after one round of each to warm up (ten before the first network). A round repeats the solve
// until it has used ROUND_MS of CPU time, and at least four times, and counts the CPU time per solve, the clock read between
// growing batches of solves on both sides (never around a single solve, whose length a reading of
// the clock may match on a small network): this program's solve is its first guesses and the
// steady solution after the run's set-up (the set-up, which builds the legs, timed apart in a
// batch of set-ups alone); the peer's, re-initialising its flows and solving (initH(10) + runH) after opening its
// hydraulics once. Both sides report the median of their rounds with the lowest beside it; the
// ratio is this program's over the peer's, of the medians and of the lowest, and of the medians
// with this program's set-up added (with set-up). With the flow passes,
// pressure iterations and the peer's trials, and the largest head difference at the junctions both
// have (flagged "!" above 1 ft).
//
// BENCH_ROUNDS (default 7) and BENCH_ROUND_MS (default 40) set the rounds; BENCH_NETWORKS, a
// regular expression, the networks.
"use strict";

const fs = require("fs");
const path = require("path");
const { createRequire } = require("module");

const { spawn } = require("child_process");
const readline = require("readline");

const ROUNDS = Number(process.env.BENCH_ROUNDS || 7);
const ROUND_CPU_MS = Number(process.env.BENCH_ROUND_MS || 40);  // CPU time of each round
const FEWEST_PER_ROUND = 4;  // solves in a round at the least, as the program's server counts them
const ENGINE_VERSION = 20305;

function cpuMs() {
  const u = process.cpuUsage();
  return (u.user + u.system) / 1000.0;
}

function readHeads(file) {
  const heads = {};
  for (const line of fs.readFileSync(file, "utf8").split("\n")) {
    const [key, value] = line.trim().split(/\s+/);
    if (key && value !== undefined) heads[key] = Number(value);
  }
  return heads;
}

function median(values) {
  const v = [...values].sort((a, b) => a - b);
  const n = v.length;
  return n % 2 ? v[(n - 1) >> 1] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

// This program as a server: ask(line) resolves to its answer line, split into words.
function startServer(program, folder) {
  const child = spawn(program, ["--serve", folder], { stdio: ["pipe", "pipe", "inherit"] });
  const waiting = [];
  readline.createInterface({ input: child.stdout }).on("line", (line) => {
    const resolve = waiting.shift();
    if (resolve) resolve(line.trim().split(/\s+/));
  });
  child.on("exit", () => { while (waiting.length) waiting.shift()(["error", "the program ended"]); });
  return {
    ask(line) {
      return new Promise((resolve) => { waiting.push(resolve); child.stdin.write(line + "\n"); });
    },
    end() { child.stdin.end(); },
  };
}

// The saved models first, then the grids by size.
function order(name) {
  const m = /^(square|long)_(\d+)_/.exec(name);
  return m ? Number(m[2]) : 0;
}

function pad(text, width, left = false) {
  const s = String(text);
  return left ? s.padEnd(width) : s.padStart(width);
}

async function main() {
  if (process.argv.length !== 5) {
    process.stderr.write("usage: node scripts/bench_peer.cjs MODULES DIR PROGRAM\n");
    return 2;
  }
  const modules = path.resolve(process.argv[2]);
  const folder = path.resolve(process.argv[3]);
  const program = path.resolve(process.argv[4]);
  const load = createRequire(path.join(modules, "package.json"));
  let Workspace, Project, EpanetEngine, NodeProperty, CountType, InitHydOption, AnalysisStatistic;
  try {
    ({ Workspace } = load("epanet-js/slim"));
    ({ Project, NodeProperty, CountType, InitHydOption, AnalysisStatistic } = load("epanet-js"));
    ({ EpanetEngine } = load("epanet-js/engines/v2.3.5"));
  } catch (error) {
    process.stderr.write(`bench_peer.cjs: the reference solver's package is not installed in ${modules}\n`);
    return 1;
  }
  // The peer reports warnings (negative pressures) on the console at every solve: counted and
  // shown once per network instead.
  let warnings = 0;
  const quiet = () => { ++warnings; };
  console.warn = quiet;
  const ws = new Workspace();
  // The engine is given its WebAssembly binary, which it would otherwise fetch as a web page does.
  const wasmBinary = fs.readFileSync(path.join(path.dirname(load.resolve("epanet-js/engines/v2.3.5")), "EpanetEngine.wasm"));
  await ws.loadModuleVersion(() => EpanetEngine({ wasmBinary }));
  if (ws.version !== ENGINE_VERSION) {
    process.stderr.write(`bench_peer.cjs: the reference solver's engine is version ${ws.version}, not ${ENGINE_VERSION}\n`);
    return 1;
  }

  const only = process.env.BENCH_NETWORKS ? new RegExp(process.env.BENCH_NETWORKS) : null;
  const names = fs.readdirSync(folder).filter((n) => n.endsWith(".inp")).map((n) => n.slice(0, -4))
    .filter((n) => !only || only.test(n)).sort((a, b) => order(a) - order(b) || a.localeCompare(b));
  const server = startServer(program, folder);
  const header =
    pad("network", 24, true) + pad("pipes", 6) + pad("own set-up", 11) + pad("own solve", 10) + pad("lowest", 9) +
    pad("peer open", 10) + pad("peer solve", 11) + pad("lowest", 9) + pad("ratio", 7) + pad("lowest", 8) + pad("w. set-up", 10) +
    pad("passes", 7) + pad("p.iter", 7) + pad("trials", 7) + pad("max dH ft", 10);
  console.log(`CPU milliseconds per solve: median of ${ROUNDS} rounds of ${ROUND_CPU_MS} ms each side, turn about ` +
    "on one CPU after a round each to warm up, and the lowest round");
  console.log(header);
  let flagged = 0;
  for (const name of names) {
    const loaded = await server.ask(`load ${name}`);
    if (loaded[0] !== "ok") {
      console.log(pad(name, 24, true) + "  left out: " + loaded.slice(1).join(" "));
      continue;
    }
    const [pipes, passes, iterations] = loaded.slice(1).map(Number);
    ws.writeFile("net.inp", fs.readFileSync(path.join(folder, name + ".inp"), "utf8"));
    const model = new Project(ws);
    warnings = 0;
    model.open("net.inp", "net.rpt", "");
    const t0 = cpuMs();
    model.openH();
    const openMs = cpuMs() - t0;
    let trials = 0;
    // The clock is read between growing batches of solves, as the program's server does.
    const peerRound = () => {
      let solves = 0;
      let batch = 1;
      const start = cpuMs();
      let used = 0;
      do {
        for (let i = 0; i < batch; ++i) {
          model.initH(InitHydOption.InitFlow);
          model.runH();
        }
        solves += batch;
        used = cpuMs() - start;
        if (used < ROUND_CPU_MS / 16) batch *= 2;
      } while (used < ROUND_CPU_MS || solves < FEWEST_PER_ROUND);
      trials = model.getStatistic(AnalysisStatistic.Iterations);
      return used / solves;
    };
    const own = [], ownSetUp = [], peer = [];
    let failed = null;
    // A round of each side to warm up, more before the first network (the peer's code is
    // compiled as it first runs).
    const warmUp = name === names[0] ? 10 : 1;
    for (let round = -warmUp; round < ROUNDS && !failed; ++round) {
      const answer = await server.ask(`round ${ROUND_CPU_MS}`);
      if (answer[0] !== "ok") { failed = answer.slice(1).join(" "); break; }
      const peerMs = peerRound();
      if (round < 0) continue;  // the warm-up round of each side
      ownSetUp.push(Number(answer[1]));
      own.push(Number(answer[2]));
      peer.push(peerMs);
    }
    const heads = readHeads(path.join(folder, name + ".own"));
    let diff = NaN;
    const count = model.getCount(CountType.NodeCount);
    for (let i = 1; i <= count; ++i) {
      const id = model.getNodeId(i);
      if (!(id in heads)) continue;
      const d = Math.abs(heads[id] - model.getNodeValue(i, NodeProperty.Head));
      diff = Number.isNaN(diff) ? d : Math.max(diff, d);
    }
    model.closeH();
    model.close();
    if (failed) {
      console.log(pad(name, 24, true) + "  left out: " + failed);
      continue;
    }
    const mark = (diff > 1.0 ? " !" : "") + (warnings > 0 ? " (peer warned: negative pressures or similar)" : "");
    if (diff > 1.0) ++flagged;
    const ownMedian = median(own), peerMedian = median(peer);
    const ownLow = Math.min(...own), peerLow = Math.min(...peer);
    console.log(
      pad(name, 24, true) + pad(pipes, 6) + pad(median(ownSetUp).toFixed(3), 11) + pad(ownMedian.toFixed(4), 10) +
        pad(ownLow.toFixed(4), 9) + pad(openMs.toFixed(2), 10) + pad(peerMedian.toFixed(4), 11) +
        pad(peerLow.toFixed(4), 9) + pad((ownMedian / peerMedian).toFixed(2), 7) + pad((ownLow / peerLow).toFixed(2), 8) +
        pad(((median(ownSetUp) + ownMedian) / peerMedian).toFixed(2), 10) +
        pad(passes, 7) + pad(iterations, 7) + pad(trials, 7) + pad(diff.toFixed(3), 10) + mark);
  }
  server.end();
  if (flagged > 0) console.log(`! ${flagged} network(s) whose heads differ by more than 1 ft`);
  return 0;
}

main().then((code) => process.exit(code), (error) => {
  process.stderr.write(`bench_peer.cjs: ${error && error.stack ? error.stack : error}\n`);
  process.exit(1);
});
