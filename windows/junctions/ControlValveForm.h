#pragma once
// ControlValveForm ("Control Valve Specifications"): the property window of a control valve
// junction: a pressure reducing, pressure sustaining, flow control or constant pressure drop
// valve with its set point, its action when the set point cannot be reached and its loss when
// fully open; the transient tables, the optional open-percentage table, the cost and
// optimization settings, the notes and the status list.
#include <array>
#include <cstdint>
#include <string>

#include "windows/junctions/JctTransientPage.h"
#include "windows/junctions/JctWindow.h"
#include "windows/junctions/ValveWindows.h"

class CJctControlValve;

class ControlValveForm : public JctWindow {
 public:
  explicit ControlValveForm(ui::Backend& backend);
  ~ControlValveForm() override;

  CJctControlValve& ControlValve() const;

  // ---- Control Valve Model page ----
  ui::Frame FRM_ValveType{TAB_Specs.page(0), "FRM_ValveType", "Valve Type"};
  ui::ControlArray<ui::OptionButton> OPT_ValveType{FRM_ValveType, "OPT_ValveType",
                                                   {"Pressure &Reducing (PRV)", "Pressure Susta&ining (PSV)",
                                                    "&Flow Control (FCV)", "Constant Press&ure Drop (PDCV)"}};
  ui::Frame FRM_Control{TAB_Specs.page(0), "FRM_Control", "Control Setpoint"};
  ui::ControlArray<ui::OptionButton> OPT_ControlType{FRM_Control, "OPT_ControlType", {"Hea&d (HGL)", "P&ressure"}};
  ui::Label LBL_Control{FRM_Control, "LBL_Control", "Pressure &Setpoint:"};
  ui::TextBox TXT_Control{FRM_Control, "TXT_Control"};
  ui::ComboBox CMB_ControlUnits{FRM_Control, "CMB_ControlUnits"};
  ui::Frame FRM_Stag{FRM_Control, "FRM_Stag", ""};
  ui::ControlArray<ui::OptionButton> OPT_Stagnation{FRM_Stag, "OPT_Stagnation", {"Sta&gnation", "Stat&ic"}};
  ui::Frame FRM_Action{TAB_Specs.page(0), "FRM_Action", "Action If Setpoint Not Achievable"};
  ui::CheckBox CHK_AlwaysControl{FRM_Action, "CHK_AlwaysControl", "Always Control (Never Fail)"};
  ui::CommandButton BTN_AlwaysControlInfo{FRM_Action, "BTN_AlwaysControlInfo", "?"};
  ui::CheckBox CHK_DefaultFailure{FRM_Action, "CHK_DefaultFailure", "Use Default Actions"};
  ui::Frame FRM_FailureInlet{FRM_Action, "FRM_FailureInlet", "Action If Upstream Pressure Insufficient"};
  ui::ControlArray<ui::OptionButton> OPT_FailureInlet{FRM_FailureInlet, "OPT_FailureInlet", {"Open Fully", "Close"}};
  ui::Frame FRM_FailureOutlet{FRM_Action, "FRM_FailureOutlet", "Action If Downstream Pressure Excessive"};
  ui::ControlArray<ui::OptionButton> OPT_FailureOutlet{FRM_FailureOutlet, "OPT_FailureOutlet", {"Open Fully", "Close"}};
  ui::Frame FRM_Loss{TAB_Specs.page(0), "FRM_Loss", "Loss When Fully Open"};
  ui::ControlArray<ui::OptionButton> OPT_Loss{FRM_Loss, "OPT_Loss", {"C&v", "&K", "&None", "Use Cv Table on O&ptional Tab"}};
  ui::TextBox TXT_Loss{FRM_Loss, "TXT_Loss"};

  // ---- Transient page ----
  JctTransientPage Transient{*this, TAB_Specs.page(1)};

  // ---- Optional page ----
  ValveWindows::PctOpenTable PctOpen{*this, TAB_Specs.page(2), false};

  // ---- Optimization page ----
  ui::Frame FRM_Optimization{TAB_Specs.page(3), "FRM_Optimization", "Optimization"};
  ui::ControlArray<ui::OptionButton> OPT_Optimize{FRM_Optimization, "OPT_Optimize", {"Do Not Optimize", "Opt&imize"}};
  ValveWindows::CostPage Cost{*this, TAB_Specs.page(3), 9};
  ui::Label LBL_CVList{TAB_Specs.page(3), "LBL_CVList", "Control Valve L&ist:"};
  ui::ListBox LST_CVList{TAB_Specs.page(3), "LST_CVList"};
  ui::Frame FRM_Linking{TAB_Specs.page(3), "FRM_Linking", "Linking"};
  ui::ControlArray<ui::OptionButton> OPT_Linking{
      FRM_Linking, "OPT_Linking", {"&No Link", "&Use as a Link Basis Control Valve", "Lin&k to Control Valve:"}};
  ui::ComboBox CMB_LinkToCV{FRM_Linking, "CMB_LinkToCV"};

  // ---- operations the controls run ----
  void OnValveTypeClick(int index);
  void OnControlTypeClick(int index);
  void OnDefaultFailureClick();
  void OnLossClick(int index);
  void SetupTransientGridHeadings();
  // The database list offers the members of the control valve list chosen when "Optimize" is
  // set, else every control valve component.
  void ApplyOptimizationList();
  // The model's control valve lists into LST_CVList, the one of that name selected; false when a
  // name was given that no list has.
  bool FillControlValveLists(const std::string& selected);

 protected:
  void ShowDataOnForm() override;
  void XferDataFromForm() override;
  // The cost page and the transient data: the window's, also after a database component.
  void XferTypeDataFromForm() override;
  bool CheckFormData() override;
  void FillTypeLists() override;
  void ApplyHighlight(bool on) override;
  void EndTableEdits() override;
  ui::ControlArray<ui::OptionButton>* TransientOptions() override { return &Transient.OPT_ApplyTransient; }

 private:
  void OnLoad();
  void ArrangeLayout();
  void UpdateTabPictures();
  void XferTransientDataFromForm();
  // The open percentage table alone, as the graph shows it.
  void XferOpenPctData();
  std::string customTypeDataAtShow_;
  int shownControlType_ = -1;
  std::array<std::string, 2> lastControlUnits_;
};
