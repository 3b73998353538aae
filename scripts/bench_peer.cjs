#!/usr/bin/env node
// Times the reference network solver (its WebAssembly build from npm) on the networks that
// bench_solver wrote, side by side with this program's figures.
//
//   node scripts/bench_peer.cjs MODULES DIR
//
// MODULES is the folder whose node_modules holds the peer's package (scripts/bench.sh installs it
// there). DIR holds, for each network NAME, NAME.inp (the peer's input file) and NAME.own (this
// program's set-up and best solve time in CPU ms, its flow passes and pressure iterations and the
// gauge head in feet at each grid junction).
//
// Both sides time the same work: one set-up (the peer: opening its hydraulics; this program: the
// run's set-up), then repeated steady solves from the same initial flows (the peer: re-initialise
// the flows and solve; this program: its first guesses and the steady solution). Times are CPU
// time of the process, the lowest of several rounds; the set-up and the solve are printed
// separately, with the iterations of both sides and the largest head difference at the grid's
// junctions (flagged "!" above 1 ft).
"use strict";

const fs = require("fs");
const path = require("path");
const { createRequire } = require("module");

const ROUNDS = 5;
const ROUND_CPU_MS = 60;  // each round repeats the solve until it has used at least this much CPU
const ENGINE_VERSION = 20305;

function cpuMs() {
  const u = process.cpuUsage();
  return (u.user + u.system) / 1000.0;
}

function readOwn(file) {
  const figures = {};
  const heads = {};
  for (const line of fs.readFileSync(file, "utf8").split("\n")) {
    const [key, value] = line.trim().split(/\s+/);
    if (!key || value === undefined) continue;
    if (key.startsWith("N")) heads[key] = Number(value);
    else figures[key] = Number(value);
  }
  return { figures, heads };
}

function pad(text, width, left = false) {
  const s = String(text);
  return left ? s.padEnd(width) : s.padStart(width);
}

async function main() {
  if (process.argv.length !== 4) {
    process.stderr.write("usage: node scripts/bench_peer.cjs MODULES DIR\n");
    return 2;
  }
  const modules = path.resolve(process.argv[2]);
  const folder = path.resolve(process.argv[3]);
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

  const names = fs.readdirSync(folder).filter((n) => n.endsWith(".inp")).map((n) => n.slice(0, -4)).sort();
  const header =
    pad("network", 22, true) + pad("pipes", 7) + pad("own set-up", 12) + pad("own solve", 11) + pad("peer open", 11) +
    pad("peer solve", 12) + pad("ratio", 8) + pad("passes", 8) + pad("p.iter", 8) + pad("trials", 8) + pad("max dH ft", 11);
  console.log("CPU milliseconds; solve = lowest of several rounds, from the same initial flows after one set-up");
  console.log(header);
  let flagged = 0;
  for (const name of names) {
    const ownFile = path.join(folder, name + ".own");
    if (!fs.existsSync(ownFile)) continue;
    const own = readOwn(ownFile);
    ws.writeFile("net.inp", fs.readFileSync(path.join(folder, name + ".inp"), "utf8"));
    const model = new Project(ws);
    warnings = 0;
    model.open("net.inp", "net.rpt", "");
    const t0 = cpuMs();
    model.openH();
    const openMs = cpuMs() - t0;
    let best = Infinity;
    let trials = 0;
    for (let round = 0; round < ROUNDS; ++round) {
      let solves = 0;
      const start = cpuMs();
      let used = 0;
      do {
        model.initH(InitHydOption.InitFlow);
        model.runH();
        ++solves;
        used = cpuMs() - start;
      } while (used < ROUND_CPU_MS);
      best = Math.min(best, used / solves);
      trials = model.getStatistic(AnalysisStatistic.Iterations);
    }
    let diff = NaN;
    const count = model.getCount(CountType.NodeCount);
    for (let i = 1; i <= count; ++i) {
      const id = model.getNodeId(i);
      if (!(id in own.heads)) continue;
      const d = Math.abs(own.heads[id] - model.getNodeValue(i, NodeProperty.Head));
      diff = Number.isNaN(diff) ? d : Math.max(diff, d);
    }
    model.closeH();
    model.close();
    const f = own.figures;
    const mark = (diff > 1.0 ? " !" : "") + (warnings > 0 ? " (peer warned: negative pressures or similar)" : "");
    if (diff > 1.0) ++flagged;
    console.log(
      pad(name, 22, true) + pad(f.pipes, 7) + pad(f.setup_ms.toFixed(2), 12) + pad(f.ms.toFixed(3), 11) +
        pad(openMs.toFixed(2), 11) + pad(best.toFixed(3), 12) + pad((f.ms / best).toFixed(2), 8) +
        pad(f.flow_passes, 8) + pad(f.pressure_iterations, 8) + pad(trials, 8) + pad(diff.toFixed(3), 11) + mark);
  }
  if (flagged > 0) console.log(`! ${flagged} network(s) whose heads differ by more than 1 ft`);
  return 0;
}

main().then((code) => process.exit(code), (error) => {
  process.stderr.write(`bench_peer.cjs: ${error && error.stack ? error.stack : error}\n`);
  process.exit(1);
});
