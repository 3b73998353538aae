#pragma once
// JctTransient: the time tables and events that the branch, reservoir, assigned flow, assigned
// pressure and spray discharge carry for extended-time runs: two tables (X the time, Y column 1
// the varied value), how they start (absolute time, one event or two), the two event
// definitions, a repeat flag per table, the percent-of-steady flag and the special condition
// that switches the tables off. The owning type keeps one object and reaches the members through
// it; the record block, copying, the run start, the listing text and the consistency frame are
// here once.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

class CJctCommon;
class CRawDataSet;
class JctDefinedItems;

class JctTransient {
 public:
  // specialCondition is the owning type's TransientSpecialCondition, which the family keeps.
  explicit JctTransient(std::int16_t& specialCondition, std::int16_t pctDefault = 0,
                        bool clampSpecialCondition = false);
  ~JctTransient();
  JctTransient(const JctTransient&) = delete;
  JctTransient& operator=(const JctTransient&) = delete;

  std::array<std::int16_t, 2> EventParameter{-1, -1};
  std::array<std::int16_t, 2> EventOperator{-1, -1};
  std::array<float, 2> EventValue{0.0f, 0.0f};
  std::array<std::string, 2> EventValueUnits{"None", "None"};
  std::array<std::int16_t, 2> EventFirstLocation{-1, -1};
  std::array<std::int16_t, 2> EventFirstObject{-1, -1};
  std::array<std::int16_t, 2> EventSecondLocation{-1, -1};
  std::array<std::int16_t, 2> EventSecondObject{-1, -1};
  std::array<std::int16_t, 2> EventFirstObjectIndex{0, 0};
  std::array<std::int16_t, 2> EventSecondObjectIndex{0, 0};
  std::int16_t PctDependentValues = 0;
  std::int16_t AbsoluteTime = 0;
  std::int16_t StartIndex = 0;
  bool TransientExists = false;

  // Back to the defaults: new empty tables, events unset, flags 0.
  void Reset();

  // ---- tables and flags (index 0 or 1; other indices read nothing and change nothing) -----
  CRawDataSet* Table(std::int16_t i) const;
  // Makes the object hold the given table (null releases it).
  void SetTable(std::int16_t i, std::unique_ptr<CRawDataSet> table);
  // Adds a point to column 1 in time order.
  void AddPoint(std::int16_t i, float time, float value);
  // Release, or empty in place: no points, one Y column, X units the preferred time unit, Y
  // units "None".
  void ClearTable(std::int16_t i, bool terminateObject);
  bool RepeatTransient(std::int16_t i) const;
  std::int16_t RepeatValue(std::int16_t i) const;
  void SetRepeatTransient(std::int16_t i, std::int16_t value);
  std::int16_t TransientSpecialCondition() const { return specialCondition_; }
  // Stores the value; a type that clamps stores 0 for a negative value.
  void SetTransientSpecialCondition(std::int16_t value);
  bool TableVaries(std::int16_t i) const;

  // ---- record block, copying, run start -------------------------------------------------------
  // The block written in the record: the flags, the 16 event fields and the two tables, each
  // field after a comma.
  std::string BuildBlock() const;
  // Reads the same block from position; a field that is no number sets errFlag to 1.
  void ParseBlock(const std::string& line, std::int32_t& position, int separatorCode, int& errFlag);
  // The flags, events (without object indices) and the tables of another junction's family.
  void CopyFrom(const JctTransient& other);
  // Start of an extended-time run: StartIndex 0 and whether the first table is in force.
  void SetupRunStart();

  // ---- checks ---------------------------------------------------------------------------------
  // The event-value lines of the type's property check ("Event Value" or "First Event Value",
  // "Second Event Value"); false when a line added is undefined.
  bool AddEventValueChecks(JctDefinedItems& items) const;

  // ---- listing and consistency ----------------------------------------------------------------
  // The indented text of the tables and events; empty when neither table varies. caption is
  // the type's value heading (ending in a blank), units its units text.
  std::string TextData(const CJctCommon* parent, const std::string& caption, const std::string& units) const;
  // The value of the first table at the start of the transient (the run's start time for
  // absolute time, 0 for an event start).
  float InitialValue() const;
  // The repeat check of the consistency frame: true when no repeated table fails; otherwise
  // false with the message.
  bool RepeatCheck(std::string& message) const;

 private:
  static bool InRange(std::int16_t i) { return i == 0 || i == 1; }
  static std::size_t Slot(std::int16_t i) { return static_cast<std::size_t>(i); }

  std::int16_t& specialCondition_;
  std::int16_t pctDefault_ = 0;
  bool clampSpecialCondition_ = false;
  std::array<std::int16_t, 2> repeat_{0, 0};
  std::array<std::unique_ptr<CRawDataSet>, 2> tables_;
};

// Pieces of the steady-versus-transient checks.
namespace JctTransientCheck {

// "Inconsistent input." followed by two line breaks.
std::string InconsistentHeader();
// A number as the checks show it.
std::string Show(float value);
// True when the model runs only steady state.
bool SteadyStateOnly();

}  // namespace JctTransientCheck
