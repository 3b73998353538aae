#pragma once
// CJctTransientData: the time tables and events of the junction types whose main input may
// change during an extended-time run (branch, reservoir, assigned flow and pressure, valve,
// control valve, spray discharge, pump, three-way valve). A type class derives from CJctType
// and from this class, forwards CJctType::TransientData to TransientData here, writes and reads
// the family as one block of its record and lists it through GetTransientTextData.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "common/SharedText.h"

class CJctCommon;
class CRawDataSet;

class CJctTransientData {
 public:
  CJctTransientData();
  // Not virtual: a type class that derives from it is deleted as a type object, never through a
  // pointer to this class.
  ~CJctTransientData();
  CJctTransientData(const CJctTransientData&) = delete;
  CJctTransientData& operator=(const CJctTransientData&) = delete;

  // ---- the family's members (index 0 the first table and event, 1 the second) --------------
  struct EventData {
    std::array<std::int16_t, 2> EventParameter{-1, -1};
    std::array<std::int16_t, 2> EventOperator{-1, -1};
    std::array<float, 2> EventValue{0.0f, 0.0f};
    std::array<SharedText, 2> EventValueUnits{"None", "None"};
    std::array<std::int16_t, 2> EventFirstLocation{-1, -1};
    std::array<std::int16_t, 2> EventFirstObject{-1, -1};
    std::array<std::int16_t, 2> EventSecondLocation{-1, -1};
    std::array<std::int16_t, 2> EventSecondObject{-1, -1};
    std::array<std::int16_t, 2> EventFirstObjectIndex{0, 0};
    std::array<std::int16_t, 2> EventSecondObjectIndex{0, 0};
    std::int16_t PctDependentValues = 0;  // 1: table values are percents of the steady value
    std::int16_t AbsoluteTime = 0;        // 0 absolute time, 1 one event, 2 two in a cycle, 3 in sequence
    bool TransientExists = false;         // set at the start of a run
    std::int16_t StartIndex = 0;
    bool operator==(const EventData&) const = default;
  };
  // Most junctions keep the defaults (no tables, no events): their block is made only when
  // something is written to it. Events() reads it (the defaults while it is not made);
  // EditEvents() makes it.
  const EventData& Events() const;
  EventData& EditEvents();
  // True once the block has been made.
  bool HoldsEvents() const { return block_ != nullptr; }

  // The defaults (both tables empty, events not set); pctDependent is the type's default.
  void ResetTransientData(std::int16_t pctDependent = 0);

  // Table i, made now when it still stands as the empty table (see below); null once released.
  CRawDataSet* TransientData(std::int16_t i) const;
  // Table i only when it has been made: null while it stands as the empty table.
  CRawDataSet* MadeTransientData(std::int16_t i) const {
    return InRange(i) && block_ ? block_->tables[Slot(i)].get() : nullptr;
  }
  void SetTransientData(std::int16_t i, std::unique_ptr<CRawDataSet> set);
  // Adds a point in time order to table i.
  void AddTransientData(std::int16_t i, float time, float value);
  // Releases table i (terminateObject) or empties it: one Y column, X units the preferred time
  // unit, Y units "None".
  void ClearAllTransientData(std::int16_t i, bool terminateObject);
  bool RepeatTransient(std::int16_t i) const { return InRange(i) && Repeat(Slot(i)) != 0; }
  void SetRepeatTransient(std::int16_t i, std::int16_t value) {
    if (InRange(i) && (block_ || value != 0)) Made().repeatTransient[Slot(i)] = value;
  }
  // The run's flags, kept without making the block while they keep their defaults.
  void SetTransientExists(bool exists);
  void SetStartIndex(std::int16_t index);

  // ---- record block, copying, run start --------------------------------------------------------
  // The block of the record: percent flag, special condition, repeat flags, start kind, the two
  // events (8 fields each) and the two tables, each field after a comma.
  std::string BuildTransientBlock(std::int16_t transientSpecialCondition) const;
  // Reads the block from position on; an empty special condition or start kind keeps the present
  // value. status becomes 2 when a number field held no number.
  void ParseTransientBlock(const std::string& line, std::int32_t& position, int separatorCode,
                           std::int16_t& transientSpecialCondition, int& status, bool zeroPastEnd = false);
  // Takes the family from another object (not the run's object indices).
  void CopyTransientFrom(const CJctTransientData& other);
  // Start of a run: the first table is in force when the special condition allows it and its
  // values vary.
  void StartTransientRun(std::int16_t transientSpecialCondition);

  // ---- listing and the steady-versus-transient check -------------------------------------------
  // The listing of the tables and events ("" when neither table varies); valueHeading heads the
  // value column (headingHasUnits: it already ends with its units, else the percent note is
  // added to it for percent tables); percentLine lists the percent-of-steady note line.
  // blankLineTab: the empty line before a second event carries the tab of every other line.
  std::string GetTransientTextData(const CJctCommon& parent, std::int16_t transientSpecialCondition,
                                   const std::string& valueHeading, bool percentLine = true,
                                   bool headingHasUnits = false, bool blankLineTab = true) const;
  // Value of the first table where the run starts (the run start time, or time 0 of an event).
  float TransientStartValue() const;
  // The repeat check: 0 nothing tested, 1 passed, -1 failed (message set). Only the first table
  // marked to repeat is tested; onlyFirst never tests the second. ratio is the closeness asked
  // of the first and last values.
  int CheckRepeat(std::string& message, double ratio, bool onlyFirst) const;
  // The common frame of the check: steadyValue is the value the first table must start from;
  // explain gives the type's lines for an inconsistent start (steady, transient value);
  // finalCheck, when given, is the type's own last check (true: consistent). False with the
  // reason in errorMessage.
  bool SteadyTransientConsistentFrame(std::int16_t transientSpecialCondition, float steadyValue,
                                      const std::function<std::string(float, float)>& explain,
                                      std::string& errorMessage,
                                      const std::function<bool(std::string&)>& finalCheck = nullptr) const;

 private:
  static bool InRange(std::int16_t i) { return i == 0 || i == 1; }
  static std::size_t Slot(std::int16_t i) { return static_cast<std::size_t>(i); }
  // Most junctions keep both tables empty: an emptied table is made only when something asks
  // for it (TransientData), until then it is the empty table of one Y column with the X units
  // of emptyXUnits and Y units "None". A released table is neither made nor empty.
  struct Block {
    EventData events;
    std::array<std::unique_ptr<CRawDataSet>, 2> tables;
    std::array<SharedText, 2> emptyXUnits;
    std::array<bool, 2> standsEmpty{false, false};
    std::array<std::int16_t, 2> repeatTransient{0, 0};
  };
  // The block, made now with the defaults when it is not made yet.
  Block& Made() const;
  void MakeEmptyTable(std::size_t k) const;
  CRawDataSet EmptyTable(std::size_t k) const;
  // The X units of a table that stands empty.
  const SharedText& EmptyXUnits(std::size_t k) const {
    return block_ ? block_->emptyXUnits[k] : resetXUnits_;
  }
  bool StandsEmpty(std::size_t k) const { return block_ ? block_->standsEmpty[k] : true; }
  const CRawDataSet* Table(std::size_t k) const { return block_ ? block_->tables[k].get() : nullptr; }
  std::int16_t Repeat(std::size_t k) const { return block_ ? block_->repeatTransient[k] : std::int16_t{0}; }

  mutable std::unique_ptr<Block> block_;
  // The preferred time unit when the defaults were last set: the X units of both empty tables
  // while the block is not made.
  SharedText resetXUnits_;
};
