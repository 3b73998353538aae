/*
 * Holds one viscosity model number with its constants and their units, derives the values the
 * solver uses, and converts the whole to and from a comma-separated record. SetViscosityModel
 * sizes the constant and unit lists, so it has to run before constants are written; ParseData
 * follows that order. Writing a constant or a unit recomputes the solver values, and copying goes
 * through the record text, so BuildData and ParseData must agree field for field. Scenario records
 * are merged or compared by a static method that works on record texts alone and reports through
 * its position and dataSource arguments.
 */
#include "model/fluids/CViscosityModel.h"

#include "common/CommonStrings.h"
#include "common/units/Units.h"
#include "model/COMMON_Model.h"
#include "model/curves/CRawDataSet.h"
#include "model/fluids/FluidRecordFields.h"

namespace {

// psia in lbm/(ft s2).
constexpr double PsiaPerLbmPerFtSec2 = 0.0002158399718807119;

// This count sizes the constant lists and tells ParseData how many value and unit pairs to read,
// so changing it for a model changes the record layout. Models 0, 5 and 6 have no constants.
int ConstantCount(std::int16_t model) {
  switch (model) {
    case 1:
    case 3:
    case 4: return 2;
    case 2: return 1;
    default: return 0;
  }
}

// The position in this list is the 0-based stock index, which records store as a number.
// Reordering or inserting entries would therefore give stored records another stock name. The 21
// entries take indices 0 to 20.
const char* const kDuffy[] = {
    "Bleached kraft pine dried and reslurried - PVC pipe",
    "Bleached kraft pine dried and reslurried - SS pipe",
    "Bleached straw - copper pipe",
    "Bleached sulfite - copper pipe",
    "Hardwood NSSC CSF = 620 - PVC pipe",
    "Kraft - copper pipe",
    "Kraft birch dried and reslurried - PVC pipe",
    "Long-fibered kraft dried and reslurried - PVC pipe",
    "Long-fibered kraft never dried CSF = 260 - PVC pipe",
    "Long-fibered kraft never dried CSF = 550 - PVC pipe",
    "Long-fibered kraft never dried CSF = 650 - PVC pipe",
    "Long-fibered kraft never dried CSF = 725 - PVC pipe",
    "Long-fibered kraft never dried CSF = 725 - SS pipe",
    "Newsprint broke CSF = 75 - PVC pipe",
    "Refiner groundwood CSF = 150 - PVC pipe",
    "Refiner groundwood (hardboard) - PVC pipe",
    "Refiner groundwood (insulating board) - PVC pipe",
    "Stone groundwood CSF = 114 - PVC pipe",
    "Unbeaten aspen sulfite never dried - SS pipe",
    "Unbleached straw - copper pipe",
    "Unbleached sulfite - copper pipe",
};

// The same rule holds here: the 8 entries answer to indices 0 to 7, and their order is part of the
// record format.
const char* const kBrechtHeller[] = {
    "Bleached sulfite - SW, CSF = 560",
    "Pre-steamed groundwood - SW, CSF = 200",
    "Reclaimed fiber",
    "Soda - HW",
    "Stone groundwood - SW, CSF = 70",
    "Unbleached kraft - SW, CSF = 730",
    "Unbleached sulfite - SW, CSF = 640",
    "Unbleached, unrefined sulfite SW",
};

}  // namespace

CViscosityModel::CViscosityModel() : rjbData_(std::make_unique<CRawDataSet>()) {}
CViscosityModel::~CViscosityModel() = default;

void CViscosityModel::SetViscosityModel(std::int16_t model) {
  model_ = model;
  const int n = ConstantCount(model);
  // One slot more than the count, because constants are addressed from 1 and slot 0 stays unused.
  // NumViscosityConstants subtracts it again: model 3 gives size 3 and count 2.
  constants_.assign(static_cast<std::size_t>(n) + 1, 0.0f);
  units_.assign(static_cast<std::size_t>(n) + 1, std::string());
  // Models 3 and 4 start at 1, so even a freshly set model writes its rheological part in
  // BuildData. The other models start at stock index 0.
  PulpType = (model == 3 || model == 4) ? 1 : 0;
}

float CViscosityModel::ViscosityConstant(int index) const {
  if (index < 1 || index > NumViscosityConstants()) return 0.0f;
  return constants_[static_cast<std::size_t>(index)];
}

void CViscosityModel::SetViscosityConstant(int index, float value) {
  if (index < 1 || index > NumViscosityConstants()) return;
  constants_[static_cast<std::size_t>(index)] = value;
  UpdateSolverConstants();
}

std::string CViscosityModel::ViscosityConstantUnits(int index) const {
  if (index < 1 || index > NumViscosityConstants()) return std::string();
  return units_[static_cast<std::size_t>(index)];
}

void CViscosityModel::SetViscosityConstantUnits(int index, const std::string& units) {
  if (index < 1 || index > NumViscosityConstants()) return;
  units_[static_cast<std::size_t>(index)] = units;
  UpdateSolverConstants();
}

void CViscosityModel::UpdateSolverConstants() {
  // All four are cleared first, so values of the other model, or of a constant whose unit was
  // removed, do not linger.
  SyBinghamSolver = RcBinghamSolver = KPowerLawSolver = nPowerLawSolver = 0.0f;
  if (model_ == 3) {
    // K is converted only when a unit is given; without one it stays 0.
    if (CommonStrings::IsTextSpecified(units_[1]))
      KPowerLawSolver = constants_[1] * Units::ViscosityToBaseFactor(units_[1]);
    // The exponent has no unit. A zero or negative entry leaves it at 0.
    if (constants_[2] > 0.0f) nPowerLawSolver = constants_[2];
  } else if (model_ == 4) {
    if (CommonStrings::IsTextSpecified(units_[1]))
      RcBinghamSolver = constants_[1] * Units::ViscosityToBaseFactor(units_[1]);
    if (CommonStrings::IsTextSpecified(units_[2])) {
      const float psia = Units::ConvertPressure(constants_[2], units_[2], "psia");
      // Dividing by the psia value of one lbm/(ft s2) turns psia into solver units: 1 psia becomes
      // 1 / 0.00021584, about 4633 lbm/(ft s2).
      SyBinghamSolver = static_cast<float>(psia / PsiaPerLbmPerFtSec2);
    }
  }
}

std::string CViscosityModel::GetViscText(std::int16_t model) const {
  switch (model == -1 ? model_ : model) {
    case 0: return "Newtonian";
    case 1: return "Paper Stock - Duffy";
    case 2: return "Paper Stock - Brecht & Heller";
    case 3: return "Power Law";
    case 4: return "Bingham Plastic";
    case 5: return "Settling Slurry - Wilson, Addie, Clift";
    case 6: return "Homogeneous Scale-up";
    default: return std::string();
  }
}

std::string CViscosityModel::StockTextDuffy(int index) {
  return index >= 0 && index < static_cast<int>(std::size(kDuffy)) ? kDuffy[index] : std::string();
}

std::string CViscosityModel::StockTextBH(int index) {
  return index >= 0 && index < static_cast<int>(std::size(kBrechtHeller)) ? kBrechtHeller[index] : std::string();
}

std::string CViscosityModel::BuildData() const {
  FluidRecord::Writer w;
  w.Integer(model_);
  // A Newtonian record is the model field alone, and ParseData likewise reads nothing after a 0.
  if (model_ == 0) return w.Line();
  w.Integer(PulpType);
  w.Integer(NumViscosityConstants());
  for (int i = 1; i <= NumViscosityConstants(); ++i) {
    w.Single(constants_[static_cast<std::size_t>(i)]);
    w.Text(units_[static_cast<std::size_t>(i)]);
  }
  // ParseData tests the same condition to decide whether these fields follow, so the two must
  // change together. A model 2 record, by contrast, ends after five fields: model, PulpType, the
  // count 1, one value and one unit.
  if ((model_ == 3 || model_ == 4) && PulpType > 0) {
    w.Boolean(RJBDataUsed);
    w.Single(RJBConstant0);
    w.Single(RJBConstant1);
    w.Single(RJBSlopeConstant);
    // The data set's text without its key begins with its own comma.
    return w.Line() + rjbData_->BuildDataSetData(false);
  }
  return w.Line();
}

bool CViscosityModel::ParseData(const std::string& text, std::int32_t& position) {
  FluidRecord::Reader r(text, position);
  std::int16_t model = 0;
  // The model is checked before anything is stored, so a record with an unknown number leaves the
  // object as it was. The position is still handed back to the caller.
  if (r.Integer(model) == 2 || model < 0 || model > 6) {
    r.MarkDamaged("unknown viscosity model");
    position = r.Position();
    return false;
  }
  // This clears the constants and sets PulpType to its default, so it must come before the fields
  // below are read.
  SetViscosityModel(model);
  if (model != 0) {
    std::int16_t pulp = PulpType;
    std::int16_t storedCount = 0;
    r.Integer(pulp);
    PulpType = pulp;
    r.Integer(storedCount);  // the model fixes the count
    for (int i = 1; i <= NumViscosityConstants(); ++i) {
      float value = constants_[static_cast<std::size_t>(i)];
      std::string units = units_[static_cast<std::size_t>(i)];
      r.Single(value, true);
      r.Text(units);
      // Both go through the setters to keep the solver constants current. The second call
      // recomputes them with value and unit both in place.
      SetViscosityConstant(i, value);
      SetViscosityConstantUnits(i, units);
    }
    if (model == 3 || model == 4) {
      if (PulpType <= 0) {
        // Such a record has no rheological part. Raising PulpType to 1 makes the next BuildData
        // write one, so the record does not come back out unchanged.
        PulpType = 1;
      } else {
        r.Boolean(RJBDataUsed);
        r.Single(RJBConstant0);
        r.Single(RJBConstant1);
        r.Single(RJBSlopeConstant);
        // A record may end after the slope constant; the data set then keeps its content.
        // Otherwise the fields are tested before parsing, so the data set is not touched by fields
        // that fail the test.
        if (!r.AtEnd()) {
          if (FluidRecord::DataSetFieldsSound(text, r.Position(), false))
            rjbData_->ParseDataSetData(text, r.Position(), false);
          else
            r.MarkDamaged("the rheological data set cannot be read");
        }
      }
    }
  }
  position = r.Position();
  return !r.Damaged();
}

void CViscosityModel::CopyMeFrom(const CViscosityModel& other) {
  if (&other == this) return;
  // Record positions count from 1, so this is the start of the text.
  std::int32_t position = 1;
  ParseData(other.BuildData(), position);
}

// ---- scenario records ----
#include "common/CommonNumbers.h"
#include "common/GLOBAL.h"
#include "common/READMOD_Fields.h"
#include "model/pipes/CPipe.h"

namespace {

constexpr std::int16_t kViscosityOriginSlot = 26;

// Does nothing when there are no pipes or the first entry is null.
void RecordOrigin(const std::string& scenarioName) {
  if (!GLOBAL::PipeList.empty() && GLOBAL::PipeList[0]) GLOBAL::PipeList[0]->SetDataOrigin(kViscosityOriginSlot, scenarioName);
}

// Any non-zero status yields an empty field, so callers treat a missing field and a blank one
// alike. The status itself still lets them see why.
std::string NextField(const std::string& line, std::int32_t& position, int separator, int& status) {
  std::string field;
  READMOD::ReadNextTextField(line, position, separator, field, status, true);
  if (status != 0) field.clear();
  return field;
}

// The part of a record after its model field, read from the line (position advanced) and,
// unless output is null, appended field by field: PulpType, the count, the value and unit
// pairs, and for models 3 and 4 with PulpType above 0 the rheological fields and data set.
void TakeRecordRest(int model, const std::string& line, std::int32_t& position, int separator, std::string* output) {
  int status = 0;
  auto take = [&]() {
    const std::string field = NextField(line, position, separator, status);
    if (output) *output += "," + field;
    return field;
  };
  const int pulp = CommonNumbers::ParseIntegerValue(take());
  const int count = CommonNumbers::ParseIntegerValue(take());
  // The count comes from the text, so the loop also stops at status 1 instead of trusting a count
  // larger than the fields present.
  for (int i = 0; i < 2 * count && status != 1; ++i) take();
  if ((model == 3 || model == 4) && pulp > 0) {
    for (int i = 0; i < 4; ++i) take();
    CRawDataSet set;
    if (FluidRecord::DataSetFieldsSound(line, position, false)) {
      set.ParseDataSetData(line, position, false);
      if (output) *output += set.BuildDataSetData(false);  // begins with its own comma
    }
  }
}

}  // namespace

std::string CViscosityModel::BuildConfigScenarioData(int action, std::int32_t& ownPosition, const std::string& ownText,
                                                     std::int32_t& parentPosition, const std::string& parentText,
                                                     int separatorCode, int& dataSource,
                                                     const std::string& scenarioName) {
  std::string output;
  // 2 stands for no difference found, 1 for scenario data in use. The merge calls receive this
  // variable and may update it.
  int changed = 2;
  int ownStatus = 0;
  int parentStatus = 0;
  // The start is kept because the difference actions may have to read the scenario's record a
  // second time.
  const std::int32_t ownStart = ownPosition;
  const std::string ownModelField = NextField(ownText, ownPosition, separatorCode, ownStatus);
  const std::string parentModelField = NextField(parentText, parentPosition, separatorCode, parentStatus);
  int result = 0;
  CommonStrings::MergeScenarioFieldValue(action, output, ownModelField, parentModelField, result, changed, ownStatus,
                                         parentStatus, 0);
  if (action == 4 && result == 1) RecordOrigin(scenarioName);

  const int parentModel = CommonNumbers::ParseIntegerValue(parentModelField);
  // A blank model field inherits the parent's: blank against "3" gives 3 for both. The last
  // branch, with differing models, is thus reached only when the scenario names its own.
  const int ownModel = ownModelField.empty() ? parentModel : CommonNumbers::ParseIntegerValue(ownModelField);

  if (ownModel == 0 && parentModel == 0) {
    // Nothing more in either record.
  } else if (ownModel == parentModel && (action == 1 || action == 4) && ownModelField.empty()) {
    // With nothing of its own, the scenario takes the parent's record whole.
    TakeRecordRest(parentModel, parentText, parentPosition, separatorCode, &output);
  } else if (ownModel == parentModel) {
    auto mergeOne = [&](std::string* own, std::string* parent) {
      int os = 0;
      int ps = 0;
      *own = NextField(ownText, ownPosition, separatorCode, os);
      *parent = NextField(parentText, parentPosition, separatorCode, ps);
      int fieldResult = 0;
      CommonStrings::MergeScenarioFieldValue(action, output, *own, *parent, fieldResult, changed, os, ps, 0);
    };
    std::string ownPulp, parentPulp, ownCount, parentCount;
    mergeOne(&ownPulp, &parentPulp);
    mergeOne(&ownCount, &parentCount);
    // Only a blank count falls back to the parent's.
    const int nOwn = CommonNumbers::ParseIntegerValue(ownCount.empty() ? parentCount : ownCount);
    const int nParent = CommonNumbers::ParseIntegerValue(parentCount);
    CommonStrings::MergeScenarioFieldArray(action, 2, kViscosityOriginSlot, 2, output, nOwn, ownPosition, ownText,
                                           nParent, parentPosition, parentText, separatorCode, changed, scenarioName,
                                           0, 0, -1);
    // The rheological parts: the scenario's own when it has one, else the parent's.
    const int pulpOwn = CommonNumbers::ParseIntegerValue(ownPulp.empty() ? parentPulp : ownPulp);
    const int pulpParent = CommonNumbers::ParseIntegerValue(parentPulp);
    if (ownModel == 3 || ownModel == 4) {
      std::string ownRheology;
      std::string parentRheology;
      auto rheology = [&](const std::string& line, std::int32_t& position, int pulp, std::string& text) {
        if (pulp <= 0) return;
        int status = 0;
        for (int i = 0; i < 4; ++i) text += "," + NextField(line, position, separatorCode, status);
        CRawDataSet set;
        if (FluidRecord::DataSetFieldsSound(line, position, false)) {
          set.ParseDataSetData(line, position, false);
          text += set.BuildDataSetData(false);  // begins with its own comma
        }
      };
      // A blank PulpType means the scenario has no rheological part, so none is read from its
      // text.
      if (!ownPulp.empty()) rheology(ownText, ownPosition, pulpOwn, ownRheology);
      rheology(parentText, parentPosition, pulpParent, parentRheology);
      if (action == 1 || action == 4) {
        output += ownPulp.empty() ? parentRheology : ownRheology;
      } else if (!ownPulp.empty() && ownRheology != parentRheology) {
        output += ownRheology;
        changed = 1;
      }
    }
    if (action == 2 || action == 3) {
      if (changed == 2) {
        // A single blank model field is the record of a scenario equal to its parent.
        output = ",";
      } else if (changed == 1) {
        // Rebuilt from the scenario's own record alone.
        std::int32_t position = ownStart;
        int status = 0;
        // The merged output is discarded here, so that the result is a complete record rather than
        // a mixture of fields.
        output = "," + NextField(ownText, position, separatorCode, status);
        TakeRecordRest(ownModel, ownText, position, separatorCode, &output);
      }
    }
  } else {
    if (ownModel != 0) TakeRecordRest(ownModel, ownText, ownPosition, separatorCode, &output);
    // The null output only moves the parent's position past its record, as callers expect on
    // return.
    if (parentModel != 0) TakeRecordRest(parentModel, parentText, parentPosition, separatorCode, nullptr);
    if (action == 4) RecordOrigin(scenarioName);
    changed = 1;
  }
  // dataSource is left alone otherwise, so the caller sets its starting value.
  if (changed == 1) dataSource = 1;
  return output;
}
