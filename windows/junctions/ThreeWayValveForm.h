#pragma once
// ThreeWayForm ("Three Way Valve Specifications"): the property window of a three-way valve
// junction. Its loss model page assigns the junction's three pipes to the combined flow leg and
// the two split legs, holds the table of both split legs' Cv against the percent open and shows
// the legs' Cv at the valve's actual percent open; the other pages hold the transient tables of
// the percent open, the common optional data, the cost settings, the notes and the status list.
#include <array>
#include <cstdint>
#include <string>

#include "windows/junctions/JctTransientPage.h"
#include "windows/junctions/JctWindow.h"
#include "windows/junctions/ValveWindows.h"

class CJctThreeWayValve;

class ThreeWayForm : public JctWindow {
 public:
  explicit ThreeWayForm(ui::Backend& backend);
  ~ThreeWayForm() override;

  CJctThreeWayValve& ThreeWayValve() const;

  // ---- Loss Model page ----
  ui::Frame FRM_Pipes3{TAB_Specs.page(0), "FRM_Pipes3", "Pipe Connections"};
  ui::Label LBL_CombinedPipeHeader{FRM_Pipes3, "LBL_CombinedPipeHeader", "Combined Flow Pipe:"};
  ui::Label LBL_SplitPipe1Header{FRM_Pipes3, "LBL_SplitPipe1Header", "Split Flow Pipe #1:"};
  ui::Label LBL_SplitPipe2Header{FRM_Pipes3, "LBL_SplitPipe2Header", "Split Flow Pipe #2:"};
  ui::ControlArray<ui::ComboBox> CMB_Pipes{FRM_Pipes3, "CMB_Pipes", 3};
  ui::Frame FRM_Actual{TAB_Specs.page(0), "FRM_Actual", "Valve Setting"};
  ui::Label LBL_PctOpen{FRM_Actual, "LBL_PctOpen", "Actual Percent &Open:"};
  ui::ComboBox CMB_PctOpen{FRM_Actual, "CMB_PctOpen", ui::ComboStyle::DropDown};
  ui::Label LBL_PctOpenUnits{FRM_Actual, "LBL_PctOpenUnits", "%"};
  ui::Label LBL_Loss{FRM_Actual, "LBL_Loss", "Cv Pipe #1:"};
  ui::TextBox TXT_Loss1{FRM_Actual, "TXT_Loss1"};
  ui::Label LBL_Loss2{FRM_Actual, "LBL_Loss2", "Cv Pipe #2:"};
  ui::TextBox TXT_Loss2{FRM_Actual, "TXT_Loss2"};
  ValveWindows::PctOpenTable PctOpen{*this, TAB_Specs.page(0), true};

  // ---- Transient page ----
  JctTransientPage Transient{*this, TAB_Specs.page(1)};

  // ---- Optimization page ----
  ValveWindows::CostPage Cost{*this, TAB_Specs.page(3)};

  // ---- operations the controls run ----
  // The three legs each list the junction's pipes; a leg choice that another leg holds swaps
  // the two.
  void FillPipeCombos();
  void OnPipesClick(int index);
  // Clamps the percent open to 0 ... 100 and shows both legs' Cv at it.
  void UpdateCvFromPctOpen();
  void SetupTransientGridHeadings();
  // The marks of the Transient and Optional pages.
  void UpdateTabPictures();

 protected:
  void ShowDataOnForm() override;
  void XferDataFromForm() override;
  // The cost page and the transient data: the window's, also after a database component.
  void XferTypeDataFromForm() override;
  bool CheckFormData() override;
  void FillTypeLists() override;
  void ApplyHighlight(bool on) override;
  bool HasCommonHighlightRows() const override { return false; }
  void EndTableEdits() override;
  void AfterStore(CJctCommon& modelJct) override;
  ui::ControlArray<ui::OptionButton>* TransientOptions() override { return &Transient.OPT_ApplyTransient; }

 private:
  void OnLoad();
  void ArrangeLayout();
  void XferOpenPctData();
  void OnLegLabelDblClick(int leg);
  std::array<int, 3> legIndex_{-1, -1, -1};
  std::array<std::int16_t, 3> pipeOrder_{0, 0, 0};
  std::string customTypeDataAtShow_;
};
