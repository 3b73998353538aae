// The valve's data, loss factor, open-percentage table, checks and solver interface.
#include "model/junctions/CJctValve.h"

#include <cmath>

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/SOLVMOD_Model.h"
#include "model/curves/CRawDataSet.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHost.h"
#include "model/junctions/JctEventChecks.h"
#include "model/junctions/JunctionFittings.h"
#include "model/junctions/ValveOpenPct.h"
#include "model/pipes/CAddLoss.h"

CJctValve::CJctValve() : openPct_(NewValveDataSet(2)) {
  JctTypeName = JunctionModel::Host().JctTypeName(8);
  JctTypeVerNum = 2;
}

CJctValve::~CJctValve() = default;

void CJctValve::InitializeJctType(std::string& name, std::int16_t& maxNumPipes, std::int16_t& specialCondition) {
  StartValveSetup(8, name, maxNumPipes, specialCondition);
  JctHasEvents = true;
  JctSupportsTransientData = true;
  ExitType = 0;
  CvType = 0;
  PctOpen = 0.0f;
  ValveSource = 1;
  AddLossID = 0;
  AddLossIndex = 0;
  SpecialLossType = 0;
  openPct_ = NewValveDataSet(2);
  BackPressureType = COMPDATA::InputPrefs.HGLPressure;
  BackPressure = 0.0f;
  BackPressureUnits = "None";
  BackTemperature = 0.0f;
  BackTemperatureUnits = "None";
  ResetTransientData();
  TransientSpecialCondition = 0;
}

// ---- loss values ----------------------------------------------------------------------------------------

void CJctValve::SetSolverLossValue(double newValue) {
  // Lets a value through for a Cv or a user-specified K only. A handbook K reaches the solver
  // through UpdateLossFactorOf, and the variable loss types 2 and 3 are left untouched here.
  if (LossType == 0 || (LossType == 1 && ValveSource == 1)) SetSolverValueDirect(static_cast<float>(newValue));
}

void CJctValve::UpdateLossFactorOf(const CJctCommon* owner, std::int16_t diaChangeType) {
  // Without a base area there is no diameter to look a handbook loss up with, so the present
  // values stay.
  if (BaseAreaSqFt() <= 0.0f) return;
  if (ValveSource != 0) {
    UpdateLossMultiplierOf(owner);
    return;
  }
  // Diameter in feet of a circle with the base area: 0.7854 sq ft gives sqrt(3.1416 / 3.1416) = 1
  // ft.
  const float d = std::sqrt(4.0f * BaseAreaSqFt() / 3.1415927f);
  // The library index is looked up from the ID once and then kept, so code that changes AddLossID
  // must also set AddLossIndex back to 0. An index that is still not positive ends the update
  // without changing the loss.
  if (AddLossIndex == 0 && COMPDATA::AddLossMgr) AddLossIndex = COMPDATA::AddLossMgr->GetAddLossIndex(AddLossID);
  if (AddLossIndex <= 0) return;
  const CJctCommon* jct = owner;
  const float r = jct != nullptr ? jct->BaseAreaRatio() : 1.0f;
  const float k = static_cast<float>(Junction::GetFittingLossForPipe(AddLossIndex, d, r));
  // Types 0 and 2 write the stored loss value, 1 and 3 only the solver's working value.
  if (diaChangeType == 0 || diaChangeType == 2) {
    SetLossValueDirect(k);
  } else if (diaChangeType == 1 || diaChangeType == 3) {
    SetSolverValueDirect(k);
  }
}

// ---- open-percentage table ---------------------------------------------------------------------------

void CJctValve::AddOpenPct(float pct, float cv, float area) {
  if (!openPct_) openPct_ = NewValveDataSet(2);
  // The returned point index ties the area in column 2 to the same table point as the Cv in column
  // 1. GetOpenPctFromCV and GetAreaFromCV rely on this column order.
  const std::int16_t point = openPct_->AddXYData(pct, cv, 1, -2);
  openPct_->AddXYData(pct, area, 2, point);
}

void CJctValve::ClearAllOpenPctData(bool terminateObject) {
  // Terminating leaves no table at all, and AddOpenPct creates one again when needed.
  if (terminateObject) {
    openPct_.reset();
    return;
  }
  // A fresh set replaces the old one instead of emptying it, because SetOpenPctInfo may have
  // shared the old set with another holder.
  openPct_ = NewValveDataSet(2);
}

float CJctValve::GetOpenPctFromCV(float localCv) const { return ValveOpenPct::LookupFromCv(openPct_.get(), localCv, 1, 0); }

float CJctValve::GetAreaFromCV(float localCv) const { return ValveOpenPct::LookupFromCv(openPct_.get(), localCv, 1, 2); }

// ---- checks ---------------------------------------------------------------------------------------------

bool CJctValve::JctConnectionsOK(CJctCommon& parent) {
  bool ok = false;
  // An exit valve needs exactly one pipe with a positive number. Otherwise two pipes with opposite
  // signs are needed: 3 and -5 give -15 and pass, 3 and 5 give 15 and fail.
  if (ExitType == -1) {
    ok = parent.NumberOfPipes() == 1 && parent.PipeNumber(1) > 0;
  } else {
    const std::int32_t first = parent.PipeNumber(1);
    const std::int32_t second = parent.PipeNumber(2);
    ok = parent.NumberOfPipes() == 2 && first != 0 && first * second < 0;
  }
  if (NumJctTypePipes != parent.NumberOfPipes()) NumJctTypePipes = parent.NumberOfPipes();
  AddDefinedItem("Pipe Connections", ok);
  return ok;
}

bool CJctValve::JctPropertiesOK(CJctCommon& /*parent*/, bool allowExtendedResults) {
  bool all = true;
  // Records a check line and folds its result into the total. Checking goes on after a failure, so
  // the list shows each missing item and not just the first.
  auto item = [&](const std::string& name, bool defined) {
    AddDefinedItem(name, defined);
    all = all && defined;
  };
  if (ExitType == -1) {
    // The units text decides, not the number, so a back pressure of 0 can be a defined value.
    item("Back Pressure", CommonStrings::IsTextSpecified(BackPressureUnits));
    if (JunctionModel::Host().IsHeatTransferModel()) {
      item("Back Temperature", CommonStrings::IsTextSpecified(BackTemperatureUnits));
    }
  }
  if (LossType == 0) {
    // With a Cv from the table the opening must be above 0, otherwise the Cv itself must be.
    item("Loss Value", (CvType != 0 ? PctOpen : LossValueUser()) > 0.0f);
  } else if (LossType == 1) {
    // Unlike a Cv, a K of 0 is valid, and only a negative K counts as undefined. The line is added
    // directly instead of through item, because an undefined K does not fail the check in every
    // case.
    const bool defined = LossValueUser() >= 0.0f;
    AddDefinedItem("Loss Value", defined);
    // A handbook K not computed yet does not stop a run that allows extended results.
    if (!defined && !(allowExtendedResults && ValveSource != 1)) all = false;
  } else if (LossType == 2 || LossType == 3) {
    item("Loss Value", VariableLossDefined());
  }
  if (!AddBaseAreaLine()) all = false;
  AddEventValueCheckLines(*this, item);
  return all;
}

bool CJctValve::SteadyTransientConsistent(const CJctCommon& parent, std::string& errorMessage) const {
  const float v0 = LossValueUser();
  // A negative loss value gives nothing to compare with, so it passes before any other test.
  if (v0 < 0.0f) return true;
  const bool closed = parent.SpecialCondition() == 1;
  const bool percent = Events().PctDependentValues != 0;
  float steady = 0.0f;
  if (!closed) {
    // The value the transient should start from. An open valve expects 100 in percent mode, or its
    // own loss value, say a Cv of 250, in absolute mode. A closed valve expects a Cv of 0 or a K
    // of -1.
    steady = percent ? 100.0f : v0;
  } else {
    steady = LossType == 0 ? 0.0f : (LossType == 1 ? -1.0f : 0.0f);
  }
  auto F = [](float x) { return CommonStrings::FormatNumberForDisplay(x, false); };
  auto explain = [&](float s, float v) {
    const std::string br = "\r\n";
    std::string lines;
    if (percent && closed) {
      lines = "Steady-state valve state is closed." + br;
      lines += LossType == 0 ? "Initial transient Cv percentage should be 0%."
                             : "Initial transient K Factor percentage should be set to -1 to represent a closed valve.";
    } else if (percent) {
      lines = (LossType == 0 ? "Initial transient Cv percentage should be 100%, but is specified as "
                             : "Initial transient K Factor percentage should be 100%, but is specified as ") +
              F(v) + "%.";
    } else {
      if (closed) {
        lines = "Steady-state valve state is closed.";
      } else {
        lines = (LossType == 0 ? "Steady-state Cv is " : "Steady-state K Factor is ") + F(s) + ".";
      }
      lines += br + (LossType == 0 ? "Initial transient Cv is " : "Initial transient K Factor is ") + F(v) + ".";
    }
    return lines;
  };
  auto finalCheck = [&](std::string& message) {
    // A percentage needs a steady value to refer to, and a closed valve has none, so this
    // combination is refused even if the starting values agree.
    if (Events().PctDependentValues == 1 && closed) {
      message = std::string("The valve is closed (using a Special Condition) and the transient is specified") +
                " as a percentage of steady-state. Since the steady-state condition is closed" +
                " the steady-state is undefined. This operation is not allowed." + "\r\n\r\n" +
                "It is recommended that you change the transient to use Absolute Values.";
      return false;
    }
    return true;
  };
  return SteadyTransientConsistentFrame(TransientSpecialCondition, steady, explain, errorMessage, finalCheck);
}

std::string CJctValve::GetTransientTextData() const {
  // Only a Cv or a constant K has a column heading; the variable loss types leave it empty.
  const std::string heading = LossType == 0 ? "Cv" : (LossType == 1 ? "K" : "");
  const CJctCommon* jct = ParentJct();
  return jct != nullptr ? CJctTransientData::GetTransientTextData(*jct, TransientSpecialCondition, heading, true)
                        : std::string();
}

// ---- solver interface -------------------------------------------------------------------------------

void CJctValve::SetupInitialSolverData(std::int32_t solverType) {
  // Only solver type 0 prepares the transient working values. The solver loss value at the end is
  // loaded for every type.
  if (solverType == 0) {
    StartTransientRun(TransientSpecialCondition);
    const CJctCommon* jct = ParentJct();
    const std::int16_t pipe = jct != nullptr ? jct->PipeIndex(1) : 0;
    const float area = pipe > 0 ? JunctionModel::Host().PipeArea(pipe, 1) : 0.0f;
    const float ratio = BaseAreaSqFt() != 0.0f ? area / BaseAreaSqFt() : 0.0f;
    // Refers K from the base area to the area of the first pipe, since K scales with the square of
    // the area ratio. A pipe of 0.2 sq ft on a base of 0.1 gives a ratio of 2 and a multiplier of
    // 4, so a K of 5 becomes 20.
    LossAreaMultiplier = ratio * ratio;
    // Any special condition starts the run as closed, which is a Cv of 0 and a K of -1, the same
    // marks SteadyTransientConsistent uses.
    if (jct != nullptr && jct->SpecialCondition() != 0) {
      SteadyCV = 0.0f;
      SteadyK = -1.0f;
    } else if (LossType != 0) {
      SteadyK = LossValueUser() * LossAreaMultiplier;
      // Cv grows without limit as K nears 0, so only a positive K can be converted.
      if (SteadyK > 0.0f) SteadyCV = SOLVMOD::ConvertKToCv(pipe, SteadyK, 3);
    } else {
      SteadyCV = LossValueUser();
    }
    // Must follow the branches above, so that the run starts from the steady Cv they settled on.
    LastCv = SteadyCV;
    SetStartIndex(0);
  }
  SetSolverLossValue(LossValueUser());
}

void CJctValve::TransferPLDAndVRKValuesToSolver(std::int16_t valueType, std::int16_t parameter, float valueToSet) {
  if (valueType != 0 && valueType != 2) return;
  if (parameter == 0) {
    // Writes directly, without the loss type filter of SetSolverLossValue, so a handbook K can be
    // replaced too.
    SetSolverValueDirect(valueToSet);
  } else if (parameter == 1) {
    if (CJctCommon* jct = ParentJct()) jct->SetElevationFeet(valueToSet);
  }
}

// Works as a pair of calls: the first, without resetFlag, saves the user value and shows the
// solver's, and the second, with it, puts the saved one back. With a user K of 5 and a solver K of
// 7, the user value goes 5, 7, 5. Two transfers without a reset between them would save 7 and lose
// the 5.
void CJctValve::TransferSolverValuesToUser(std::int16_t valueType, std::int16_t parameter, bool resetFlag) {
  if (valueType != 0 && valueType != 2) return;
  std::string units;
  float solver = 0.0f;
  if (parameter == 0) {
    if (resetFlag) {
      SetLossValueUser(savedLossValue_);
    } else {
      savedLossValue_ = LossValueUser();
      SetLossValueUser(GetSolverValueInUserUnits(2, 0, units, solver));
    }
  } else if (parameter == 1) {
    CJctCommon* jct = ParentJct();
    if (jct == nullptr) return;
    if (resetFlag) {
      jct->SetElevation(savedElevation_);
    } else {
      savedElevation_ = jct->Elevation();
      // The value arrives already converted to the junction's own elevation units, so the returned
      // units text is not needed.
      jct->SetElevation(GetSolverValueInUserUnits(2, 1, units, solver));
    }
  }
}

float CJctValve::GetSolverValueInUserUnits(std::int16_t valueType, std::int16_t parameter, std::string& returnUnits,
                                           float& solverValue) {
  returnUnits.clear();
  if (valueType == 1) {
    // Value type 1 answers only when a transient exists, and it gives the loss value whatever the
    // parameter. The calls that return 0 here and below leave solverValue unchanged and the units
    // empty, which tells them apart from a real 0.
    if (!Events().TransientExists) return 0.0f;
    returnUnits = "None";
    solverValue = SolverLossValue();
    return solverValue;
  }
  if (valueType != 2) return 0.0f;
  if (parameter == 0) {
    returnUnits = "None";
    solverValue = SolverLossValue();
    return solverValue;
  }
  if (parameter == 1) {
    const CJctCommon* jct = ParentJct();
    if (jct == nullptr) return 0.0f;
    solverValue = jct->JctElevation(1);
    returnUnits = jct->ElevationUnits();
    // solverValue stays in feet while the result is in the user's units: 10 ft shown in meters
    // returns 3.048.
    return solverValue * Units::FeetToLengthFactor(returnUnits);
  }
  return 0.0f;
}
