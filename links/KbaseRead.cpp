/*
 * Turns pipe and junction selections of the model into lookup rows, fills those rows with costs
 * from an evaluated Kbase project, and writes them out as a cost database file connected to the
 * model. FillReadTables makes the rows, PrepareKbaseResults opens the project and leaves it open
 * with its results loaded, ReadKbaseDataIntoTables looks up the costs and closes the project
 * again, and WriteKbaseCostDatabase works from the filled rows alone. The row order set in the
 * first step matters to the last one, which pairs rows with size range or pump list entries by
 * position. The global pipe and junction lists and the optimization sets must therefore stay
 * unchanged from filling to writing.
 */
#include "links/KbaseRead.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>

#include "common/COMMON.h"
#include "common/COMPDATA_Prefs.h"
#include "common/CommonFiles_Paths.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "common/windows/CancelForm.h"
#include "common/windows/InfoForm.h"
#include "links/Kbase.h"
#include "links/KbaseTables.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/GRAPHICS_Clear.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CUSTOM.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctPump.h"
#include "model/optimization/OptimizationLists.h"
#include "model/optimization/PipeSizeRanges.h"
#include "model/pipes/CPipe.h"
#include "scenarios/CScenario.h"
#include "scenarios/CScenarioManager.h"

namespace Kbase {

namespace {

// Junction types that share the Tanks table. Filling and reading both walk the types in this
// order, so the read passes go through the table from top to bottom.
constexpr std::int16_t kTankOrder[] = {2, 4, 3, 16};

// Returns list indexes, not junction numbers, of the junctions of one type that carry a component
// type (zero or above). The lists are walked from 1 to the count and empty slots are passed over.
std::vector<std::int16_t> LinkedJcts(std::int16_t type) {
  std::vector<std::int16_t> list;
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    const CJctCommon* jct = GLOBAL::JctList[static_cast<std::size_t>(j)].get();
    if (jct && jct->JctType == type && jct->KbaseComponentType >= 0) list.push_back(j);
  }
  // Orders by the user's junction number: index 1 with number 30 comes after index 2 with number
  // 5. The null test above makes it possible to dereference here without another check.
  std::sort(list.begin(), list.end(), [](std::int16_t a, std::int16_t b) {
    return GLOBAL::JctList[static_cast<std::size_t>(a)]->Number() < GLOBAL::JctList[static_cast<std::size_t>(b)]->Number();
  });
  return list;
}

// The preferred unit wins when one is specified; otherwise the default of the current unit system
// is used. The result goes into the file header and serves as the y unit of cost tables.
std::string MonetaryUnit() {
  const std::string& preferred = COMPDATA::InputPrefs.PreferredUnits[Units::kMonetary];
  return CommonStrings::IsTextSpecified(preferred) ? preferred
                                                   : Units::GetDefaultUnit(Units::kMonetary, COMPDATA::InputPrefs.UnitSystem);
}

std::string Num(float value) { return CommonNumbers::FileNumberText(value); }

// The remarks of a scan, an evaluation or a read, listed in the information window.
void ShowErrorsAndWarnings(ui::Backend& backend, std::vector<std::string> lines) {
  if (lines.empty()) return;
  InfoForm report(backend);
  report.load();
  report.setCaption("Errors and Warnings");
  report.LBL_Header.setCaption("The following errors and warnings occurred reading data from Kbase.");
  report.helpContextId = 3003;
  // The window takes a 16-bit count, so at most 32767 lines are shown. The count is taken before
  // the blank entry goes in at the front, so that entry is not counted.
  const auto shown = static_cast<std::int16_t>(std::min<std::size_t>(lines.size(), 32767));
  lines.insert(lines.begin(), std::string());  // the list is 1-based
  report.ShowDataWithArray(lines, shown, true, true);
  report.unload();
}

// One cost item line of the file; table points replace the value when there are any.
struct CostLine {
  std::string head;  // fields up to and with the refers-to name and the qualifiers
  // Selects the form of the line: a table of points when true, the single value when false. The
  // unit strings are used only by the table form.
  bool table = false;
  float value = 0.0f;
  std::vector<std::pair<float, float>> points;
  std::string xUnits, yUnits;
  // A line without a cost is left out of the file by the callers, so a zero value or an empty
  // table never gives an entry.
  bool HasCost() const { return table ? !points.empty() : value > 0.0f; }
  std::string Text() const {
    if (!table) return head + "," + Num(value);
    // The number of points precedes the units and the x,y pairs. Two points give
    // head,None,1,2,xUnits,yUnits,x1,y1,x2,y2.
    std::string text = head + ",None,1," + std::to_string(points.size()) + "," + xUnits + "," + yUnits;
    for (const auto& [x, y] : points) text += "," + Num(x) + "," + Num(y);
    return text;
  }
};

// An empty cell, as for a component that was not found, counts as zero, and the greater-than-zero
// tests of the writer then drop it.
float Cost(const std::string& cell) { return cell.empty() ? 0.0f : CommonNumbers::ParseSingleValue(cell, true); }

}  // namespace

// Makes one row per component to look up. A single selection gives one row, while a size range or
// pump list gives one row per entry, kept next to each other and in entry order because the writer
// matches them by offset. Costs are filled in later.
ReadTables FillReadTables() {
  ReadTables t;
  std::vector<std::int16_t> pipes;
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
    const CPipe* pipe = GLOBAL::PipeList[static_cast<std::size_t>(p)].get();
    if (pipe && pipe->KbaseComponentType >= 0) pipes.push_back(p);
  }
  std::sort(pipes.begin(), pipes.end(), [](std::int16_t a, std::int16_t b) {
    return GLOBAL::PipeList[static_cast<std::size_t>(a)]->Number() < GLOBAL::PipeList[static_cast<std::size_t>(b)]->Number();
  });
  for (const std::int16_t p : pipes) {
    const CPipe& pipe = *GLOBAL::PipeList[static_cast<std::size_t>(p)];
    ReadRow row;
    row.Index = p;
    row.Object = pipe.NumberAndName(false, 1, false);
    row.Area = GetKbasePipeItemName(p);
    // Flag 2 gives a single row for the pipe's own material and size, and flag 5 gives one row for
    // each size of its range. Pipes with other flags get no rows. The text NA in RangeSet is what
    // tells the writer to use the single item form.
    if (pipe.OptimizeFlag == 2) {
      row.RangeSet = "NA";
      row.MaterialData = pipe.MST();
      row.Component = GetKbasePipeRangeItemName(p, 0, std::string());
      t.Pipes.push_back(row);
    } else if (pipe.OptimizeFlag == 5) {
      const std::int16_t set = Optimization::GetPipeSizeRangeIndex(pipe.PipeSizeRangeName());
      // Sets are numbered from 1, so an index below 1 means the name was not found. Such a pipe
      // gets no rows, though it still counts in the total shown while reading.
      if (set < 1) continue;
      const Optimization::PipeSizeRangeSet& range = Optimization::PipeSizeSets[static_cast<std::size_t>(set)];
      for (std::size_t i = 0; i < range.Sizes.size(); ++i) {
        const Optimization::PipeSizeEntry& e = range.Sizes[i];
        row.RangeSet = range.Name;
        row.MaterialData = range.MaterialName + " " + e.SizeName + " " + e.TypeName;
        // Component names number the sizes from 1, with 0 used for the single selection above, so
        // the loop index is raised by one. The third size, i = 2, is named with 3.
        row.Component = GetKbasePipeRangeItemName(p, static_cast<std::int16_t>(i + 1),
                                                  GetKbasePipeSizeText(range.MaterialName, e.SizeName, e.TypeName));
        t.Pipes.push_back(row);
      }
    }
  }
  // Common part of a junction row. Area and component share one name here, and pumps then replace
  // the component name for each list entry.
  auto jctRow = [](std::int16_t j) {
    ReadRow row;
    row.Index = j;
    row.JctType = GLOBAL::JctList[static_cast<std::size_t>(j)]->JctType;
    row.Object = GLOBAL::JctList[static_cast<std::size_t>(j)]->NumberAndName(false, 1, false);
    row.Area = GetKbaseJctItemName(j);
    row.Component = row.Area;
    return row;
  };
  for (const std::int16_t j : LinkedJcts(17)) {
    const auto* pump = dynamic_cast<const CJctPump*>(GLOBAL::JctList[static_cast<std::size_t>(j)]->SpecificJunctionType());
    // Pumps need flag 2 or 3 and a known pump list to get rows. Exchangers and tanks below get one
    // row for each linked junction, whatever their settings.
    if (pump == nullptr || (pump->OptimizeFlag() != 2 && pump->OptimizeFlag() != 3)) continue;
    const std::int32_t list = Optimization::GetPumpListIndex(pump->PumpListName());
    if (list < 1) continue;
    // The build names a pump's components by the motor sizes it keeps in the list.
    const Optimization::PumpListData& entries = Optimization::PumpLists[static_cast<std::size_t>(list)];
    for (std::size_t i = 0; i < entries.ListItemValues.size(); ++i) {
      ReadRow row = jctRow(j);
      row.Component = GetKbaseJctRangeItemName(j, static_cast<std::int16_t>(i + 1), entries.ListItemValues[i]);
      t.Pumps.push_back(row);
    }
  }
  for (const std::int16_t j : LinkedJcts(15)) t.Exchangers.push_back(jctRow(j));
  for (const std::int16_t type : kTankOrder) {
    for (const std::int16_t j : LinkedJcts(type)) t.Tanks.push_back(jctRow(j));
  }
  return t;
}

// Returns true with the project still open and its results loaded; each failure path closes it.
// With evaluate false the scan and evaluation are skipped and the results already in the project
// are loaded.
bool PrepareKbaseResults(bool evaluate, ui::Backend& backend) {
  auto fail = [] {
    CloseKbaseProject();
    COMMON::ShowMessageBox("Error generating Aspen Kbase project.", 0);
    return false;
  };
  if (!InitKbaseProject()) {
    COMMON::ShowMessageBox(InitFailureMessage(), COMMON::kMsgExclamation);
    return fail();
  }
  CostEstimator::Connection& project = *KbaseProject();
  std::vector<std::string> remarks;
  if (evaluate) {
    // The reports of an earlier run are removed first, so that an old report is never read as
    // this run's; the evaluation's report goes again once it has been looked at.
    std::error_code ignored;
    // The error code overload does not throw, so a report that does not exist or cannot be removed
    // does not stop the run.
    std::filesystem::remove("Result.scn", ignored);
    const std::string evaluationReport = CommonFiles::BuildFilePath("Result.ccp", CommonFiles::kModelFolder);
    std::filesystem::remove(evaluationReport, ignored);
    const CostEstimator::RunResult scan = project.Scan("Result.scn");
    // A failed scan is reported but does not end the run; the evaluation is still tried, and its
    // failure is what stops the work.
    if (!scan.Succeeded) {
      COMMON::ShowMessageBox(project.ProjectName() + " project cost evaluation has errors or warnings.",
                             COMMON::kMsgExclamation);
    } else if (scan.Errors > 0 || scan.Warnings > 0 || scan.Items > 0) {
      remarks.push_back(project.ProjectName() + " project scan has errors or warnings. See Result.scn for details.");
    }
    const CostEstimator::RunResult evaluation = project.Evaluate("Result.ccp");
    if (!evaluation.Succeeded) {
      COMMON::ShowMessageBox(project.ProjectName() + " project cost evaluation has errors or warnings.",
                             COMMON::kMsgExclamation);
      return fail();
    }
    if (evaluation.Errors > 0 || evaluation.Warnings > 0 || evaluation.Items > 0) {
      remarks.push_back(project.ProjectName() + " project cost evaluation has errors or warnings.");
    }
    std::filesystem::remove(evaluationReport, ignored);
  }
  // The costs are read from the evaluated results, which the project must be able to load.
  if (!project.LoadResults()) {
    COMMON::ShowMessageBox("An error occurred loading results for " + project.ProjectName(), COMMON::kMsgExclamation);
    return fail();
  }
  // Remarks gathered on the way are shown only once the results have loaded. A failure before this
  // point shows its own messages and drops the remarks.
  ShowErrorsAndWarnings(backend, remarks);
  return true;
}

// Returns false only when the read was cancelled or no project is open. Missing areas or
// components are collected as errors and leave their cells as they were, so true does not mean
// that each row has a cost. The project is closed either way.
bool ReadKbaseDataIntoTables(ReadTables& tables, CancelForm& progress) {
  CostEstimator::Connection* project = KbaseProject();
  std::vector<std::string> errors;
  struct Pass {
    std::vector<ReadRow>* rows;
    std::int16_t type;  // junction type of a tank pass, else 0
    const char* reading;
    const char* prefix;
  };
  std::vector<Pass> passes = {{&tables.Pipes, 0, " Reading pipe ", "Pipe "},
                              {&tables.Pumps, 0, " Reading pump ", "Pump Junction "},
                              {&tables.Exchangers, 0, " Reading heat exchanger ", "Heat Exchanger Junction "}};
  // Tank passes share one table and are told apart by their type, so their texts are built from
  // the type name and the two null pointers are never used.
  for (const std::int16_t type : kTankOrder) passes.push_back({&tables.Tanks, type, nullptr, nullptr});
  for (const Pass& pass : passes) {
    const std::string typeName = pass.type ? COMPDATA::GetJctTypeName(pass.type) : std::string();
    const std::string reading = pass.type ? " Reading " + typeName + " " : pass.reading;
    const std::string prefix = pass.type ? typeName + " Junction " : pass.prefix;
    // Starts at a value no list index takes, so that the first row is counted as a new object.
    std::int16_t previous = -1;
    long count = 0;
    // The total counts every linked object of the kind, whether or not it has rows.
    long total = 0;
    if (pass.rows == &tables.Pipes) {
      for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
        const CPipe* pipe = GLOBAL::PipeList[static_cast<std::size_t>(p)].get();
        if (pipe && pipe->KbaseComponentType >= 0) ++total;
      }
    } else {
      const std::int16_t type = pass.type ? pass.type : pass.rows == &tables.Pumps ? std::int16_t{17} : std::int16_t{15};
      total = static_cast<long>(LinkedJcts(type).size());
    }
    for (ReadRow& row : *pass.rows) {
      if (pass.type != 0 && row.JctType != pass.type) continue;
      // Lets the window handle a pending click, which is how Cancelled can change during this
      // loop.
      progress.backend().doEvents();
      if (progress.Cancelled || project == nullptr) {
        // Clears the whole table of the current pass, which for tanks includes types read in
        // earlier passes. Tables finished before this one keep their costs.
        for (ReadRow& r : *pass.rows) r.Material = r.Installation = std::string();
        CloseKbaseProject();
        progress.hide();
        return false;
      }
      // Progress counts objects, not rows: a pump with three list entries has three rows with one
      // index and raises the count once.
      if (row.Index != previous) {
        ++count;
        progress.SetLabel(progress.PrimeLabel + reading + std::to_string(count) + " of " + std::to_string(total) + ".");
        progress.backend().doEvents();
      }
      previous = row.Index;
      const CostEstimator::Item area{row.Area, CostEstimator::kArea, std::string(), std::string()};
      // Components are looked up inside their area, so a missing area ends the work on this row
      // with one error instead of two.
      if (!project->FindItem(area)) {
        errors.push_back(prefix + row.Object + " - missing Kbase Area " + row.Area);
        continue;
      }
      // The component is looked for under the model code of the object's component type; a type
      // outside the table tries every model code of the kind in turn.
      const bool pipeRow = pass.rows == &tables.Pipes;
      // An index outside the list gives -1, which leads to the search through all model codes
      // below instead of an access outside the list.
      const std::int16_t componentType =
          pipeRow ? (row.Index >= 1 && row.Index <= GLOBAL::NumPipes ? GLOBAL::PipeList[static_cast<std::size_t>(row.Index)]->KbaseComponentType
                                                                    : std::int16_t{-1})
                  : (row.Index >= 1 && row.Index <= GLOBAL::NumJcts ? GLOBAL::JctList[static_cast<std::size_t>(row.Index)]->KbaseComponentType
                                                                   : std::int16_t{-1});
      const auto modelCode = [&](std::int16_t model) {
        if (pipeRow) return GetKbasePipeModelCode(model);
        if (pass.rows == &tables.Pumps) return GetKbasePumpModelCode(model);
        if (pass.rows == &tables.Exchangers) return GetKbaseExchangerModelCode(model);
        return GetKbaseVesselModelCode(model);
      };
      const std::int16_t lastModel = pipeRow ? 6 : pass.rows == &tables.Pumps ? 26 : pass.rows == &tables.Exchangers ? 29 : 22;
      CostEstimator::Item component{row.Component, CostEstimator::kComponent, row.Area, std::string()};
      bool componentFound = false;
      // The upper limit is inclusive: with a limit of 6 for pipes, types 0 to 6 are looked up
      // directly, while -1 or 7 starts the search.
      if (componentType >= 0 && componentType <= lastModel) {
        component.ModelCode = modelCode(componentType);
        componentFound = project->FindItem(component);
      } else {
        // The search stops at the first match and leaves that model code in the item, and the cost
        // query below depends on it.
        for (std::int16_t model = 0; model <= lastModel && !componentFound; ++model) {
          component.ModelCode = modelCode(model);
          componentFound = project->FindItem(component);
        }
      }
      if (!componentFound) {
        errors.push_back(prefix + row.Object + " - missing Kbase Component " + row.Component + " in Area " + row.Area);
        continue;
      }
      float material = 0.0f, installation = 0.0f;
      // A component may have several cost records, so they are added up: material costs of 100 and
      // 250 give 350. Labor is what the table calls installation.
      for (const CostEstimator::ComponentCost& c : project->Costs(component)) {
        material += static_cast<float>(c.Material);
        installation += static_cast<float>(c.Labor);
      }
      // A component found without costs gets a formatted zero, unlike one that was not found,
      // whose cells stay untouched. The writer leaves out both.
      row.Material = CommonNumbers::FormatPattern(material, "##############0");
      row.Installation = CommonNumbers::FormatPattern(installation, "##############0");
    }
  }
  CloseKbaseProject();
  if (errors.empty()) {
    COMMON::ShowMessageBox("Data successfully added to Kbase!", COMMON::kMsgInformation);
  } else {
    ShowErrorsAndWarnings(progress.backend(), errors);
  }
  progress.hide();
  return true;
}

// Builds the complete text without touching the file, with CRLF line ends written out. The
// optional callback is told of each object before its lines are built. Row indexes are used
// without a check, so the tables must come from the current model.
std::string KbaseCostDatabaseText(const ReadTables& tables, std::int32_t fileId, const std::string& scenarioPath,
                                  const WritingShown& writing) {
  auto show = [&writing](const char* what, const std::string& object) {
    if (writing) writing(std::string("Writing ") + what + " " + object);
  };
  const std::string money = MonetaryUnit();
  char when[64] = {0};
  const std::time_t now = std::time(nullptr);
  std::strftime(when, sizeof when, "%x %X", std::localtime(&now));
  std::string text = "Kbase Cost Data - " + std::to_string(fileId) + "\r\n\r\n[General]\r\nDatabaseType = 4\r\n"
                     "CostType = 10\r\nAssociation=\r\nEngDataFileName=\r\nEngDataDescription=\r\nMonetaryUnits = " +
                     money + "\r\nNotes=Current scenario is '" + scenarioPath + "', written " + when + "\r\n\r\n";
  // Rows of one object follow each other; a table item pairs them with its range or list entries.
  std::vector<std::string> pipeLines;
  const std::vector<ReadRow>& pipeRows = tables.Pipes;
  for (std::size_t r = 0; r < pipeRows.size();) {
    const ReadRow& row = pipeRows[r];
    const CPipe& pipe = *GLOBAL::PipeList[static_cast<std::size_t>(row.Index)];
    show("Pipe", pipe.NumberAndName(true, 1, false));
    const std::string label = "P" + std::to_string(pipe.Number());
    const std::string qualifiers = ",2,0," + Num(pipe.LengthTotalFeet()) + ",feet,1,0,None";
    CostLine material, installation;
    std::size_t used = 1;
    // The table form is used only while the pipe still has the range its rows were made for. If
    // the names differ and the row is not NA, both cost lines stay empty and nothing is written
    // for it.
    if (row.RangeSet == pipe.PipeSizeRangeName() && row.RangeSet != "NA") {
      const std::string name = label + ", RangeSet, " + row.RangeSet;
      material.head = "0,2,1," + std::to_string(pipe.Number()) + ",10010101," + name + qualifiers;
      installation.head = "0,2,1," + std::to_string(pipe.Number()) + ",10020101," + name + qualifiers;
      material.table = installation.table = true;
      material.xUnits = installation.xUnits = "feet";
      material.yUnits = installation.yUnits = money;
      const std::int16_t set = Optimization::GetPipeSizeRangeIndex(pipe.PipeSizeRangeName());
      // The choice between a stored set and a temporary yields a copy, whose life the reference
      // extends to the end of this block. An unknown set gives no sizes.
      const auto& sizes = set > 0 ? Optimization::PipeSizeSets[static_cast<std::size_t>(set)].Sizes
                                  : std::vector<Optimization::PipeSizeEntry>{};
      used = 0;
      // Row r + i belongs to size i, which holds because the rows were added in size order. The
      // second bound guards the end of the table.
      for (std::size_t i = 0; i < sizes.size() && r + i < pipeRows.size(); ++i, ++used) {
        const ReadRow& sizeRow = pipeRows[r + i];
        if (sizeRow.Object != row.Object) continue;
        // Material and installation points are kept separately, so their tables can differ in
        // length. Material costs of 100, 0 and 250 over three sizes give two material points,
        // whatever the installation costs are.
        if (Cost(sizeRow.Material) > 0.0f) material.points.emplace_back(sizes[i].IDFeet, Cost(sizeRow.Material));
        if (Cost(sizeRow.Installation) > 0.0f) {
          installation.points.emplace_back(sizes[i].IDFeet, Cost(sizeRow.Installation));
        }
      }
      // Without this minimum an empty set would leave the row position unchanged and the outer
      // loop would never end.
      used = std::max<std::size_t>(used, 1);
    } else if (row.RangeSet == "NA") {
      const std::string name = label + ", SingleItem, " + label;
      material.head = "0,2,1," + std::to_string(pipe.Number()) + ",10010101," + name + qualifiers;
      installation.head = "0,2,1," + std::to_string(pipe.Number()) + ",10020101," + name + qualifiers;
      material.value = Cost(row.Material);
      installation.value = Cost(row.Installation);
    }
    if (material.HasCost()) pipeLines.push_back(material.Text());
    if (installation.HasCost()) pipeLines.push_back(installation.Text());
    // Moves past all rows of the object: a range of four sizes starting at row 0 continues at row
    // 4.
    r += used;
  }
  // The section depends on there being rows, not costs, so pipes without any cost give a section
  // with Number= 0. The component section further down is left out when it has no lines.
  if (!pipeRows.empty()) {
    text += "\r\n[PIPE COST DATA]\r\nNumber= " + std::to_string(pipeLines.size()) + "\r\n";
    for (const std::string& line : pipeLines) text += line + "\r\n";
  }
  std::vector<std::string> jctLines;
  // Writes a junction as up to two single value lines, one for material and one for installation,
  // each only when its cost is above zero.
  auto single = [&](const ReadRow& row, const char* what) {
    const CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(row.Index)];
    show(what, jct.NumberAndName(true, 1, false));
    const std::string label = "J" + std::to_string(jct.Number());
    const std::string head = "0,1,1," + std::to_string(jct.JctType) + "," + std::to_string(jct.Number()) + ",";
    const std::string name = "," + label + ", SingleItem, " + label + ",0";
    if (Cost(row.Material) > 0.0f) jctLines.push_back(head + "10010110" + name + "," + Num(Cost(row.Material)));
    if (Cost(row.Installation) > 0.0f) jctLines.push_back(head + "10020110" + name + "," + Num(Cost(row.Installation)));
  };
  const std::vector<ReadRow>& pumpRows = tables.Pumps;
  for (std::size_t r = 0; r < pumpRows.size();) {
    const ReadRow& row = pumpRows[r];
    const CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(row.Index)];
    const auto* pump = dynamic_cast<const CJctPump*>(jct.SpecificJunctionType());
    const std::int32_t list = pump ? Optimization::GetPumpListIndex(pump->PumpListName()) : 0;
    // Without a pump object or a known list there are no entries to pair with, so each row is
    // written as a single item.
    if (list < 1) {
      single(row, "Pump");
      ++r;
      continue;
    }
    show("Pump", jct.NumberAndName(true, 1, false));
    const std::string head = "0,1,1,17," + std::to_string(jct.Number()) + ",";
    const std::string name = ",J" + std::to_string(jct.Number()) + ", PumpList, " + pump->PumpListName() + ",0";
    CostLine material, installation;
    material.head = head + "10010110" + name;
    installation.head = head + "10020110" + name;
    material.table = installation.table = true;
    material.xUnits = installation.xUnits = "hp";
    material.yUnits = installation.yUnits = money;
    const std::string& powerUnit = COMPDATA::InputPrefs.PreferredUnits[9];
    // List entries are in the preferred power unit, but the table's x values are declared in hp.
    // With a factor of 1.341, an entry of 10 is written as 13.41.
    const float toHp = Units::GetUnitConversionFactor(9, powerUnit, "hp");
    const auto& entries = Optimization::PumpLists[static_cast<std::size_t>(list)].ListItemValues;
    std::size_t used = 0;
    for (std::size_t i = 0; i < entries.size() && r + i < pumpRows.size(); ++i, ++used) {
      const ReadRow& entryRow = pumpRows[r + i];
      if (entryRow.Object != row.Object) continue;
      const float power = CommonNumbers::ParseSingleValue(entries[i], true) * toHp;
      if (Cost(entryRow.Material) > 0.0f) material.points.emplace_back(power, Cost(entryRow.Material));
      if (Cost(entryRow.Installation) > 0.0f) installation.points.emplace_back(power, Cost(entryRow.Installation));
    }
    if (material.HasCost()) jctLines.push_back(material.Text());
    if (installation.HasCost()) jctLines.push_back(installation.Text());
    // Steps over the entries of this pump, and by at least one row so that an empty list cannot
    // stall the loop.
    r += std::max<std::size_t>(used, 1);
  }
  for (const ReadRow& row : tables.Exchangers) single(row, "Heat Exchanger");
  for (const ReadRow& row : tables.Tanks) single(row, "Vessel");
  if (!jctLines.empty()) {
    text += "\r\n[COMPONENT COST DATA]\r\nNumber= " + std::to_string(jctLines.size()) + "\r\n";
    for (const std::string& line : jctLines) text += line + "\r\n";
  }
  return text;
}

// Returns the path of the file, or an empty string when there is no scenario manager or current
// scenario. Besides writing the file it changes the model: it connects the database, rebuilds the
// indexes and clears scenario results.
std::string WriteKbaseCostDatabase(const ReadTables& tables, const WritingShown& writing) {
  if (!COMPDATA::ScenarioManager) return std::string();
  CScenarioManager& manager = *COMPDATA::ScenarioManager;
  CScenario* scenario = manager.Scenario(manager.CurrentNumber());
  if (scenario == nullptr) return std::string();
  // A name is assigned only when the scenario has none, so later runs overwrite the scenario's own
  // file and find its existing connection again.
  if (CommonStrings::IsTextUnspecified(scenario->KBaseOutputFileName)) {
    manager.GetNextKBaseFileName(manager.CurrentNumber());
  }
  const std::string path = scenario->KBaseOutputFileNameFullPath();
  {
    // Binary mode keeps the CRLF pairs as they are; text mode on Windows would turn each into CR
    // CR LF. The enclosing block closes the stream, so the contents are flushed before the file is
    // connected.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << KbaseCostDatabaseText(tables, manager.NextKBaseFileID - 1, manager.CurrentPathName(), writing);
  }
  // The file is connected as a Kbase cost database, its pipe and component sections read.
  CDatabaseObject* entry = nullptr;
  for (std::int16_t c = 1; c <= COMPDATA::NumDatabaseConnections; ++c) {
    CDatabaseObject* db = COMPDATA::Connection(c);
    // Path and category must both match. Reusing the entry keeps repeated writes from adding a
    // second connection to the same file.
    if (db && db->DBCategory == 4 && db->FileName == path) entry = db;
  }
  if (entry == nullptr) {
    auto db = std::make_unique<CDatabaseObject>();
    db->ParseDBInfo("0,Kbase Cost Information,4,6,None", path);
    // A new entry has no section settings: its two cost sections are connected here, as the
    // cost model reads only connected sections.
    db->SetDBField(11, 1);
    db->SetDBField(12, 1);
    // Ownership moves into the connection list here and leaves db empty, so the entry is fetched
    // again by its returned index.
    const std::int16_t at = COMPDATA::AddDatabaseConnection(std::move(db));
    entry = COMPDATA::Connection(at);
  }
  if (entry) {
    // A reused entry may hold other settings, so both cost sections are set to connected again,
    // except where the field is negative, which is left alone.
    for (const std::int16_t section : {std::int16_t{11}, std::int16_t{12}}) {
      if (entry->DBField(section) >= 0) entry->SetDBField(section, 1);
    }
  }
  // Comes after the connection and its sections are in place, so that the rebuild works with the
  // new state.
  CUSTOM::RebuildIndexes();
  bool cancelled = false;
  GRAPHICS::ClearScenarioResults(0, true, false, cancelled, true);
  COMMON::ShowMessageBox("Kbase cost database written to the file:\r\n\r\n" + path, COMMON::kMsgInformation);
  // The model now differs from what was last saved, through its connections and possibly the
  // scenario's file name.
  GLOBAL::DataSaved = false;
  return path;
}

}  // namespace Kbase
