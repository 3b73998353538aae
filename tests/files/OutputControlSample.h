#pragma once
// An output control record with every stored field away from its default, and the comparison of
// two records over the fields a given file keeps: what the round trips through the model file
// and the settings file check.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/WORKMOD_Common.h"
#include "files/IOFILES.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_OutputPrefs.h"
#include "output/OUTPUT.h"

namespace test_support {

// The lists a reader takes back from a file (the slurry list only while the model's slurry mode
// is 2); the time-series lists are written only.
inline std::vector<OutputControlData::Table> ReadBackOutputLists() {
  std::vector<OutputControlData::Table> lists = {
      OutputControlData::Pipes,          OutputControlData::Junctions,           OutputControlData::PumpSummary,
      OutputControlData::ValveSummary,   OutputControlData::HeatExchangerSummary, OutputControlData::ReservoirSummary,
      OutputControlData::OptimizedPipes, OutputControlData::CostReport,          OutputControlData::PipeHeatTransfer};
  if (WORKMOD::GetSlurryModelMode() == 2) lists.push_back(OutputControlData::SlurryPipes);
  return lists;
}

// Fills the live record: every read-back list reversed from its default and with one parameter
// listed twice (the cost report, which keeps an id once, with ids of its own), every scalar and
// switch away from its default.
inline void FillSampleOutputControl() {
  OUTPUT::InitOutputParams();
  OutputControlData& r = COMPDATA::OutputControl;
  COMPDATA::SetOutputPrefDefaults(r, 0, true);
  for (const OutputControlData::Table t : ReadBackOutputLists()) {
    OutputControlData::ChosenParams& list = r.Tables[static_cast<std::size_t>(t)];
    if (t == OutputControlData::CostReport) {
      list.Clear();
      list.Add(2, "None");
      list.Add(10, "U.S. Dollars");
      list.Add(17, "U.S. Dollars");
      continue;
    }
    OutputControlData::ChosenParams reversed;
    for (std::int16_t k = list.Count(); k >= 1; --k) {
      reversed.Add(list.Params[static_cast<std::size_t>(k)], list.Units[static_cast<std::size_t>(k)]);
    }
    ASSERT_GT(reversed.Count(), 0) << "list " << t;
    const std::int16_t twice = reversed.Params[1];
    const std::string twiceUnits = reversed.Units[1];
    reversed.Add(twice, twiceUnits);
    list = reversed;
  }
  r.Digits = 6;
  r.OutputToPrinter = 1;
  r.OutputToFile = 1;
  r.AnalysisTitle = "Cooling water, line 3";
  r.AnalysisReference = "Plant 7\r\nRevision B";
  r.AutoTransferResults = 1;
  r.TransferValveState = 1;
  r.SaveModelAfterTransfer = 1;
  r.ColumnAlignment = 3;
  r.MagnitudeLimit = 9;
  r.UseExponential = 1;
  r.WrapHeaders = 0;
  r.ShowOptimizedOnly = true;
  r.HighlightOptimized = false;
  r.DontShowZeroCost = false;
  r.GroupPipeCosts = true;
  r.ShowSubtotalsOnly = true;
  r.UnitStyle = 3;
  r.SubtotalNumDecimal = 2;
  r.ItemsNumDecimal = 1;
  r.TimeUnits = "2";
  r.MultiScenOutput = 1;
  for (bool* s : IOFILES::OutputGeneralSwitches(r)) *s = !*s;
}

// What a file keeps of the record besides the lists and the common scalars.
struct OutputControlKept {
  bool reference;       // the analysis reference (model file only)
  bool multiScenarios;  // MultiScenOutput (settings file only)
};

inline void ExpectSameOutputControl(OutputControlData& expected, OutputControlData& actual,
                                    const OutputControlKept& kept) {
  for (const OutputControlData::Table t : ReadBackOutputLists()) {
    const OutputControlData::ChosenParams& e = expected.Tables[static_cast<std::size_t>(t)];
    const OutputControlData::ChosenParams& a = actual.Tables[static_cast<std::size_t>(t)];
    EXPECT_EQ(a.Params, e.Params) << "list " << t;
    EXPECT_EQ(a.Units, e.Units) << "list " << t;
  }
  EXPECT_EQ(actual.Digits, expected.Digits);
  EXPECT_EQ(actual.OutputToPrinter, expected.OutputToPrinter);
  EXPECT_EQ(actual.OutputToFile, expected.OutputToFile);
  EXPECT_EQ(actual.AnalysisTitle, expected.AnalysisTitle);
  if (kept.reference) {
    EXPECT_EQ(actual.AnalysisReference, expected.AnalysisReference);
  }
  EXPECT_EQ(actual.AutoTransferResults, expected.AutoTransferResults);
  EXPECT_EQ(actual.TransferValveState, expected.TransferValveState);
  EXPECT_EQ(actual.SaveModelAfterTransfer, expected.SaveModelAfterTransfer);
  EXPECT_EQ(actual.ColumnAlignment, expected.ColumnAlignment);
  EXPECT_EQ(actual.MagnitudeLimit, expected.MagnitudeLimit);
  EXPECT_EQ(actual.UseExponential, expected.UseExponential);
  EXPECT_EQ(actual.WrapHeaders, expected.WrapHeaders);
  EXPECT_EQ(actual.ShowOptimizedOnly, expected.ShowOptimizedOnly);
  EXPECT_EQ(actual.HighlightOptimized, expected.HighlightOptimized);
  EXPECT_EQ(actual.DontShowZeroCost, expected.DontShowZeroCost);
  EXPECT_EQ(actual.GroupPipeCosts, expected.GroupPipeCosts);
  EXPECT_EQ(actual.ShowSubtotalsOnly, expected.ShowSubtotalsOnly);
  EXPECT_EQ(actual.UnitStyle, expected.UnitStyle);
  EXPECT_EQ(actual.SubtotalNumDecimal, expected.SubtotalNumDecimal);
  EXPECT_EQ(actual.ItemsNumDecimal, expected.ItemsNumDecimal);
  EXPECT_EQ(actual.TimeUnits, expected.TimeUnits);
  if (kept.multiScenarios) {
    EXPECT_EQ(actual.MultiScenOutput, expected.MultiScenOutput);
  }
  const std::vector<bool*> e = IOFILES::OutputGeneralSwitches(expected);
  const std::vector<bool*> a = IOFILES::OutputGeneralSwitches(actual);
  for (std::size_t i = 0; i < e.size(); ++i) EXPECT_EQ(*a[i], *e[i]) << "general section switch " << i;
}

}  // namespace test_support
