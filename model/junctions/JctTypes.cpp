/*
 * Answers questions about a junction type code from fixed tables: whether it exists, its section
 * heading, and the row of settings that ApplyDescriptor looks up with Find and copies into a type
 * object. The set of codes is written out separately in kCodes, kDescriptors, IsJctTypeAvailable
 * and GetCustomHeader, so a new code has to be entered in all four. Display names come from
 * COMPDATA instead of a table here.
 */
#include "model/junctions/JctTypes.h"

#include "model/COMPDATA_JctTypes.h"
#include "model/junctions/CJctType.h"

namespace JctTypes {

namespace {

constexpr std::int16_t kCodes[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                   13, 14, 15, 16, 17, 18, 19, 20, 21, 27};

// Rows fill Descriptor by position, so they must follow its member order; two swapped flags would
// still compile. Row 17, for example, reads as 2 pipes, version 3, no pipe values, no restricted
// area, then six flags set and three zeros.
constexpr bool T = true;
constexpr bool F = false;

// code, pipes, version, pipe values, restricted area, cost data, constraints, special
// condition, events, transient data, directional, initial special and transient condition,
// initial optimization level.
constexpr Descriptor kDescriptors[] = {
    {1, 25, 2, T, F, T, F, T, T, T, F, 0, 0, 0},
    {2, 25, 2, T, F, T, F, F, T, T, F, -1, 0, 0},
    {3, 1, 2, F, F, T, F, T, T, T, F, 0, 0, 0},
    {4, 25, 2, T, T, T, F, F, T, T, F, -1, 0, 0},
    {5, 2, 2, F, T, T, F, F, F, F, T, -1, -1, 0},
    {6, 2, 2, F, T, T, T, F, F, F, T, -1, -1, 0},
    {7, 3, 2, F, F, T, F, F, F, F, F, -1, -1, 0},
    {8, 2, 2, F, T, T, T, T, T, T, T, 0, 0, 0},
    {9, 2, 2, F, F, T, T, T, T, T, T, 0, 0, 0},
    {10, 2, 2, F, T, T, T, T, F, F, T, 0, -1, 0},
    {11, 1, 2, F, F, T, F, F, F, F, F, -1, -1, 0},
    {12, 2, 2, F, T, T, T, F, F, F, T, -1, -1, 0},
    {13, 2, 2, F, T, T, T, F, F, F, T, -1, -1, 0},
    {14, 2, 2, F, T, T, T, F, F, F, T, -1, -1, 0},
    {15, 2, 2, F, F, T, F, T, F, F, T, 0, -1, 0},
    {16, 4, 2, T, F, T, T, T, T, T, F, 0, 0, 0},
    {17, 2, 3, F, F, T, T, T, T, T, T, 0, 0, 0},
    {18, 2, 2, F, F, T, F, T, F, F, T, 0, -1, 0},
    {19, 2, 2, F, F, F, F, F, F, F, T, -1, -1, -1},
    {20, 2, 2, F, T, T, T, T, F, F, T, 0, -1, 0},
    {21, 2, 2, F, T, T, T, T, F, F, T, 0, -1, 0},
    {27, 3, 2, F, F, T, T, T, T, T, F, 0, 0, 0},
};

}  // namespace

bool IsJctTypeAvailable(std::int16_t typeCode) {
  return (typeCode >= 1 && typeCode <= 21) || typeCode == 27;
}

std::string GetCustomHeader(std::int16_t typeCode) {
  static const char* const kHeaders[] = {
      "",
      "[Branch List]",          "[Reservoir List]",       "[Flow List]",
      "[Pressure List]",        "[Area Change List]",     "[Elbow List]",
      "[Tee/Wye List]",         "[Valve List]",           "[Control Valve List]",
      "[Check Valve List]",     "[Dead End List]",        "[Orifice List]",
      "[Venturi List]",         "[Screen List]",          "[Heat Exchanger List]",
      "[Spray Discharge List]", "[Pump List]",            "[Jet Pump List]",
      "None",                   "[General Component List]", "[Relief Valve List]"};
  // Each heading sits at the index equal to its code, which is why index 0 holds a filler; 17
  // gives "[Pump List]". The range test also keeps negative codes out of the array.
  if (typeCode >= 1 && typeCode <= 21) return kHeaders[typeCode];
  if (typeCode == 27) return "[Three Way Valve List]";
  return std::string();
}

const std::int16_t* AllTypeCodes(std::size_t& count) {
  count = sizeof kCodes / sizeof kCodes[0];
  return kCodes;
}

// A linear search, since the jump from 21 to 27 rules out code - 1 as an index. The result points
// into the static table, so it stays valid for the whole run and must not be freed.
const Descriptor* Find(std::int16_t typeCode) {
  for (const Descriptor& d : kDescriptors) {
    if (d.code == typeCode) return &d;
  }
  return nullptr;
}

std::string DisplayName(std::int16_t typeCode) { return COMPDATA::GetJctTypeName(typeCode); }

void ApplyDescriptor(CJctType& type, std::int16_t typeCode) {
  const Descriptor* d = Find(typeCode);
  // An unknown code leaves the type object exactly as it was, and the caller is not told.
  if (!d) return;
  type.JctTypeName = DisplayName(typeCode);
  type.JctTypeVerNum = d->verNum;
  type.JctHasPipeValues = d->pipeValues;
  type.JctHasRestrictedArea = d->restrictedArea;
  type.JctHasCostData = d->costData;
  type.JctHasConstraints = d->constraints;
  type.JctSupportsSpecialCondition = d->specialCondition;
  type.JctHasEvents = d->events;
  type.JctSupportsTransientData = d->transientData;
  type.JctDirectionalType = d->directional;
  // The same for every type, so it has no column in the table. The row's pipe limit and initial
  // special condition are not copied here.
  type.JctSupportsReferencePressure = false;
  type.TransientSpecialCondition = d->initialTransientCondition;
  type.JctCostDBDesc = "NA";
  type.SetOptimizeFlag(d->initialOptimizeFlag);
}

}  // namespace JctTypes
