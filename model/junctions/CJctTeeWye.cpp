/*
 * Sets up, saves, reads back, merges and copies the data of a junction that joins three pipes. The
 * record is a run of comma-separated fields: BuildJctTypeData writes them, ParseJctTypeData reads
 * them in the same order, and BuildJctTypeScenarioData walks them as slots 1 to 6, so a new field
 * has to enter all three at the same place. The short form of the record ends after the four
 * geometry and loss fields and leaves out the optimization level and cost database.
 */
#include "model/junctions/CJctTeeWye.h"

#include "common/CommonStrings.h"
#include "common/READMOD_Fields.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JctRecordFields.h"
#include "model/junctions/JctScenarioMerge.h"

CJctTeeWye::CJctTeeWye() {
  JctTypeName = "Tee or Wye";
  JctTypeVerNum = 2;
}

void CJctTeeWye::InitializeJctType(std::string& name, std::int16_t& maxNumPipes, std::int16_t& specialCondition) {
  name = JctTypeName;
  maxNumPipes = 3;
  specialCondition = -1;
  TYType = 0;
  Angle = 90;
  Rotation = -1;
  // The starting loss model comes from the shared COMPDATA setting, so it can differ from the
  // default in the class declaration.
  LossType = COMPDATA::TeeLossType;
  JctCostDBDesc = "NA";
  optimizeFlag_ = 0;
  TransientSpecialCondition = -1;
  JctHasPipeValues = false;
  JctHasRestrictedArea = false;
  JctHasCostData = true;
  JctHasConstraints = false;
  JctSupportsSpecialCondition = false;
  JctHasEvents = false;
  JctSupportsTransientData = false;
  JctDirectionalType = false;
  JctSupportsReferencePressure = false;
}

// The pipes are taken out before they are added again because the order of the AddPipe calls sets
// the slots. The early return compares signed numbers, so a stored -5 does not match 5 and the
// list is rebuilt.
void CJctTeeWye::SetPipeOrder(CJctCommon& parent, std::int16_t pipe1, std::int16_t pipe2, std::int16_t pipe3) const {
  if (parent.PipeNumber(1) == pipe1 && parent.PipeNumber(2) == pipe2 && parent.PipeNumber(3) == pipe3) return;
  parent.RemoveAllPipes();
  parent.AddPipe(pipe1, true, false);
  parent.AddPipe(pipe2, true, false);
  parent.AddPipe(pipe3, true, false);
}

// Brings the stored pipe count in line with the junction before the check. Two pipes fail just as
// four would, and the result is also recorded as a defined item.
bool CJctTeeWye::JctConnectionsOK(CJctCommon& jct) {
  if (NumJctTypePipes != jct.NumberOfPipes()) NumJctTypePipes = jct.NumberOfPipes();
  const bool ok = jct.NumberOfPipes() == 3;
  AddDefinedItem("Pipe Connections", ok);
  return ok;
}

std::int32_t CJctTeeWye::ChangeJctSpecificParams(std::int16_t parameter, std::int16_t changeCode, float /*newSingle*/,
                                                 std::int16_t newInt, const std::string& /*newText*/) {
  // Parameter 5, the optimization level, is the one handled here; the rest are answered with code
  // 2.
  return parameter == 5 ? ChangeOptimizeFlag(changeCode, newInt) : 2;
}

// The text starts with a comma because it is appended to what precedes it. Type 0, angle 90,
// rotation -1 and loss type 2 give ",0,90,-1,2".
std::string CJctTeeWye::BuildJctTypeData(bool customJctDataOnly) const {
  std::string t = "," + std::to_string(TYType) + "," + std::to_string(Angle) + "," + std::to_string(Rotation) + "," +
                  std::to_string(LossType);
  if (!customJctDataOnly) {
    t += "," + std::to_string(optimizeFlag_) + "," + CommonStrings::EncodeCommas(JctCostDBDesc, "", true);
  }
  return t;
}

void CJctTeeWye::ParseJctTypeData(const std::string& line, std::int32_t& position, int separatorCode,
                                  bool customJctDataOnly, std::int16_t /*dataVersion*/, int& errFlag,
                                  std::int16_t /*fromVersion*/) {
  int status = 0;
  auto readInt = [&](std::int16_t& v) {
    // The start is saved because reading moves the position on, and a fault is reported at the
    // place where its field began. Reading goes on with the next field after a fault.
    const std::int32_t start = position;
    READMOD::ReadCheckedIntegerField(line, position, separatorCode, v, status);
    if (status == 2) JctRecordFields::NoteTypeFault(errFlag, start, std::string());
  };
  readInt(TYType);
  readInt(Angle);
  readInt(Rotation);
  readInt(LossType);
  if (customJctDataOnly) return;
  readInt(optimizeFlag_);
  READMOD::ReadNextTextField(line, position, separatorCode, JctCostDBDesc, status, true);
  // Commas inside the name may be decoded only after the field has been cut out, or they would
  // split it.
  JctCostDBDesc = CommonStrings::DecodeCommas(JctCostDBDesc, true);
}

std::string CJctTeeWye::BuildJctTypeScenarioData(std::int16_t action, std::int32_t& position, const std::string& scenarioLine,
                                                 std::int16_t /*numScenarioPipes*/, std::int32_t& parentPosition,
                                                 const std::string& parentLine, std::int16_t /*numParentPipes*/,
                                                 int separatorCode, std::int32_t dataSource, const std::string& scenarioName,
                                                 std::int16_t scenarioAppNumber, std::int16_t& scenarioDataVersion,
                                                 std::int16_t /*parentAppNumber*/, std::int16_t& parentDataVersion) {
  if (scenarioAppNumber < 0) scenarioDataVersion = parentDataVersion = JctTypeVerNum;
  int source = dataSource;
  std::string pipes;
  JctScenarioMerge m(action, position, scenarioLine, parentPosition, parentLine, separatorCode, source, scenarioName,
                     [this, &scenarioName](std::int16_t slot) { SetDataOrigin(slot, scenarioName); });
  // Action 3 covers the four fields of the short record; other actions cover all six.
  PlainRun(m, 1, action == 3 ? 4 : 6);
  return pipes + m.Output();
}

void CJctTeeWye::SetDataOrigin(std::int16_t slot, const std::string& scenarioName) {
  // Slots map to origin groups one higher, so slot 1 sets group 2 and slot 6 sets group 7. Other
  // slots are ignored.
  if (slot >= 1 && slot <= 6) SetOriginGroup(static_cast<std::int16_t>(slot + 1), scenarioName);
}

void CJctTeeWye::CopyJctTypeFrom(const CJctCommon& source, std::int16_t /*copyGroup*/) {
  if (source.JctType != 7) return;
  const CJctTeeWye* other = source.TypedSlot<CJctTeeWye>(7);
  if (other == nullptr || other == this) return;
  TYType = other->TYType;
  Angle = other->Angle;
  Rotation = other->Rotation;
  LossType = other->LossType;
  CopyOptimizationData(*other);
}
