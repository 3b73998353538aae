#pragma once
// SprayForm ("Spray Discharge Specifications"): the property window of a spray discharge
// junction: its loss model (a discharge coefficient with a flow area for a nozzle or a sparger,
// a fire sprinkler K factor, or a resistance curve entered in the curve-fit window), the
// properties of the space it discharges into, the per-pipe loss factors, the time tables of
// extended-time runs, the optional data, the cost choice, the notes and the status list.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/ui/Drawing.h"
#include "windows/junctions/JctFormFields.h"
#include "windows/junctions/JctTransientPage.h"
#include "windows/junctions/JctWindow.h"

class CCustomJct;
class CJctSpray;
class CRawDataSet;
namespace Junction {
struct LossCurvePage;
}

class SprayForm : public JctWindow {
 public:
  explicit SprayForm(ui::Backend& backend);
  ~SprayForm() override;
  CJctSpray& Spray() const;

  // The window's working copy of the curve's X-Y data (from the curve-fit window or a database
  // component); how it is stored on OK is the frame's TempRawDataOverwrite.
  std::shared_ptr<CRawDataSet> TempRawDataObj;

  // ---- Loss Model page ----
  ui::Frame FRM_LossModel{TAB_Specs.page(0), "FRM_LossModel", "Loss Model"};
  ui::ControlArray<ui::OptionButton> OPT_Loss{
      FRM_LossModel, "OPT_Loss", {"Cd &Spray (Discharge Coefficient)", "&K (Fire Sprinkler)", "", "Resistance Cur&ve"}};
  ui::CommandButton BTN_Constants{FRM_LossModel, "BTN_Constants", "&Enter Curve Data..."};
  ui::Frame FRM_Geometry{TAB_Specs.page(0), "FRM_Geometry", "Geometry"};
  ui::ControlArray<ui::OptionButton> OPT_Geometry{FRM_Geometry, "OPT_Geometry", {"Spray No&zzle", "Spar&ger"}};
  ui::Label LBL_Loss{TAB_Specs.page(0), "LBL_Loss", "Cd (Discharge Coe&fficient):"};
  ui::TextBox TXT_Loss{TAB_Specs.page(0), "TXT_Loss"};
  ui::ComboBox CMB_SprinklerFlowUnits{TAB_Specs.page(0), "CMB_SprinklerFlowUnits"};
  ui::Label LBL_SprinklerPer{TAB_Specs.page(0), "LBL_SprinklerPer", "per square root of"};
  ui::ComboBox CMB_SprinklerPressureUnits{TAB_Specs.page(0), "CMB_SprinklerPressureUnits"};
  ui::Label LBL_FlowArea{TAB_Specs.page(0), "LBL_FlowArea", "Discharge &Flow Area:"};
  ui::TextBox TXT_FlowArea{TAB_Specs.page(0), "TXT_FlowArea"};
  ui::ComboBox CMB_FlowAreaUnits{TAB_Specs.page(0), "CMB_FlowAreaUnits"};
  ui::Label LBL_Sparger{TAB_Specs.page(0), "LBL_Sparger", "Number of Sparger Ho&les:"};
  ui::TextBox TXT_SpargerHoles{TAB_Specs.page(0), "TXT_SpargerHoles"};
  ui::Frame FRM_ExitValve{TAB_Specs.page(0), "FRM_ExitValve", "Exit Properties"};
  ui::ControlArray<ui::OptionButton> OPT_BackPressureType{FRM_ExitValve, "OPT_BackPressureType", {"Hea&d (HGL)", "Pressu&re"}};
  ui::Label LBL_BackPressure{FRM_ExitValve, "LBL_BackPressure", "E&xit Pressure:"};
  ui::TextBox TXT_BackPressure{FRM_ExitValve, "TXT_BackPressure"};
  ui::ComboBox CMB_BackPressureUnits{FRM_ExitValve, "CMB_BackPressureUnits"};
  ui::Label LBL_BackTemperature{FRM_ExitValve, "LBL_BackTemperature", "Exit Temperat&ure:"};
  ui::TextBox TXT_BackTemperature{FRM_ExitValve, "TXT_BackTemperature"};
  ui::ComboBox CMB_BackTemperatureUnits{FRM_ExitValve, "CMB_BackTemperatureUnits"};
  ui::TabbedDialog TAB_Curve{TAB_Specs.page(0), "TAB_Curve", {"  Graph  ", "  Parameters and Constants  "}};
  ui::Graph GRA_Curve{TAB_Curve.page(0), "GRA_Curve"};
  ui::Label LBL_MaxAxis{TAB_Curve.page(0), "LBL_MaxAxis", "Max X-Axis Value:"};
  ui::TextBox TXT_MaxAxisValue{TAB_Curve.page(0), "TXT_MaxAxisValue"};
  ui::CommandButton BTN_UpdateGraph{TAB_Curve.page(0), "BTN_UpdateGraph", "Update Graph"};
  ui::Timer TIM_ButtonFlash{*this, "TIM_ButtonFlash"};
  ui::FlexGrid GRD_Constants{TAB_Curve.page(1), "GRD_Constants"};
  ui::Image IMG_Equation{TAB_Curve.page(1), "IMG_Equation"};

  // ---- Pipe Losses, Transient and Optimization pages ----
  JctForm::PipeLossPage Losses{TAB_Specs.page(1)};
  JctTransientPage Transient{*this, TAB_Specs.page(2)};
  JctForm::CostPage Cost{TAB_Specs, 4};
  ui::Label LBL_NeededPipes{*this, "LBL_NeededPipes", "At least one connecting pipe is needed."};

  void OnLossClick(int index);
  void OnGeometryClick(int index);
  void OnBackPressureTypeClick(int index);
  // Opens the curve-fit window on the spray's curve; accepted, the curve comes back.
  void BTN_Constants_Click();
  // The curve shown again: part 0 the parameters and constants table, the equation, the X axis's
  // end and the graph; 2 the graph; 3 the equation and the table.
  void RefreshCurve(int part);
  // The loss model's page of the transient tables: disabled with the resistance curve, else
  // enabled and headed for the coefficient model chosen.
  void SetupTransientGrids();
  JctForm::ButtonFlash CurveButtonFlash{TIM_ButtonFlash, BTN_Constants, [this] { return Loading; }};

 protected:
  void ShowDataOnForm() override;
  void XferDataFromForm() override;
  bool CheckFormData() override;
  // Same As hands the window over with its pipes: per-pipe values follow the pipes.
  std::int16_t SameAsHandOverLevel() const override { return 1; }
  void FillTypeLists() override;
  // Each junction shown, the jumped-to one too, opens the curve area on its graph.
  void ShowOpeningCurvePage() override { TAB_Curve.setTab(0); }
  void ApplyHighlight(bool on) override;
  void EndTableEdits() override;
  void DiscardTempData() override { TempRawDataObj.reset(); }
  void XferTypeDataFromForm() override;
  void TakeComponentRawData(const CCustomJct& component) override;
  void AfterStore(CJctCommon& modelJct) override;
  ui::ControlArray<ui::OptionButton>* TransientOptions() override { return &Transient.OPT_ApplyTransient; }

 private:
  Junction::LossCurvePage CurvePage();
  void ShowCoefficientFields();
  void MarkTabs();
};
