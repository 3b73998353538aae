// Viscosity model of a fluid: names, constants and the record sub-record.
#include "model/fluids/CViscosityModel.h"

#include "files/READMOD.h"
#include "model/pipes/PipeText.h"

float CViscosityModel::ViscosityConstant(std::int16_t index) const {
  if (index < 1 || index > NumViscosityConstants()) return 0.0f;
  return constants_[static_cast<std::size_t>(index - 1)].value;
}

std::string CViscosityModel::ViscosityConstantUnits(std::int16_t index) const {
  if (index < 1 || index > NumViscosityConstants()) return "";
  return constants_[static_cast<std::size_t>(index - 1)].units;
}

void CViscosityModel::SetViscosityConstant(std::int16_t index, float value,
                                           const std::string& units) {
  if (index < 1) return;
  if (index > NumViscosityConstants()) constants_.resize(static_cast<std::size_t>(index));
  constants_[static_cast<std::size_t>(index - 1)] = {value, units};
}

std::string CViscosityModel::GetViscText(std::int16_t code) const {
  switch (code == -1 ? ViscosityModel : code) {
    case 0: return "Newtonian";
    case 1: return "Paper Stock - Duffy";
    case 2: return "Paper Stock - Brecht & Heller";
    case 3: return "Power Law";
    case 4: return "Bingham Plastic";
    case 5: return "Settling Slurry - Wilson, Addie, Clift";
    case 6: return "Homogeneous Scale-up";
    default: return "";
  }
}

std::string CViscosityModel::BuildData() const {
  using namespace PipeText;
  std::string s = IntText(ViscosityModel);
  if (ViscosityModel == 0) return s;
  s += "," + IntText(PulpType) + "," + IntText(NumViscosityConstants());
  for (const Constant& c : constants_) s += "," + SingleText(c.value) + "," + Trim(c.units);
  if ((ViscosityModel == 3 || ViscosityModel == 4) && PulpType > 0)
    for (float v : extra_) s += "," + SingleText(v);
  return s;
}

void CViscosityModel::ParseData(const std::string& data, std::int32_t& position) {
  int status = 0;
  READMOD::ReadNextIntegerField(data, position, 0, ViscosityModel, status);
  if (status == 1) ViscosityModel = 0;
  constants_.clear();
  if (ViscosityModel == 0) return;
  READMOD::ReadNextIntegerField(data, position, 0, PulpType, status);
  std::int16_t count = 0;
  READMOD::ReadNextIntegerField(data, position, 0, count, status);
  if (status != 0 || count < 0) count = 0;
  for (std::int16_t i = 1; i <= count; ++i) {
    Constant c;
    READMOD::ReadNextSingleField(data, position, 0, c.value, status);
    READMOD::ReadNextTextField(data, position, 0, c.units, status, true);
    if (status == -1) c.units = "None";
    constants_.push_back(c);
  }
  if ((ViscosityModel == 3 || ViscosityModel == 4) && PulpType > 0)
    for (float& v : extra_) READMOD::ReadNextSingleField(data, position, 0, v, status);
}

void CViscosityModel::CopyMeFrom(const CViscosityModel& other) {
  std::int32_t position = 1;
  ParseData(other.BuildData(), position);
}
