#pragma once
// CCustomJct: one ready-made junction component of a database (a pump with its curves, a jet
// pump, a valve ...), stored as one line under its type's section. The database reader keeps
// its name, type and database; set up, it holds a type object of its junction type filled
// from the line, and the component's data sets.
//
// Component line: name, the version code of the program that wrote it, the data version
// (only from versions that write one), the number of data sets, each data set's text or
// "None", then the type part of the junction record in its component form.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CJctType;
class CRawDataSet;

class CCustomJct {
 public:
  CCustomJct();
  ~CCustomJct();
  CCustomJct(const CCustomJct&) = delete;
  CCustomJct& operator=(const CCustomJct&) = delete;

  std::string CustomName;
  std::int16_t JctType = 0;
  std::int16_t DBSourceNum = 0;  // connected database; below 1: the line is DataLine
  std::string DataLine;          // the name, a comma and the rest of the line (database 0 only)
  std::int16_t Icon = 0;
  bool Duplicate = false;

  // A new type object of JctType (none for a code without a class).
  void InitializeJctType();
  // Reads the component's line by exact name from fileName (when given), else from the file of
  // database DBSourceNum, or from DataLine, and builds the type object and data sets from it.
  // errCode: 0 done; 1 the name is not in the section (or a field could not be read); 2 the
  // file cannot be opened; otherwise the status of the missing heading or count line.
  void SetUpCustomData(std::int16_t& errCode, const std::string& fileName = std::string());
  void UnloadCustomData();
  void InitializeRawDataSet();

  bool IsLoaded() const { return loaded_; }
  const std::string& VersionCode() const { return versionCode_; }
  // The data version of the line: read from it when its version code has one, else 0 for the
  // products 1, 6, 11 and 16 and -1 for any other.
  std::int16_t JctDataVersion() const { return dataVersion_; }
  // The data set part and the type's own data, as stored after the version fields.
  const std::string& ComponentData() const { return data_; }
  // True when a line written under this version code carries the junction data version:
  // products 6 and 16 from version 3 on, products 1 and 11 above version 5.
  static bool VersionCodeHasDataVersion(const std::string& versionCode);

  std::int16_t NumRawDataSets() const { return static_cast<std::int16_t>(sets_.size() - 1); }
  // Data sets a component line may carry; a line with more is refused (ReadError() says why).
  static constexpr std::int16_t kMaxDataSets = 100;
  const std::string& ReadError() const { return readError_; }
  bool IsThereRawData(std::int16_t n) const { return RawDataSet(n) != nullptr; }
  CRawDataSet* RawDataSet(std::int16_t n) const;
  CJctType* InternalJctObj() const { return internal_.get(); }
  // The type object itself, for a junction that takes it over.
  std::shared_ptr<CJctType> SharedInternalJctObj() const { return internal_; }
  std::string BuildJctTypeOnlyData() const;

 private:
  void ReadLine(const std::string& line, std::int16_t& errCode);

  bool loaded_ = false;
  std::string versionCode_;
  std::int16_t dataVersion_ = -1;
  std::string data_;
  std::shared_ptr<CJctType> internal_;
  std::vector<std::unique_ptr<CRawDataSet>> sets_;  // [1..n], slot 0 unused
  std::string readError_;
};
