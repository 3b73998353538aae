// The control valve: defaults, record with its older layouts, scenario merge, copying, global
// edit changes, checks, the set points in solver units and the valve's failure bookkeeping.
#include "model/junctions/CJctControlValve.h"

#include <cmath>

#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/READMOD_Fields.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/SOLVMOD_Model.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHost.h"
#include "model/junctions/CJctLossValve.h"
#include "model/junctions/JctEventChecks.h"
#include "model/junctions/JctRecordFields.h"
#include "model/junctions/JctRecordText.h"
#include "model/junctions/JctScenarioMerge.h"
#include "model/junctions/ValveOpenPct.h"
#include "model/optimization/CvrkManager.h"

namespace {

// Square feet per square inch. A head in feet times a density in lbm/ft3 gives pounds per square
// foot, and this factor brings that to psi.
constexpr double kInchPerFoot2 = 0.08333333 * 0.08333333;

}  // namespace

// The open-percentage table exists from the start, so it can be filled before any set-up. Version
// 2 is the record layout with separate failure actions, which ParseJctTypeData tests for.
CJctControlValve::CJctControlValve() : openPct_(NewValveDataSet(2)) {
  JctTypeName = JunctionModel::Host().JctTypeName(9);
  JctTypeVerNum = 2;
}

CJctControlValve::~CJctControlValve() = default;

// Called through CJctCommon::SetInteralToJctType, which takes the name, the pipe limit and the
// initial special condition from the references. The limit of 2 is the count JctConnectionsOK
// later demands.
void CJctControlValve::InitializeJctType(std::string& name, std::int16_t& maxNumPipes,
                                         std::int16_t& specialCondition) {
  name = JunctionModel::Host().JctTypeName(9);
  JctTypeName = name;
  maxNumPipes = 2;
  specialCondition = 0;
  ValveType = 0;
  ControlType = COMPDATA::InputPrefs.HGLPressure;
  Stagnation = 1;
  ControlValue = 0.0f;
  ControlUnits = "None";
  RemoteJct = 0;
  RemoteJctInOut = 1;
  // -2 says that there is no older closed code left to translate; ConvertClosedType returns at
  // once on it.
  ClosedType = -2;
  AlwaysControl = true;
  UseDefaultFailureAction = true;
  FailureActionInlet = 0;
  FailureActionOutlet = 0;
  ValveState = 0;
  // The loss types used below are -1 for no loss, 0 for a Cv, 1 for a K and -2 for the
  // open-percentage table. With -1 GetFullOpenDP gives 0 and no loss value is required.
  LossType = -1;
  FullOpenLoss = 0.0f;
  FullOpenXt = FD = FL = 0.0f;
  id_ = 0.0f;
  idUnits_ = "None";
  openPct_ = NewValveDataSet(2);
  ResetTransientData();
  TransientSpecialCondition = 0;
  OptimizeLevel = 0;
  Constraints.ClearConstraints();
  CVListName = "None";
  LinkDataValue = 0;
  JctCostDBDesc = "NA";
  // These flags steer the common junction code. JctHasPipeValues decides what a type change does
  // to the outlet elevation, and JctHasEvents lets the transient set-up load this valve's events
  // and tables.
  JctHasPipeValues = false;
  JctHasRestrictedArea = false;
  JctHasCostData = true;
  JctHasConstraints = true;
  JctSupportsSpecialCondition = true;
  JctHasEvents = true;
  JctSupportsTransientData = true;
  JctDirectionalType = true;
  JctSupportsReferencePressure = false;
  definedItems_.Clear();
}

// The parent is looked up by its index at each call, so no pointer is kept that could go stale.
// Null means that the valve is not bound to a junction, and the methods here test for it.
CJctCommon* CJctControlValve::ParentJct() const {
  if (ParentJctIndex < 1) return nullptr;
  return JunctionModel::Host().Jct(ParentJctIndex);
}

// A source of another type is ignored and leaves the data unchanged. It is used by the full copy
// and when a junction takes over a custom junction's component.
void CJctControlValve::CopyOptimizationData(const CJctType& other) {
  const auto* same = dynamic_cast<const CJctControlValve*>(&other);
  if (same == nullptr) return;
  OptimizeLevel = same->OptimizeLevel;
  Constraints = same->Constraints;
  CVListName = same->CVListName;
  LinkDataValue = same->LinkDataValue;
}

// ---- failure actions ---------------------------------------------------------------------------------

void CJctControlValve::ApplyDefaultFailureActions() {
  // With the default rule on, the valve type alone sets both actions: type 0 gets 0 at the inlet
  // and 1 at the outlet, type 1 the reverse, type 2 gets 0 on both sides. Type 3 keeps what is
  // stored.
  if (UseDefaultFailureAction) {
    switch (ValveType) {
      case 0: FailureActionInlet = 0; FailureActionOutlet = 1; break;
      case 1: FailureActionInlet = 1; FailureActionOutlet = 0; break;
      case 2: FailureActionInlet = 0; FailureActionOutlet = 0; break;
      default: break;
    }
    return;
  }
  // With the user's own actions, -1 counts as not chosen and becomes 0.
  if (FailureActionInlet == -1) FailureActionInlet = 0;
  if (FailureActionOutlet == -1) FailureActionOutlet = 0;
}

// Translates the single code of older records into AlwaysControl, the default flag and the two
// actions. Code 1 on valve type 1 gives AlwaysControl false, default true, inlet 1 and outlet 0.
// For types 0 to 2 the rows with default true repeat the table of ApplyDefaultFailureActions, so
// the two must be changed together.
void CJctControlValve::ConvertClosedType() {
  if (ClosedType < -1) return;
  if (ClosedType == 0 || ClosedType == 1 || ClosedType == -1) AlwaysControl = false;
  if (ClosedType == 2) AlwaysControl = true;
  auto set = [this](bool u, std::int16_t in, std::int16_t out) {
    UseDefaultFailureAction = u;
    FailureActionInlet = in;
    FailureActionOutlet = out;
  };
  const bool pressure = ValveType == 0 || ValveType == 1;
  if (ValveType >= 0 && ValveType <= 3) {
    if (ClosedType == 0) {
      if (pressure) set(false, 0, 0);
      else set(true, 0, 0);
    } else if (ClosedType == 1 || ClosedType == 2) {
      if (ValveType == 0) set(true, 0, 1);
      else if (ValveType == 1) set(true, 1, 0);
      else set(true, 0, 0);
    } else if (ClosedType == -1) {
      if (pressure) set(false, 1, 1);
      else if (ValveType == 2) set(false, 1, 0);
      else set(true, 0, 0);
    }
  }
  // Marks the code as translated, so that a second call cannot overwrite actions set since.
  ClosedType = -2;
}

// ---- open-percentage table -----------------------------------------------------------------------

void CJctControlValve::AddOpenPct(float pct, float cv, float area) {
  // Recreates the table if ClearAllOpenPctData(true) has removed it. The first call adds the Cv to
  // curve 1 and returns the point's number; passing that number on puts the area into curve 2 at
  // the same percentage.
  if (!openPct_) openPct_ = NewValveDataSet(2);
  const std::int16_t point = openPct_->AddXYData(pct, cv, 1, -2);
  openPct_->AddXYData(pct, area, 2, point);
}

// With true the table is gone and openPct_ is null until something recreates it. With false an
// empty table takes its place, which the record reader and the copy need because they dereference
// it next.
void CJctControlValve::ClearAllOpenPctData(bool terminateObject) {
  if (terminateObject) {
    openPct_.reset();
    return;
  }
  openPct_ = NewValveDataSet(2);
}

// Searches curve 1, where AddOpenPct puts the Cv. The last argument chooses what comes back: 0 for
// the percentage, 2 for the area of curve 2, as GetAreaFromCV asks.
float CJctControlValve::GetOpenPctFromCV(float localCv) const {
  return ValveOpenPct::LookupFromCv(openPct_.get(), localCv, 1, 0);
}

float CJctControlValve::GetAreaFromCV(float localCv) const {
  return ValveOpenPct::LookupFromCv(openPct_.get(), localCv, 1, 2);
}

// ---- record ------------------------------------------------------------------------------------------

std::string CJctControlValve::BuildJctTypeData(bool customJctDataOnly) const {
  using JctRecordText::Number;
  // Each field brings its own comma in front, so the text can be appended to what precedes it. The
  // order is a contract with ParseJctTypeData, the slots of the scenario merge and the field
  // numbers in RemoveNonCustomData.
  std::string t;
  auto add = [&t](const std::string& field) { t += "," + field; };
  auto addInt = [&add](std::int32_t v) { add(std::to_string(v)); };
  auto addText = [&add](const std::string& v) { add(CommonStrings::TrimBlanks(v)); };
  addInt(ValveType);
  addInt(ControlType);
  addInt(Stagnation);
  add(Number(ControlValue));
  addText(ControlUnits);
  addInt(RemoteJct);
  addInt(RemoteJctInOut);
  addInt(ClosedType);
  addInt(ValveState);
  addInt(LossType);
  add(Number(FullOpenLoss));
  add(ValveDataSetText(openPct_.get()));
  // Custom junction data carries no optimisation, constraint, cost description or transient part.
  // The reader must be called with the same setting, or it loses its place in the line.
  if (!customJctDataOnly) {
    addInt(OptimizeLevel);
    // Free text may hold commas, which would split the field; the reader decodes them again.
    add(CommonStrings::EncodeCommas(CVListName, "", true));
    addInt(LinkDataValue);
    addInt(Constraints.NumConstraints());
    for (std::int16_t i = 1; i <= Constraints.NumConstraints(); ++i) {
      add(CommonStrings::EncodeCommas(Constraints.ConstraintName(i), "", true));
    }
    add(CommonStrings::EncodeCommas(JctCostDBDesc, "", true));
  }
  add(JctRecordText::Flag(AlwaysControl));
  add(JctRecordText::Flag(UseDefaultFailureAction));
  addInt(FailureActionInlet);
  addInt(FailureActionOutlet);
  if (!customJctDataOnly) t += BuildTransientBlock(TransientSpecialCondition);
  add(Number(FullOpenXt));
  add(Number(FD));
  add(Number(FL));
  add(Number(id_));
  addText(idUnits_);
  return t;
}

void CJctControlValve::ParseJctTypeData(const std::string& line, std::int32_t& position, int separatorCode,
                                        bool customJctDataOnly, std::int16_t dataVersion, int& errFlag,
                                        std::int16_t /*fromVersion*/) {
  // One status serves all the readers below, and each read overwrites it, so it must be tested
  // right after the read it belongs to. A 2 is noted as a type fault; a 1 leads to the default for
  // the last two fields.
  int status = 0;
  auto note = [&](std::int32_t start) {
    if (status == 2) JctRecordFields::NoteTypeFault(errFlag, start, std::string());
  };
  auto readInt = [&](std::int16_t& v) {
    const std::int32_t start = position;
    READMOD::ReadCheckedIntegerField(line, position, separatorCode, v, status);
    note(start);
  };
  auto readSingle = [&](float& v) {
    const std::int32_t start = position;
    READMOD::ReadCheckedSingleField(line, position, separatorCode, v, status);
    note(start);
  };
  auto readText = [&](std::string& v) { READMOD::ReadNextTextField(line, position, separatorCode, v, status, true); };
  auto readFlag = [&](bool& v) {
    const std::int32_t start = position;
    READMOD::ReadNextBooleanField(line, position, separatorCode, v, status);
    note(start);
  };

  readInt(ValveType);
  readInt(ControlType);
  readInt(Stagnation);
  readSingle(ControlValue);
  readText(ControlUnits);
  readInt(RemoteJct);
  readInt(RemoteJctInOut);
  readInt(ClosedType);
  readInt(ValveState);
  readInt(LossType);
  readSingle(FullOpenLoss);
  // Gives a table that is both present and empty, so that reading a record twice does not add to
  // the points of the first.
  ClearAllOpenPctData(false);
  JctRecordFields::ReadTypeDataSet(*openPct_, line, position, "open percentage table");
  if (!customJctDataOnly) {
    readInt(OptimizeLevel);
    std::string listName = CVListName;
    readText(listName);
    CVListName = CommonStrings::DecodeCommas(listName, true);
    readInt(LinkDataValue);
    {
      const std::int32_t start = position;
      if (!Constraints.ParseNames(line, position, separatorCode)) {
        JctRecordFields::NoteTypeFault(errFlag, start, "the constraint count is out of range; read as 0");
      }
    }
    std::string cost = JctCostDBDesc;
    readText(cost);
    JctCostDBDesc = CommonStrings::DecodeCommas(cost, true);
    if (dataVersion <= 1) {
      // The older layout kept the cost multipliers and groups in the type part.
      CJctCommon* jct = ParentJct();
      std::string units;
      // These seven fields, one unit, three multipliers and three groups, are read even without a
      // parent junction, because the position must move past them. The scenario merge skips the
      // same seven when one side has the older layout.
      readText(units);
      if (status == 0 && jct != nullptr) jct->SetCostMultUnits(units);
      for (std::int32_t type = 1; type <= 3; ++type) {
        float multiplier = 0.0f;
        readSingle(multiplier);
        if (status == 0 && jct != nullptr) jct->SetCostMult(type, multiplier);
      }
      for (std::int32_t type = 1; type <= 3; ++type) {
        std::string group;
        readText(group);
        if (status != 0 || jct == nullptr) continue;
        if (group == "All Cost Databases") group = "None";
        jct->SetMaxCostGroup(type, CommonStrings::DecodeCommas(group, true));
      }
    }
  }
  if (dataVersion >= 2) {
    readFlag(AlwaysControl);
    readFlag(UseDefaultFailureAction);
    readInt(FailureActionInlet);
    readInt(FailureActionOutlet);
  }
  // The order matters. The default rule is applied first, then an older closed code, if there is
  // one, replaces its result. In records before version 2 the closed code is the only source of
  // the failure settings.
  ApplyDefaultFailureActions();
  if (ClosedType >= -1) ConvertClosedType();
  if (dataVersion >= 2 && !customJctDataOnly) {
      int blockStatus = 0;
      ParseTransientBlock(line, position, separatorCode, TransientSpecialCondition, blockStatus);
      // A fault in the transient block does not replace one already noted for an earlier field.
      if (blockStatus == 2 && errFlag == 0) errFlag = 1;
    }
  readSingle(FullOpenXt);
  readSingle(FD);
  readSingle(FL);
  float id = 0.0f;
  readSingle(id);
  // Read through a local so that a status of 1 gives 0, and "None" for the unit below, and not a
  // value left from before.
  id_ = status == 1 ? 0.0f : id;
  std::string idUnits = "None";
  readText(idUnits);
  idUnits_ = status == 1 ? std::string("None") : idUnits;
  // A Cv loss of 0 means that none was given. It becomes "no loss", because JctPropertiesOK would
  // otherwise report the loss value as undefined.
  if (LossType == 0 && FullOpenLoss == 0.0f) LossType = -1;
}

// The valve type and table are read from this object and not from the text, so the text should be
// the one this valve built.
std::string CJctControlValve::RemoveNonCustomData(const std::string& text) const {
  std::string result = text;
  if (ValveType == 0 || ValveType == 1) result = CommonStrings::ClearDelimitedField(result, 4, 0);
  result = CommonStrings::ClearDelimitedField(result, 5, 0);
  result = CommonStrings::ClearDelimitedField(result, 6, 0);
  const std::string table = ValveDataSetText(openPct_.get());
  int b = 0;
  // The table takes a varying number of fields, so its commas shift what follows: with 6 commas,
  // numbers 14 to 17 become 20 to 23. A field added earlier in BuildJctTypeData moves these
  // numbers too.
  for (char c : table) b += c == ',' ? 1 : 0;
  for (int k = 14; k <= 17; ++k) result = CommonStrings::ClearDelimitedField(result, b + k, 0);
  return result;
}

// ---- scenario merge ------------------------------------------------------------------------------------

void CJctControlValve::SetDataOrigin(std::int16_t slot, const std::string& scenarioName) {
  // Slots outside 1 to 27 are ignored. The number arrives without its type code, which
  // CJctCommon::SetDataOrigin takes off: 912 comes in as 12.
  if (slot >= 1 && slot <= 27) dataOrigin_[slot] = scenarioName;
}

std::string CJctControlValve::DataOrigin(std::int16_t slot) const {
  // A lookup that does not add an entry; a slot without a recorded origin gives an empty text.
  auto it = dataOrigin_.find(slot);
  return it == dataOrigin_.end() ? std::string() : it->second;
}

std::string CJctControlValve::BuildJctTypeScenarioData(int action, std::int32_t& position,
                                                       const std::string& scenarioLine, std::int32_t& parentPosition,
                                                       const std::string& parentLine, int separatorCode,
                                                       int& dataSource, const std::string& scenarioName,
                                                       std::int16_t scenarioDataVersion,
                                                       std::int16_t parentDataVersion) {
  // Walks the scenario's line and the parent's line side by side, field by field, so both
  // positions must stay in step. The callback files the scenario name under the slot it is given.
  JctScenarioMerge m(action, position, scenarioLine, parentPosition, parentLine, separatorCode, dataSource,
                     scenarioName, [this, &scenarioName](std::int16_t slot) { SetDataOrigin(slot, scenarioName); });
  // Slots follow the order of BuildJctTypeData: 1 to 11 are the single fields from ValveType to
  // FullOpenLoss, and 12 is the table, which has a length of its own.
  for (std::int16_t slot = 1; slot <= 11; ++slot) m.Plain(slot);
  m.DataSet(12);
  if (action != 3) {
    for (std::int16_t slot = 13; slot <= 15; ++slot) m.Plain(slot);
    m.CountAndRun(16, 17, 917);
    m.Plain(18);
    // Records before version 2 hold seven more cost fields here. If both sides have them they are
    // merged under slot 18; if one side has them they are skipped on that side alone, or every
    // later field would be compared with the wrong partner.
    if (scenarioDataVersion < 2 && parentDataVersion < 2) {
      for (int i = 0; i < 7; ++i) m.Plain(18);
    } else if (scenarioDataVersion < 2) {
      m.SkipOwn(7);
    } else if (parentDataVersion < 2) {
      m.SkipParent(7);
    }
  }
  for (std::int16_t slot = 19; slot <= 22; ++slot) m.Plain(slot);
  if (action != 3) {
    // The whole transient block, 21 single fields and two tables, files its origin under the one
    // slot 23.
    for (int i = 0; i < 21; ++i) m.Plain(23);
    m.DataSet(23);
    m.DataSet(23);
  }
  for (std::int16_t slot = 24; slot <= 27; ++slot) m.Plain(slot);
  return m.Output();
}

std::string CJctControlValve::BuildJctTypeScenarioData(std::int16_t actionType, std::int32_t& iPos,
                                                       const std::string& scenarioString,
                                                       std::int16_t /*numScenarioPipes*/, std::int32_t& parentPos,
                                                       const std::string& parentString,
                                                       std::int16_t /*numParentPipes*/, int sepType,
                                                       std::int32_t /*jctTypeDataSource*/,
                                                       const std::string& scenarioName, std::int16_t scenarioAppNum,
                                                       std::int16_t& scenarioDataVer, std::int16_t /*parentAppNum*/,
                                                       std::int16_t& parentDataVer) {
  // A negative application number sets both versions to the current one, also for the caller,
  // since they are references. The seven older cost fields are then not expected on either side.
  if (scenarioAppNum < 0) scenarioDataVer = parentDataVer = JctTypeVerNum;
  int source = 0;
  return BuildJctTypeScenarioData(static_cast<int>(actionType), iPos, scenarioString, parentPos, parentString, sepType,
                                  source, scenarioName, scenarioDataVer, parentDataVer);
}

// ---- copying and global edit ------------------------------------------------------------------------

void CJctControlValve::CopyJctTypeFrom(const CJctCommon& source, std::int16_t /*copyLevel*/) {
  // The source must be a control valve by its code and also hold an object for it. Copying from
  // itself has to stop here, because the table is emptied before it is copied.
  if (source.JctType != 9) return;
  const CJctControlValve* other = source.TypedSlot<CJctControlValve>(9);
  if (other == nullptr || other == this) return;
  ValveType = other->ValveType;
  ControlType = other->ControlType;
  Stagnation = other->Stagnation;
  ControlValue = other->ControlValue;
  ControlUnits = other->ControlUnits;
  RemoteJct = other->RemoteJct;
  RemoteJctInOut = other->RemoteJctInOut;
  ClosedType = other->ClosedType;
  AlwaysControl = other->AlwaysControl;
  UseDefaultFailureAction = other->UseDefaultFailureAction;
  FailureActionInlet = other->FailureActionInlet;
  FailureActionOutlet = other->FailureActionOutlet;
  ValveState = other->ValveState;
  LossType = other->LossType;
  FullOpenLoss = other->FullOpenLoss;
  FullOpenXt = other->FullOpenXt;
  id_ = other->id_;
  idUnits_ = other->idUnits_;
  FD = other->FD;
  FL = other->FL;
  // Makes sure that a table exists to copy into. A source without one leaves this valve with an
  // empty table and not its old points.
  ClearAllOpenPctData(false);
  if (other->openPct_) openPct_->CopyMeFrom(*other->openPct_);
  CopyOptimizationData(*other);
  TransientSpecialCondition = other->TransientSpecialCondition;
  CopyTransientFrom(*other);
}

std::int32_t CJctControlValve::ChangeJctSpecificParams(std::int16_t parameterID, std::int16_t changeCode,
                                                       float newSingle, std::int16_t newInt,
                                                       const std::string& /*newText*/) {
  // Returns 0 on success. 2 stands for an unknown parameter, 3 for a loss type without a single
  // loss value and 4 for a value out of range; other codes come from the change itself.
  switch (parameterID) {
    case 4:
      return newInt >= 0 && newInt <= 2 ? 0 : 4;
    case 5:
      return JctConstraintList::ChangeOptimizationLevel(OptimizeLevel, changeCode, newInt);
    case 900: {
      // The change is worked out on a copy, so an error or a refused value leaves the set point as
      // it was.
      float result = ControlValue;
      int error = 0;
      CommonNumbers::ApplyGlobalEditChangeSingle(changeCode, newSingle, result, error);
      if (error != 0) return error;
      bool store = result > 0.0f;
      if (!store && (ValveType == 0 || ValveType == 1) && CommonStrings::IsTextSpecified(ControlUnits)) {
        // A gauge set point at or below 0 may still lie above vacuum.
        const float absolute = Units::ConvertPressure(result, ControlUnits, "psia");
        // With the atmosphere at 14.7 psia, -5 psig is about 9.7 psia and is stored, while -20
        // psig is refused. The finite test refuses a conversion that gave infinity or no number.
        store = std::isfinite(absolute) && absolute > 0.0f;
      }
      if (!store) return 4;
      ControlValue = result;
      return 0;
    }
    case 901: {
      if (LossType != 0 && LossType != 1) return 3;
      float result = FullOpenLoss;
      int error = 0;
      CommonNumbers::ApplyGlobalEditChangeSingle(changeCode, newSingle, result, error);
      if (error != 0) return error;
      // Written as a negated test so that a result that is not a number is refused too.
      if (!(result > 0.0f)) return 4;
      FullOpenLoss = result;
      return 0;
    }
    default:
      return 2;
  }
}

// ---- checks ---------------------------------------------------------------------------------------------

bool CJctControlValve::JctConnectionsOK(CJctCommon& parent) {
  if (NumJctTypePipes != parent.NumberOfPipes()) NumJctTypePipes = parent.NumberOfPipes();
  const std::int32_t first = parent.PipeNumber(1);
  const std::int32_t second = parent.PipeNumber(2);
  // The two pipe numbers must have opposite signs: 12 and -7 pass, 12 and 7 do not. A 0 in either
  // place fails as well, since the product is then not negative.
  const bool ok = parent.NumberOfPipes() == 2 && first != 0 && first * second < 0;
  definedItems_.Add("Pipe Connections", ok);
  return ok;
}

bool CJctControlValve::JctPropertiesOK(CJctCommon& /*parent*/, bool /*allowExtendedResults*/) {
  // A missing item does not end the check, so the list shows everything that is undefined. The
  // result is true if all items are defined.
  bool all = true;
  auto item = [&](const std::string& name, bool defined) {
    definedItems_.Add(name, defined);
    all = all && defined;
  };
  item("Control Setting", CommonStrings::IsTextSpecified(ControlUnits));
  // A loss value is demanded for a Cv loss; type -1 has none to give.
  if (LossType == 0) item("Loss Value", FullOpenLoss != 0.0f);
  AddEventValueCheckLines(*this, item);
  return all;
}

void CJctControlValve::GetPropertyDefinedString(std::int16_t& line, std::int16_t status, bool definitionOnly,
                                                std::string& text) {
  definedItems_.GetPropertyDefinedString(line, status, definitionOnly, text);
}

// Tests that the transient starts where the steady run ends. Analysis type 1 passes at once and
// leaves the error text untouched; otherwise the text is emptied first and filled on a failure.
bool CJctControlValve::SteadyTransientConsistent(const CJctCommon& parent, std::string& errorMessage) const {
  if (JunctionModel::Host().AnalysisType() == 1) return true;
  errorMessage.clear();
  if (AlwaysControl) {
    errorMessage = "The special condition 'Always Control - Never Fail' is not relevant for transient models and "
                   "cannot be used.";
    return false;
  }
  const std::int16_t condition = parent.SpecialCondition();
  CRawDataSet* table = CJctTransientData::TransientData(0);
  // Nothing can be compared without a set point unit or table points, and under these special
  // conditions the comparison is not made.
  if (condition == 1 || condition == 2 || !CommonStrings::IsTextSpecified(ControlUnits) || table == nullptr ||
      table->NumDataPoints() == 0 || TransientSpecialCondition != 0) {
    return true;
  }
  const bool percent = Events().PctDependentValues == 1;
  // A table in percent must start at 100; any other must start at the set point itself. The set
  // point is compared in the user's units, without conversion.
  const float s = percent ? 100.0f : ControlValue;
  const std::string w = ValveType == 2 ? "flow rate" : (ValveType == 3 ? "pressure/head drop" : "pressure/head");
  float t0 = 0.0f;
  // With AbsoluteTime 0 the table is read at the run's start time, converted from seconds to the
  // preferred time unit. Otherwise it is read at 0.
  if (Events().AbsoluteTime == 0) {
    const std::string& timeUnit = COMPDATA::InputPrefs.PreferredUnits[Units::kTime];
    t0 = JunctionModel::Host().TransientStartTimeSeconds() *
         Units::GetUnitConversionFactor(Units::kTime, "seconds", timeUnit.empty() ? std::string("None") : timeUnit);
  }
  const float v = table->GetInterpolatedValue(t0, 1, true);
  auto F = [](float x) { return CommonStrings::FormatNumberForDisplay(x, false); };
  if (!CommonNumbers::AreValuesClose(s, v, 0.999)) {
    errorMessage = "Inconsistent input.\r\n\r\n";
    if (percent) {
      errorMessage += "Initial transient " + w + " percentage should be 100%, but is specified as " + F(v) + "%.";
    } else {
      errorMessage += "Steady-state " + w + " is " + F(s) + ".\r\nInitial transient " + w + " is " + F(v) + ".";
    }
    return false;
  }
  // Only the first table is tested for closing on itself.
  if (!RepeatTransient(0)) return true;
  // A repeating table goes from its last point back to its first, so a difference between them
  // would be a jump at each repeat.
  const float first = table->YValue(1, 1);
  const float last = table->YValue(table->NumDataPoints(), 1);
  if (CommonNumbers::AreValuesClose(first, last, 0.99999)) return true;
  errorMessage = "The first transient is specified to repeat, but the first and last data points are different."
                 "\r\n\r\nThe first data point is " + F(first) + ".\r\nThe last data point is " + F(last) + ".";
  return false;
}

std::string CJctControlValve::GetTransientTextData() const {
  // The set point's column: which side and which quantity the valve holds, then its unit (or the
  // percent note of a table given in percent of the steady set point).
  std::string heading;
  switch (ValveType) {
    case 0:
    case 1:
      heading = ValveType == 0 ? "Downstream" : "Upstream";
      // A non-zero Stagnation gives the static quantities, HGL or static pressure, and 0 the
      // stagnation ones. The initial value of 1 therefore reads as HGL or static.
      if (ControlType == 0) heading += Stagnation != 0 ? " HGL " : " EGL ";
      else heading += Stagnation != 0 ? " Static Pressure " : " Stagnation Pressure ";
      break;
    case 2: heading = ControlType == 0 ? "Vol. Flow Rate " : "Mass Flow Rate "; break;
    case 3: heading = ControlType == 0 ? "Head Loss " : "Pressure Loss "; break;
    default: break;
  }
  heading += Events().PctDependentValues != 0 ? std::string("(Percent of Steady Value)")
                                              : "(" + CommonStrings::TrimBlanks(ControlUnits) + ")";
  const CJctCommon* jct = ParentJct();
  return jct != nullptr
             ? CJctTransientData::GetTransientTextData(*jct, TransientSpecialCondition, heading, true, true)
             : std::string();
}

// ---- solver values ---------------------------------------------------------------------------------------

float CJctControlValve::BaseFactor() const {
  // Gives the factor to lbm/s, ft3/s or feet. Pressures do not come through here: a gauge unit
  // needs an offset as well as a factor, so callers use ConvertPressure for them.
  if (ValveType == 2) {
    return ControlType == 1 ? Units::MassFlowToLbmPerSecFactor(ControlUnits) : Units::VolFlowToCfsFactor(ControlUnits);
  }
  return Units::LengthToFeetFactor(ControlUnits);
}

// CJctCommon calls this after it has set the junction's density and its elevations in feet, both
// of which are read here. Each set point is stored as a steady value and as a solver value that
// later calls may replace.
void CJctControlValve::SetupInitialSolverData(std::int32_t solverType) {
  const CJctCommon* jct = ParentJct();
  const CJctHost& host = JunctionModel::Host();
  const double rhoJ = jct != nullptr ? jct->FluidDensity() : 0.0;
  const double atm = COMPDATA::SysProps.AtmPressurePsia;
  const bool given = CommonStrings::IsTextSpecified(ControlUnits);  // an unspecified set point is not converted
  if (given && (ValveType == 0 || ValveType == 1)) {
    if (ControlType == 0) {
      const std::int16_t k = ControlledSlot();
      const std::int16_t pipe = jct != nullptr ? jct->PipeIndex(k) : 0;
      const double z = jct != nullptr ? jct->JctElevation(k) : 0.0;
      // A grade line becomes a pressure: the elevation is taken off, the rest is turned into psi
      // and the atmosphere added. 100 ft at an elevation of 20 ft with 0.43 psi per foot gives 80
      // × 0.43 + 14.7 = 49.1 psia.
      PressureControlSteady = static_cast<float>((ControlValue * BaseFactor() - z) * host.PipeHToP(pipe) + atm);
    } else if (ControlType == 1) {
      PressureControlSteady = Units::ConvertPressure(ControlValue, ControlUnits, "psia");
    }
    PressureControlSolver = PressureControlSteady;
  } else if (given && ValveType == 2) {
    // The solver's flow set point is a mass flow, so a volume flow is multiplied by the density: 2
    // ft3/s at 62.4 lbm/ft3 is 124.8 lbm/s.
    if (ControlType == 0) FlowControlSteady = static_cast<float>(ControlValue * BaseFactor() * rhoJ);
    else if (ControlType == 1) FlowControlSteady = ControlValue * BaseFactor();
    FlowControlSolver = FlowControlSteady;
  } else if (given && ValveType == 3) {
    if (ControlType == 0) {
      // 10 ft at 62.4 lbm/ft3 is 624 / 144, about 4.33 psi. A loss is a difference, so neither
      // elevation nor atmosphere enters, and the pressure branch below converts to psid, not psia.
      PressureControlSteady = static_cast<float>(ControlValue * BaseFactor() * rhoJ * kInchPerFoot2);
    } else if (ControlType == 1) {
      PressureControlSteady = Units::ConvertPressure(ControlValue, ControlUnits, "psid");
    }
    PressureControlSolver = PressureControlSteady;
  }
  if (solverType == 0) {
    StartTransientRun(TransientSpecialCondition);
    const CRawDataSet* table = CJctTransientData::TransientData(0);
    // Without a table to follow, the valve's starting state comes from the steady model status: 1
    // gives 9 and 2 gives 8. Any other status leaves the state alone.
    if (TransientSpecialCondition > 0 || table == nullptr || table->NumDataPoints() == 0) {
      if (jct != nullptr && jct->ModelStatus == 1) TransientState = 9;
      else if (jct != nullptr && jct->ModelStatus == 2) TransientState = 8;
    }
    SetStartIndex(0);
  }
  // ReviewValveCondition does nothing once one of these flags is set, so they must be cleared for
  // each run or an earlier failure would hide a new one.
  valveFailed_ = false;
  ValveAddedPressure = false;
  valveFailureTime_ = 0.0f;
  SetGoalSeekBounds();
  SolverFailureState = 0;
  // The solver gets copies of the actions, so the user's choices need not change during a run.
  FailureActionInletSolver = FailureActionInlet;
  FailureActionOutletSolver = FailureActionOutlet;
}

// Does nothing unless the junction has a goal seek variable for its set point. The bounds must be
// in the same units as the solver's set point, or the search would compare unlike values.
void CJctControlValve::SetGoalSeekBounds() {
  const CJctCommon* jct = ParentJct();
  if (ParentJctIndex <= 0 || jct == nullptr || !jct->IsVRKVariableTypeUsed(0)) return;
  CvrkVariable* variable = GLOBAL::VrkManager.VariableObj(GLOBAL::VrkManager.GetVarIndexForJunction(jct->Number(), 0));
  if (variable == nullptr) return;
  const float na = static_cast<float>(COMMON::GetSpecialValue(COMMON::kSpecialNotApplicable));
  if (ControlType == 0 && CommonStrings::IsTextSpecified(ControlUnits)) {
    const double rhoJ = jct->FluidDensity();
    // Repeats the conversions of SetupInitialSolverData for grade lines, flows and head losses; a
    // change to one has to be made in the other.
    auto solverBound = [&](float user) -> float {
      const double b = user < na ? 0.0 : user;
      if (ValveType == 0 || ValveType == 1) {
        const std::int16_t k = ControlledSlot();
        return static_cast<float>((b * BaseFactor() - jct->JctElevation(k)) *
                                      JunctionModel::Host().PipeHToP(jct->PipeIndex(k)) +
                                  COMPDATA::SysProps.AtmPressurePsia);
      }
      if (ValveType == 2) return static_cast<float>(b * BaseFactor() * rhoJ);
      return static_cast<float>(b * BaseFactor() * rhoJ * kInchPerFoot2);
    };
    // Both bounds are converted first, and those the user has not set are replaced below, so this
    // block must stay in front of those tests.
    variable->BoundLowerSolver = solverBound(variable->BoundLower);
    variable->BoundUpperSolver = solverBound(variable->BoundUpper);
  }
  // A bound the user has not set (the undefined value or below) has no solver bound.
  if (!COMMON::IsValuePresent(variable->BoundLower)) variable->BoundLowerSolver = na;
  if (!COMMON::IsValuePresent(variable->BoundUpper)) variable->BoundUpperSolver = na;
}

// Records the first departure from normal control and its time; later calls return at once. A
// valve with a special condition is not reviewed, as its state was chosen by the user.
void CJctControlValve::ReviewValveCondition(float currentTime) {
  const CJctCommon* jct = ParentJct();
  if (valveFailed_ || ValveAddedPressure || (jct != nullptr && jct->SpecialCondition() != 0)) return;
  const std::int16_t state = jct != nullptr ? jct->GetJctState() : ValveState;
  if (state != 0) {
    valveFailed_ = true;
  } else if (jct != nullptr && jct->ModelStatus == 11 && AlwaysControl) {
    // A valve that always controls does not fail. At model status 11 it is noted as having added
    // pressure.
    ValveAddedPressure = true;
  } else {
    return;
  }
  valveFailureTime_ = currentTime;
}

// Estimates the pressure drop of the valve when fully open, in psi. The loss is brought to a K,
// the flow to a velocity in the first pipe, and 0 is returned when either cannot be formed.
double CJctControlValve::GetFullOpenDP(double mdot) const {
  const CJctCommon* jct = ParentJct();
  const CJctHost& host = JunctionModel::Host();
  const std::int16_t p1 = jct != nullptr && jct->NumberOfPipes() > 0 ? jct->PipeIndex(1) : 0;
  // A valve that holds a drop has its answer in the set point, so neither loss data nor flow is
  // needed.
  if (ValveType == 3) {
    if (!CommonStrings::IsTextSpecified(ControlUnits)) return 0.0;
    if (ControlType == 1) return Units::ConvertPressure(ControlValue, ControlUnits, "psid");
    if (ControlType == 0 && p1 > 0) return ControlValue * Units::LengthToFeetFactor(ControlUnits) * host.PipeHToP(p1);
    return 0.0;
  }
  double k = 0.0;
  if (LossType == -1) return 0.0;
  if (LossType == 1) {
    k = FullOpenLoss;
    if (k == 0.0) return 0.0;
  } else if (LossType == 0) {
    k = p1 > 0 ? SOLVMOD::ConvertCvToK(p1, FullOpenLoss) : 0.0;
  } else if (LossType == -2) {
    // A loss given by the table takes its Cv at 100 percent open and goes on as an ordinary Cv.
    const float cv100 = openPct_ ? openPct_->GetInterpolatedValue(100.0f, 1, true) : 0.0f;
    k = p1 > 0 ? SOLVMOD::ConvertCvToK(p1, cv100) : 0.0;
  }
  const SysPropsData& sys = COMPDATA::SysProps;
  double rho = CommonStrings::IsTextSpecified(sys.FluidDensityUnits)
                   ? sys.FluidDensity * Units::DensityToLbmPerFt3Factor(sys.FluidDensityUnits)
                   : 0.0;
  // The system density is the fallback. Where properties vary, the first pipe's own density
  // replaces it, provided that it is above 0.
  if (sys.PropertyVariation != 0 && !sys.AlwaysUseConstantDensity && p1 > 0) {
    const double pipeRho = host.PipeDensity(p1);
    if (pipeRho > 0.0) rho = pipeRho;
  }
  double q = 0.0;
  // A flow control valve passes its set flow, so the given mass flow is not used for it.
  if (ValveType == 2) {
    if (ControlType == 1 && rho > 0.0 && CommonStrings::IsTextSpecified(ControlUnits)) {
      q = ControlValue * Units::MassFlowToLbmPerSecFactor(ControlUnits) / rho;
    } else if (ControlType == 0 && CommonStrings::IsTextSpecified(ControlUnits)) {
      q = ControlValue * Units::VolFlowToCfsFactor(ControlUnits);
    }
  } else {
    q = rho > 0.0 ? mdot / rho : 0.0;
  }
  const double area = p1 > 0 ? host.PipeArea(p1, 1) : 0.0;
  const double v = q > 0.0 && area > 0.0 ? q / area : 0.0;
  if (!(rho > 0.0) || !(v > 0.0)) return 0.0;
  // With K 2, 62.4 lbm/ft3 and 10 ft/s, 2 × 62.4 / 2 × 100 is 6240, and the factor makes that
  // about 1.35 psi.
  return k * rho / 2.0 * v * v * 0.0002158399718807119;
}

// The value arrives in base units already, such as feet, ft3/s or psia, so no unit factor is
// applied. The solver's set point alone changes; the steady one and the user's value stay.
void CJctControlValve::TransferPLDAndVRKValuesToSolver(std::int16_t valueType, std::int16_t parameter,
                                                       float valueToSet) {
  if ((valueType != 0 && valueType != 2) || parameter != 0) return;
  const CJctCommon* jct = ParentJct();
  const CJctHost& host = JunctionModel::Host();
  const double v = valueToSet;
  if (ValveType == 2) {
    if (ControlType == 0) FlowControlSolver = static_cast<float>(v * (jct != nullptr ? jct->FluidDensity() : 0.0));
    else if (ControlType == 1) FlowControlSolver = static_cast<float>(v);
  } else if (ValveType == 3) {
    const std::int16_t p1 = jct != nullptr ? jct->PipeIndex(1) : 0;
    // Uses the first pipe's pressure per foot of head, the same factor by which
    // GetSolverValueInUserUnits divides, so a value comes back unchanged.
    if (ControlType == 0) PressureControlSolver = static_cast<float>(v * host.PipeHToP(p1));
    else if (ControlType == 1) PressureControlSolver = static_cast<float>(v);
  } else if (ValveType == 0 || ValveType == 1) {
    if (ControlType == 1) {
      PressureControlSolver = static_cast<float>(v);
    } else if (ControlType == 0) {
      // A grade line in feet at the controlled pipe, as the steady set-up turns it into psia.
      const std::int16_t k = ControlledSlot();
      const std::int16_t pipe = jct != nullptr ? jct->PipeIndex(k) : 0;
      const double z = jct != nullptr ? jct->JctElevation(k) : 0.0;
      PressureControlSolver = static_cast<float>((v - z) * host.PipeHToP(pipe) + COMPDATA::SysProps.AtmPressurePsia);
    }
  }
}

// Undoes the set-up's conversion. The result is in the user's units and solverValue gets the same
// quantity in base units. On an early return the result is 0, returnUnits is empty and solverValue
// is not touched.
float CJctControlValve::GetSolverValueInUserUnits(std::int16_t valueType, std::int16_t parameter,
                                                  std::string& returnUnits, float& solverValue) {
  returnUnits.clear();
  if (valueType == 1) {
    // Value type 1 is answered when the valve has a transient, and type 2 for parameter 0.
    if (!Events().TransientExists) return 0.0f;
  } else if (valueType != 2 || parameter != 0) {
    return 0.0f;
  }
  if (ControlType != 0 && ControlType != 1) return 0.0f;
  const CJctCommon* jct = ParentJct();
  const CJctHost& host = JunctionModel::Host();
  const std::int16_t p1 = jct != nullptr ? jct->PipeIndex(1) : 0;
  const double rho1 = p1 > 0 ? host.PipeDensity(p1) : 0.0;
  const double htop1 = p1 > 0 ? host.PipeHToP(p1) : 0.0;
  double base = 0.0;
  float result = 0.0f;
  if (ValveType == 2) {
    if (ControlType == 1) {
      base = FlowControlSolver;
      result = static_cast<float>(base / Units::MassFlowToLbmPerSecFactor(ControlUnits));
    } else {
      // Without a density the mass flow cannot be turned into a volume flow; leaving here avoids a
      // division by 0.
      if (rho1 == 0.0) return 0.0f;
      base = FlowControlSolver / rho1;
      result = static_cast<float>(base / Units::VolFlowToCfsFactor(ControlUnits));
    }
  } else if (ValveType == 3) {
    if (ControlType == 1) {
      base = PressureControlSolver;
      result = Units::ConvertPressure(static_cast<float>(base), "psid", ControlUnits);
    } else {
      if (htop1 == 0.0) return 0.0f;
      base = PressureControlSolver / htop1;
      result = static_cast<float>(base / Units::LengthToFeetFactor(ControlUnits));
    }
  } else {
    if (ControlType == 1) {
      base = PressureControlSolver;
      result = Units::ConvertPressure(static_cast<float>(base), "psia", ControlUnits);
    } else {
      const std::int16_t k = ControlledSlot();
      const std::int16_t pipe = jct != nullptr ? jct->PipeIndex(k) : 0;
      const double htop = host.PipeHToP(pipe);
      if (htop == 0.0) return 0.0f;
      const double z = jct != nullptr ? jct->JctElevation(k) : 0.0;
      // The reverse of the grade line formula: (49.1 - 14.7) / 0.43 + 20 gives 100 ft again.
      base = (PressureControlSolver - COMPDATA::SysProps.AtmPressurePsia) / htop + z;
      result = static_cast<float>(base / Units::LengthToFeetFactor(ControlUnits));
    }
  }
  returnUnits = ControlUnits;
  solverValue = static_cast<float>(base);
  return result;
}

// Works as a pair of calls. The first saves the user's set point and shows the solver's value in
// its place, and a call with resetFlag brings the saved one back. A second call without a reset
// between would save the solver's value as the user's.
void CJctControlValve::TransferSolverValuesToUser(std::int16_t valueType, std::int16_t parameter, bool resetFlag) {
  if ((valueType != 0 && valueType != 2) || parameter != 0) return;
  if (resetFlag) {
    ControlValue = savedControlValue_;
    return;
  }
  savedControlValue_ = ControlValue;
  std::string units;
  float solver = 0.0f;
  // An early return of the conversion gives 0, which then stands in the set point until the reset.
  ControlValue = GetSolverValueInUserUnits(2, 0, units, solver);
}
