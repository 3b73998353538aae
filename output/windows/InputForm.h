#pragma once
// InputForm: primary window 2 of the main window, "Model Data". It lists the model's input in
// three areas, each under a tab strip: general lists, pipe tables and junction tables (one grid
// per junction type). The listing (INPUTMOD) fills the controls; the window owns their layout,
// the print-format table that printing and text export read, its activation, and the
// double-click that opens a pipe or junction from a table row.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "output/windows/OutputForm.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"

class CMainWindow;

class InputForm : public ui::Form {
 public:
  // `main` is the main window the window is a child of (null when a test opens it alone).
  explicit InputForm(ui::Backend& backend, CMainWindow* main = nullptr);
  ~InputForm() override;

  // The Model Data window of the program, or nullptr before the main window made it.
  static InputForm* Instance();

  // ---- controls ----
  ui::TabStrip TBS_MDGeneral{*this, "TBS_MDGeneral"};
  ui::ListBox LST_GeneralInput{*this, "LST_GeneralInput"};
  ui::ListBox LST_GeneralNotes{*this, "LST_GeneralNotes"};
  ui::ListBox LST_GeneralVRK{*this, "LST_GeneralVRK"};
  ui::TabStrip TBS_MDPipes{*this, "TBS_MDPipes"};
  ui::FlexGrid GRD_PipeInput{*this, "GRD_PipeInput"};
  ui::FlexGrid GRD_PipeLossInput{*this, "GRD_PipeLossInput"};
  ui::ListBox LST_PipeDetail{*this, "LST_PipeDetail"};
  ui::FlexGrid GRD_PipeElevation{*this, "GRD_PipeElevation"};
  ui::TabStrip TBS_MDJunctions{*this, "TBS_MDJunctions"};
  ui::ListBox LST_JunctionTransientInput{*this, "LST_JunctionTransientInput"};
  ui::ListBox LST_JctRawData{*this, "LST_JctRawData"};
  // Element t: the table of the junctions of type code t (offered types only, made at load).
  ui::ControlArray<ui::FlexGrid> GRD_JctInputGrid{*this, "GRD_JctInputGrid", 0};

  // ---- window state ----
  // Set by the pipe and junction windows when the user jumps to another object from them.
  std::int32_t JumpToPipeIndex = 0;
  std::int32_t JumpToJctIndex = 0;
  bool PrintReference = true;
  bool PrintIgnoreEmpty = true;
  bool PrintSectionNewPage = false;
  std::int32_t MarginLeft = -1, MarginRight = -1, MarginTop = -1, MarginBottom = -1;
  std::string DeviceName;
  std::int16_t Orientation = 0, PaperSize = 0, PaperBin = 0;
  // True while the window loads: resizing does nothing then.
  bool Loading() const { return loading_; }

  // ---- the print-format table: 0 general, 1 pipe, 2 junction, 3 special ----
  static constexpr std::int16_t NumPrintFormatGeneral = 4, NumPrintFormatPipe = 4,
                                NumPrintFormatJunction = 29, NumPrintFormatSpecial = 4;
  // The print-format index of the first junction-type table (type code = index - 1).
  static constexpr std::int16_t JctTableStartIndex = 2;
  std::string PrintFormatGeneralName(int i) const { return Entry(0, i).Name; }
  bool PrintFormatGeneralUse(int i) const { return Entry(0, i).Use; }
  std::int32_t PrintFormatGeneralControlType(int i) const { return Entry(0, i).ControlType; }
  void SetPrintFormatGeneralUse(int i, bool use) { SetUse(0, i, use); }
  std::string PrintFormatPipeName(int i) const { return Entry(1, i).Name; }
  bool PrintFormatPipeUse(int i) const { return Entry(1, i).Use; }
  std::int32_t PrintFormatPipeControlType(int i) const { return Entry(1, i).ControlType; }
  void SetPrintFormatPipeUse(int i, bool use) { SetUse(1, i, use); }
  std::string PrintFormatJunctionName(int i) const { return Entry(2, i).Name; }
  bool PrintFormatJunctionUse(int i) const { return Entry(2, i).Use; }
  std::int32_t PrintFormatJunctionControlType(int i) const { return Entry(2, i).ControlType; }
  void SetPrintFormatJunctionUse(int i, bool use) { SetUse(2, i, use); }
  std::string PrintFormatSpecialName(int i) const { return Entry(3, i).Name; }
  bool PrintFormatSpecialUse(int i) const { return Entry(3, i).Use; }
  std::int32_t PrintFormatSpecialControlType(int i) const { return Entry(3, i).ControlType; }
  void SetPrintFormatSpecialUse(int i, bool use) { SetUse(3, i, use); }

  // The control behind one print-format entry; outputs with nothing to give are null. special is
  // set only for general entry 0 (the reference information has no control). The special group's
  // lists belong to the optimization summary, which this build does not have: nothing.
  void GetInputControl(int group, int index, ui::ListBox*& list, ui::FlexGrid*& grid, ui::TabStrip*& strip,
                       bool& special);

  // ---- tab strips and layout ----
  // Shows the control of the selected tab of a strip (0 general, 1 pipes, 2 junctions) and hides
  // the strip's other controls. A pipe tab's tag is its section (0, 1, 3 grids, 2 the detail
  // list); a junction tab's tag is -1 (transient list), 0 (curve data) or a junction type code.
  void ShowSelectedTab(int strip);
  // Lays the window out for the view chosen in the list of its toolbar band (0 general, pipes
  // and junctions, 1 pipes and junctions, 2 pipes, 3 junctions, 4 general; nothing when the list
  // cannot be read).
  void ArrangePanes();
  // Lays the areas of a view (0 to 4, another value as 0) into the window's inner area, shows
  // them with the control of their selected tab and hides the areas the view leaves out.
  void LayoutView(int view);
  // The chosen view; -2 when a main window's list cannot be read.
  int SelectedView() const;
  // The placed rectangles of the three areas.
  ui::Rect GeneralPane, PipePane, JunctionPane;

  // ---- double-click on a table row ----
  // source: 0 pipe grid, 1 pipe loss grid, 2 junction grid (element jctType).
  void OnTableDblClick(int source, int jctType);

  CMainWindow* MainWindow() const { return main_; }

 private:
  void OnLoad();
  void OnActivate();
  void OnResize();
  void OnQueryUnload(int mode, bool& cancel);
  void OnKeyDown(int& key, int shift);
  void OnKeyUp(int& key, int shift);
  void SetupPrintFormats();
  const PrintFormatEntry& Entry(int group, int i) const;
  void SetUse(int group, int i, bool use);

  CMainWindow* main_ = nullptr;
  bool loading_ = false;
  std::array<std::vector<PrintFormatEntry>, 4> printFormat_{};
};
