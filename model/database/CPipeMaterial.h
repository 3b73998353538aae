#pragma once
// The pipe material library: a material (CPipeMaterial) holds its nominal sizes (CPipeSize),
// each size its types, classes or schedules (CPipeType). Every level carries friction and
// insulation data sets remembered with the database and the level that defined them; a lower
// level holds copies of the sets of the levels above. Levels are read from and written to the
// record lines of the "[Pipe Material List]" section, one line per level and database.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/database/CPhysicalProperties.h"

struct PipeFrictionDataSet {
  std::string Description;
  std::int16_t Model = 0;
  float Value = 0.0f;
  std::string ValueUnits;
  std::int16_t SourceDBIndex = 0;
  std::int16_t Origin = 0;
  bool operator==(const PipeFrictionDataSet&) const = default;
};

struct PipeInsulationDataSet {
  std::string Description;
  std::string Database;  // the insulation material's name
  float Thickness = 0.0f;
  std::string ThicknessUnits;
  float ThicknessFeet = 0.0f;
  std::int16_t SourceDBIndex = 0;
  std::int16_t Origin = 0;
  bool operator==(const PipeInsulationDataSet&) const = default;
};

// The data sets of a record line, read from its fields once for every level the line passes
// to; the texts point into the fields.
struct RecordLineSets {
  struct Friction {
    const std::string* description;
    std::int16_t model;
    float value;
    const std::string* units;
  };
  struct Insulation {
    const std::string* description;
    const std::string* database;
    float thickness;
    const std::string* units;
  };
  std::int16_t origin = 0;
  const std::string* frictionDefault = nullptr;
  const std::string* insulationDefault = nullptr;
  std::vector<Friction> friction;
  std::vector<Insulation> insulation;
};

// The data sets of a level, shared with the copies made of the level until one of them changes
// its sets: the level changing them takes a list of its own first (Edit).
template <typename Set>
class SharedDataSets {
 public:
  using List = std::vector<Set>;
  const List& Read() const {
    static const List kNone;
    return sets_ ? *sets_ : kNone;
  }
  List& Edit() {
    if (!sets_) {
      sets_ = std::make_shared<List>();
    } else if (sets_.use_count() > 1) {
      sets_ = std::make_shared<List>(*sets_);
    }
    return *sets_;
  }
  std::size_t size() const { return Read().size(); }
  bool empty() const { return Read().empty(); }
  const Set& operator[](std::size_t i) const { return Read()[i]; }
  typename List::const_iterator begin() const { return Read().begin(); }
  typename List::const_iterator end() const { return Read().end(); }
  bool operator==(const SharedDataSets& other) const { return sets_ == other.sets_ || Read() == other.Read(); }
  // Whether both hold the very same list (or none): then they surely hold the same sets.
  bool SharesWith(const SharedDataSets& other) const { return sets_ == other.sets_; }

 private:
  std::shared_ptr<List> sets_;
};

// The data-set interface common to material, size and type (indices 1-based).
class CPipeMSTLevel {
 public:
  explicit CPipeMSTLevel(std::int16_t level) : level_(level) {}
  virtual ~CPipeMSTLevel() = default;

  std::int16_t MSTSourceDBIndex = -1;
  bool FrictionDataSetDefaultSetByUser = false;
  bool InsulationDataSetDefaultSetByUser = false;
  // Size and type: the origin level (as decimal text) of the line that last set the friction
  // default.
  std::string FrictionDataSetDefaultDataStructureOrigin;

  std::int16_t NumFrictionDataSets(std::int16_t checkDBIndex = -1, std::int16_t origin = -1) const;
  std::int16_t NumInsulationDataSets(std::int16_t buildDBIndex = -1, std::int16_t origin = -1) const;
  const PipeFrictionDataSet* FrictionSet(std::int16_t i) const;
  const PipeInsulationDataSet* InsulationSet(std::int16_t i) const;
  std::string FrictionDescription(std::int16_t i) const;
  std::int16_t FrictionModel(std::int16_t i) const;
  float FrictionValue(std::int16_t i) const;
  std::string FrictionValueUnits(std::int16_t i) const;
  std::int16_t FrictionSourceDBIndex(std::int16_t i) const;
  std::int16_t FrictionDataStructureOrigin(std::int16_t i) const;
  std::string InsulationDescription(std::int16_t i) const;
  std::string InsulationDatabase(std::int16_t i) const;
  float InsulationThickness(std::int16_t i) const;
  std::string InsulationThicknessUnits(std::int16_t i) const;
  float InsulationThicknessFeet(std::int16_t i) const;
  std::int16_t InsulationSourceDBIndex(std::int16_t i) const;
  std::int16_t InsulationDataStructureOrigin(std::int16_t i) const;
  std::string InsulationDatabaseNameAppend(std::int16_t i) const;

  std::int16_t FrictionDataSetIndex(const std::string& name, std::int16_t sourceDBIndex) const;
  std::int16_t InsulationDataSetIndex(const std::string& name, std::int16_t sourceDBIndex,
                                      bool withDatabaseName) const;
  const std::string& FrictionDataSetDefault() const { return frictionDefault_; }
  void SetFrictionDataSetDefault(const std::string& name);
  const std::string& InsulationDataSetDefault() const { return insulationDefault_; }
  void SetInsulationDataSetDefault(const std::string& name);
  bool IsDuplicateFrictionName(const std::string& name) const;
  bool IsDuplicateInsulationName(const std::string& name) const;

  bool ModifyFrictionDataSet(const std::string& oldName, const std::string& newName, float value,
                             const std::string& units, std::int16_t model);
  bool ModifyInsulationDataSet(const std::string& oldName, const std::string& newName,
                               float thickness, const std::string& units,
                               const std::string& database);
  bool RemoveFrictionDataSet(const std::string& description, std::int16_t sourceDBIndex);
  bool RemoveInsulationDataSet(const std::string& description, std::int16_t sourceDBIndex);

  // Adds the sets a record line carries (when this level accepts the line) and passes the
  // line on to the levels below.
  void AddFrictionModels(const std::string& dataLine, std::int16_t sourceDBIndex);
  void AddInsulationModels(const std::string& dataLine, std::int16_t sourceDBIndex);
  // The same from the line's fields as SplitRecordFields gives them (split once for every level).
  void AddFrictionModels(const std::vector<std::string>& fields, std::int16_t sourceDBIndex);
  void AddInsulationModels(const std::vector<std::string>& fields, std::int16_t sourceDBIndex);
  // Both of the above, the line's counts and places read once.
  void AddDataSets(const std::vector<std::string>& fields, std::int16_t sourceDBIndex);
  // Whether AddDataSets surely leaves this level as it is: a level without levels below that
  // holds every set of the line and keeps its defaults (false when that is not certain).
  bool DataSetsLeaveAsIs(const std::vector<std::string>& fields) const;

  // The record line of this level for one database and origin (-1 any); "" when nothing is
  // to be written.
  std::string BuildData(std::int16_t buildDBIndex, std::int16_t originMST) const;
  // The same line without a material's physical-property block (what the data-set readers of
  // the levels below take from it).
  std::string BuildSetLine(std::int16_t buildDBIndex, std::int16_t originMST) const;

 protected:
  virtual bool AcceptsLine(const std::vector<std::string>& fields) const = 0;
  // The levels directly below, 0-based.
  virtual std::size_t NumChildLevels() const = 0;
  virtual CPipeMSTLevel& ChildLevel(std::size_t i) = 0;
  // The same level to be read only (a type is then not taken out of what it shares with copies).
  virtual const CPipeMSTLevel& ChildLevelToRead(std::size_t i) const = 0;
  template <typename Action>
  void ForEachChild(Action action) {
    for (std::size_t i = 0, count = NumChildLevels(); i < count; ++i) action(ChildLevel(i));
  }
  virtual std::int16_t GeometryCode() const = 0;
  // Fields 2 to 8 (names and dimensions) and, for a non-cylindrical geometry, fields 10 to 13.
  virtual std::string NameFields() const = 0;
  virtual std::string DimensionFields() const = 0;
  virtual bool IsDefinedBy(std::int16_t buildDBIndex) const;
  virtual std::string TrailingBlock() const { return std::string(); }
  // Insulation thickness in feet for a unit.
  static float ThicknessFeet(float thickness, const std::string& units);
  // Whether the data sets, defaults and source of this level are those of other.
  bool SameLevelAs(const CPipeMSTLevel& other) const;
  // Adds to below, a new level with no levels of its own, what reading
  // BuildSetLine(buildDBIndex, originMST) would add when the line's names give the sets origin
  // asOrigin; the defaults are the line's texts of this level's defaults. False, adding
  // nothing, when the line's text would not give its values back (the caller then reads the
  // line itself).
  bool PassSetsDown(CPipeMSTLevel& below, std::int16_t buildDBIndex, std::int16_t originMST,
                    std::int16_t asOrigin, const std::string& frictionDefault,
                    const std::string& insulationDefault) const;
  // Converts each insulation thickness of a level to feet again, set by set in order, as taking
  // the sets does (an unknown unit is reported for each).
  static void ConvertInsulationThicknesses(CPipeMSTLevel& level);

 private:
  void ResolveDefault(bool friction, const std::string& lineDefault, std::int16_t origin);
  // What AddFrictionModels and AddInsulationModels do at this level and below with a line's sets.
  void AddFrictionSets(const std::vector<std::string>& fields, const RecordLineSets& sets, std::int16_t sourceDBIndex);
  void AddInsulationSets(const std::vector<std::string>& fields, const RecordLineSets& sets, std::int16_t sourceDBIndex);
  std::string BuildLine(std::int16_t buildDBIndex, std::int16_t originMST, bool withTrailingBlock) const;
  // Whether a level without levels below is surely left as it is by a line's friction (or
  // insulation) sets: it holds each of them and its default stays.
  bool LeavesAsIs(bool friction, const RecordLineSets& sets) const;
  // Whether LeavesAsIs surely answers for this level as for other: the same level holding the
  // very same sets of the kind, with the same default (and the origin it came from).
  bool LeftAsIsLike(bool friction, const CPipeMSTLevel& other) const;

  std::int16_t level_;
  SharedDataSets<PipeFrictionDataSet> friction_;
  SharedDataSets<PipeInsulationDataSet> insulation_;
  std::string frictionDefault_;
  std::string insulationDefault_;
};

class CPipeType : public CPipeMSTLevel {
 public:
  CPipeType() : CPipeMSTLevel(2) {}

  std::string Name;
  std::string MaterialName;
  std::string SizeName;
  std::int16_t MaterialGeometry = 0;
  float ID = -1.0f;
  std::string IDUnits = "None";
  float WallThickness() const { return wallThickness_; }
  void SetWallThickness(float value);
  const std::string& WallThicknessUnits() const { return wallThicknessUnits_; }
  void SetWallThicknessUnits(const std::string& units);
  float WallThicknessFeet() const { return wallThicknessFeet_; }
  float NonCylinder1 = 0.0f;
  std::string NonCylinder1Units = "None";
  float NonCylinder2 = 0.0f;
  std::string NonCylinder2Units = "None";

  std::string InsulationDataSetAndDatabaseDefault() const;
  std::string InsulationComboString() const;
  // Whether this type holds every value of other.
  bool SameAs(const CPipeType& other) const;

 protected:
  bool AcceptsLine(const std::vector<std::string>&) const override { return true; }
  std::size_t NumChildLevels() const override { return 0; }
  CPipeMSTLevel& ChildLevel(std::size_t) override { return *this; }
  const CPipeMSTLevel& ChildLevelToRead(std::size_t) const override { return *this; }
  std::int16_t GeometryCode() const override { return MaterialGeometry; }
  std::string NameFields() const override;
  std::string DimensionFields() const override;
  bool IsDefinedBy(std::int16_t buildDBIndex) const override;

 private:
  void UpdateWallFeet();
  float wallThickness_ = 0.0f;
  std::string wallThicknessUnits_ = "None";
  float wallThicknessFeet_ = 0.0f;
};

class CPipeSize : public CPipeMSTLevel {
 public:
  CPipeSize() : CPipeMSTLevel(1) {}
  // A copy of the size whose types are those of this size until either size changes one of them
  // or hands one out (PipeType, ChildLevel): that size then takes copies of its own first. A type
  // handed out before the copy is made is one of the shared ones: it is not to be changed after.
  std::unique_ptr<CPipeSize> Clone() const;
  // Whether this size holds every value of other, type by type.
  bool SameAs(const CPipeSize& other) const;

  std::string Name;
  std::string MaterialName;
  std::int16_t MaterialGeometry = 0;

  std::int16_t NumTypes() const { return static_cast<std::int16_t>(Types().size()); }
  CPipeType* PipeType(std::int16_t i) const;
  // The same type to be read only: it stays shared with the copies of this size.
  const CPipeType* PipeTypeToRead(std::int16_t i) const;
  void SetPipeType(std::int16_t i, std::unique_ptr<CPipeType> type);
  // A caller adding type after type to this size while nothing else changes the size (a building
  // of the library) passes firstNew: a new type is then given what the first new one was given,
  // held there (empty before the first; emptied by the caller once the size may have changed).
  std::int16_t AddNewType(const std::string& typeName, std::unique_ptr<CPipeType>* firstNew = nullptr);
  std::int16_t GetTypeIndex(const std::string& typeName) const;
  bool RemoveType(const std::string& typeName, std::int16_t sourceDBIndex);
  void DeleteType(std::int16_t typeIndex);
  void Rename(const std::string& newName);

 protected:
  bool AcceptsLine(const std::vector<std::string>& fields) const override;
  std::size_t NumChildLevels() const override { return Types().size(); }
  CPipeMSTLevel& ChildLevel(std::size_t i) override;
  const CPipeMSTLevel& ChildLevelToRead(std::size_t i) const override;
  std::int16_t GeometryCode() const override { return MaterialGeometry; }
  std::string NameFields() const override;
  std::string DimensionFields() const override;

 private:
  using TypeList = std::vector<std::unique_ptr<CPipeType>>;
  // The types to be read only; the types of this size alone, to be changed or handed out.
  const TypeList& Types() const;
  TypeList& OwnTypes() const;
  // Shared with the copies made by Clone until one of them takes its own (none: no types).
  mutable std::shared_ptr<TypeList> types_;
};

class CPipeMaterial : public CPipeMSTLevel {
 public:
  CPipeMaterial() : CPipeMSTLevel(0), Properties(5) {}
  // A copy: the material with a table of its own, whose sizes are those of this material until
  // either material changes one of them or hands one out (PipeSize, ChildLevel): that material
  // then takes copies of its own first (their types shared until changed, see CPipeSize::Clone).
  // A size handed out before the copy is made is one of the shared ones: it is not to be changed
  // after.
  std::unique_ptr<CPipeMaterial> Clone() const;
  // Whether this material holds every value of other, size by size and type by type: what
  // other's Clone would hold when other is itself a copy.
  bool SameAs(const CPipeMaterial& other) const;

  const std::string& Name() const { return name_; }
  void SetName(const std::string& name) { name_ = name; }
  std::int16_t Geometry = 0;
  CPhysicalProperties Properties;

  std::int16_t NumSizes() const { return static_cast<std::int16_t>(Sizes().size()); }
  CPipeSize* PipeSize(std::int16_t i) const;
  void SetPipeSize(std::int16_t i, std::unique_ptr<CPipeSize> size);
  std::int16_t AddNewSize(const std::string& sizeName);
  std::int16_t GetSizeIndex(const std::string& sizeName) const;
  bool RemoveSize(const std::string& sizeName, std::int16_t sourceDBIndex);
  void DeleteSize(std::int16_t sizeIndex);
  void Rename(const std::string& newName);
  // Every line of one database: the material line, each size line, then size by size the
  // type lines; empty lines are left out.
  std::vector<std::string> PrintAllElements(std::int16_t sourceDBIndex) const;
  // Reads the physical-property block of a material line.
  void ParsePhysicalProperties(const std::string& dataLine, std::int16_t sourceDBIndex);
  // The same from the line's fields as SplitRecordFields gives them.
  void ParsePhysicalProperties(const std::string& dataLine, const std::vector<std::string>& fields,
                               std::int16_t sourceDBIndex);

 protected:
  bool AcceptsLine(const std::vector<std::string>& fields) const override;
  std::size_t NumChildLevels() const override { return Sizes().size(); }
  CPipeMSTLevel& ChildLevel(std::size_t i) override;
  const CPipeMSTLevel& ChildLevelToRead(std::size_t i) const override;
  std::int16_t GeometryCode() const override { return Geometry; }
  std::string NameFields() const override;
  std::string DimensionFields() const override;
  std::string TrailingBlock() const override;

 private:
  using SizeList = std::vector<std::unique_ptr<CPipeSize>>;
  // The sizes to be read only; the sizes of this material alone, to be changed or handed out.
  const SizeList& Sizes() const;
  SizeList& OwnSizes() const;
  std::string name_;
  // Shared with the copies made by Clone until one of them takes its own (none: no sizes).
  mutable std::shared_ptr<SizeList> sizes_;
};

// Splits a record line into trimmed comma fields, 1-based (slot 0 empty); starts holds the
// 1-based character position of each field.
std::vector<std::string> SplitRecordFields(const std::string& line,
                                           std::vector<std::int32_t>* starts = nullptr);
// The same into fields, whose strings are reused (a reader splitting line after line).
void SplitRecordFields(const std::string& line, std::vector<std::string>& fields,
                       std::vector<std::int32_t>* starts = nullptr);
