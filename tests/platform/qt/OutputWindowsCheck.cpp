// The Output window and its dialogs, in their main states, for the check every window passes
// (WindowCheck.h).
#include <memory>

#include "files/COMPDATA.h"
#include "output/OUTPUT.h"
#include "output/OutputForm.h"
#include "tests/platform/qt/WindowCheck.h"

namespace {

// The Output window as the output filling leaves it after a steady run of a small model.
std::unique_ptr<ui::Form> OutputWithResults(ui::Backend& b) {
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
  f->TBS_OutputPipes.tab(1).tag = "0";
  ui::FlexGrid& pipes = f->GRD_PipeOutput;
  pipes.setCols(5);
  pipes.setRows(1);
  const char* const pipeHeader[] = {"Pipe", "Name", "Vol. Flow\r\n(gal/min)", "Velocity\r\n(feet/sec)", "dP Stag. Total\r\n(psid)"};
  for (int c = 0; c < 5; ++c) pipes.setTextMatrix(0, c, pipeHeader[c]);
  pipes.addItem("1\tSuction\t1,250.0\t5.0127\t1.2093");
  pipes.addItem("2\tDischarge\t1,250.0\t8.0041\t4.5521");
  pipes.addItem("3\tReturn\t1,250.0\t5.0127\t2.0087");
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
  f->TBS_OutputGeneral.select(1);
  f->TBS_OutputPipes.select(1);
  f->TBS_OutputJunctions.select(1);
  return f;
}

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
}};

}  // namespace
