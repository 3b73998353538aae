#pragma once
// CCustomJct: one ready-made junction component of a user database (a pump with its curves, a
// jet pump, a valve ...), stored as one line under its type's section. Once set up it holds a
// type object of its junction type filled from the line, and the component's data sets.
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

  std::int16_t JctType = 0;
  std::string CustomName;
  std::int16_t DBSourceNum = 0;     // connected database; below 1: the line is DataLine
  std::string DataLine;
  std::int16_t Icon = 0;
  bool Duplicate = false;
  std::int16_t JctDataVersion = 0;

  // A new type object of JctType (none for a code without a class).
  void InitializeJctType();
  // Builds the type object and data sets from the component's line, read from fileName (when
  // given), else from the file of database DBSourceNum, or from DataLine. errFlag: 0 done, 1 the
  // section, its count or the component was not found (or a field could not be read).
  void SetUpCustomData(int& errFlag, const std::string& fileName = std::string());
  void UnloadCustomData();
  void InitializeRawDataSet();
  std::int16_t NumRawDataSets() const { return static_cast<std::int16_t>(sets_.size() - 1); }
  bool IsThereRawData(std::int16_t n) const { return RawDataSet(n) != nullptr; }
  CRawDataSet* RawDataSet(std::int16_t n) const;
  CJctType* InternalJctObj() const { return internal_.get(); }
  std::string BuildJctTypeOnlyData() const;

 private:
  void ReadLine(const std::string& line, int& errFlag);

  std::unique_ptr<CJctType> internal_;
  std::vector<std::unique_ptr<CRawDataSet>> sets_;  // [1..n], slot 0 unused
};
