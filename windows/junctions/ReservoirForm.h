#pragma once
// ReservoirForm ("Reservoir Specifications"): the property window of a reservoir junction. Its
// pages hold the tank model (infinite reservoir, finite open or closed tank), the parameters
// known initially, the liquid level, surface pressure, temperature and density, the closed tank's
// gas thermodynamics, the tank geometry with its constant area or volume table; the per-pipe
// entrance kinds, loss factors and connection depths; the time tables of extended-time runs; the
// optional data, the cost choice, the notes and the status list.
#include <memory>
#include <string>

#include "platform/ui/BarModel.h"
#include "windows/junctions/JctFormFields.h"
#include "windows/junctions/JctTransientPage.h"
#include "windows/junctions/JctWindow.h"

class CFluid;
class CJctReservoir;

class ReservoirForm : public JctWindow {
 public:
  explicit ReservoirForm(ui::Backend& backend);
  ~ReservoirForm() override;
  CJctReservoir& Reservoir() const;

  // ---- Model page ----
  ui::Frame FRM_TankModel{TAB_Specs.page(0), "FRM_TankModel", "Tank Model"};
  ui::ControlArray<ui::OptionButton> OPT_ReservoirModel{
      FRM_TankModel, "OPT_ReservoirModel", {"Infinite Reservoir", "Finite Open Tank", "Finite Closed Tank"}};
  ui::Frame FRM_InitialState{TAB_Specs.page(0), "FRM_InitialState", "Known Parameters Initially"};
  ui::ControlArray<ui::CheckBox> CHK_KnownInitial{FRM_InitialState, "CHK_KnownInitial", {"Liquid Surface Level", "Surface Pressure"}};
  ui::Frame FRM_ReservoirConditions{TAB_Specs.page(0), "FRM_ReservoirConditions", "Reservoir Conditions"};
  ui::Frame FRM_LiquidSurfaceType{FRM_ReservoirConditions, "FRM_LiquidSurfaceType", "Liquid Surface Specification"};
  ui::ControlArray<ui::OptionButton> OPT_LiquidSurfaceType{
      FRM_LiquidSurfaceType, "OPT_LiquidSurfaceType", {"Absolute Elevation", "Height from Bottom Elevation"}};
  ui::Frame FRM_ReservoirData{FRM_ReservoirConditions, "FRM_ReservoirData", ""};
  ui::Label LBL_LiquidElevation{FRM_ReservoirData, "LBL_LiquidElevation", "Li&quid Surface Elevation:"};
  ui::TextBox TXT_LiquidElevation{FRM_ReservoirData, "TXT_LiquidElevation"};
  ui::ComboBox CMB_LiquidElevationUnits{FRM_ReservoirData, "CMB_LiquidElevationUnits"};
  ui::Label LBL_SurfacePressure{FRM_ReservoirData, "LBL_SurfacePressure", "Sur&face Pressure:"};
  ui::TextBox TXT_SurfacePressure{FRM_ReservoirData, "TXT_SurfacePressure"};
  ui::ComboBox CMB_SurfacePressureUnits{FRM_ReservoirData, "CMB_SurfacePressureUnits"};
  ui::Label LBL_Temperature{FRM_ReservoirData, "LBL_Temperature", "Liquid Tempe&rature:"};
  ui::TextBox TXT_Temperature{FRM_ReservoirData, "TXT_Temperature"};
  ui::ComboBox CMB_TemperatureUnits{FRM_ReservoirData, "CMB_TemperatureUnits"};
  ui::Label LBL_Density{FRM_ReservoirData, "LBL_Density", "Liquid &Density:"};
  ui::TextBox TXT_Density{FRM_ReservoirData, "TXT_Density"};
  ui::ComboBox CMB_DensityUnits{FRM_ReservoirData, "CMB_DensityUnits"};
  ui::CheckBox CHK_UpdateDensity{FRM_ReservoirData, "CHK_UpdateDensity", "&Update Density On Temperature Changes"};
  ui::Frame FRM_Polytropic{TAB_Specs.page(0), "FRM_Polytropic", "Tank Gas Thermodynamics"};
  ui::Label LBL_Polytropic{FRM_Polytropic, "LBL_Polytropic", "Pol&ytropic Constant:"};
  ui::TextBox TXT_Polytropic{FRM_Polytropic, "TXT_Polytropic"};
  ui::CheckBox CHK_MaxPressure{FRM_Polytropic, "CHK_MaxPressure", "Limit Maximum Pressure To:"};
  ui::TextBox TXT_MaxPressure{FRM_Polytropic, "TXT_MaxPressure"};
  ui::ComboBox CMB_MaxPressureUnits{FRM_Polytropic, "CMB_MaxPressureUnits"};
  ui::CheckBox CHK_MinPressure{FRM_Polytropic, "CHK_MinPressure", "Limit Minimum Pressure To:"};
  ui::TextBox TXT_MinPressure{FRM_Polytropic, "TXT_MinPressure"};
  ui::ComboBox CMB_MinPressureUnits{FRM_Polytropic, "CMB_MinPressureUnits"};
  ui::CheckBox CHK_BalanceEnergy{TAB_Specs.page(0), "CHK_BalanceEnergy", "Bala&nce Energy in Reservoir"};
  ui::Frame FRM_TankGeometry{TAB_Specs.page(0), "FRM_TankGeometry", "Tank Geometry"};
  ui::Label LBL_TankBottom{FRM_TankGeometry, "LBL_TankBottom", "Tank Bottom Elevation:"};
  ui::TextBox TXT_TankBottom{FRM_TankGeometry, "TXT_TankBottom"};
  ui::ComboBox CMB_TankBottomUnits{FRM_TankGeometry, "CMB_TankBottomUnits"};
  ui::Label LBL_TankHeight{FRM_TankGeometry, "LBL_TankHeight", "Tan&k Height:"};
  ui::TextBox TXT_TankHeight{FRM_TankGeometry, "TXT_TankHeight"};
  ui::ComboBox CMB_TankHeightUnits{FRM_TankGeometry, "CMB_TankHeightUnits"};
  ui::Label LBL_CrossSection{FRM_TankGeometry, "LBL_CrossSection", "Cross-Sectional Area"};
  ui::ControlArray<ui::OptionButton> OPT_TankArea{FRM_TankGeometry, "OPT_TankArea", {"Co&nstant", "Va&riable"}};
  ui::TextBox TXT_TankArea{FRM_TankGeometry, "TXT_TankArea"};
  ui::ComboBox CMB_TankAreaUnits{FRM_TankGeometry, "CMB_TankAreaUnits"};
  ui::ComboBox CMB_TankVolumeUnits{FRM_TankGeometry, "CMB_TankVolumeUnits"};
  ui::CommandButton BTN_EditAreaGrid{FRM_TankGeometry, "BTN_EditAreaGrid", "&Edit Table      "};
  // The drop-down arrow drawn on the table button; clicking it is clicking the button.
  ui::Image PIC_AreaTableButtonImage{FRM_TankGeometry, "PIC_AreaTableButtonImage"};
  ui::FlexGrid GRD_TankVolume{FRM_TankGeometry, "GRD_TankVolume"};

  // ---- Pipe Depth & Loss Coefficients page ----
  ui::FlexGrid GRD_PipeData{TAB_Specs.page(1), "GRD_PipeData"};
  ui::Frame FRM_DepthType{TAB_Specs.page(1), "FRM_DepthType", "Pipe Depth/Elevation"};
  ui::ControlArray<ui::OptionButton> OPT_DepthType{FRM_DepthType, "OPT_DepthType", {"Depth", "Elevation"}};
  ui::Label LBL_Depth{FRM_DepthType, "LBL_Depth", "Pipe &Depth Units:"};
  ui::ComboBox CMB_DepthUnits{FRM_DepthType, "CMB_DepthUnits"};
  ui::CommandButton BTN_DepthDefault{FRM_DepthType, "BTN_DepthDefault", "Set As Default"};
  ui::CommandButton BTN_MakePipesSame{TAB_Specs.page(1), "BTN_MakePipesSame", "Make All Pipes Same &K Factor"};
  ui::Label LBL_DepthExplanation{TAB_Specs.page(1), "LBL_DepthExplanation",
                                 "The pipe depth is where the pipe connects to the reservoir below the surface level. If the pipe "
                                 "connects above the surface level (and the liquid freefalls into the reservoir), the depth should "
                                 "be entered as a negative number."};
  // The depth drawn on a tank (shown with the depth only).
  ui::Image IMG_Reservoir{TAB_Specs.page(1), "IMG_Reservoir"};

  // ---- Transient page ----
  ui::Label LBL_TransientType{TAB_Specs.page(2), "LBL_TransientType", "Transient Type:"};
  ui::ComboBox CMB_TransientModel{TAB_Specs.page(2), "CMB_TransientModel"};
  JctTransientPage Transient{*this, TAB_Specs.page(2)};

  // ---- Optimization page ----
  JctForm::CostPage Cost{TAB_Specs, 4};

  // ---- outside the pages ----
  ui::Label LBL_ZeroDepthMessage{*this, "LBL_ZeroDepthMessage", "Note: All pipes are currently specified as zero depth"};
  ui::Label LBL_NeededPipes{*this, "LBL_NeededPipes", "At least one connecting pipe is needed."};
  ui::ToolBar ABR_LocalArea{*this, "ABR_LocalArea"};

  // ---- operations the controls run ----
  void OnReservoirModelClick(int index);
  // The temperature checked and, with "Update Density On Temperature Changes", the model
  // fluid's density at it (and at the surface pressure for steam) shown in the density unit.
  // A refused temperature sets failed when it is given.
  void UpdateDensityFromTemperature(bool* failed = nullptr);
  void OnLiquidSurfaceTypeClick(int index);
  void OnKnownInitialClick(int index);
  void OnLimitClick(bool maximum);
  void OnTankAreaClick(int index);
  void OnDepthTypeClick(int index);
  void SetupTankVolumeGrid();
  // The transient types the tank model offers, the earlier choice kept where it still exists.
  void FillTransientModelList();
  void OnTransientModelClick();
  void ABR_LocalArea_Click(int tool);
  // The entrance loss factor of a rounded entrance from its roundness ratio r/D.
  static float EntranceKFromRoundness(float ratio);
  // Columns 3 to 5 of a pipe row from its entrance kind (-1: the kind of the row's column 2).
  void SetEntranceLossFactors(int row, int kind);
  int GetRowEntranceType(int row) const;
  void UpdateZeroDepthNote();

 protected:
  void ShowDataOnForm() override;
  void XferDataFromForm() override;
  bool CheckFormData() override;
  void FillTypeLists() override;
  void ApplyHighlight(bool on) override;
  void EndTableEdits() override;
  // The cost choice and the transient page stay the window's when a database component is applied.
  void XferTypeDataFromForm() override;
  ui::ControlArray<ui::OptionButton>* TransientOptions() override { return &Transient.OPT_ApplyTransient; }

 private:
  void XferTransientDataFromForm();
  void ArrangeLayout();
  // The Model page's arrangement for the tank model (closed tank or not).
  void ArrangeModelPage(bool closedTank);
  void FillPipeTable();
  void StorePipeTable();
  // The depth column's heading, the column widened when the heading needs more room.
  void SetDepthColumnHeader();
  // Row heights, the size the table asks for with its pipes (four rows shown, a scroll bar from
  // five on; the arrangement may give it more) and the depth header.
  void LayoutPipeGrid();
  void SizePipeGrid();
  void OnPipeCellValidate(int row, int col, bool& cancel);
  void OnPipeCellChange();
  bool CheckVolumeTable();
  void MarkTabs();
  // The limit boxes follow their check boxes after a show, without emptying them.
  void OnLimitClickForShow();
  // The liquid density of the property library's fluid or mixture at a temperature and pressure
  // (lbm/ft3); the library takes the model fluid the first time. False when it cannot.
  bool PropertyLibraryDensity(const CFluid& fluid, double psia, double rankine, double& lbmPerFt3);
  bool propertyLibraryReady_ = false;
};
