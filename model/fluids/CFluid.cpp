#include "model/fluids/CFluid.h"

#include "files/READMOD.h"

#include "files/READMOD.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/DBText.h"

std::string CFluid::BuildData(std::int16_t, std::int16_t) const {
  return FluidName + "," + std::to_string(FluidType) + data_;
}

void CFluid::ParseData(const std::string& line) {
  std::int32_t position = 1;
  int status = 0;
  READMOD::ReadNextTextField(line, position, 0, FluidName, status, true);
  READMOD::ReadNextIntegerField(line, position, 0, FluidType, status);
  data_ = position <= static_cast<std::int32_t>(line.size()) ? "," + line.substr(static_cast<std::size_t>(position - 1)) : std::string();
}

void CFluid::CopyMeFrom(const CFluid& other) {
  FluidName = other.FluidName;
  FluidType = other.FluidType;
  DBSourceNum = other.DBSourceNum;
  ReadOnly = other.ReadOnly;
  SpecificHeatUnits = other.SpecificHeatUnits;
  RefEnthalpyUnits = other.RefEnthalpyUnits;
  ThermalConductivityUnits = other.ThermalConductivityUnits;
  data_ = other.data_;
}

void CFluid::SetUpCustomData(std::int16_t& errCode) {
  errCode = 0;
  const CDatabaseObject* connection = COMPDATA::Connection(DBSourceNum);
  READMOD::KeywordFile file;
  file.Open(connection ? connection->FileName : std::string());
  if (!file.IsOpen()) {
    errCode = 2;
    return;
  }
  int status = 0;
  READMOD::FindSectionHeading(file, CDatabaseObject::GetDBSectionHeader(1), status);
  std::int16_t count = 0;
  if (status == 0) READMOD::ReadNamedInteger(file, "Number", count, status);
  if (status != 0) {
    errCode = static_cast<std::int16_t>(status);
    return;
  }
  std::string line;
  for (std::int16_t i = 0; i < count && file.ReadLine(line); ++i) {
    line = DBText::Trim(line);
    std::int32_t position = 1;
    std::string name;
    READMOD::ReadNextTextField(line, position, 0, name, status, true);
    if (name == FluidName) {
      const std::int16_t source = DBSourceNum;
      const bool readOnly = ReadOnly;
      ParseData(line);
      DBSourceNum = source;
      ReadOnly = readOnly;
      return;
    }
  }
  errCode = 1;
}
