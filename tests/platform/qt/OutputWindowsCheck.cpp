// The Output window and its dialogs, in their main states, for the check every window passes
// (WindowCheck.h).
#include <memory>

#include "app/MDI_Form.h"
#include "model/COMPDATA.h"
#include "output/OUTPUT.h"
#include "output/windows/CheckListForm.h"
#include "output/windows/OutputForm.h"
#include "output/windows/OutputPreferenceForm.h"
#include "output/windows/SortOutputForm.h"
#include "output/windows/UndefinedObjectsForm.h"
#include "output/windows/UnitChangeForm.h"
#include "tests/platform/qt/WindowCheck.h"

namespace {

// The Output window as the output filling leaves it after a steady run of a small model.
std::unique_ptr<ui::Form> OutputWithResults(ui::Backend& b) {
  // A global flag, so each state that depends on it sets it before making the form; the state
  // without results sets it to false.
  COMPDATA::OutputControl.ResultsShown = true;
  auto f = std::make_unique<OutputForm>(b);
  f->load();
  f->move(0, 0, 12000, 9000);
  f->TBS_OutputGeneral.add("General", "General");
  f->TBS_OutputGeneral.add("Warnings", "Warnings");
  for (const char* line : {"Title: Cooling Water Loop", "Analysis run on: 14 December 2026",
                           "Total Inflow = 1,250 gal/min", "Number Of Pipes = 3", "Number Of Junctions = 4"})
    f->LST_GeneralOutput.addItem(line);
  f->TBS_OutputPipes.add("Pipes", "Pipes");
  // Tabs count from 1, so tab(1) is the one just added. The junction tab below is tagged the same
  // way.
  f->TBS_OutputPipes.tab(1).tag = "0";
  ui::FlexGrid& pipes = f->GRD_PipeOutput;
  pipes.setCols(5);
  // Starts with the header row alone. Each addItem then appends below it, so the first pipe
  // becomes row 1.
  pipes.setRows(1);
  // The line break puts the units under the name, which is why row 0 is given its own height
  // further down.
  const char* const pipeHeader[] = {"Pipe", "Name", "Vol. Flow\r\n(gal/min)", "Velocity\r\n(feet/sec)", "dP Stag. Total\r\n(psid)"};
  for (int c = 0; c < 5; ++c) pipes.setTextMatrix(0, c, pipeHeader[c]);
  // Tabs separate the cells, so each item needs as many fields as the grid has columns: five here
  // and four for the junctions.
  pipes.addItem("1\tSuction\t1,250.0\t5.0127\t1.2093");
  pipes.addItem("2\tDischarge\t1,250.0\t8.0041\t4.5521");
  pipes.addItem("3\tReturn\t1,250.0\t5.0127\t2.0087");
  // Five columns of 1500 take 7500 of the window's 12000 width.
  for (int c = 0; c < 5; ++c) pipes.setColWidth(c, 1500);
  pipes.setRowHeight(0, 500);
  f->TBS_OutputJunctions.add("All Junctions", "All Junctions");
  f->TBS_OutputJunctions.tab(1).tag = "0";
  ui::FlexGrid& jcts = f->GRD_JunctionOutput[0];
  jcts.setCols(4);
  jcts.setRows(1);
  const char* const jctHeader[] = {"Jct", "Name", "P Static In\r\n(psig)", "P Static Out\r\n(psig)"};
  for (int c = 0; c < 4; ++c) jcts.setTextMatrix(0, c, jctHeader[c]);
  jcts.addItem("1\tTank\t0.0000\t0.0000");
  jcts.addItem("2\tPump\t4.1133\t42.301");
  jcts.addItem("3\tCooler\t38.210\t31.887");
  for (int c = 0; c < 4; ++c) jcts.setColWidth(c, 1500);
  jcts.setRowHeight(0, 500);
  // The tabs are chosen last, once the lists and grids have their contents. Of the two general
  // tabs this selects the first, General.
  f->TBS_OutputGeneral.select(1);
  f->TBS_OutputPipes.select(1);
  f->TBS_OutputJunctions.select(1);
  return f;
}

// The checklist reads the main window's check list: the window pictured keeps one of its own.
struct ChecklistMain {
  explicit ChecklistMain(ui::Backend& b) : main(b) {}
  MDI_Form main;
};
// ChecklistMain is a base and not a member, and is listed first, so that main is constructed
// before CheckListForm receives a reference to it and destroyed after that form.
class PicturedCheckList : private ChecklistMain, public CheckListForm {
 public:
  explicit PicturedCheckList(ui::Backend& b) : ChecklistMain(b), CheckListForm(b, main) {
    // Only items 0 and 2 are set; the rest stay as a new main window has them, which gives a mixed
    // list. This happens in the constructor, so before load().
    main.SetCheckList_Status(0, true);
    main.SetCheckList_Status(2, true);
  }
};

// The sort window lists the parameters of the Output window's tables: the window pictured keeps
// an Output window of its own.
struct SortOutput {
  // Loaded here, so the Output window is ready before the constructor of SortOutputForm starts.
  explicit SortOutput(ui::Backend& b) : output(b) { output.load(); }
  OutputForm output;
};
// The order of the bases matters as in PicturedCheckList. SortOutputForm is passed only the
// backend, so nothing in its arguments shows that it depends on the Output window.
class PicturedSort : private SortOutput, public SortOutputForm {
 public:
  explicit PicturedSort(ui::Backend& b) : SortOutput(b), SortOutputForm(b) {}
};

const WindowRegistration kOutputWindows{{
    {"OutputForm-NoResults",
     [](ui::Backend& b) {
       COMPDATA::OutputControl.ResultsShown = false;
       auto f = std::make_unique<OutputForm>(b);
       f->load();
       f->move(0, 0, 12000, 9000);
       return std::unique_ptr<ui::Form>(std::move(f));
     }},
    {"OutputForm-Results", OutputWithResults},
    {"UndefinedObjectsForm",
     [](ui::Backend& b) {
       auto f = std::make_unique<UndefinedObjectsForm>(b);
       f->load();
       // Emptied first, so that the list shows just these two pipes whatever load() put there.
       f->LST_UndefinedPipes.clear();
       f->LST_UndefinedPipes.addItem("7\tSuction Line");
       f->LST_UndefinedPipes.addItem("12\tSupply");
       f->LST_UndefinedProperties.addItem("Pipe Size");
       f->LST_UndefinedProperties.addItem("Length");
       // The caption names pipe 7, the first entry of the list above. The ampersand marks the
       // access key and is not shown.
       f->LBL_UndefinedProperties.setCaption("&Undefined Properties for Pipe 7:");
       return std::unique_ptr<ui::Form>(std::move(f));
     }},
    {"CheckListForm-NotReady",
     [](ui::Backend& b) {
       auto f = std::make_unique<PicturedCheckList>(b);
       f->load();
       f->ModelNotReadyHeight();
       return std::unique_ptr<ui::Form>(std::move(f));
     }},
    {"UnitChangeForm-Junctions",
     [](ui::Backend& b) {
       OUTPUT::InitOutputParams();
       auto& jcts = COMPDATA::OutputControl.Tables[OutputControlData::Junctions];
       jcts.Clear();
       // The table now has a single column, parameter 1, and the form is pointed at it below:
       // OutputParameter is 1 and DisplayOrderIndex is 1.
       jcts.Add(1, "psia");
       jcts.Columns[1] = 1;
       auto f = std::make_unique<UnitChangeForm>(b);
       f->load();
       // Type 1 goes with the junction table filled above; the definition state uses type 2 with
       // the pipe table.
       f->SetObjType(1);
       f->SetApplyTo(1);
       f->OutputParameter = 1;
       f->DisplayOrderIndex = 1;
       f->ChangeColumn = 1;
       return std::unique_ptr<ui::Form>(std::move(f));
     }},
    {"UnitChangeForm-Definition",
     [](ui::Backend& b) {
       OUTPUT::InitOutputParams();
       // A text column the user can list (the hidden status codes are never offered) whose
       // description says more than its header, as a double-click on its header shows it.
       std::int16_t textId = 1;
       // Accepts a text column that is not hidden (status 0 or more), is not named Undefined, and
       // has a description that differs from both its name and its header without units.
       auto offered = [](const COutputParam& p) {
         return p.TextOnlyOutput && p.DisplayStatus >= 0 && p.OutputCtrlName != "Undefined" &&
                p.Description != p.OutputCtrlName && p.Description != p.HeaderNoUnits();
       };
       // The bound is tested before the element is read. The search stops at the first match, or
       // on the last entry if none matches: with 10 entries textId goes no further than 9.
       while (textId + 1 < static_cast<int>(COMPDATA::PipeOutputParams.size()) &&
              !offered(COMPDATA::PipeOutputParams[static_cast<std::size_t>(textId)]))
         ++textId;
       auto& pipes = COMPDATA::OutputControl.Tables[OutputControlData::Pipes];
       pipes.Clear();
       // A text column has no units, hence the empty string here and SetUsesUnits(false) below.
       pipes.Add(textId, "");
       auto f = std::make_unique<UnitChangeForm>(b);
       f->load();
       f->SetObjType(2);
       f->SetUsesUnits(false);
       f->OutputParameter = textId;
       f->DisplayOrderIndex = 1;
       return std::unique_ptr<ui::Form>(std::move(f));
     }},
    {"SortOutputForm",
     [](ui::Backend& b) {
       OUTPUT::InitOutputParams();
       auto& pipes = COMPDATA::OutputControl.Tables[OutputControlData::Pipes];
       pipes.Clear();
       // Filled before PicturedSort is made, because its constructor already loads an Output
       // window.
       for (std::int16_t id : {3, 7, 8}) pipes.Add(id, "");
       auto f = std::make_unique<PicturedSort>(b);
       // Loads the sort form itself; the Output window inside it was loaded by the constructor.
       f->load();
       return std::unique_ptr<ui::Form>(std::move(f));
     }},
    {"OutputPreferenceForm",
     [](ui::Backend& b) {
       OUTPUT::InitOutputParams();
       auto& pipes = COMPDATA::OutputControl.Tables[OutputControlData::Pipes];
       pipes.Clear();
       pipes.Add(3, "gal/min");
       pipes.Add(7, "feet/sec");
       pipes.Add(8, "psia");
       auto f = std::make_unique<OutputPreferenceForm>(b, nullptr);
       f->load();
       return std::unique_ptr<ui::Form>(std::move(f));
     }},
    {"PressureNotDefinedForm",
     [](ui::Backend& b) {
       auto f = std::make_unique<PressureNotDefinedForm>(b);
       f->load();
       // Rows are added after load(), one with a single side undefined and one with both.
       f->AddJunction(3, "Pump", "Upstream");
       f->AddJunction(12, "Pressure Reducing Valve", "Both");
       return std::unique_ptr<ui::Form>(std::move(f));
     }},
}};

}  // namespace
