#pragma once
// Constraint sets of the optimization: a set is a named list of limits (a velocity maximum, a
// minimum static pressure ...) applied to every pipe or junction that names it. Four managers,
// one per family of objects (pipes, pumps, control valves, other junctions), each know the
// constraint types of their family (a fixed table) and own the family's sets. Pipes and
// junctions hold only the names of the sets applied to them.
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace READMOD {
class KeywordFile;
}
namespace ui {
class ListControl;
}

class CConstraintManager;

class CConstraintSet {
 public:
  std::string SetName;

  // Appends a parameter: the type row is found by type id when it is above 0, else (or when no
  // row has that id) by the exact type name. Returns the new parameter count, 0 when no row
  // matched and nothing was added.
  std::int16_t AddConstraintParam(std::int16_t typeId, const std::string& typeName, float value,
                                  const std::string& units);
  std::int16_t NumConstraintParams() const { return static_cast<std::int16_t>(params_.size()); }
  // One parameter, 1-based; outside the range a read gives 0 or empty text and a write does
  // nothing.
  std::int16_t ConstraintIndex(std::int16_t i) const;
  float ConstraintValue(std::int16_t i) const;
  std::string ConstraintUnits(std::int16_t i) const;
  void SetConstraintIndex(std::int16_t i, std::int16_t row);
  void SetConstraintValue(std::int16_t i, float value);
  void SetConstraintUnits(std::int16_t i, const std::string& units);
  // The unit family of the parameter's row in the owning manager's table; 0 outside the range.
  std::int16_t ConstraintUnitType(std::int16_t i) const;
  void ClearConstraintParams() { params_.clear(); }
  // The parameter line: five blanks, type id, ",", type name, ",", value, ",", units. Empty
  // outside the range.
  std::string BuildData(std::int16_t i) const;
  // Reads the next line of the file as a parameter line and adds its parameter (a line whose
  // type matches no row is dropped). status 0 when a line was read, -1 at the end of the file
  // or when a field of the line could not be read.
  void ReadDataLine(READMOD::KeywordFile& file, int& status);
  void SetLocalManager(const CConstraintManager* manager) { localManager_ = manager; }
  const CConstraintManager* LocalManager() const { return localManager_; }

 private:
  struct Param {
    std::int16_t row = 0;
    float value = 0.0f;
    std::string units;
  };
  const Param* At(std::int16_t i) const;
  std::vector<Param> params_;
  const CConstraintManager* localManager_ = nullptr;
};

class CConstraintManager {
 public:
  // Set types: -1 pipes, 17 pumps, 9 control valves, 0 other junctions.
  CConstraintManager() = default;
  explicit CConstraintManager(std::int16_t setType) { InitializeConstraintTypes(setType); }
  CConstraintManager(const CConstraintManager&) = delete;
  CConstraintManager& operator=(const CConstraintManager&) = delete;

  // Stores the set type and fills the type table of that family (the pipe table has its last
  // two rows only when GLOBAL::EnableTevrinConstraints is on). The sets stay.
  void InitializeConstraintTypes(std::int16_t setType);
  std::int16_t SetType() const { return setType_; }

  // ---- the type table, rows 1..NumConstraintTypes (outside: empty text, 0 or False) ----
  std::int16_t NumConstraintTypes() const { return static_cast<std::int16_t>(types_.size()); }
  std::string ConstraintTypeName(std::int16_t row) const;
  std::int16_t ConstraintType(std::int16_t row) const;
  std::int16_t ConstraintUnitType(std::int16_t row) const;
  bool ConstraintValidClosed(std::int16_t row) const;
  // 1 an upper limit, -1 a lower limit, 0 neither.
  std::int16_t ConstraintMinMax(std::int16_t row) const;
  // The first row with the type id, 0 when none.
  std::int16_t GetConstrintIndexFromID(std::int16_t typeId) const;

  // ---- the sets, 1..NumConstraintSets ----
  std::int16_t NumConstraintSets() const { return static_cast<std::int16_t>(sets_.size()); }
  // The set at the index; null outside 1..NumConstraintSets.
  CConstraintSet* ConstraintSet(std::int16_t index) const;
  // Appends an empty set of that name (no test for a duplicate) and returns its index; 0 when
  // the manager is full.
  std::int16_t CreateConstraintSet(const std::string& name);
  // Removes the set at the index; later sets move down one place. Index 0 (or any index outside
  // the range) does nothing.
  void DeleteConstraintSet(std::int16_t index);
  void ClearAllSets() { sets_.clear(); }
  // The index of the first set with exactly that name (case counts), 0 when none.
  std::int16_t GetConstraintSetIndex(const std::string& name) const;
  bool CheckDupConstraintSetName(const std::string& name) const { return GetConstraintSetIndex(name) != 0; }
  // The largest parameter count over all sets, 0 when there are none.
  std::int16_t GetMaxParamPerSet() const;

  // ---- which objects a constraint suits ----
  // Whether an object of the type (a junction type code, -1 a pipe) may carry the type id.
  static bool IsValidConstraint(std::int16_t objectType, std::int16_t typeId);
  // The junction kinds that can carry a general junction constraint type: "Spray Discharge",
  // "Valve", "Multiple" or empty text.
  static std::string ValidJunctionType(std::int16_t typeId);
  // True when a parameter of the set has a type id valid for the object type.
  bool IsRelevantConstraintSet(std::int16_t objectType, const CConstraintSet& set) const;
  // Fills a list or combo box with the names of the sets relevant to the object type (every
  // set for -2), in manager order, each with its index as item data.
  void LoadConstraintList(ui::ListControl& list, std::int16_t objectType) const;

  // ---- text form ----
  // Writes the set at the index as a set block headed with number (the index when number is 0):
  // "Constraint Set n= name,count" (commas of the name encoded) and the parameter lines. An index
  // outside the range writes nothing.
  void WriteConstraintSet(std::int16_t index, std::ostream& file, std::int16_t number) const;
  // Writes "Number Constraint Sets =" (with a blank after the "=" when asked), the count and
  // every set block, the sets numbered from 1.
  void WriteConstraintSets(std::ostream& file, bool blankAfterEquals) const;
  // Reads a sets block from the file's current line and appends its sets; a set whose name is
  // already held is reported and skipped. status 0 when read, -1 when the count line is missing
  // (nothing read, the file left where it was) or a line could not be read. A set whose
  // parameter lines run into the next set's header keeps what it read and the next set is read
  // in turn; problems (when given) then says what did not match.
  void ReadConstraintSetsFromFile(READMOD::KeywordFile& file, int& status, std::string* problems = nullptr);

  // ---- copies for the set-up windows' Cancel ----
  // Gives copy the type table of the set type and appends to it a copy of every set here.
  void StoreConstraintManager(CConstraintManager& copy, std::int16_t setType) const;
  // Replaces every set here with a copy of the sets of copy.
  void RestoreConstraintManager(const CConstraintManager& copy);

 private:
  struct TypeRow {
    std::int16_t id = 0;
    const char* name = "";
    std::int16_t unitType = 0;
    std::int16_t minMax = 0;
    bool validClosed = false;
  };
  const TypeRow* Row(std::int16_t row) const;
  void AppendCopyOf(const CConstraintSet& set, const CConstraintManager& from);
  std::int16_t setType_ = 0;
  std::vector<TypeRow> types_;
  std::vector<std::unique_ptr<CConstraintSet>> sets_;  // set i at position i - 1
};

namespace Optimization {

// The four managers, kept for the program's life.
extern CConstraintManager PipeConstraints;
extern CConstraintManager PumpConstraints;
extern CConstraintManager ControlValveConstraints;
extern CConstraintManager GeneralJctConstraints;

// Gives each manager its type table (after the settings are read: the pipe table depends on
// one of them).
void InitializeConstraintManagers();
// Empties the sets of all four managers (a new or cleared model).
void ClearConstraintManagers();
// The manager whose sets junctions of the type name: pumps, control valves, or the general
// junction sets for every other type.
CConstraintManager& JctConstraintManager(std::int16_t jctType);
// True when a set of that name exists in the junction type's manager and suits the type.
bool IsRelevantJctConstraintSet(std::int16_t jctType, const std::string& name);

}  // namespace Optimization
