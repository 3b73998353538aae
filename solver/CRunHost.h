#pragma once
// CRunHost: what a run asks of the output: the running scenario's time-series output file, the
// running totals of an extended-time run, the Output window's time label, the output filled and
// sent on after a run. The output installs the host that does this work; the default host does
// nothing (a program without output: no file, no totals, no window).
#include <cstdint>
#include <string>

class CRunHost {
 public:
  virtual ~CRunHost() = default;

  // ---- the running scenario's time-series output file ----
  // Closes the file the scenario has open, then creates the scenario's new file and writes it up
  // to its static block (run status -54 when it cannot be opened).
  virtual void CreateRunFile() {}
  // Appends one output step built from the objects' current solution.
  virtual void WriteRunFileStep() {}
  // Writes the cost block and closes the file.
  virtual void CompleteRunFile() {}
  // Closes and deletes the file, whether or not it is open.
  virtual void DeleteRunFile() {}
  // Closes and deletes the file when one is open.
  virtual void DeleteOpenRunFile() {}
  // Whether the running scenario already names its time-series output file (a run of a scenario
  // that names none gives it one, which changes the model).
  virtual bool RunFileNamed() const { return false; }

  // ---- extended time ----
  // Adds one time step of every running total (SOLVMOD::AccumulateTimeStepTotals).
  virtual void AccumulateTimeStepTotals() {}
  // The Output window's time label (window 3): its tool tip, and its width for every stored step.
  virtual void SetTimeStepToolTip(std::int16_t /*window*/) {}
  virtual void ShowCurrentTimeLabel(std::int16_t /*window*/) {}

  // ---- cautions of the run ----
  // Adds a caution line to the Output window's general warnings: the message (English, "xxxx"
  // standing for the junction number) through the pump caution texts of the output language.
  virtual void AddPumpCaution(const std::string& /*message*/, std::int16_t /*jctNumber*/) {}

  // ---- results of a stored time step ----
  // The mass flow (lbm/s) of the pipe at an index at a stored output step of the current
  // scenario's time-series file; false when it cannot be read.
  virtual bool StoredPipeMassFlow(std::int32_t /*timeStep*/, std::int16_t /*pipeIndex*/, double& /*flow*/) {
    return false;
  }

  // ---- valve results of the present solution ----
  // The open fraction (1 = fully open) of the valve at a junction index, as the valve table
  // gives it; false when the valve has none (closed, no open-percent data).
  virtual bool ValveOpenFraction(std::int16_t /*jctIndex*/, double& /*fraction*/) { return false; }

  // ---- after a run ----
  // Fills the Output window from the results (SOLVMOD::ViewResults).
  virtual void ViewResults(bool& /*scenarioSwitch*/, bool& /*newRunResults*/, bool& /*fullRefresh*/,
                           std::int32_t& /*timeStep*/) {}
  // Lays the Output window out for its view choice.
  virtual void ArrangeOutputWindow() {}
  // The progress window's View Visual Report: the report is drawn with the run's results (built
  // when it has no content), restored when minimized.
  virtual void ShowResultsOnVisualReport() {}
  // Prints the output or writes it to a file as the output control asks (batch runs: as the
  // batch options ask).
  virtual void SendOutputAfterRun() {}
  virtual void SendBatchOutputAfterRun() {}
  // Writes the text report to a file (OUTPUT::WriteTextReport); false when it cannot be written.
  virtual bool WriteTextReport(const std::string& /*path*/, const std::string& /*delimiter*/,
                               const std::string& /*qualifier*/, bool /*skipJunctionLossTable*/) {
    return true;
  }
};

namespace SOLVMOD {

// The host installed last, or the default host.
CRunHost& RunHost();
// nullptr puts the default host back. The caller keeps ownership.
void SetRunHost(CRunHost* host);

}  // namespace SOLVMOD
