#pragma once
// TeeWyeForm ("Tee/Wye Specifications"): the property window of a tee or wye junction of three
// pipes: its geometry, loss model and angle, and which connected pipe is which leg (a, b, c) of
// the arrangement; the optional data, the cost choice, the notes and the status list.
#include "windows/junctions/JctFormFields.h"
#include "windows/junctions/JctWindow.h"

class CJctTeeWye;

class TeeWyeForm : public JctWindow {
 public:
  explicit TeeWyeForm(ui::Backend& backend);
  CJctTeeWye& TeeWye() const;

  ui::Frame FRA_Type{TAB_Specs.page(0), "FRA_Type", "Type"};
  ui::ControlArray<ui::OptionButton> OPT_Type{FRA_Type, "OPT_Type",
                                              {"Tee (Sharp, straight r&un, Aa = Ab, Aa >= Ac)", "Tee (&Rounded, straight run, Aa = Ab, Aa >= Ac)",
                                               "Tee (Area Chan&ge, Ab = Aa + Ac)", "Symmetrical &Wye (Aa + Ab = Ac)"}};
  ui::Frame FRM_LossType{TAB_Specs.page(0), "FRM_LossType", "Loss Model"};
  ui::ControlArray<ui::OptionButton> OPT_LossType{FRM_LossType, "OPT_LossType", {"", "&Detailed", "&Simple (no loss)"}};
  ui::Label LBL_Angle{TAB_Specs.page(0), "LBL_Angle", "A&ngle:"};
  ui::TextBox TXT_Angle{TAB_Specs.page(0), "TXT_Angle"};
  ui::Label LBL_Degree{TAB_Specs.page(0), "LBL_Degree", "Degrees (15-165)"};
  ui::Frame FRM_Arrangement{TAB_Specs.page(0), "FRM_Arrangement", "Arrang&ement"};
  ui::CheckBox CHK_SyncArrangement{FRM_Arrangement, "CHK_SyncArrangement", "Keep Arrangment in Sync With Icon"};
  ui::CommandButton BTN_Left{FRM_Arrangement, "BTN_Left", "<< Rotat&e Left"};
  ui::CommandButton BTN_Right{FRM_Arrangement, "BTN_Right", "Rotate &Right >>"};
  // The picture of the arrangement with the three legs placed around it by code.
  ui::Frame FRM_Legs{FRM_Arrangement, "FRM_Legs"};
  ui::Image IMG_Arrangement{FRM_Legs, "IMG_Arrangement"};
  ui::ControlArray<ui::Label> LBL_Pipes{FRM_Legs, "LBL_Pipes", {"a:", "b:", "c:"}};
  ui::ControlArray<ui::ComboBox> CMB_Pipes{FRM_Legs, "CMB_Pipes", 3};
  ui::Label LBL_Message{FRM_Arrangement, "LBL_Message",
                        "Note: Arrange pipes and set angle with respect to the image. Image rotation is for convenience only and "
                        "has no effect on results. "};
  JctForm::CostPage Cost{TAB_Specs, 2};

  int Rotation() const { return rotation_; }
  // Where leg 0 to 2 stands around the picture at a quarter turn 0 to 3: 0 above, 1 right, 2
  // below, 3 left; -1 for another rotation.
  static int LegPlace(int rotation, int leg);
  void ShowArrangement();
  void OnPipeClick(int leg);

 protected:
  void ShowDataOnForm() override;
  void XferDataFromForm() override;
  bool CheckFormData() override;
  void ApplyHighlight(bool on) override;
  void AfterStore(CJctCommon& modelJct) override;

 private:
  // The number of the pipe chosen for a leg; 0 when none.
  int LegPipeNumber(int leg);
  int rotation_ = 0;
  int previous_[3] = {0, 1, 2};
  bool swapping_ = false;
};
