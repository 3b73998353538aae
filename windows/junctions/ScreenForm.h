#pragma once
// ScreenForm ("Screen Specifications"): the property window of a screen junction. A standard
// screen (perforated plates, wire and silk thread screens) takes a handbook loss from its open
// flow area; a user-specified screen any loss model.
#include "windows/junctions/LossComponentWindow.h"

class CJctScreen;

class ScreenForm : public LossComponentWindow {
 public:
  explicit ScreenForm(ui::Backend& backend);
  CJctScreen& Screen() const;

  ui::Frame FRM_ScreenType{TAB_Specs.page(0), "FRM_ScreenType", "Screen Type"};
  ui::ControlArray<ui::OptionButton> OPT_ScreenType{FRM_ScreenType, "OPT_ScreenType", {"Sta&ndard", "&User Specified"}};
  ui::ComboBox CMB_StandardTypeScreens{FRM_ScreenType, "CMB_StandardTypeScreens"};
  ui::Label LBL_R_D{FRM_ScreenType, "LBL_R_D", "r/D:"};
  ui::TextBox TXT_R_D{FRM_ScreenType, "TXT_R_D"};
  ui::Frame FRM_ScreenDimensions{TAB_Specs.page(0), "FRM_ScreenDimensions", "Screen Dimensions"};
  ui::Label LBL_FlowArea{FRM_ScreenDimensions, "LBL_FlowArea", "Flo&w Area:"};
  ui::TextBox TXT_FlowArea{FRM_ScreenDimensions, "TXT_FlowArea"};
  ui::ComboBox CMB_FlowAreaUnits{FRM_ScreenDimensions, "CMB_FlowAreaUnits"};
  ui::Label LBL_AreaRatioUpstreamHeader{FRM_ScreenDimensions, "LBL_AreaRatioUpstreamHeader", "Area Ratio, Screen/Pipe:"};
  ui::Label LBL_AreaRatioUpstream{FRM_ScreenDimensions, "LBL_AreaRatioUpstream", "Undefined"};

 protected:
  void AfterShowData() override;
  int StoredLossKind() const override;
  void StoreLossKind(int kind) override;
  void ShowKindData() override;
  void XferKindData() override;
  void CheckFields(bool& failed) override;
  void AfterBaseAreaChange(bool kindChosen, bool unitsClick) override;
  ui::TextBox* FlowAreaBox() override { return &TXT_FlowArea; }
  ui::ComboBox* FlowAreaUnitsBox() override { return &CMB_FlowAreaUnits; }
  void ApplyHighlight(bool on) override;
  // Leaving r/D: a number above 0, or the box is refused with its message.
  void OnRadiusRatioLeft();
  void AfterLossKindClick(int kind) override;

 private:
  void OnScreenTypeClick(int index);
  // The four standard screens, the first chosen.
  void FillStandardScreenList();
  void UpdateRatio();
  // The flow area checked as the user leaves it; false when refused.
  bool OnFlowAreaLeft();
  // The handbook loss factor of a standard screen from its open area, the pipes, r/D and the
  // basis area, previewed in the loss box (the run works it out again).
  void UpdateLossFromGeometry();
};
