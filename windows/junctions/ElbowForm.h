#pragma once
// ElbowForm ("Bend Specifications"): the property window of a bend junction. A smooth bend, a
// standard elbow or a mitre bend takes the handbook loss factor of its type, angle, r/D and the
// upstream pipe's size; a user-specified bend a loss factor typed in, with its loss multipliers.
#include <string>

#include "windows/junctions/LossComponentWindow.h"

class CJctElbow;

class ElbowForm : public LossComponentWindow {
 public:
  explicit ElbowForm(ui::Backend& backend);
  CJctElbow& Elbow() const;

  ui::Frame FRM_Type{TAB_Specs.page(0), "FRM_Type", "Type"};
  ui::ControlArray<ui::OptionButton> OPT_Type{
      FRM_Type, "OPT_Type",
      {"&Smooth Bend (flanged or butt-welded)", "Standard &Elbow (knee, threaded)", "M&itre Bend", "&User Specified"}};
  ui::Frame FRM_Angle{TAB_Specs.page(0), "FRM_Angle", "Angle"};
  ui::ControlArray<ui::OptionButton> OPT_Angle{FRM_Angle, "OPT_Angle", {"&90 Degrees", "&Non-90 Degrees"}};
  ui::Label LBL_Angle{FRM_Angle, "LBL_Angle", "An&gle:"};
  ui::TextBox TXT_Angle{FRM_Angle, "TXT_Angle"};
  ui::Label LBL_Degree{FRM_Angle, "LBL_Degree", "Degrees (0-180)"};
  ui::Label LBL_R_D{TAB_Specs.page(0), "LBL_R_D", "&r/D:"};
  ui::TextBox TXT_R_D{TAB_Specs.page(0), "TXT_R_D"};
  ui::Label LBL_Image{TAB_Specs.page(0), "LBL_Image", "Smooth Bend"};
  ui::Image IMG_Bend{TAB_Specs.page(0), "IMG_Bend"};

  // The handbook loss factor of the chosen type against the pipe at pipeIndex.
  float CalcBendK(std::int16_t pipeIndex);
  // Shows the handbook loss of a standard type in the loss box.
  void UpdateLossFromGeometry();
  // A connected annulus or noncylindrical pipe leaves only the user-specified type.
  void LockTypeToPipeGeometry();

 protected:
  int StoredLossKind() const override { return 1; }
  void StoreLossKind(int) override {}
  void ShowKindData() override;
  void XferKindData() override;
  void CheckFields(bool& failed) override;
  void AfterBaseAreaChange(bool kindChosen, bool unitsClick) override;
  void ApplyHighlight(bool on) override;
  // Every column of the bend's multiplier table is checked as a diameter.
  std::string MultiplierCheckLabel(int) override { return "Diameter"; }
  void AfterShowData() override {
    if (!OPT_Type[3].value()) UpdateLossFromGeometry();
  }

 private:
  // Leaving r/D: below 1 refused, above 20 accepted with the extrapolation warning. False when
  // refused.
  bool OnRadiusRatioLostFocus();
  // Leaving the angle: below 0, above 90 for a mitre bend and above 180 for a smooth bend
  // refused. False when refused.
  bool OnAngleLostFocus();
  // A refused angle or r/D: said, a negative value turned positive, the cursor put back into
  // the box on the first page.
  void RefuseGeometryEntry(ui::TextBox& box, const std::string& message, float value);
  std::string radiusWarned_;
  void OnTypeClick(int index);
  void OnAngleClick(int index);
  void ShowBendPicture();
  int ChosenType();
};
