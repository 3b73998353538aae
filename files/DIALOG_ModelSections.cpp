// The model-wide sections of the model file that live with their owners: annotations,
// bookmarks, groups, graph sets, goal-seek data and the optimization lists.
#include "common/CBookmark.h"
#include "common/GLOBAL.h"
#include "files/CGraphSet.h"
#include "files/DIALOG.h"
#include "files/READMOD.h"
#include "model/CAnnotateMgr.h"
#include "model/CGroupManager.h"
#include "model/COMPDATA.h"
#include "model/optimization/CConstraintManager.h"
#include "model/optimization/CvrkManager.h"
#include "model/optimization/OptimizationLists.h"
#include "model/optimization/PipeSizeRanges.h"

namespace DIALOG {

namespace {

// Loads a section when it holds at least one entry; otherwise the file stays where it was.
bool SectionsLoad(READMOD::KeywordFile& file, const std::string& heading) {
  // The search moves the file's position, so it is remembered. Going back after a missing or empty
  // section lets the caller look for the next heading from the same place.
  const std::size_t start = file.NextLine();
  if (READMOD::LoadSection(file, heading) >= 1) return true;
  file.SetNextLine(start);
  return false;
}

// Positions the file after a heading; false (file unmoved) when the heading is missing.
bool SectionsFind(READMOD::KeywordFile& file, const std::string& heading) {
  const std::size_t start = file.NextLine();
  int status = 0;
  READMOD::FindSectionHeading(file, heading, status);
  if (status == 0) return true;
  file.SetNextLine(start);
  return false;
}

void SectionsReport(const std::string& message) {
  // An empty message means the reader found no problem, so callers can pass on its result
  // untested.
  if (!message.empty()) ReportFileReadError(message);
}

// The constraint sets that follow a list section; a failing read reports the step.
void SectionsReadConstraints(READMOD::KeywordFile& file, const std::string& heading, CConstraintManager& manager) {
  if (!SectionsFind(file, heading)) return;
  // Cleared only once the heading is found: a file without this section leaves the present sets in
  // place.
  manager.ClearAllSets();
  int status = 0;
  std::string problems;
  manager.ReadConstraintSetsFromFile(file, status, &problems);
  if (status != 0) {
    // On a failed status the current step text is reported instead of the collected problems, so
    // the caller must set ReadStepText before calling.
    SectionsReport(ReadStepText);
  } else {
    SectionsReport(problems);
  }
}

}  // namespace

void WriteGraphAndGoalSeekSections(std::string& out) {
  // Graph sets go before the goal-seek data, the order in which ReadGraphAndGoalSeekSections looks
  // for them.
  GLOBAL::GraphSet.SaveAllSets(out);
  GLOBAL::VrkManager.SaveAllData(out);
}

void WriteOptimizationListSections(std::string& out) {
  // Sets are numbered from 1, so both ranges run from 1 to the count, and a count of 0 gives an
  // empty range.
  Optimization::WritePipeSizeRangesAndConstraintSets(out, 1, Optimization::NumPipeSizeSets, 1,
                                                     Optimization::PipeConstraints.NumConstraintSets());
  Optimization::WriteControlValveListsAndConstraintSets(out);
  Optimization::WritePumpListsAndConstraintSets(out);
  Optimization::WriteJunctionListsAndConstraintSets(out);
}

void ReadBookmarkSection(READMOD::KeywordFile& file) {
  // Set before the search, so that the text names this step if anything goes wrong from here on.
  ReadStepText = "Reading Bookmarks";
  if (!SectionsLoad(file, "[BOOKMARKS]")) return;
  std::string message;
  // The reader is not handed the file: it relies on the section that SectionsLoad has just loaded,
  // so no other section may be loaded in between.
  COMPDATA::Bookmarks.ReadAllBookmarks(message);
  SectionsReport(message);
}

void ReadAnnotationAndGroupSections(READMOD::KeywordFile& file, bool withBookmarks) {
  std::string message;
  ReadStepText = "Reading Annotations";
  if (SectionsLoad(file, "[ANNOTATIONS]")) {
    COMPDATA::AnnotateMgr.ReadAllAnnotations(message);
    SectionsReport(message);
  }
  // Bookmarks are read between annotations and groups. That call replaces ReadStepText, so the
  // groups step sets its own text afterwards.
  if (withBookmarks) ReadBookmarkSection(file);
  ReadStepText = "Reading Groups";
  if (SectionsLoad(file, "[GROUPS]")) {
    COMPDATA::GroupManager.ReadAllGroups(message);
    SectionsReport(message);
  }
}

void ReadGraphAndGoalSeekSections(READMOD::KeywordFile& file, std::int32_t productCode, float fileVersion) {
  std::string message;
  ReadStepText = "Reading Graph Sets";
  if (SectionsLoad(file, "[GRAPH SETS]")) {
    GLOBAL::GraphSet.ReadAllSets(message, productCode, fileVersion);
    SectionsReport(message);
  }
  ReadStepText = "Reading VRK Data";
  if (SectionsLoad(file, "[VRK DATA]")) {
    // Emptied so that a problem already reported for the graph sets is not shown a second time.
    message.clear();
    GLOBAL::VrkManager.ReadAllData(message);
    SectionsReport(message);
  }
}

// Each kind of list is followed by its constraint sets, and the step text set for the lists serves
// both reads. A list is reset only when its heading is present, so an absent section keeps the
// data already in memory.
void ReadOptimizationListSections(READMOD::KeywordFile& file, bool withPumpLists) {
  ReadStepText = "Reading Pipe Optimization Parameters";
  if (SectionsFind(file, "[PIPE SIZE RANGES]")) {
    Optimization::ClearPipeSizeSets();
    SectionsReport(Optimization::ReadPipeSizeRanges(file));
  }
  SectionsReadConstraints(file, "[PIPE CONSTRAINT SETS]", Optimization::PipeConstraints);
  ReadStepText = "Reading Control Valve Optimization Parameters";
  if (SectionsFind(file, "[CONTROL VALVE LISTS]")) {
    // Cuts the vector to a single default entry, so lists from an earlier read do not mix with
    // those of this file.
    Optimization::ControlValveLists.assign(1, Optimization::OptListData{});
    SectionsReport(Optimization::ReadControlValveLists(file));
  }
  SectionsReadConstraints(file, "[CONTROL VALVE CONSTRAINT SETS]", Optimization::ControlValveConstraints);
  // When false, the pump headings are not even searched for, and the pump lists and pump
  // constraint sets stay as they are.
  if (withPumpLists) {
    ReadStepText = "Reading Pump Optimization Parameters";
    if (SectionsFind(file, "[PUMP LISTS]")) {
      Optimization::PumpLists.assign(1, Optimization::PumpListData{});
      SectionsReport(Optimization::ReadPumpLists(file));
    }
    SectionsReadConstraints(file, "[PUMP CONSTRAINT SETS]", Optimization::PumpConstraints);
  }
  ReadStepText = "Reading Junction Optimization Parameters";
  if (SectionsFind(file, "[JUNCTION LISTS]")) {
    Optimization::JctLists.assign(1, Optimization::OptListData{});
    SectionsReport(Optimization::ReadJunctionLists(file));
  }
  // Junction constraint sets go into the general junction manager; a failure here is reported
  // under the junction step text set above.
  SectionsReadConstraints(file, "[JUNCTION CONSTRAINT SETS]", Optimization::GeneralJctConstraints);
}

}  // namespace DIALOG
