/*
 * Answers questions about goal parameters from static tables shared by related object kinds, in
 * which a row's position is the parameter number. The kind selects a table and the parameter a
 * row; the name, unit, location and output id queries then read a field of that row, or return
 * their own value for "none". The highest number per kind and the pipe ids of group sums are held
 * apart from the tables, so a change to the rows has to be carried over to them.
 */
#include "optimization/VrkGoalParameterNames.h"

#include <vector>

#include "common/units/Units.h"

namespace Optimization {

namespace {

// One goal parameter: name, unit family of a point goal and of a differential goal (-1 none),
// whether it has a location, and the output ids at the inlet and elsewhere (negative: the
// junction type's own table).
struct VrkGoalParam {
  // Empty for a number without a goal; VrkGoalParamAt then treats the row as missing and its other
  // fields are not read.
  const char* name;
  std::int16_t units;
  // Differs from units only in the rows for an absolute pressure or temperature, where the
  // difference of two values belongs to another unit family.
  std::int16_t diffUnits;
  bool location;
  // Equal to outOther where the result has a single value. The two ids can differ even when
  // location is false, as in the dead end's Pressure row with 3 and 4.
  std::int16_t outInlet;
  std::int16_t outOther;
};

using VrkGoalTable = std::vector<VrkGoalParam>;

// The same -1 that GetGoalParameterUnitType returns for a missing pair, so a caller cannot tell a
// goal without units, such as Head Gradient, from an absent one by the unit alone.
constexpr std::int16_t kGoalNone = -1;
constexpr std::int16_t kGoalLen = Units::kLength;
constexpr std::int16_t kGoalVol = Units::kVolFlow;
constexpr std::int16_t kGoalMas = Units::kMassFlow;
constexpr std::int16_t kGoalVel = Units::kVelocity;
constexpr std::int16_t kGoalPre = Units::kPressure;
constexpr std::int16_t kGoalDp = Units::kPressureDiff;
constexpr std::int16_t kGoalTmp = Units::kTemperature;
constexpr std::int16_t kGoalDt = Units::kTempDiff;
constexpr std::int16_t kGoalPg = Units::kPressureGradient;
constexpr std::int16_t kGoalPow = Units::kPower;
constexpr std::int16_t kGoalHr = Units::kHeatRate;
constexpr std::int16_t kGoalPct = Units::kPercent;

// The tables are function statics, built on the first call and kept until the program ends, so the
// returned pointer stays valid and callers neither own nor free it. A kind without a table gives
// null.
const VrkGoalTable* VrkGoalTableFor(std::int16_t kind) {
  static const VrkGoalTable pipe{
      {"Volumetric Flow Rate", kGoalVol, kGoalVol, false, 3, 3},
      {"Mass Flow Rate", kGoalMas, kGoalMas, false, 4, 4},
      {"Velocity", kGoalVel, kGoalVel, false, 7, 7},
      {"Pressure Stagnation", kGoalPre, kGoalDp, true, 11, 12},
      {"Pressure Static", kGoalPre, kGoalDp, true, 8, 9},
      {"Pressure Static Maximum", kGoalPre, kGoalDp, false, 14, 14},
      {"Pressure Static Minimum", kGoalPre, kGoalDp, false, 15, 15},
      {"Energy Gradeline", kGoalLen, kGoalLen, true, 29, 30},
      {"Hydraulic Gradeline", kGoalLen, kGoalLen, true, 27, 28},
      {"Pressure Drop Friction", kGoalDp, kGoalDp, false, 142, 142},
      {"Pressure Gradient", kGoalPg, kGoalPg, false, 24, 24},
      {"Head Loss", kGoalLen, kGoalLen, false, 31, 31},
      {"Head Gradient", kGoalNone, kGoalNone, false, 26, 26},
      {"Temperature", kGoalTmp, kGoalDt, true, 35, 36},
      {"Temperature Loss", kGoalDt, kGoalDt, false, 38, 38},
      {"Wall Temperature", kGoalTmp, kGoalDt, true, 71, 72},
      {"Heat Rate Into Pipe", kGoalHr, kGoalHr, false, 69, 69},
  };
  // Group sums: the output ids are the junction members'; pipes contribute their own.
  static const VrkGoalTable groupSum{
      {"Volumetric Flow Rate", kGoalVol, kGoalVol, false, 30, 30},
      {"Mass Flow Rate", kGoalMas, kGoalMas, false, 29, 29},
      {"Pressure Drop Friction", kGoalDp, kGoalDp, false, 52, 52},
      {"Head Loss", kGoalLen, kGoalLen, false, 11, 11},
      {"Head Rate In", kGoalHr, kGoalHr, false, 35, 35},
  };
  // Rows used by several junction tables. The tables take copies, so these have to be declared
  // ahead of them, and a changed id here reaches each table that lists the row.
  static const VrkGoalParam volThrough{"Volumetric Flow Rate", kGoalVol, kGoalVol, false, 30, 30};
  static const VrkGoalParam massThrough{"Mass Flow Rate", kGoalMas, kGoalMas, false, 29, 29};
  static const VrkGoalParam stagnation{"Pressure Stagnation", kGoalPre, kGoalDp, true, 3, 4};
  static const VrkGoalParam statik{"Pressure Static", kGoalPre, kGoalDp, true, 1, 2};
  static const VrkGoalParam egl{"Energy Gradeline", kGoalLen, kGoalLen, true, 9, 10};
  static const VrkGoalParam hgl{"Hydraulic Gradeline", kGoalLen, kGoalLen, true, 7, 8};
  static const VrkGoalParam temperature{"Temperature", kGoalTmp, kGoalDt, true, 14, 15};
  // Takes the row by value, so clearing the flag leaves the shared row as it was for the other
  // tables. Both output ids are kept.
  auto noLocation = [](VrkGoalParam param) {
    param.location = false;
    return param;
  };
  static const VrkGoalTable branch{volThrough, massThrough, stagnation, statik, egl, hgl, temperature};
  // Holds the same rows as branch in another order: number 4 is Temperature here but Energy
  // Gradeline in branch. A parameter number therefore means nothing without its kind.
  static const VrkGoalTable flowThrough{volThrough, massThrough, stagnation, statik, temperature, egl, hgl};
  static const VrkGoalTable netFlow{{"Vol. Flow Rate Net Into Jct", kGoalVol, kGoalVol, false, 28, 28},
                                    {"Mass Flow Rate Net Into Jct", kGoalMas, kGoalMas, false, 27, 27}};
  // Reads the same two output ids as netFlow, 28 and 27; only the display names differ.
  static const VrkGoalTable spray{{"Volumetric Flow Rate Out", kGoalVol, kGoalVol, false, 28, 28},
                                  {"Mass Flow Rate Out", kGoalMas, kGoalMas, false, 27, 27}};
  static const VrkGoalTable assignedFlow{noLocation(stagnation), noLocation(statik), noLocation(egl), noLocation(hgl)};
  static const VrkGoalTable tee{noLocation(stagnation), noLocation(statik), noLocation(egl), noLocation(hgl),
                                noLocation(temperature)};
  // The negative ids lead to the junction type's own table, so -7 here (Cv) and -7 in the heat
  // exchanger or pump table are different results.
  static const VrkGoalTable controlValve{volThrough,
                                         massThrough,
                                         stagnation,
                                         statik,
                                         egl,
                                         hgl,
                                         {"Pressure Loss", kGoalDp, kGoalDp, false, 52, 52},
                                         {"Head Loss", kGoalLen, kGoalLen, false, 11, 11},
                                         {"Cv", kGoalNone, kGoalNone, false, -7, -7},
                                         {"Open Percentage", kGoalPct, kGoalPct, false, -9, -9},
                                         temperature};
  // The three blank rows hold numbers 1 to 3, so that Hydraulic Gradeline keeps number 4. Removing
  // them would renumber it to 1.
  static const VrkGoalTable deadEnd{{"Pressure", kGoalPre, kGoalDp, false, 3, 4},
                                    {"", kGoalNone, kGoalNone, false, 0, 0},
                                    {"", kGoalNone, kGoalNone, false, 0, 0},
                                    {"", kGoalNone, kGoalNone, false, 0, 0},
                                    {"Hydraulic Gradeline", kGoalLen, kGoalLen, false, 9, 10}};
  static const VrkGoalTable heatExchanger{{"Heat Rate In", kGoalHr, kGoalHr, false, -7, -7},
                                          volThrough, massThrough, stagnation, statik, temperature, egl, hgl};
  static const VrkGoalTable pump{volThrough,
                                 massThrough,
                                 stagnation,
                                 statik,
                                 egl,
                                 hgl,
                                 {"Pressure Rise", kGoalDp, kGoalDp, false, -3, -3},
                                 {"Head Rise", kGoalLen, kGoalLen, false, -4, -4},
                                 {"Power Overall", kGoalPow, kGoalPow, false, -7, -7},
                                 temperature,
                                 {"NPSH Margin Absolute", kGoalLen, kGoalLen, false, -28, -28},
                                 {"NPSH Margin Ratio", kGoalNone, kGoalNone, false, -37, -37}};
  // Here -1 is a valid kind, the group sum, and not a sign of a missing object. Codes that share a
  // table also share its parameter numbers.
  switch (kind) {
    case -1: return &groupSum;
    case 0: return &pipe;
    case 1: return &branch;
    case 2:
    case 4: return &netFlow;
    case 3: return &assignedFlow;
    case 5:
    case 6:
    case 8:
    case 10:
    case 12:
    case 13:
    case 14:
    case 18:
    case 19:
    case 20:
    case 21: return &flowThrough;
    case 7:
    case 27: return &tee;
    case 9: return &controlValve;
    case 11: return &deadEnd;
    case 15: return &heatExchanger;
    case 16: return &spray;
    case 17: return &pump;
    default: return nullptr;
  }
}

// The one place where a kind and parameter pair is checked. The queries below rely on null for an
// unknown kind, a number outside the table and a blank row alike.
const VrkGoalParam* VrkGoalParamAt(std::int16_t kind, std::int16_t parameter) {
  const VrkGoalTable* table = VrkGoalTableFor(kind);
  if (!table || parameter < 0 || static_cast<std::size_t>(parameter) >= table->size()) return nullptr;
  const VrkGoalParam& param = (*table)[static_cast<std::size_t>(parameter)];
  return param.name[0] != '\0' ? &param : nullptr;
}

}  // namespace

std::string GetGoalParameterName(std::int16_t kind, std::int16_t parameter) {
  const VrkGoalParam* param = VrkGoalParamAt(kind, parameter);
  return param ? param->name : std::string();
}

std::int16_t GetGoalParameterUnitType(std::int16_t kind, std::int16_t parameter, bool differential) {
  const VrkGoalParam* param = VrkGoalParamAt(kind, parameter);
  if (!param) return -1;
  // For example, pipe parameter 3 (Pressure Stagnation) gives the pressure family for a point goal
  // and the pressure difference family for a differential one.
  return differential ? param->diffUnits : param->units;
}

bool GoalParameterHasLocation(std::int16_t kind, std::int16_t parameter) {
  const VrkGoalParam* param = VrkGoalParamAt(kind, parameter);
  return param != nullptr && param->location;
}

std::int16_t GetGoalOutputParameterID(std::int16_t kind, std::int16_t parameter, std::int16_t location) {
  const VrkGoalParam* param = VrkGoalParamAt(kind, parameter);
  if (!param) return 0;
  // Any location other than 1 takes the second id: pipe parameter 3 gives 11 at location 1 and 12
  // otherwise.
  return location == 1 ? param->outInlet : param->outOther;
}

std::int16_t GetGroupSumOutputParameterID(std::int16_t parameter, bool pipeMember) {
  // In the row order of the groupSum table, because the same parameter number indexes both: number
  // 4 is 69 for a pipe and 35 for a junction.
  static const std::int16_t pipeIds[] = {3, 4, 18, 31, 69};
  // Keeps the index inside the five entries of pipeIds, which has no check of its own.
  if (parameter < 0 || parameter > 4) return 0;
  // Location 0 is arbitrary here, since each groupSum row has the same id in both places.
  return pipeMember ? pipeIds[parameter] : GetGoalOutputParameterID(-1, parameter, 0);
}

// Gives the last number, not a count: pipes have 17 rows, numbered 0 to 16. GetGoalParameterIndex
// searches no further than this, so a row added to a table stays unfound by name until its number
// here is raised.
std::int16_t GetNumGoalParameters(std::int16_t kind) {
  switch (kind) {
    case 0: return 16;
    case 1:
    case 5:
    case 6:
    case 8:
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 18:
    case 19:
    case 20:
    case 21: return 6;
    case 2:
    case 4:
    case 16: return 1;
    case 3: return 3;
    case 7:
    case 27:
    case -1: return 4;
    case 9: return 10;
    case 15: return 7;
    case 17: return 11;
    default: return -1;
  }
}

// Compares the whole name, case included. "Temperature" gives 6 for kind 1 but 4 for kind 5,
// because their tables order the rows differently.
std::int16_t GetGoalParameterIndex(std::int16_t kind, const std::string& name) {
  const std::int16_t last = GetNumGoalParameters(kind);
  // For an unknown kind last is -1, so the loop body does not run and the result is -1.
  for (std::int16_t i = 0; i <= last; ++i)
    if (GetGoalParameterName(kind, i) == name) return i;
  return -1;
}

}  // namespace Optimization
