#pragma once
// Pieces of the junction lines of the oldest own formats (Vozidi 2.0 and 3.0) that both readers
// share: the pipe groups of the junctions with any number of pipes, and the type blocks whose
// layout did not change between the two versions. Each reads from the rest of the line and
// writes into slot 1 of its record array and into the common record j.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "convert/ConvJunctions.h"
#include "convert/ConvertVozidi3.h"

namespace cvt::ConvertVozidi3 {

// Reads count pipe groups: the pipe number, then what readGroup reads for it. Each group is
// placed so that the pipes end in ascending order of the absolute value of their numbers (a
// number equal in size to one already placed goes after it); moveGroup moves the per-pipe values
// of a place one further. readGroup(0) reads a group past without keeping it: groups beyond the
// ten places. NumberOfPipes becomes the number of groups kept. No group at all reads one field past.
template <typename ReadGroup, typename MoveGroup>
void ReadPipeGroups(OldRecordFields& f, ConvertVozidi4::JunctionRecord& j, std::int16_t count,
                    ConvertVozidi4::PipeIntegers& connection, ReadGroup readGroup, MoveGroup moveGroup) {
  if (j.PipeNumber.size() < 11) j.PipeNumber.resize(11, 0);
  if (count < 1) {
    f.Skip();
    return;
  }
  std::int16_t placed = 0;
  for (std::int32_t i = 1; i <= count; ++i) {
    std::int16_t v = 0;
    f.Integer(v);
    if (placed >= 10) {
      readGroup(0);
      continue;
    }
    int k = placed + 1;
    while (k > 1 && std::abs(j.PipeNumber[static_cast<std::size_t>(k - 1)]) > std::abs(static_cast<int>(v))) {
      j.PipeNumber[static_cast<std::size_t>(k)] = j.PipeNumber[static_cast<std::size_t>(k - 1)];
      connection[static_cast<std::size_t>(k)] = connection[static_cast<std::size_t>(k - 1)];
      moveGroup(k - 1, k);
      --k;
    }
    j.PipeNumber[static_cast<std::size_t>(k)] = v;
    connection[static_cast<std::size_t>(k)] = v;
    readGroup(k);
    ++placed;
  }
  j.NumberOfPipes = placed;
}

// Groups of a pipe and its loss factors in and out (branch, assigned pressure, spray discharge).
// The lists hold places 1 up to their size less one; groups placed beyond are read past.
void ReadLossFactorGroups(OldRecordFields& f, ConvertVozidi4::JunctionRecord& j, std::int16_t count,
                          ConvertVozidi4::PipeIntegers& connection, std::span<float> kIn, std::span<float> kOut);
// Groups of a reservoir pipe: the pipe, its entrance kind, K in, K out and r/D; each pipe starts
// at the liquid surface.
void ReadReservoirGroups(OldRecordFields& f, ConvertVozidi4::JunctionRecord& j, std::int16_t count,
                         ConvertVozidi4::ReservoirRecord& r);

// The two pipes of a fitting, into the common list and, when given, places 1 and 2 of the
// record's own list.
void ReadTwoPipes(OldRecordFields& f, ConvertVozidi4::JunctionRecord& j, std::span<std::int16_t> connection);
// Pressure kind and units, flow kind and units of a loss curve.
void ReadCurveUnits(OldRecordFields& f, ConvertVozidi4::LossCurve& c);
void ReadFiveConstants(OldRecordFields& f, ConvertVozidi4::LossCurve& c);

// The end of an old pump line: a curve pump has its one configuration, a design-point pump takes
// its design value from the first constant, and the curve file moves to the pump.
void FinishOldPumpLine(ConvertVozidi4::PumpRecord& p, ConvertVozidi4::JunctionRecord& j, CPumpConfiguration& config);

// ---- type blocks alike in both versions (after the junction number of the block) ----
// The loss factor of the old lines is the first curve constant unless the loss is a curve.
void SetLossValueFromCurve(const ConvertVozidi4::LossCurve& c, float& lossValue);
// Area change (code 5) or bend (code 6): a kind, two values, the loss, two pipes.
void ReadAreaChangeOrBendBlock(OldRecordFields& f, ConvertVozidi4::JunctionRecord& j, std::int16_t code);
// Orifice (12) or screen (14): kind, loss kind, flow area, r/D, curve units, pipes, restricted area
// and five constants; an orifice's flow-area kind is read after them when flowAreaKindMayFollow
// and the line goes on.
void ReadOrificeOrScreenBlock(OldRecordFields& f, ConvertVozidi4::JunctionRecord& j, std::int16_t code,
                              bool flowAreaKindMayFollow);
void ReadVenturiBlock(OldRecordFields& f, ConvertVozidi4::JunctionRecord& j);
// General component: its auxiliary kind picks the component's icon.
void ReadGeneralComponentBlock(OldRecordFields& f, ConvertVozidi4::JunctionRecord& j);
// Tee or wye: kind, angle, rotation, the loss kind when the version has it, three pipes.
void ReadTeeBlock(OldRecordFields& f, ConvertVozidi4::JunctionRecord& j, bool lossKind);
void ReadDeadEndBlock(OldRecordFields& f, ConvertVozidi4::JunctionRecord& j);

}  // namespace cvt::ConvertVozidi3
