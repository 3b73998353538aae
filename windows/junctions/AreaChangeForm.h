#pragma once
// AreaChangeForm ("Area Change Specifications"): the property window of an area change between
// an upstream and a downstream pipe: a conical or abrupt change whose loss factor follows from
// the two pipes' areas, the cone angle and the basis area, or a user-specified loss factor; the
// optional data, the cost choice, the notes and the status list.
#include <string>

#include "windows/junctions/JctFormFields.h"
#include "windows/junctions/JctWindow.h"

class CJctAreaChange;

class AreaChangeForm : public JctWindow {
 public:
  explicit AreaChangeForm(ui::Backend& backend);
  CJctAreaChange& AreaChange() const;

  ui::Frame FRM_Type{TAB_Specs.page(0), "FRM_Type", "Type"};
  ui::ControlArray<ui::OptionButton> OPT_Type{
      FRM_Type, "OPT_Type", {"Co&nical Transition", "Abrupt Transition (C&ylindrical)", "&User Specified"}};
  ui::Frame FRM_Angle{TAB_Specs.page(0), "FRM_Angle", "An&gle (\xB5)"};
  ui::TextBox TXT_Angle{FRM_Angle, "TXT_Angle"};
  ui::Label LBL_Degree{FRM_Angle, "LBL_Degree", "Degrees (0-180)"};
  ui::Label LBL_Loss{TAB_Specs.page(0), "LBL_Loss", "&K:"};
  ui::TextBox TXT_Loss{TAB_Specs.page(0), "TXT_Loss"};
  ui::Label LBL_AreaRatioHeader{TAB_Specs.page(0), "LBL_AreaRatioHeader", "Area ratio (A1/A2):"};
  ui::Label LBL_AreaRatio{TAB_Specs.page(0), "LBL_AreaRatio", "0.5"};
  ui::Label LBL_Image{TAB_Specs.page(0), "LBL_Image", "Contraction"};
  ui::Image IMG_Transition{TAB_Specs.page(0), "IMG_Transition"};
  ui::Frame FRM_BaseAreaType{TAB_Specs.page(0), "FRM_BaseAreaType", "Basis A&rea for Loss Model"};
  ui::ComboBox CMB_BaseAreaType{FRM_BaseAreaType, "CMB_BaseAreaType"};
  ui::TextBox TXT_UserBaseArea{FRM_BaseAreaType, "TXT_UserBaseArea"};
  ui::ComboBox CMB_UserBaseAreaUnits{FRM_BaseAreaType, "CMB_UserBaseAreaUnits"};
  ui::Label LBL_BaseArea{TAB_Specs.page(0), "LBL_BaseArea", "Base Area: Upstream pipe not specified"};
  JctForm::CostPage Cost{TAB_Specs, 2};

  // 0 not determined, 1 expansion, 2 contraction.
  int Direction() const { return direction_; }
  void ShowAreaRatio();
  void UpdateLossField();
  float CalcStandardLoss();
  void OnTypeClick(int index);
  void OnBaseAreaTypeClick();

 protected:
  void ShowDataOnForm() override;
  void XferDataFromForm() override;
  bool CheckFormData() override;
  void FillTypeLists() override;
  void ApplyHighlight(bool on) override;
  // F5 steps by number only: Ctrl+F5 back, every other F5 forward.
  bool NextOfAnyTypeOnShift() const override { return true; }

 private:
  // Area in square feet of the pipe of the junction's pipe entry (0 when it has none).
  double PipeAreaOfEntry(int entry) const;
  void ShowTransition();
  // Shows the picture of the chosen kind in the known direction; none while it is not known.
  void ShowTransitionImage();
  void CheckAngle(bool& failed);
  // The caption of the basis area chosen.
  void ShowBaseArea();
  // A key that would change the K of a standard kind: warns and is refused.
  bool RefuseLossKey();
  int direction_ = 0;
};
