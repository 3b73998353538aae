#pragma once
// JctTransientFamily: the time tables and events that the junction types with time-varying
// input carry (valve, control valve, three-way valve and others): two time tables, how they
// start, two event definitions, a repeat flag per table, the percent-of-steady flag and the
// special condition that switches the tables off. Types hold one as a member and forward to it.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

class CJctCommon;
class CRawDataSet;

class JctTransientFamily {
 public:
  // specialCondition is the owning type's TransientSpecialCondition, which the family reads and
  // writes as its own.
  explicit JctTransientFamily(std::int16_t& specialCondition);
  ~JctTransientFamily();
  JctTransientFamily(const JctTransientFamily&) = delete;
  JctTransientFamily& operator=(const JctTransientFamily&) = delete;

  // Every member back to its default; both tables are made anew.
  void Reset(std::int16_t pctDependentDefault = 0);

  // ---- tables (index 0 or 1; anything else is ignored or gives null) -------------------------
  CRawDataSet* TransientData(std::int16_t i) const;
  void SetTransientData(std::int16_t i, std::unique_ptr<CRawDataSet> set);
  void AddTransientData(std::int16_t i, float time, float value);
  // True releases the table; false empties it: one Y column, X in the preferred time unit.
  void ClearAllTransientData(std::int16_t i, bool terminateObject);

  bool RepeatTransient(std::int16_t i) const;
  void SetRepeatTransient(std::int16_t i, bool repeat);

  std::array<std::int16_t, 2> EventParameter{-1, -1};
  std::array<std::int16_t, 2> EventOperator{-1, -1};
  std::array<float, 2> EventValue{0.0f, 0.0f};
  std::array<std::string, 2> EventValueUnits{"None", "None"};
  std::array<std::int16_t, 2> EventFirstLocation{-1, -1};
  std::array<std::int16_t, 2> EventFirstObject{-1, -1};
  std::array<std::int16_t, 2> EventSecondLocation{-1, -1};
  std::array<std::int16_t, 2> EventSecondObject{-1, -1};
  std::array<std::int16_t, 2> EventFirstObjectIndex{0, 0};   // run bookkeeping, not stored
  std::array<std::int16_t, 2> EventSecondObjectIndex{0, 0};
  std::int16_t AbsoluteTime = 0;        // 0 run time, 1 single event, 2 cyclic, 3 sequential
  std::int16_t PctDependentValues = 0;  // 1: values are percent of the steady value
  std::int16_t& TransientSpecialCondition;  // 1: the tables are ignored in runs
  bool TransientExists = false;
  std::int16_t StartIndex = 0;

  // ---- record block: 21 single fields and the two tables, each after a comma ----------------
  std::string BuildBlock() const;
  void ParseBlock(const std::string& line, std::int32_t& position, int separatorCode, int& errFlag);
  // Copies everything but the event object indices.
  void CopyFrom(const JctTransientFamily& other);

  // True when the first table is in force at the start of a run.
  bool FirstTableVaries() const;

  // The listing of the tables and events ("" unless a table varies). valueHeading is the
  // type's value column; showPercentLine adds the percent-of-steady line when it applies.
  std::string GetTransientTextData(const CJctCommon* owner, const std::string& valueHeading,
                                   bool showPercentLine) const;

  // The start of the steady-versus-transient check. Returns false when the check ends at once
  // (no first-table points, or a steady-state model): the caller then answers true and leaves
  // the message alone. Otherwise empties the message; the caller goes on.
  bool BeginConsistencyCheck(std::string& message) const;
  // Value of the first table where the run starts (run start time or event time 0).
  float StartValue() const;
  // The repeat check of step 7: 0 nothing tested, 1 passed, -1 failed (message set).
  // onlyFirst: table 1 is never tested.
  int CheckRepeat(std::string& message, double ratio, bool onlyFirst) const;

  // Check lines of the event values ("Event Value", "First Event Value", "Second Event Value")
  // through the callback (name, defined).
  template <class AddFn>
  void AddEventCheckLines(AddFn add) const;

 private:
  std::array<std::unique_ptr<CRawDataSet>, 2> tables_;
  std::array<std::int16_t, 2> repeat_{0, 0};
};

// Quantity class of an event parameter (below 3 carries a value with units).
std::int16_t JctEventParameterKind(std::int16_t code);
bool JctTextSpecified(const std::string& text);

template <class AddFn>
void JctTransientFamily::AddEventCheckLines(AddFn add) const {
  if (AbsoluteTime > 0 && JctEventParameterKind(EventParameter[0]) < 3) {
    add(AbsoluteTime == 1 ? "Event Value" : "First Event Value", JctTextSpecified(EventValueUnits[0]));
  }
  if (AbsoluteTime >= 2 && JctEventParameterKind(EventParameter[1]) <= 2) {
    add("Second Event Value", JctTextSpecified(EventValueUnits[1]));
  }
}
