/*
 * The test type and host stand in for the real collaborators of a junction: tests set their public
 * fields to choose the answers, run a junction operation, then read the Calls lists for what was
 * asked and in which order. The fixture installs the host and registers a factory per type code
 * before a test body runs. AddJunction and DrawPipe then fill the GLOBAL lists, where index 0 is
 * an empty entry and real objects start at 1. Lists, registrations, host and preferences are
 * process-wide state, so TearDown has to undo what SetUp did or the next test would inherit it.
 */
#pragma once
// A junction type made for the tests, and a host that records what junctions ask of the rest
// of the model.
#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/curves/CRawDataManager.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHost.h"
#include "model/pipes/CPipe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A type with settings the tests choose; registered under any type code.
class CTestJctType : public CJctType {
 public:
  explicit CTestJctType(std::int16_t code) : code_(code) {
    JctTypeName = "Test Type";
    JctTypeVerNum = 3;
  }
  std::int16_t TypeCode() const override { return code_; }
  // The results go out through the references as they are at this moment. Setting MaxPipes or
  // InitialCondition afterwards does not alter what was already handed out, which is why
  // AddJunction sets MaxPipes inside the factory.
  void InitializeJctType(std::string& name, std::int16_t& maxNumPipes, std::int16_t& specialCondition) override {
    name = JctTypeName;
    maxNumPipes = MaxPipes;
    specialCondition = InitialCondition;
  }
  std::string GetCustomHeader() const override { return code_ == 19 ? "None" : "[Test List]"; }

  // Per-pipe values: one number per connection entry, so moves can be followed.
  void ShiftPipeValues(std::int16_t from, std::int16_t to, std::int16_t other) override {
    // A negative other drops the suffix: from 2, to 3, other 5 logs "Shift 2>3 of 5", while other
    // -1 logs "Shift 2>3".
    Calls.push_back("Shift " + std::to_string(from) + ">" + std::to_string(to) +
                    (other >= 0 ? " of " + std::to_string(other) : ""));
    // A test may have assigned a shorter list, so slots 0 to 9 are made to exist first. The
    // indexes themselves are not checked and must lie inside the list.
    if (PipeValues.size() < 10) PipeValues.resize(10, 0);
    // Moving from 0 empties the target slot. Any other move is a swap, so nothing is lost: with 5
    // in slot 1 and 7 in slot 2, a shift 1 to 2 leaves 7 in slot 1 and 5 in slot 2.
    if (from == 0) {
      PipeValues[static_cast<std::size_t>(to)] = 0;
    } else {
      std::swap(PipeValues[static_cast<std::size_t>(from)], PipeValues[static_cast<std::size_t>(to)]);
    }
  }
  bool JctConnectionsOK(CJctCommon&) override { return ConnectionsOK; }
  bool JctPropertiesOK(CJctCommon&, bool) override { return PropertiesOK; }
  std::int16_t NumConstraints() const override { return Constraints; }
  std::int32_t OptimizeFlag() const override { return OptFlag; }
  void SetOptimizeFlag(std::int16_t value) override { OptFlag = value; }
  double LinkData() const override { return 42.0; }
  // Only index 0 has a table. The pointer is borrowed, so the test that sets Transient must keep
  // the data set alive as long as the junction may use it.
  CRawDataSet* TransientData(std::int16_t index) override { return index == 0 ? Transient : nullptr; }
  void TransientUpdate() override { Calls.push_back("TransientUpdate"); }
  // Nothing is changed here; the id and the integer value are logged, the other arguments are
  // dropped, and the result is whatever the test put in ChangeResult.
  std::int32_t ChangeJctSpecificParams(std::int16_t id, std::int16_t, float, std::int16_t newInt,
                                       const std::string&) override {
    Calls.push_back("Change " + std::to_string(id) + " " + std::to_string(newInt));
    return ChangeResult;
  }
  std::int32_t BaseAreaType() const override { return BaseType; }
  void SetBaseAreaType(std::int32_t type) override { BaseType = type; }
  std::string BaseAreaUnits() const override { return BaseUnits; }
  void SetBaseAreaUnits(const std::string& units) override { BaseUnits = units; }
  float BaseAreaValue() const override { return BaseValue; }
  void SetBaseAreaValue(float value) override { BaseValue = value; }
  // This is a field of its own, not a conversion of BaseValue and BaseUnits, so a test that needs
  // the two to agree must set both.
  float BaseAreaSqFt() const override { return BaseSqFt; }
  void UpdateLossFactor(std::int16_t kind) override { Calls.push_back("UpdateLossFactor " + std::to_string(kind)); }
  bool IsPumpControlling() const override { return Controlling; }
  void SetIsPumpControlling(bool value) override { Controlling = value; }
  bool ValveFailed() const override { return Failed; }
  void SetValveFailed(bool value) override { Failed = value; }
  float ValveFailureTime() const override { return FailureTime; }
  void SetValveFailureTime(float value) override { FailureTime = value; }
  std::int16_t KnownParametersInitially() const override { return Known; }
  float LiquidElevationFt(std::int16_t) const override { return 55.0f; }
  // The search skips entry 0 because 0 is the answer for a key that is not found. With duplicate
  // keys the lowest index wins.
  std::int16_t GetRawDataConfigIndex(const std::string& key) const override {
    for (std::size_t i = 1; i < ConfigKeys.size(); ++i) {
      if (ConfigKeys[i] == key) return static_cast<std::int16_t>(i);
    }
    return 0;
  }
  // Writes in place without growing the list, which starts with entry 0 alone. A test must resize
  // ConfigKeys to cover config before this is called.
  void SetConfigRawDataFileName(std::int16_t config, const std::string& key) override {
    ConfigKeys[static_cast<std::size_t>(config)] = key;
  }
  // Only the call is logged; no setting is taken over from the source, so the fields keep their
  // values.
  void CopyJctTypeFrom(const CJctCommon& source, std::int16_t group) override {
    Calls.push_back("CopyFrom J" + std::to_string(source.Number()) + " group " + std::to_string(group));
  }
  void UpdateRawDataLink(std::int16_t oldNumber, std::int16_t newNumber) override {
    Calls.push_back("RawDataLink " + std::to_string(oldNumber) + ">" + std::to_string(newNumber));
  }
  void SetDataOrigin(std::int16_t slot, const std::string& scenario) override {
    Calls.push_back("Origin " + std::to_string(slot) + " " + scenario);
  }
  std::int16_t NumMDParams() const override { return 2; }
  // The value carries the index asked for, 101 for 1 and 102 for 2, so a mix-up of parameters
  // shows in the result.
  std::int16_t MDParam(std::int16_t i) const override { return static_cast<std::int16_t>(100 + i); }

  std::int16_t MaxPipes = 10;
  std::int16_t InitialCondition = 0;
  bool ConnectionsOK = true;
  bool PropertiesOK = true;
  std::int16_t Constraints = 0;
  std::int32_t OptFlag = 0;
  CRawDataSet* Transient = nullptr;
  std::int32_t ChangeResult = 0;
  std::int32_t BaseType = 0;
  std::string BaseUnits = "None";
  float BaseValue = 0.0f;
  float BaseSqFt = 0.0f;
  bool Controlling = false;
  bool Failed = false;
  float FailureTime = 0.0f;
  std::int16_t Known = 1;
  std::vector<std::string> ConfigKeys{""};
  std::vector<int> PipeValues = std::vector<int>(10, 0);
  std::vector<std::string> Calls;

 private:
  std::int16_t code_;
};

// Records the calls that reach the rest of the model; pipes are numbered like their index.
class RecordingHost : public CJctHost {
 public:
  // Kept apart from the Calls list of each test type. Entries pile up in call order until the test
  // clears them.
  std::vector<std::string> Calls;
  std::int16_t Scenarios = 1;
  std::int16_t Current = 1;
  std::map<std::int16_t, std::string> Paths{{1, "Base"}};
  // Positions without an entry map to themselves, so a test lists only those that moved.
  std::map<std::int16_t, std::int16_t> Pruned;
  bool UsedInParent = false;
  std::map<std::int16_t, float> Areas;          // pipe index -> area (every kind)
  std::map<std::int16_t, std::string> Closed;   // pipe index -> closed by
  std::int16_t Location = 0;
  bool FlowSymbols = false;
  bool ObjectStatusView = false;
  std::int16_t Analysis = 1;  // 0 extended time, 1 steady state
  std::int16_t AnalysisType() const override { return Analysis; }
  float StartSeconds = 0.0f;
  double TransientStartTimeSeconds() const override { return StartSeconds; }

  std::int16_t NumScenarios() const override { return Scenarios; }
  std::int16_t CurrentNumber() const override { return Current; }
  std::string CurrentPathName() const override { return ScenarioFullPath(Current); }
  std::string ScenarioFullPath(std::int16_t position) const override {
    auto it = Paths.find(position);
    return it == Paths.end() ? std::string() : it->second;
  }
  std::int16_t PrunedScenarioIndex(std::int16_t position) const override {
    auto it = Pruned.find(position);
    return it == Pruned.end() ? position : it->second;
  }
  // The slash is compared together with the ancestor's name: "Base/Child" descends from "Base",
  // but "Base2" does not, and neither does "Base" itself.
  bool IsScenarioADescendantOf(const std::string& path, const std::string& ancestor) const override {
    return path.size() > ancestor.size() && path.compare(0, ancestor.size() + 1, ancestor + "/") == 0;
  }
  std::map<std::int16_t, std::string> ScenarioKeys;  // scenario -> curve data key of its junction line
  // One junction serves every SetJctDataOrigin call, so a returned pointer shows the latest
  // scenario asked for, not the one it was obtained for.
  CJctCommon Scratch;
  // Says only whether the scenario has a line, as 1 or 0; it is not a real position in an array.
  std::int16_t FindScenarioArrayIndex(std::int16_t position, std::int16_t, std::int16_t) const override {
    return ScenarioKeys.count(position) ? 1 : 0;
  }
  CJctCommon* SetJctDataOrigin(std::int16_t position, std::int16_t number) override {
    Scratch.SetLoadFlagForObj(1);
    Scratch.SetNumber(number);
    // Ask FindScenarioArrayIndex first: the subscript adds an entry for a position that has none,
    // and later lookups would then count it as present.
    Scratch.RawDataFileName = ScenarioKeys[position];
    return &Scratch;
  }
  void SetRawDataRefForScenarios(std::int16_t position) override {
    Calls.push_back("SetRawDataRefForScenarios " + std::to_string(position));
  }
  // Logs, for example, "ChangeTag 3>8 Base". The other renaming calls below leave the path out of
  // their entries.
  void ChangeTag(std::int16_t o, std::int16_t n, const std::string& path, std::int16_t, std::int16_t) override {
    Calls.push_back("ChangeTag " + std::to_string(o) + ">" + std::to_string(n) + " " + path);
  }
  bool IsTagUsedInAParentScenario(std::int16_t) const override { return UsedInParent; }
  void ChangeScenarioJctPipe(std::int16_t, std::int16_t o, std::int16_t n, const std::string&, std::int16_t) override {
    Calls.push_back("Scenario " + std::to_string(o) + ">" + std::to_string(n));
  }
  void ChangeChildrenTags(std::int16_t, const std::string&, std::int16_t o, std::int16_t n, const std::string&,
                          std::int16_t) override {
    Calls.push_back("Children " + std::to_string(o) + ">" + std::to_string(n));
  }
  void ChangeBookmarkTag(std::int16_t o, std::int16_t n, std::int16_t) override {
    Calls.push_back("Bookmark " + std::to_string(o) + ">" + std::to_string(n));
  }
  void ChangeGroupObjTag(std::int16_t, std::int16_t o, std::int16_t n) override {
    Calls.push_back("Group " + std::to_string(o) + ">" + std::to_string(n));
  }
  void ChangeGoalSeekObjTag(std::int16_t, std::int16_t o, std::int16_t n) override {
    Calls.push_back("GoalSeek " + std::to_string(o) + ">" + std::to_string(n));
  }
  std::int16_t PipeCount = 0;
  std::int16_t NumPipes() const override { return PipeCount; }
  std::int16_t PipeNumberAt(std::int16_t index) const override { return index <= PipeCount ? index : 0; }
  // The sign is dropped, so -6 gives 6. PipeCount is not consulted: an unknown pipe 99 still gives
  // 99, which the event test relies on.
  std::int16_t GetPipeIndex(std::int16_t pipeNumber) const override {
    return static_cast<std::int16_t>(pipeNumber < 0 ? -pipeNumber : pipeNumber);
  }
  // A positive sign is logged as the downstream end and zero or less as the upstream one: pipe 3,
  // sign -1, junction 2 gives "PipeEnd 3 up 2".
  bool UpdatePipeJctTag(std::int16_t pipe, std::int16_t sign, std::int16_t jct, std::int16_t, bool only) override {
    Calls.push_back("PipeEnd " + std::to_string(pipe) + (sign > 0 ? " down " : " up ") + std::to_string(jct) +
                    (only ? " label" : ""));
    return false;
  }
  std::string PipeClosedBy(std::int16_t pipe) const override {
    auto it = Closed.find(pipe);
    return it == Closed.end() ? std::string() : it->second;
  }
  // Kinds from 2 up get half the stored area, so a test can tell which kind was asked for: a
  // stored 4.0 gives 4.0 for kind 1 and 2.0 for kind 2. A pipe without an entry has area 0.
  float PipeArea(std::int16_t pipe, std::int16_t kind) const override {
    auto it = Areas.find(pipe);
    return it == Areas.end() ? 0.0f : it->second * (kind >= 2 ? 0.5f : 1.0f);
  }
  float PipeIDFeet(std::int16_t, std::int16_t) const override { return 0.5f; }
  std::string PipeIDUnits(std::int16_t) const override { return "inches"; }
  bool UseFlowSymbols() const override { return FlowSymbols; }
  std::int16_t JunctionLabelLocation() const override { return Location; }
  void RefreshModelStatus(std::int16_t, bool defined) override {
    Calls.push_back(std::string("Refresh ") + (defined ? "defined" : "undefined"));
  }
  bool IsObjectStatusViewOn() const override { return ObjectStatusView; }
  void ColorLabelsByStatus(std::int16_t label) override { Calls.push_back("Color " + std::to_string(label)); }
};

// Installs a recording host and a test type for codes 1 to 21 and 27, and resets the model's
// lists and register; restores everything afterwards.
class JunctionFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    COMMON::SetRegionalSettings(".", ",");
    Units::InitUnitFamilies();
    // The copy must be taken before the assignments below, or TearDown would put the test's
    // preferences back instead of the earlier ones.
    savedPrefs = COMPDATA::InputPrefs;
    COMPDATA::InputPrefs.ElevationSpecified = 2;
    COMPDATA::InputPrefs.JctDesign = 1.0f;
    COMPDATA::InputPrefs.PumpDesign = 1.25f;
    COMPDATA::InputPrefs.PreferredUnits[Units::kPercent] = "Percent";
    COMPDATA::InputPrefs.PreferredUnits[Units::kTimeLong] = "years";
    JunctionModel::SetHost(&host);
    // The loop has no gap, so codes 22 to 26 get the test type too. The factory captures the code
    // by value because it runs after the loop variable is gone.
    for (std::int16_t code = 1; code <= 27; ++code) {
      JunctionTypes::Register(code, [code] { return std::make_unique<CTestJctType>(code); });
    }
    COMPDATA::ResetRawDataManager();
    GLOBAL::JctList.clear();
    // The empty entry at index 0 makes the first added junction land on index 1, and NumJcts equal
    // the list size less one.
    GLOBAL::JctList.emplace_back();
    GLOBAL::NumJcts = 0;
    GLOBAL::LabelsChanged = false;
    GLOBAL::PipeList.clear();
    GLOBAL::NumPipes = 0;
  }
  // Junctions and pipes are destroyed while the types and the host are still in place. The host
  // pointer is cleared next, since the host is a member that dies with the fixture.
  void TearDown() override {
    GLOBAL::JctList.clear();
    GLOBAL::NumJcts = 0;
    GLOBAL::PipeList.clear();
    GLOBAL::NumPipes = 0;
    for (std::int16_t code = 1; code <= 27; ++code) JunctionTypes::Unregister(code);
    JunctionModel::SetHost(nullptr);
    COMPDATA::ResetRawDataManager();
    COMPDATA::InputPrefs = savedPrefs;
  }
  // A junction of the type added to the junction list.
  CJctCommon& AddJunction(std::int16_t type, std::int16_t number, std::int16_t maxPipes = 10) {
    auto jct = std::make_unique<CJctCommon>();
    jct->SetLoadFlagForObj(1);
    jct->SetNumber(number);
    jct->SetLoadFlagForObj(0);
    // The code is registered again so that the new object already has its pipe limit when
    // InitializeJctType below asks for it. This factory remains registered for the code after the
    // return.
    JunctionTypes::Register(type, [type, maxPipes] {
      auto t = std::make_unique<CTestJctType>(type);
      t->MaxPipes = maxPipes;
      return t;
    });
    jct->InitializeJctType(type);
    GLOBAL::JctList.push_back(std::move(jct));
    GLOBAL::NumJcts = static_cast<std::int16_t>(GLOBAL::JctList.size() - 1);
    // The index follows the order of adding, not the number: a first junction numbered 4 gets
    // index 1. The returned reference survives later additions because the list holds pointers,
    // not the junctions themselves.
    GLOBAL::JctList.back()->SetJctIndex(GLOBAL::NumJcts);
    return *GLOBAL::JctList.back();
  }
  // A pipe of the model drawn from (x1, y1) to (x2, y2), at the list index of its number (pipes
  // below it are filled in far from every junction).
  CPipe& DrawPipe(std::int16_t number, float x1, float y1, float x2, float y2) {
    auto make = [](std::int16_t n, float ax, float ay, float bx, float by) {
      auto pipe = std::make_unique<CPipe>();
      pipe->SetLoadFlagForObj(true);
      pipe->UpdateTagOnly(n);
      pipe->PipeIndex = n;
      pipe->SetNumVerticies(2);
      pipe->SetXwksp(1, ax);
      pipe->SetYwksp(1, ay);
      pipe->SetXwksp(2, bx);
      pipe->SetYwksp(2, by);
      pipe->SetLoadFlagForObj(false);
      return pipe;
    };
    if (GLOBAL::PipeList.empty()) GLOBAL::PipeList.emplace_back();
    // The loop also makes a filler at the number itself, which is replaced below. Drawing pipe 6
    // first gives fillers 1 to 5, the real pipe 6 and a count of 6; drawing pipe 2 later swaps out
    // its filler and leaves the count alone.
    while (GLOBAL::PipeList.size() <= static_cast<std::size_t>(number)) {
      const auto n = static_cast<std::int16_t>(GLOBAL::PipeList.size());
      GLOBAL::PipeList.push_back(make(n, -90000.0f, -90000.0f, -80000.0f, -90000.0f));
    }
    // Drawing a number again destroys the earlier pipe, so a reference kept from the first call
    // must not be used any more. References to other pipes stay valid.
    GLOBAL::PipeList[static_cast<std::size_t>(number)] = make(number, x1, y1, x2, y2);
    GLOBAL::NumPipes = static_cast<std::int16_t>(GLOBAL::PipeList.size() - 1);
    // The host answers NumPipes and PipeNumberAt from its own count, so it has to be kept in step
    // with the list.
    host.PipeCount = GLOBAL::NumPipes;
    return *GLOBAL::PipeList[static_cast<std::size_t>(number)];
  }
  // Only for junctions that hold the test type: for any other type the cast gives null, and it is
  // dereferenced unchecked.
  static CTestJctType& TypeOf(CJctCommon& jct) { return *dynamic_cast<CTestJctType*>(jct.SpecificJunctionType()); }
  static std::vector<std::int16_t> Pipes(const CJctCommon& jct) {
    std::vector<std::int16_t> list;
    // Types 7 and 27 are read at three fixed connection entries whatever their pipe count, so
    // empty ones show up in the list too; other types stop at NumberOfPipes.
    const std::int16_t last = jct.JctType == 7 || jct.JctType == 27 ? 3 : jct.NumberOfPipes();
    for (std::int16_t i = 1; i <= last; ++i) list.push_back(jct.PipeNumber(i));
    return list;
  }

  RecordingHost host;
  InputPrefsData savedPrefs;
};
