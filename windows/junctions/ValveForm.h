#pragma once
// ValveForm ("Valve Specifications"): the property window of a valve junction. Its pages hold
// the loss model (a handbook valve of the fittings library or the user's Cv, K, variable K or
// resistance curve, the basis area, the exit valve and the loss multipliers by diameter), the
// transient tables and events, the optional data (the open-percentage table, the restricted
// flow area, the common fields), the cost settings, the notes and the status list.
#include <cstdint>
#include <memory>
#include <string>

#include "model/junctions/JunctionLossCurve.h"
#include "platform/ui/BarModel.h"
#include "platform/ui/Drawing.h"
#include "windows/junctions/JctFormFields.h"
#include "windows/junctions/JctTransientPage.h"
#include "windows/junctions/JctWindow.h"
#include "windows/junctions/ValveWindows.h"

class CJctValve;
class CRawDataSet;

class ValveForm : public JctWindow {
 public:
  explicit ValveForm(ui::Backend& backend);
  ~ValveForm() override;

  CJctValve& Valve() const;
  // The raw points of a variable loss curve taken from a database component or entered in the
  // curve-fit window, kept until OK.
  std::shared_ptr<CRawDataSet> TempRawDataObj;

  // ---- Loss Model page ----
  ui::Frame FRM_ValveSource{TAB_Specs.page(0), "FRM_ValveSource", "Valve Data Source"};
  ui::ControlArray<ui::OptionButton> OPT_ValveSource{FRM_ValveSource, "OPT_ValveSource", {"Handbook &Data", "&User Specified"}};
  ui::ComboBox CMB_GenericValves{FRM_ValveSource, "CMB_GenericValves"};
  ui::Frame FRM_ValveDef{TAB_Specs.page(0), "FRM_ValveDef", "Handbook Database List Definitions"};
  ui::Label LBL_Abbreviations{FRM_ValveDef, "LBL_Abbreviations", "Abbreviations:"};
  ui::ControlArray<ui::Label> LBL_Abbreviation{FRM_ValveDef, "LBL_Abbreviation", {"D=  PO=", "AR=  deg.=", "(C)=  (I)=  (M)="}};
  ui::ControlArray<ui::Label> LBL_AbbreviationMeaning{
      FRM_ValveDef, "LBL_AbbreviationMeaning", {"Diameter  Percent Open", "Area Ratio  degrees", "Crane  Idelchik  Miller"}};
  ui::Frame FRM_Loss{TAB_Specs.page(0), "FRM_Loss", "Loss Model"};
  ui::ControlArray<ui::OptionButton> OPT_Loss{
      FRM_Loss, "OPT_Loss", {"Cv (Co&nstant)", "K &Factor (Constant)", "&K Factor (Variable)", "&Resistance Curve"}};
  ui::CommandButton BTN_Constants{FRM_Loss, "BTN_Constants", "&Enter Curve Data..."};
  ui::Label LBL_Loss{FRM_Loss, "LBL_Loss", "C&v:"};
  ui::TextBox TXT_Loss{FRM_Loss, "TXT_Loss"};
  ui::Frame FRM_CvType{TAB_Specs.page(0), "FRM_CvType", "Cv Data"};
  ui::ControlArray<ui::OptionButton> OPT_CvType{FRM_CvType, "OPT_CvType", {"User &Specified", "From % Open &Table (on Optional tab)"}};
  ui::Label LBL_PctOpen{FRM_CvType, "LBL_PctOpen", "% &Open:"};
  ui::TextBox TXT_PctOpen{FRM_CvType, "TXT_PctOpen"};
  ui::Frame FRM_BaseArea{TAB_Specs.page(0), "FRM_BaseArea", "Basis Area for Loss Model"};
  ui::ComboBox CMB_BaseAreaType{FRM_BaseArea, "CMB_BaseAreaType"};
  ui::TextBox TXT_UserBaseArea{FRM_BaseArea, "TXT_UserBaseArea"};
  ui::ComboBox CMB_UserBaseAreaUnits{FRM_BaseArea, "CMB_UserBaseAreaUnits"};
  ui::Label LBL_BaseArea{FRM_BaseArea, "LBL_BaseArea", ""};
  ui::Label LBL_GenericValveMessage{TAB_Specs.page(0), "LBL_GenericValveMessage",
                                    "This type of generic valve requires a base diameter for loss factor calculation. Basis area "
                                    "has not yet been specified."};
  ui::CheckBox CHK_ExitValve{TAB_Specs.page(0), "CHK_ExitValve", "E&xit Valve (optional)"};
  ui::Frame FRM_ExitValve{TAB_Specs.page(0), "FRM_ExitValve", ""};
  ui::ControlArray<ui::OptionButton> OPT_BackPressureType{FRM_ExitValve, "OPT_BackPressureType", {"H&ead (HGL)", "Pre&ssu&re"}};
  ui::Label LBL_BackPressure{FRM_ExitValve, "LBL_BackPressure", "Ex&it Pressure:"};
  ui::TextBox TXT_BackPressure{FRM_ExitValve, "TXT_BackPressure"};
  ui::ComboBox CMB_BackPressureUnits{FRM_ExitValve, "CMB_BackPressureUnits"};
  ui::Label LBL_BackTemperature{FRM_ExitValve, "LBL_BackTemperature", "Ex&it Temperature:"};
  ui::TextBox TXT_BackTemperature{FRM_ExitValve, "TXT_BackTemperature"};
  ui::ComboBox CMB_BackTemperatureUnits{FRM_ExitValve, "CMB_BackTemperatureUnits"};
  ui::TabbedDialog TAB_Curve{TAB_Specs.page(0), "TAB_Curve", {"  Loss Multi&pliers  ", "  &Graph  ", "  Parameter&s and Constants   "}};
  ui::FlexGrid GRD_LossMultiplier{TAB_Curve.page(0), "GRD_LossMultiplier"};
  ui::CommandButton BTN_EditLossGrid{TAB_Curve.page(0), "BTN_EditLossGrid", "Edit Table      "};
  ui::Image PIC_ButtonImage{TAB_Curve.page(0), "PIC_ButtonImage"};  // the drop-down arrow of "Edit Table"
  ui::Label LBL_MultiplierDiameterUnits{TAB_Curve.page(0), "LBL_MultiplierDiameterUnits", "Diameter Units:"};
  ui::ComboBox CMB_MultiplierDiameterUnits{TAB_Curve.page(0), "CMB_MultiplierDiameterUnits"};
  ui::CommandButton BTN_ScaleMultiplier{TAB_Curve.page(0), "BTN_ScaleMultiplier", "&Calculate Multipliers"};
  ui::CommandButton BTN_GetNominalID{TAB_Curve.page(0), "BTN_GetNominalID", "Get Nominal D&iameter..."};
  ui::Label LBL_OptionalColor{TAB_Curve.page(0), "LBL_OptionalColor", "Optional Data"};
  ui::Graph GRA_Curve{TAB_Curve.page(1), "GRA_Curve"};
  ui::Label LBL_MaxAxis{TAB_Curve.page(1), "LBL_MaxAxis", "Max &X-Axis Value:"};
  ui::TextBox TXT_MaxAxisValue{TAB_Curve.page(1), "TXT_MaxAxisValue"};
  ui::CommandButton BTN_UpdateGraph{TAB_Curve.page(1), "BTN_UpdateGraph", "Up&date Graph"};
  ui::FlexGrid GRD_Constants{TAB_Curve.page(2), "GRD_Constants"};
  ui::Image IMG_Equation{TAB_Curve.page(2), "IMG_Equation"};
  ui::ToolBar ABR_Local{*this, "ABR_Local"};

  // ---- Transient page ----
  JctTransientPage Transient{*this, TAB_Specs.page(1)};

  // ---- Optional page ----
  ValveWindows::PctOpenTable PctOpen{*this, TAB_Specs.page(2), false};
  ui::Frame FRM_RestrictedArea{TAB_Specs.page(2), "FRM_RestrictedArea", "Restricted Flow Area"};
  ui::TextBox TXT_RestrictedArea{FRM_RestrictedArea, "TXT_RestrictedArea"};
  ui::ComboBox CMB_RestrictedAreaUnits{FRM_RestrictedArea, "CMB_RestrictedAreaUnits"};

  // ---- Optimization page ----
  ValveWindows::CostPage Cost{*this, TAB_Specs.page(3)};

  ui::Timer TIM_ButtonFlash{*this, "TIM_ButtonFlash"};
  JctForm::ButtonFlash CurveButtonFlash{TIM_ButtonFlash, BTN_Constants, [this] { return Loading; }};

  // ---- operations the controls run ----
  void OnValveSourceClick(int index);
  void OnLossClick(int index);
  void OnCvTypeClick(int index);
  void OnExitValveClick();
  void OnBackPressureTypeClick(int index);
  void OnPctOpenLostFocus();
  // The handbook valve's K for the basis diameter, shown in the loss box.
  void ShowGenericValveLoss();
  void FillGenericValveList();
  void SetupTransientGridHeadings();
  void SetupLossMultiplierGrid();
  void BTN_Constants_Click();
  void FlashCurveDataButton(bool start);
  // The loss curve's controls of the page, for the shared curve display.
  Junction::LossCurvePage CurvePage();

 protected:
  void ShowDataOnForm() override;
  void XferDataFromForm() override;
  // The loss curve's edited data go to the model's data sets.
  void AfterStore(CJctCommon& modelJct) override;
  // The cost page and the transient data: the window's, also after a database component.
  void XferTypeDataFromForm() override;
  // A database component's curve data become the window's temporary data.
  void TakeComponentRawData(const CCustomJct& component) override;
  bool CheckFormData() override;
  void FillTypeLists() override;
  void ShowOpeningCurvePage() override;
  void ApplyHighlight(bool on) override;
  void EndTableEdits() override;
  void DiscardTempData() override { TempRawDataObj.reset(); }
  ui::ControlArray<ui::OptionButton>* TransientOptions() override { return &Transient.OPT_ApplyTransient; }

 private:
  void OnLoad();
  void ArrangeLayout();
  void XferOpenPctData();
  void UpdateTabPictures();
  void OnMultiplierValidate(int row, int col, bool& cancel);
  void OnLocalMenu(int tool);
  // The loss curve shown again: 0 everything, 1 the constants grid, 2 the graph, 3 the equation.
  void RefreshCurve(int part = 0);
  // Refuses typing into a loss box that the page shows read-only; true when the key was refused.
  bool RefuseLossKey();
  std::string customTypeDataAtShow_;
};
