#pragma once
// Model files and junction records of the older layouts, written field by field from the record
// layouts themselves (not by the converter's writers), for tests that convert them and open the
// results in the design program. A network is a supply reservoir, a pump, a valve and a discharge
// reservoir joined by three pipes of water in a row.
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace older_files {

struct Pipe {
  std::int16_t number = 0;
  std::string name;
  std::int16_t from = 0, to = 0;  // junction numbers
  float length = 0;               // feet
  float diameter = 0;             // inches
};

struct Reservoir {
  std::int16_t number = 0;
  std::string name;
  float x = 0, y = 0;
  float surface = 0;  // the junction's elevation: the liquid surface, feet
  std::int16_t pipe = 0;
  float kIn = 0.5f, kOut = 1.0f;
};

// A head curve H = a + c Q^2 (feet, gal/min) between its inlet and outlet pipes.
struct Pump {
  std::int16_t number = 0;
  std::string name;
  float x = 0, y = 0;
  std::int16_t inPipe = 0, outPipe = 0;
  float a = 0, c = 0;
};

struct Valve {
  std::int16_t number = 0;
  std::string name;
  float x = 0, y = 0;
  std::int16_t inPipe = 0, outPipe = 0;
  float k = 0;
};

struct Network {
  std::string title;
  std::vector<Pipe> pipes;
  Reservoir supply, discharge;
  Pump pump;
  Valve valve;
};

// The plant every test uses: the supply's surface at 10 ft, the discharge's at 60 ft, a pump of
// 180 ft shut-off head, a valve of K 2; the junctions drawn in a row, 2000 twips apart.
inline Network PumpStation() {
  Network n;
  n.title = "Pump station";
  n.pipes = {{1, "Suction", 1, 2, 50, 6.065f}, {2, "Discharge", 2, 3, 400, 4.026f}, {3, "Outlet", 3, 4, 200, 4.026f}};
  n.supply = {1, "Supply", 1000, 2000, 10, 1};
  n.pump = {2, "Pump A", 3000, 2000, 1, 2, 180, -0.0001f};
  n.valve = {3, "Gate", 5000, 2000, 2, 3, 2};
  n.discharge = {4, "Discharge", 7000, 2000, 60, 3};
  return n;
}

inline std::string Num(float v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

// ---- Vozidi 2.0 input file ---------------------------------------------------------------------
// One settings section; each pipe and junction as a head line (coordinates, and a junction's type
// code) and a data line: 15 common fields, then the type block that starts with the number again.

inline std::string Vozidi2PipeLines(const Pipe& p, float x1, float x2, float y) {
  return "1,2," + Num(x1) + "," + Num(y) + "," + Num(x2) + "," + Num(y) + "\r\n" + std::to_string(p.number) + "," + p.name + ",1,0," +
         std::to_string(p.from) + "," + std::to_string(p.to) + "," + Num(p.length) + ",feet," + Num(p.diameter) +
         ",inches,0,None,0,None,0.0018,inches,0,Steel,0," + "Pipe " + std::to_string(p.number) +
         ",STD,0,0,0,gal/min,0,1,Water,60,deg. F,62.4,lbm/ft3,1.1,centipoise,0.26,psia\r\n";
}

// The common fields: number, name, type code, defined, a field passed over, pipe count, locked,
// elevation and units, initial pressure, its units and kind, icon rotation, component name,
// curve file.
inline std::string Vozidi2Common(std::int16_t number, const std::string& name, std::int16_t code,
                                 std::int16_t pipes, float elevation = 0) {
  return std::to_string(number) + "," + name + "," + std::to_string(code) + ",-1,0," + std::to_string(pipes) + ",0," +
         Num(elevation) + ",feet,14.7,psia,1,0,,None";
}

inline std::string Vozidi2JunctionHead(std::int16_t number, float x, float y, std::int16_t code) {
  return "1," + std::to_string(number) + "," + Num(x) + "," + Num(y) + "," + std::to_string(code) + "\r\n";
}

// Reservoir block: number, the pipes' depth below the surface and units, surface pressure and
// units, density and units, then per pipe: the pipe, its entrance kind, K in, K out and r/D.
inline std::string Vozidi2Reservoir(const Reservoir& r) {
  return Vozidi2JunctionHead(r.number, r.x, r.y, 2) + Vozidi2Common(r.number, r.name, 2, 1, r.surface) + "," +
         std::to_string(r.number) + ",0,feet,14.7,psia,62.4,lbm/ft3," +
         std::to_string(r.pipe) + ",1," + Num(r.kIn) + "," + Num(r.kOut) + ",0\r\n";
}

// Pump block: number, pump kind (0 a curve), pressure kind (0 head) and units, flow kind and
// units, the two pipes, three fields passed over, the five curve constants.
inline std::string Vozidi2Pump(const Pump& p) {
  return Vozidi2JunctionHead(p.number, p.x, p.y, 17) + Vozidi2Common(p.number, p.name, 17, 2) + "," +
         std::to_string(p.number) + ",0,0,feet,0,gal/min," + std::to_string(p.inPipe) + "," +
         std::to_string(p.outPipe) + ",0,0,0," + Num(p.a) + ",0," + Num(p.c) + ",0,0\r\n";
}

// Valve block: number, loss kind (1 a K factor, 0 a Cv, as in every later layout), pressure kind
// and units, flow kind and units, the two pipes, exit kind, back pressure kind, value and units,
// restricted area and units, the five curve constants (the first is K).
inline std::string Vozidi2Valve(const Valve& v) {
  return Vozidi2JunctionHead(v.number, v.x, v.y, 8) + Vozidi2Common(v.number, v.name, 8, 2) + "," +
         std::to_string(v.number) + ",1,0,psid,0,gal/min," + std::to_string(v.inPipe) + "," +
         std::to_string(v.outPipe) + ",0,0,0,psia,0,inches2," + Num(v.k) + ",0,0,0,0\r\n";
}

// withReference false leaves out the reference section, which such files need not have.
inline std::string Vozidi2Model(const Network& n, bool withReference = true) {
  std::string t = "VUD VOZIDI VERSION 2.0 INPUT FILE\r\n\r\n[SETTINGS]\r\nUnits= english\r\nLoss Model= 0\r\n"
                  "Elevation Specified= 0\r\nDefault Elevation= 0\r\n"
                  "Digits= 5\r\nAnalysis Title= " + n.title + "\r\nFont Name= Arial\r\nFont Size= 8\r\nFluid= Water\r\n"
                  "Properties= 0\r\nTemperature= 60, deg. F\r\nDensity= 62.4, lbm/ft3\r\nViscosity= 1.1, centipoise\r\n"
                  "Vapor Pressure= 0.26, psia\r\nGravity= 1, g\r\n"
                  "HGL= 0.01, psia\r\nHGLType= 0\r\nFlow= 0.0001\r\nFlowType= 1\r\nRelaxation= 0.5\r\n"
                  "RelaxationType= 1\r\nMaximum Iterations= 50000\r\n\r\n[PIPES]\r\nNumberOfPipes=" +
                  std::to_string(n.pipes.size()) + "\r\n";
  // Each pipe drawn from the place of its upstream junction to the next one's.
  float x = n.supply.x;
  for (const Pipe& p : n.pipes) {
    t += Vozidi2PipeLines(p, x, x + 2000, n.supply.y);
    x += 2000;
  }
  t += "\r\n[JUNCTIONS]\r\nNumberOfJunctions=4\r\n";
  t += Vozidi2Reservoir(n.supply) + Vozidi2Pump(n.pump) + Vozidi2Valve(n.valve) + Vozidi2Reservoir(n.discharge);
  t += "\r\n[LOSSES]\r\nNumberOfLosses= 0\r\n";
  t += withReference ? "\r\n[Reference]\r\n" + n.title + ", 1995\r\n" : std::string("\r\n");
  return t;
}

// ---- 5.0 junction records ----------------------------------------------------------------------
// The common part: type, number, name, the pipes, icon place and size, rotation, icon, defined,
// locked, the elevations and their units, the actual coordinates, design factor, the initial
// guesses, the concentrations, component and curve names, special condition, status, what closed
// it, the workspace, the label places, the display settings, the notes; then the label group and
// -999.

inline std::string Record50Common(std::int16_t type, std::int16_t number, const std::string& name,
                                  const std::vector<std::int16_t>& pipes, float elevation, const std::string& notes,
                                  std::int16_t specialCondition = 0, float x = 100, float y = 200) {
  std::string t = std::to_string(type) + "," + std::to_string(number) + "," + name + "," + std::to_string(pipes.size());
  for (std::int16_t p : pipes) t += "," + std::to_string(p);
  t += "," + Num(x) + "," + Num(y) + ",0,0,3,-1,0," + Num(elevation) + "," + Num(elevation) +
       ",feet,0,0,0,0,feet,1,1,14.7,psia,60,deg. F,0,None,None," + std::to_string(specialCondition) + ",0,None,1," +
       "-999999,-999999,-999999,-999999,1,5,-1,-1,-1," + std::to_string(notes.size()) + "," + notes;
  t += ",1,True,Arial,8,0,0,-1,-999";
  return t;
}

// Reservoir: per pipe K in, K out, entrance kind, r/D and depth; a dropped single; depth units,
// surface pressure and units, density and units, temperature and units, the two balance flags,
// whether pipes take the reservoir's elevation, the optimization level, the cost database.
inline std::string Reservoir50(const Reservoir& r) {
  return Record50Common(2, r.number, r.name, {r.pipe}, r.surface, "", 0, r.x, r.y) + "," + Num(r.kIn) + "," + Num(r.kOut) +
         ",1,0,0,0,feet,14.7,psia,62.4,lbm/ft3,60,deg. F,0,0,0,0,None";
}

// Valve: exit kind, loss kind, pressure kind and units, flow kind and units, graph limit, fit
// kind, constants, back pressure, restricted area, K, base area, three valve options (loss source
// 1: the user's K), the loss multiplier data set, optimization level, constraints, cost database.
inline std::string Valve50(const Valve& v) {
  return Record50Common(8, v.number, v.name, {v.inPipe, static_cast<std::int16_t>(-v.outPipe)}, 0, "Gate, full bore", 0, v.x, v.y) + ",0,0,0,psid,0,gal/min,0,0,1," +
         Num(v.k) + ",0,0,psia,60,deg. F,0,inches2," + Num(v.k) + ",0,0,None,0,1,0,LossMult,2,0,None,None,None,0,1,"
         "Closure,None";
}

// Check valve: kind, loss kind, pressure kind and units, flow kind and units, graph limit, fit
// kind, constants (a K of 3.5), valve state, re-open option (1 a pressure), re-open value and units,
// a second value and units, restricted area, K, base area, loss multipliers, optimization level,
// constraints, cost database.
inline std::string CheckValve50(std::int16_t number, std::int16_t inPipe, std::int16_t outPipe) {
  return Record50Common(10, number, "Check", {inPipe, outPipe}, 0, "") +
         ",0,1,0,psid,0,gal/min,0,0,1,3.5,0,1,2.5,psid,0,None,0,inches2,3.5,0,0,None,LossMult,2,0,None,None,None,0,0,"
         "None";
}

// Pump: kind, option, design value and units, stagnation, pressure kind and units, flow kind and
// units, power kind and units, the current configuration and the configurations, speed, state,
// seal drags, shaft and impeller sizes, control fields, viscosity correction, best-efficiency
// fields, thermal efficiency, density adjustment, optimization, list name, link, constraints,
// NPSH and nominal values, cost database, the older cost multipliers and groups, control pressure
// kind.
inline std::string Pump50(const Pump& p, const std::string& configuration) {
  return Record50Common(17, p.number, p.name, {p.inPipe, static_cast<std::int16_t>(-p.outPipe)}, 0, "", 0, p.x, p.y) + ",0,0,0,None,0,0,feet,0,gal/min,0,Percent,1,1" +
         configuration +
         ",100,0,0,0"                        // speed, state, current seal drag, seal drags
         ",0,inches,0,0,inches"              // shaft, impeller sizes
         ",0,0,0,None,0"                     // control kind, option, value, units, if exceeded
         ",0,0,0,0,0,gal/min"                // remote junction, its end, viscosity, best efficiency
         ",0,0,0,0,lbm/ft3"                  // thermal efficiency, density adjustment
         ",0,None,0,0"                       // optimization, list name, link, constraints
         ",0,0,None,0,None"                  // NPSH reference, nominal efficiency and NPSH
         ",None,1,Percent,1,1,1,None,None,None,None"  // cost database, older multipliers and groups
         ",0";                               // control pressure kind
}

// One pump configuration of the 5.0 layout: name, speed, impeller and units, graph limit, head
// fit kind and constants, curve file, NPSH fit kind and constants, NPSH exponent and minimum,
// efficiency fit kind and constants, run-out flow kind, value and units.
inline std::string Configuration50(const Pump& p) {
  return ",Curve 1,0,0,inches,0,1,3," + Num(p.a) + ",0," + Num(p.c) + ",None,1,0,2,0,1,0,0,0,gal/min";
}

}  // namespace older_files
