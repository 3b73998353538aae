/*
 * Writes a pump configuration as one run of separated fields and reads it back in the same order,
 * so a field added or moved in BuildData needs the same change in ParseData. Each of the three
 * curve fits puts its constant count ahead of its constants, and that count decides how many
 * fields the reader takes. The counts are public and may exceed the five slots, so the loops check
 * the slot limit as well as the count.
 */
#include "convert/CPumpConfiguration.h"

#include <algorithm>

#include "convert/CommonNumbers.h"
#include "convert/ConvertState.h"
#include "convert/READMOD.h"

namespace cvt {

namespace CN = CommonNumbers;
namespace CS = CommonStrings;

namespace {
// The constants a count stands for in the record: no more than the slots hold.
int Stored(std::int16_t count) { return count < 0 ? count : std::min<int>(count, CPumpConfiguration::kSlots); }
}  // namespace

std::string CPumpConfiguration::BuildData() const {
  const std::string& sep = ListSeparator;
  // A negative count goes out unchanged with no constants after it, and the reader's loop then
  // takes none either. For example, a head count of -1 writes -1 and goes straight on to the
  // raw-data file name.
  std::string t = sep + CS::EncodeCommas(ConfigName) + sep + CN::RecordNumber(RPM) + sep + CN::RecordNumber(ImpellerDia) + sep +
                  CS::Trim(ImpellerDiaUnits) + sep + CN::RecordNumber(MaxGraphX) + sep + std::to_string(CurveFitType) + sep +
                  std::to_string(Stored(NumCurveFitConsts));
  // A count above the five slots writes the five stored constants and says so, so that the
  // fields after them stay in their places.
  for (int i = 0; i < NumCurveFitConsts && i < kSlots; ++i) t += sep + CN::RecordNumber(head_[i]);
  t += sep + CS::EncodeCommas(RawDataFileName) + sep + std::to_string(NPSHCurveFitType) + sep +
       std::to_string(Stored(NumNPSHCurveFitConsts));
  for (int i = 0; i < NumNPSHCurveFitConsts && i < kSlots; ++i) t += sep + CN::RecordNumber(npsh_[i]);
  t += sep + CN::RecordNumber(NPSHAffinityExponent) + sep + CN::RecordNumber(NPSHMinAllowable) + sep + std::to_string(EffCurveFitType) +
       sep + std::to_string(Stored(NumEffCurveFitConsts));
  for (int i = 0; i < NumEffCurveFitConsts && i < kSlots; ++i) t += sep + CN::RecordNumber(eff_[i]);
  t += sep + std::to_string(RunoutFlowType) + sep + CN::RecordNumber(RunoutFlow) + sep + CS::Trim(RunoutFlowUnits);
  return t;
}

void CPumpConfiguration::ParseData(const std::string& data, std::int32_t& position, std::int16_t delimiter,
                                   std::int16_t& status) {
  using namespace READMOD;
  // Takes as many fields as the count says, even past the slots, because the position must end at
  // the field after the constants. With a count of 7, five values are stored and two are read and
  // dropped. Each stored slot is read starting from the value it holds, so a constant the reader
  // leaves untouched stays as it was.
  auto constants = [&](std::int16_t count, float (&list)[kSlots]) {
    for (std::int32_t i = 0; i < count && i < 32767; ++i) {
      float v = i < kSlots ? list[i] : 0.0f;
      ReadSingleField(data, position, delimiter, v, status);
      if (i < kSlots) list[i] = v;
    }
  };
  std::string name = ConfigName;
  ReadTextField(data, position, delimiter, name, status);
  ConfigName = CS::DecodeCommas(name);
  ReadSingleField(data, position, delimiter, RPM, status);
  ReadSingleField(data, position, delimiter, ImpellerDia, status);
  ReadTextField(data, position, delimiter, ImpellerDiaUnits, status);
  ReadSingleField(data, position, delimiter, MaxGraphX, status);
  ReadIntegerField(data, position, delimiter, CurveFitType, status);
  ReadIntegerField(data, position, delimiter, NumCurveFitConsts, status);
  constants(NumCurveFitConsts, head_);
  ReadTextField(data, position, delimiter, RawDataFileName, status);
  ReadIntegerField(data, position, delimiter, NPSHCurveFitType, status);
  ReadIntegerField(data, position, delimiter, NumNPSHCurveFitConsts, status);
  constants(NumNPSHCurveFitConsts, npsh_);
  ReadSingleField(data, position, delimiter, NPSHAffinityExponent, status);
  ReadSingleField(data, position, delimiter, NPSHMinAllowable, status);
  ReadIntegerField(data, position, delimiter, EffCurveFitType, status);
  ReadIntegerField(data, position, delimiter, NumEffCurveFitConsts, status);
  constants(NumEffCurveFitConsts, eff_);
  ReadIntegerField(data, position, delimiter, RunoutFlowType, status);
  ReadSingleField(data, position, delimiter, RunoutFlow, status);
  ReadTextField(data, position, delimiter, RunoutFlowUnits, status);
}

bool CPumpConfiguration::NPSHDataExists() const {
  // Type 1 needs a constant above zero within the count: 0, 0, -3, 0, 0 gives false, and so does a
  // positive value in slot 3 when the count is 2. Type 2 goes by the raw-data file name alone.
  if (NPSHCurveFitType == 1) {
    for (int i = 0; i < NumNPSHCurveFitConsts && i < kSlots; ++i)
      if (npsh_[i] > 0) return true;
    return false;
  }
  return NPSHCurveFitType == 2 && CS::IsTextSpecified(RawDataFileName);
}

}  // namespace cvt
