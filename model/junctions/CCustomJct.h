#pragma once
// CCustomJct: a library ("custom") component, a junction's type data saved under a name in a
// database's component section. The reader keeps name, type and database; the component line
// is loaded when the component is used.
#include <cstdint>
#include <string>

class CCustomJct {
 public:
  std::string CustomName;
  std::int16_t JctType = 0;
  std::int16_t DBSourceNum = 0;
  std::string DataLine;  // the name, a comma and the rest of the line (database 0 only)
  bool Duplicate = false;

  // Reads the component's line from its database (or DataLine for database 0) by exact name:
  // the writing program's version code, the junction data version when that code calls for
  // one (else -1), and the data that follow. errCode 0, 1 when the name is not in the section.
  void SetUpCustomData(std::int16_t& errCode, const std::string& fileName = std::string());
  void UnloadCustomData();

  bool IsLoaded() const { return loaded_; }
  const std::string& VersionCode() const { return versionCode_; }
  std::int16_t JctDataVersion() const { return dataVersion_; }
  // The raw data part and the type's own data, as stored after the version fields.
  const std::string& ComponentData() const { return data_; }

  // True when a line written under this version code carries the junction data version:
  // products 6 and 16 from version 3 on, products 1 and 11 above version 5.
  static bool VersionCodeHasDataVersion(const std::string& versionCode);

 private:
  bool loaded_ = false;
  std::string versionCode_;
  std::int16_t dataVersion_ = -1;
  std::string data_;
};
