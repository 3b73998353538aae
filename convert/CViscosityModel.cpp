/*
 * Stores a viscosity model number with its constants and units, and moves them through a separated
 * text record. SetViscosityModel decides how many constants exist, so it has to run before any are
 * set, and calling it again wipes them. ParseData follows that order, and CopyMeFrom works by
 * building the other model's text and parsing it.
 */
#include "convert/CViscosityModel.h"

#include "convert/CommonNumbers.h"
#include "convert/ConvertState.h"
#include "convert/READMOD.h"

namespace cvt {

namespace CN = CommonNumbers;

void CViscosityModel::SetViscosityModel(std::int16_t model) {
  model_ = model;
  // An unlisted model number keeps the present number of constants but still resets them. Going
  // from model 3 to 9 leaves two constants of 0 with empty units; going from 0 to 9 leaves none.
  std::size_t count = constants_.size();
  switch (model) {
    case 0: count = 0; break;
    case 1:
    case 3:
    case 4: count = 2; break;
    case 2: count = 1; break;
    default: break;
  }
  PulpType = 0;
  // Both lists are sized together, because Slot checks an index against constants_ alone and the
  // result is used for units_ too.
  constants_.assign(count, 0.0f);
  units_.assign(count, std::string());
}

// Turns a 1-based index into a vector index; the four accessors below rely on it for their range
// check. Index 0 throws, as does index 2 under model 2, which has one constant.
std::size_t CViscosityModel::Slot(int index) const {
  if (index < 1 || index > NumViscosityConstants()) throw RunError(kErrSubscript, "Subscript out of range");
  return static_cast<std::size_t>(index - 1);
}

float CViscosityModel::ViscosityConstant(int index) const { return constants_[Slot(index)]; }
void CViscosityModel::SetViscosityConstant(int index, float value) { constants_[Slot(index)] = value; }
std::string CViscosityModel::ViscosityConstantUnits(int index) const { return units_[Slot(index)]; }
void CViscosityModel::SetViscosityConstantUnits(int index, const std::string& units) { units_[Slot(index)] = units; }

std::string CViscosityModel::BuildData() const {
  const std::string& sep = ListSeparator;
  std::string t = std::to_string(model_);
  // Model 0 is a record of one field, and ParseData stops after it in the same way. Model 2 gives
  // 3 + 2 * 1 = 5 fields and model 1 gives 3 + 2 * 2 = 7.
  if (model_ == 0) return t;
  t += sep + std::to_string(PulpType) + sep + std::to_string(NumViscosityConstants());
  for (std::size_t i = 0; i < constants_.size(); ++i)
    t += sep + CN::RecordNumber(constants_[i]) + sep + units_[i];
  return t;
}

void CViscosityModel::ParseData(const std::string& data, std::int32_t& position) {
  using namespace READMOD;
  std::int16_t status = 0, model = 0, ignored = 0;
  ReadIntegerField(data, position, kDelimList, model, status);
  // Has to come before the other reads: it sizes the lists that the loop fills and resets
  // PulpType, which would otherwise lose the value just read.
  SetViscosityModel(model);
  if (model_ == 0) return;
  ReadIntegerField(data, position, kDelimList, PulpType, status);
  // The count is read to move past its field; the loop goes by the size that the model has set.
  ReadIntegerField(data, position, kDelimList, ignored, status);
  for (std::size_t i = 0; i < constants_.size(); ++i) {
    ReadSingleField(data, position, kDelimList, constants_[i], status);
    ReadTextField(data, position, kDelimList, units_[i], status);
  }
}

std::string CViscosityModel::GetViscText(std::int16_t model) const {
  switch (model == -1 ? model_ : model) {
    case 0: return "Newtonian";
    case 1: return "Paper Stock - Duffy";
    case 2: return "Paper Stock - Brecht & Heller";
    case 3: return "Power Law";
    case 4: return "Bingham Plastic";
    default: return std::string();
  }
}

std::string CViscosityModel::StockTextDuffy(int index) {
  static const char* const kNames[] = {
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
      "Unbleached sulfite - copper pipe"};
  // Indexes here start at 0, unlike those of the constants. The limit is the last index of the 21
  // names, so it must change along with the table.
  return index >= 0 && index <= 20 ? kNames[index] : std::string();
}

std::string CViscosityModel::StockTextBH(int index) {
  static const char* const kNames[] = {"Bleached sulfite - SW, CSF = 560", "Pre-steamed groundwood - SW, CSF = 200",
                                       "Reclaimed fiber",                   "Soda - HW",
                                       "Stone groundwood - SW, CSF = 70",   "Unbleached kraft - SW, CSF = 730",
                                       "Unbleached sulfite - SW, CSF = 640", "Unbleached, unrefined sulfite SW"};
  // Eight names, so 7 is the last valid index; others give an empty string.
  return index >= 0 && index <= 7 ? kNames[index] : std::string();
}

void CViscosityModel::CopyMeFrom(const CViscosityModel& other) {
  std::int32_t position = 1;
  // What the record lacks is not copied: the four solver values keep what this object held. The
  // constants arrive as the record's number text expresses them.
  ParseData(other.BuildData(), position);
}

}  // namespace cvt
