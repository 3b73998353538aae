#pragma once
// PipeForm ("Pipe Specifications"): the property window of one pipe. It edits a private copy of
// the pipe (FormPipeObj) and copies it into the model pipe only when OK passes its checks;
// Cancel leaves the model untouched. The workspace and the Model Data window open it on a model
// pipe (usage 0); the global pipe edit opens it on the template pipe in slot 0 (usage 1); the
// Output window opens it read-only (usage 3); the goal seek and control manager opens it without
// navigation (usage 5).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/BarModel.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"

namespace Optimization {
struct PipeSizeRangeSet;
}

class AddLossPipeForm;
class CPipe;
class CPipeMaterial;
class CPipeType;

class PipeForm : public ui::Form {
 public:
  explicit PipeForm(ui::Backend& backend);
  ~PipeForm() override;

  // Installs this window as the workspace's pipe window opener.
  static void InstallOpener(ui::Backend& backend);

  // ---- what the opener sets and reads ----
  bool Cancelled = false;
  std::int16_t JumpToJctIndex = 0;
  std::int16_t JumpToPipeIndex = 0;
  std::int16_t CurrentPipeIndex = 0;
  std::int32_t FormUsage() const { return formUsage_; }
  void SetFormUsage(std::int32_t usage);
  // Places the window (twips); negative: centred on the main window.
  void PositionForm(float left, float top);
  // Fills the window from the model pipe (or the template in slot 0).
  void LoadFormFromPipe();

  // The number of the last pipe whose window was closed with OK (model-wide, never reset).
  static std::int16_t PreviousPipeNumber;

  std::unique_ptr<CPipe> FormPipeObj;

  // ---- above the tabs ----
  ui::Label LBL_PipeNumber{*this, "LBL_PipeNumber", "Num&ber:"};
  ui::TextBox TXT_PipeNumber{*this, "TXT_PipeNumber"};
  ui::Label LBL_Name{*this, "LBL_Name", "Na&me:"};
  ui::ComboBox CMB_Name{*this, "CMB_Name", ui::ComboStyle::DropDown};
  ui::Label LBL_SameAs{*this, "LBL_SameAs", "Copy D&ata From Pipe..."};
  ui::ComboBox CMB_SameAs{*this, "CMB_SameAs"};
  ui::CommandButton BTN_SameAsPrev{*this, "BTN_SameAsPrev", "Copy Previous..."};
  ui::CommandButton BTN_Jump{*this, "BTN_Jump", "&Jump..."};
  ui::Frame FRM_Junctions{*this, "FRM_Junctions", "Connected Junctions"};
  ui::Label LBL_Upstream{FRM_Junctions, "LBL_Upstream", "Upstream Junction:"};
  ui::ControlArray<ui::Label> LBL_ConnectedJct{FRM_Junctions, "LBL_ConnectedJct", {"None", "None"}};
  ui::Label LBL_Downstream{FRM_Junctions, "LBL_Downstream", "Downstream Junction:"};

  ui::TabbedDialog TAB_Specs{*this, "TAB_Specs",
                             {"  Pipe Mode&l  ", "  Fittings && Lo&sses  ", "  Heat Trans&fer  ", "  Fl&uid Properties  ",
                              "  Desi&gn Alerts  ", "  O&ptional  ", "  Optimi&zation  ", "  No&tes  ", "  Status  "}};

  // ---- tab 0 "Pipe Model": size ----
  ui::Frame FRM_Size{TAB_Specs.page(0), "FRM_Size", "Size"};
  ui::Label LBL_Material{FRM_Size, "LBL_Material", "Pipe Mate&rial:"};
  ui::ComboBox CMB_Material{FRM_Size, "CMB_Material"};
  ui::Label LBL_Size{FRM_Size, "LBL_Size", "Si&ze:"};
  ui::ComboBox CMB_Size{FRM_Size, "CMB_Size"};
  ui::Label LBL_Type{FRM_Size, "LBL_Type", "T&ype:"};
  ui::ComboBox CMB_Type{FRM_Size, "CMB_Type"};
  ui::Label LBL_Geometry{FRM_Size, "LBL_Geometry", "Pipe G&eometry:"};
  ui::ComboBox CMB_Geometry{FRM_Size, "CMB_Geometry"};
  ui::Label LBL_InnerDiameter{FRM_Size, "LBL_InnerDiameter", "Inner &Diameter:"};
  ui::TextBox TXT_InnerDiameter{FRM_Size, "TXT_InnerDiameter"};
  ui::ComboBox CMB_InnerDiameterUnits{FRM_Size, "CMB_InnerDiameterUnits"};
  ui::Label LBL_NonCylinder1{FRM_Size, "LBL_NonCylinder1", "&Outer Pipe ID:"};
  ui::TextBox TXT_NonCylinder1{FRM_Size, "TXT_NonCylinder1"};
  ui::ComboBox CMB_NonCylinder1Units{FRM_Size, "CMB_NonCylinder1Units"};
  ui::Label LBL_NonCylinder2{FRM_Size, "LBL_NonCylinder2", "Inn&er Pipe OD:"};
  ui::TextBox TXT_NonCylinder2{FRM_Size, "TXT_NonCylinder2"};
  ui::ComboBox CMB_NonCylinder2Units{FRM_Size, "CMB_NonCylinder2Units"};
  ui::CheckBox CHK_Scaling{FRM_Size, "CHK_Scaling", "ID Reduction (Scaling):"};
  ui::TextBox TXT_ScalingFactor{FRM_Size, "TXT_ScalingFactor"};
  ui::Label LBL_Scaling2{FRM_Size, "LBL_Scaling2", "%   (optional)"};

  // ---- tab 0: friction ----
  ui::Frame FRM_Friction{TAB_Specs.page(0), "FRM_Friction", "Fr&iction Model"};
  ui::ComboBox CMB_FrictionType{FRM_Friction, "CMB_FrictionType"};
  ui::TextBox TXT_Friction{FRM_Friction, "TXT_Friction"};
  ui::ComboBox CMB_FrictionUnits{FRM_Friction, "CMB_FrictionUnits"};
  ui::Frame FRM_FrictionDatabase{FRM_Friction, "FRM_FrictionDatabase", "Data Set"};
  ui::ControlArray<ui::OptionButton> OPT_FrictionDatabase{FRM_FrictionDatabase, "OPT_FrictionDatabase",
                                                          {"Unspecified", ""}};
  ui::ComboBox CMB_FrictionDatabase{FRM_FrictionDatabase, "CMB_FrictionDatabase"};
  ui::CommandButton BTN_LoadDefaultFrictionDataSet{FRM_FrictionDatabase, "BTN_LoadDefaultFrictionDataSet",
                                                   "Load D&efault"};

  // ---- tab 0: length ----
  ui::Frame FRM_Length{TAB_Specs.page(0), "FRM_Length", "Le&ngth"};
  ui::TextBox TXT_Length{FRM_Length, "TXT_Length"};
  ui::ComboBox CMB_Length{FRM_Length, "CMB_Length"};

  // ---- tab 1 "Fittings & Losses" ----
  ui::Label LBL_SummaryTitle{TAB_Specs.page(1), "LBL_SummaryTitle", "All Fittings && Losses in Pipe:"};
  ui::Label LBL_SummaryK{TAB_Specs.page(1), "LBL_SummaryK", "K"};
  ui::Label LBL_SummaryQuantity{TAB_Specs.page(1), "LBL_SummaryQuantity", "Quantity"};
  ui::ListBox LST_Summary{TAB_Specs.page(1), "LST_Summary"};
  ui::Label LBL_TotalLosses{TAB_Specs.page(1), "LBL_TotalLosses", "Total &K Factor:"};
  ui::TextBox TXT_TotalLosses{TAB_Specs.page(1), "TXT_TotalLosses"};
  ui::CommandButton BTN_Losses{TAB_Specs.page(1), "BTN_Losses", "Specify Fittings && Losses..."};
  // The key to the abbreviations of the summary lines.
  ui::Label LBL_Abbrev1{TAB_Specs.page(1), "LBL_Abbrev1", "D=  PO="};
  ui::Label LBL_Abbrev1Text{TAB_Specs.page(1), "LBL_Abbrev1Text", "Diameter  Percent Open"};
  ui::Label LBL_Abbrev2{TAB_Specs.page(1), "LBL_Abbrev2", "AR=  deg.="};
  ui::Label LBL_Abbrev2Text{TAB_Specs.page(1), "LBL_Abbrev2Text", "Area Ratio  degrees"};
  ui::Label LBL_Abbrev3{TAB_Specs.page(1), "LBL_Abbrev3", "(C)=  (I)=  (M)="};
  ui::Label LBL_Abbrev3Text{TAB_Specs.page(1), "LBL_Abbrev3Text", "Crane  Idelchik  Miller"};

  // ---- tab 2 "Heat Transfer" ----
  ui::Frame FRM_HeatTransfer{TAB_Specs.page(2), "FRM_HeatTransfer", "Heat Transfer"};
  ui::Label LBL_HeatTransferModel{FRM_HeatTransfer, "LBL_HeatTransferModel", "Heat Transfer Model:"};
  ui::ComboBox CMB_HeatTransferModel{FRM_HeatTransfer, "CMB_HeatTransferModel"};
  ui::Label LBL_AmbientTemperature{FRM_HeatTransfer, "LBL_AmbientTemperature", "Amb&ient Temperature:"};
  ui::TextBox TXT_TAmb{FRM_HeatTransfer, "TXT_TAmb"};
  ui::ComboBox CMB_TAmbUnits{FRM_HeatTransfer, "CMB_TAmbUnits"};

  // ---- tab 2: the layers of the convective model ----
  ui::Label LBL_ConvectionCoefficientUnits{FRM_HeatTransfer, "LBL_ConvectionCoefficientUnits", "Convection Coefficient Units:"};
  ui::ComboBox CMB_ConvectionCoefficientUnits{FRM_HeatTransfer, "CMB_ConvectionCoefficientUnits"};
  ui::Label LBL_ConductivityUnits{FRM_HeatTransfer, "LBL_ConductivityUnits", "Conductivity Units:"};
  ui::ComboBox CMB_ConductivityUnits{FRM_HeatTransfer, "CMB_ConductivityUnits"};
  ui::Label LBL_ThicknessUnits{FRM_HeatTransfer, "LBL_ThicknessUnits", "Thickness Units:"};
  ui::ComboBox CMB_ThicknessUnits{FRM_HeatTransfer, "CMB_ThicknessUnits"};
  ui::Label LBL_ResistanceGeometry{FRM_HeatTransfer, "LBL_ResistanceGeometry", "Resistance Geometry:"};
  ui::ComboBox CMB_ResistanceGeometry{FRM_HeatTransfer, "CMB_ResistanceGeometry"};
  ui::Label LBL_NumInsulations{FRM_HeatTransfer, "LBL_NumInsulations", "Number of Insulation Layers:"};
  ui::ComboBox CMB_NumInsulations{FRM_HeatTransfer, "CMB_NumInsulations"};
  ui::CommandButton BTN_LoadDefaultheatTransferData{FRM_HeatTransfer, "BTN_LoadDefaultheatTransferData", "Load D&efault"};
  ui::FlexGrid GRD_HeatTransfer{FRM_HeatTransfer, "GRD_HeatTransfer"};
  ui::Label LBL_InternalInsulation{FRM_HeatTransfer, "LBL_InternalInsulation",
                                   "Internal Insulation is applied on the inside of the pipe wall, and will affect the "
                                   "hydraulic solution. The layers are applied in order, starting from the Fluid Internal, "
                                   "and working outward toward the Pipe Wall."};

  // ---- tab 2: one insulation layer, for the models without the layer grid ----
  ui::Frame FRM_Insulation{TAB_Specs.page(2), "FRM_Insulation", "Insulation"};
  ui::Label LBL_InsulationType{FRM_Insulation, "LBL_InsulationType", "Insulation Type:"};
  ui::ComboBox CMB_InsulationType{FRM_Insulation, "CMB_InsulationType"};
  ui::Label LBL_InsulationDataSource{FRM_Insulation, "LBL_InsulationDataSource", "Data Source:"};
  ui::ComboBox CMB_InsulationDataSource{FRM_Insulation, "CMB_InsulationDataSource"};
  ui::Label LBL_InsulationDataName{FRM_Insulation, "LBL_InsulationDataName", "Data Source Name:"};
  ui::ComboBox CMB_InsulationDataName{FRM_Insulation, "CMB_InsulationDataName"};
  ui::Label LBL_InsulationThickness{FRM_Insulation, "LBL_InsulationThickness", "Thickness:"};
  ui::TextBox TXT_InsulationThickness{FRM_Insulation, "TXT_InsulationThickness"};
  ui::ComboBox CMB_InsulationThicknessUnits{FRM_Insulation, "CMB_InsulationThicknessUnits"};

  // ---- tab 3 "Fluid Properties" (variable properties only) ----
  ui::FlexGrid GRD_Fluid{TAB_Specs.page(3), "GRD_Fluid"};
  ui::TextBox TXT_ViscosityData{TAB_Specs.page(3), "TXT_ViscosityData"};
  ui::CommandButton BTN_FluidProperties{TAB_Specs.page(3), "BTN_FluidProperties", "Flui&d Properties..."};
  // Help on the pipes that join volume balance junctions.
  ui::CommandButton BTN_InfoVolBalance{TAB_Specs.page(3), "BTN_InfoVolBalance", "?"};

  // ---- tab 4 "Design Alerts" ----
  ui::Frame FRM_AvailableDL{TAB_Specs.page(4), "FRM_AvailableDL", "Ava&ilable Design Alerts"};
  ui::ComboBox CMB_AvailableDL{FRM_AvailableDL, "CMB_AvailableDL"};
  // Element 0 "Minimum" (kind 1), element 1 "Maximum" (kind 2).
  ui::ControlArray<ui::OptionButton> OPT_MinMaxDL{FRM_AvailableDL, "OPT_MinMaxDL", {"Mi&nimum", "Ma&ximum"}};
  ui::TextBox TXT_DLValue{FRM_AvailableDL, "TXT_DLValue"};
  ui::ComboBox CMB_DLUnits{FRM_AvailableDL, "CMB_DLUnits"};
  ui::CommandButton BTN_AddDL{FRM_AvailableDL, "BTN_AddDL", "A&dd >>"};
  ui::Label LBL_DefinedDL{TAB_Specs.page(4), "LBL_DefinedDL", "D&efined Design Alerts:"};
  ui::ListBox LST_DefinedDL{TAB_Specs.page(4), "LST_DefinedDL"};
  ui::CommandButton BTN_RemoveDL{TAB_Specs.page(4), "BTN_RemoveDL", "&Remove"};

  // ---- tab 5 "Optional" ----
  ui::Frame FRM_SpecialCondition{TAB_Specs.page(5), "FRM_SpecialCondition", "Special Condition"};
  ui::ControlArray<ui::OptionButton> OPT_SpecialCondition{FRM_SpecialCondition, "OPT_SpecialCondition",
                                                          {"&None", "&Closed"}};
  ui::Frame FRM_Display{TAB_Specs.page(5), "FRM_Display", "Show on Workspace"};
  // Elements 0 to 3: number, name, nominal size, type/schedule (label bits 1, 2, 4, 8).
  ui::ControlArray<ui::CheckBox> CHK_ShowOnWorkspace{
      FRM_Display, "CHK_ShowOnWorkspace", {"Pipe N&umber", "Pip&e Name", "Nominal Size", "Type/Schedule"}};
  ui::Frame FRM_PipeLineSize{TAB_Specs.page(5), "FRM_PipeLineSize", "Pipe Line Size"};
  ui::ControlArray<ui::OptionButton> OPT_SizeDefaults{
      FRM_PipeLineSize, "OPT_SizeDefaults", {"Use Workspace Default for Pipe Line Size", "Customize Pipe Line Size"}};
  ui::Label LBL_PipeThickness{FRM_PipeLineSize, "LBL_PipeThickness", "Pipe Line Thickness (pi&xels):"};
  ui::ComboBox CMB_PipeThickness{FRM_PipeLineSize, "CMB_PipeThickness"};
  ui::LineControl LIN_Sample{FRM_PipeLineSize, "LIN_Sample"};
  ui::Frame FRM_PipeLineColor{TAB_Specs.page(5), "FRM_PipeLineColor", "Pipe Line Color"};
  ui::ControlArray<ui::OptionButton> OPT_ColorDefaults{
      FRM_PipeLineColor, "OPT_ColorDefaults", {"Use Workspace Default for Pipe Line Color", "Customize Pipe Line Color"}};
  ui::CommandButton BTN_SetColors{FRM_PipeLineColor, "BTN_SetColors", "Set Color..."};
  ui::Label LBL_PipeColor{FRM_PipeLineColor, "LBL_PipeColor"};
  ui::Frame FRM_DesignFactors{TAB_Specs.page(5), "FRM_DesignFactors", "Design Factors"};
  ui::Label LBL_DesignFactorPipe{FRM_DesignFactors, "LBL_DesignFactorPipe", "Pipe Friction:"};
  ui::TextBox TXT_DesignFactorPipe{FRM_DesignFactors, "TXT_DesignFactorPipe"};
  ui::Label LBL_DesignFactorPipeLosses{FRM_DesignFactors, "LBL_DesignFactorPipeLosses", "Fittings && Losses:"};
  ui::TextBox TXT_DesignFactorPipeLosses{FRM_DesignFactors, "TXT_DesignFactorPipeLosses"};
  ui::Label LBL_DesignFactorHeatTransfer{FRM_DesignFactors, "LBL_DesignFactorHeatTransfer", "Heat Transfer:"};
  ui::TextBox TXT_DesignFactorHeatTransfer{FRM_DesignFactors, "TXT_DesignFactorHeatTransfer"};
  ui::Label LBL_ParallelPipes{TAB_Specs.page(5), "LBL_ParallelPipes", "Number of Parallel Pipes:"};
  ui::TextBox TXT_ParallelPipes{TAB_Specs.page(5), "TXT_ParallelPipes"};
  ui::Frame FRM_InitialFlow{TAB_Specs.page(5), "FRM_InitialFlow", "&Initial Flow Guess"};
  ui::ComboBox CMB_FlowParameterType{FRM_InitialFlow, "CMB_FlowParameterType"};
  ui::TextBox TXT_InitialFlow{FRM_InitialFlow, "TXT_InitialFlow"};
  ui::ComboBox CMB_InitialFlowUnits{FRM_InitialFlow, "CMB_InitialFlowUnits"};
  ui::CheckBox CHK_UsePipeElev{TAB_Specs.page(5), "CHK_UsePipeElev", "U&se Intermediate Pipe Elevations"};
  ui::Frame FRM_PipeElev{TAB_Specs.page(5), "FRM_PipeElev", "Intermediate Elevations"};
  ui::Label LBL_ElevationUnits{FRM_PipeElev, "LBL_ElevationUnits", "Elevation Units:"};
  ui::ComboBox CMB_ElevationUnits{FRM_PipeElev, "CMB_ElevationUnits"};
  ui::Label LBL_NumIntermediateElevations{FRM_PipeElev, "LBL_NumIntermediateElevations",
                                          "Number of Intermediate Elevations:"};
  ui::ComboBox CMB_NumIntermediateElevations{FRM_PipeElev, "CMB_NumIntermediateElevations"};
  ui::FlexGrid GRD_PipeElev{FRM_PipeElev, "GRD_PipeElev"};
  ui::CommandButton BTN_EditElevGrid{FRM_PipeElev, "BTN_EditElevGrid", "Ed&it Table      "};
  ui::Image PIC_ButtonImage{FRM_PipeElev, "PIC_ButtonImage"};  // the drop-down arrow of "Edit Table"
  ui::CommandButton BTN_ShowElevGraph{FRM_PipeElev, "BTN_ShowElevGraph", "Sho&w Graph..."};
  // The elevation table's menu: 1 paste, 2 clear all data, 3 import from file, 4 copy.
  ui::ToolBar ABR_Local{*this, "ABR_Local"};

  // ---- tab 6 "Optimization" ----
  ui::Frame FRM_Optimization{TAB_Specs.page(6), "FRM_Optimization", "Optimization"};
  ui::ControlArray<ui::OptionButton> OPT_Optimize{FRM_Optimization, "OPT_Optimize", {"Do Not Optimiz&e", "Optimi&ze"}};
  ui::Frame FRM_IncludeCost{TAB_Specs.page(6), "FRM_IncludeCost", "Cost"};
  ui::ControlArray<ui::OptionButton> OPT_IncludeCost{
      FRM_IncludeCost, "OPT_IncludeCost",
      {"Do Not Inclu&de Cost", "Include Cost in Cost &Report Only", "&Include Cost in Cost Report and Objective"}};
  ui::CheckBox CHK_ZeroInitialCost{TAB_Specs.page(6), "CHK_ZeroInitialCost",
                                   "This is an existing pipe, zero first costs for specified size and type"};
  ui::CommandButton BTN_ZeroCostInfo{TAB_Specs.page(6), "BTN_ZeroCostInfo", "?"};
  ui::Label LBL_SizeRanges{TAB_Specs.page(6), "LBL_SizeRanges", "Size &Range:"};
  ui::ListBox LST_SizeRanges{TAB_Specs.page(6), "LST_SizeRanges"};
  ui::Frame FRM_Linking{TAB_Specs.page(6), "FRM_Linking", "Linking"};
  ui::ControlArray<ui::OptionButton> OPT_Linking{
      FRM_Linking, "OPT_Linking",
      {"&No Link", "&Use as a Link Basis Pipe", "Lin&k to Pipe:", "Link to Pipe as Dependent Design Case:"}};
  ui::ComboBox CMB_LinkToPipe{FRM_Linking, "CMB_LinkToPipe"};
  ui::ComboBox CMB_LinkDependentToPipe{FRM_Linking, "CMB_LinkDependentToPipe"};
  ui::Label LBL_Constraints{TAB_Specs.page(6), "LBL_Constraints", "&Constraint Sets:"};
  ui::ListBox LST_Constraints{TAB_Specs.page(6), "LST_Constraints"};
  ui::ControlArray<ui::CommandButton> BTN_SelectConstraint{TAB_Specs.page(6), "BTN_SelectConstraint",
                                                           {"All", "None", "Invert"}};
  ui::Label LBL_CostsInfo{TAB_Specs.page(6), "LBL_CostsInfo", "Cost Information:"};
  ui::ListBox LST_CostsInfo{TAB_Specs.page(6), "LST_CostsInfo"};
  ui::CommandButton BTN_SetPipeCost{TAB_Specs.page(6), "BTN_SetPipeCost", "Cost Application..."};
  ui::CommandButton BTN_OptSummary{TAB_Specs.page(6), "BTN_OptSummary", "Opt. Summar&y..."};
  ui::CommandButton BTN_Constraints{TAB_Specs.page(6), "BTN_Constraints", "Opt. &Parameters..."};

  // The windows of the optimization and cost subsystems that the Optimization page opens. Each is
  // installed by that window; a button whose window is not installed says it is not built.
  // The pipe optimization window takes the selected range set (empty: none).
  static std::function<void(ui::Form& owner, const std::string& rangeSet)> OpenPipeOptimizationWindow;
  static std::function<void(ui::Form& owner)> OpenOptimizationSummaryWindow;
  // The cost application window for the pipe in pipe slot 0.
  static std::function<void(ui::Form& owner)> OpenPipeCostApplicationWindow;

  // ---- tab 7 "Notes" ----
  ui::TextBox TXT_Notes{TAB_Specs.page(7), "TXT_Notes"};
  ui::CommandButton BTN_ClearText{TAB_Specs.page(7), "BTN_ClearText", "Clear Te&xt"};

  // ---- tab 8 "Status" ----
  ui::Label LBL_Undefined{TAB_Specs.page(8), "LBL_Undefined", "Undefined Items:"};
  ui::ListBox LST_Undefined{TAB_Specs.page(8), "LST_Undefined"};

  // ---- bottom row ----
  ui::Label LBL_ReadOnly{*this, "LBL_ReadOnly", "READ-ONLY INFORMATION"};
  ui::CommandButton BTN_OK{*this, "BTN_OK", "&OK", ui::IsDefault};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "Cancel", ui::IsCancel};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};

  // ---- routines the tests and the other pipe windows use ----
  // True when every check of the entries passed (the failing field has the focus).
  bool CheckFormData();
  void ShowDataOnForm();
  void XferDataFromForm();
  void FillSummaryList();
  std::string FormLossString;
  // The geometry code of the selected geometry (0 when none).
  std::int16_t GetGeometryCode() const;
  bool IsMaterialSpecified() const;
  void UpdateHydraulicDiameter();
  // The fluid page from the window's pipe (variable properties).
  void ShowFluidData();
  // The text of a design alert in the defined list.
  static std::string DesignAlertText(std::int16_t parameter, std::int16_t minMax, float value, const std::string& units);
  // The heat transfer page and the insulation frame, to and from the window's pipe.
  void ShowHeatTransferPage();
  void SaveHeatTransferPage();
  void ShowInsulationFrame();
  void SaveInsulationFrame();
  // Rebuilds the layer grid with its defaults.
  void SetupHeatTransferGrid();
  // Layer grid rows and columns.
  static constexpr int kRowFluid = 1, kRowWall = 2, kRowInsulation1 = 3, kRowExternal = 6;
  static constexpr int kColApply = 1, kColSource = 2, kColConductivity = 3, kColThickness = 4, kColAreaRatio = 5,
                       kColConvection = 6;

  // The back colour of required fields that are still empty.
  static constexpr ui::Color kHighlightColor = 0x00FFFF00;
  // Tab indexes.
  static constexpr int kTabModel = 0, kTabFittings = 1, kTabHeat = 2, kTabFluid = 3, kTabAlerts = 4,
                       kTabOptional = 5, kTabOptimization = 6, kTabNotes = 7, kTabStatus = 8;

 private:
  void Arrange();
  void OnLoad();
  void OnOk();
  void OnCancel();
  void OnHelp();
  void OnKeyDown(int& key, int shift);
  void OnTabClick(int previous);
  void OnJump();
  void DisablePipeNumber();
  void SetReadOnly();
  void UpdateStatusList();
  void SetupUnitCombos();
  void FillNameList();
  void InitFormPipeObj();
  void ToggleHighlight();
  void PaintHighlight();
  bool CheckPipeNumber();
  void FillSameAsList();
  // Copies chosen data of another pipe into the window through the Same As window.
  void CopyOtherPipe(std::int16_t pipeIndex, std::int16_t pipeNumber);
  // Copies chosen data of the pipe as the parent scenario holds it (its parent entry).
  void CopyParentPipe(std::int16_t parentIndex);
  // Both through the Same As window and pipe slot 0.
  void CopyThroughSameAs(std::int16_t otherIndex, std::int16_t otherNumber, bool fromParent);

  // Size and friction (PipeForm_Size.cpp).
  void OnMaterialClick();
  void OnSizeClick();
  void OnTypeClick();
  void OnGeometryClick();
  void OnDiameterLostFocus();
  void OnDiameterUnitsClick();
  void OnFrictionTypeClick();
  void OnFrictionDatabaseOption(int index);
  void OnFrictionDatabaseClick();
  void OnFrictionUnitsClick();
  bool CheckFrictionBox();
  void ShowSizeData(const CPipe& pipe, bool full, int frictionMode);
  void XferSizeData(CPipe& pipe, bool diameter);
  void FillFrictionDataSets();
  void SetNewPipeDefaults();
  const CPipeType* SelectedType() const;
  float DiameterFeet(ui::TextBox& box, ui::ComboBox& units) const;
  // The pipe's diameter in feet (scaled by the ID reduction for the typed geometries) and its
  // flow area in the preferred area unit; with a fittings window also fills its pipe labels.
  float GetDiameterAndArea(float& diameterFeet, AddLossPipeForm* fittings) const;
  void RefreshSummaryIfDiameterChanged();
  // A dimension's unit chosen: converts a library value into the new unit.
  void OnDimensionUnitsClick(ui::TextBox& box, ui::ComboBox& units, bool area);

  // Fittings, elevations and the other pages (PipeForm_Pages.cpp).
  void OnLossesClick();
  bool CheckTotalLosses();
  void OnTotalLossesLostFocus();
  void OnTotalLossesKeyDown(int& key);
  void OnHeatTransferModelClick();
  void OnFlowParameterTypeClick();
  void OnUsePipeElevClick();
  void LayoutElevationGrid();
  void UpdateLastElevationRow();
  void OnElevationTableTool(int tool);
  // The elevation profile along the pipe in the quick graph.
  void ShowElevationGraph();
  void OnElevationValidate(int row, int col, bool& cancel);
  // Fluid and design alerts (PipeForm_Fluid.cpp).
  void OnFluidPropertiesClick();
  void SaveFluidData();
  void FillAvailableDesignAlerts();
  void OnAvailableDLClick();
  void OnAddDLClick();
  void OnRemoveDLClick();
  bool AlertUsesUnits(std::int16_t parameter, std::int16_t* family) const;

  // Heat transfer, layers and insulation (PipeForm_Heat.cpp).
  void FillHeatTransferModels();
  void LayoutHeatTransferModel(std::int32_t model);
  void FillResistanceGeometry();
  void OnNumInsulationsClick();
  // keepTicks: a row's tick was changed by the user; an unchanged arrangement keeps every tick.
  void SetNumInsulationsFromGrid(bool keepTicks = false);
  void NameInsulationRows();
  void RefreshHeatGrid();
  void LoadLayerThickness(int row);
  void SetHeatGridHeaders();
  void OnHeatGridBeforeEdit(int row, int col, bool& cancel);
  void OnHeatGridValidate(int row, int col, bool& cancel);
  void OnHeatGridComboCloseUp(int row, int col);
  void ShowLayersInGrid();
  void SaveLayersFromGrid();
  bool GridRowTicked(int row) const;
  void SetupInsulationDataSources();
  void SetupInsulationDataNames();
  void OnInsulationTypeClick();
  void OnInsulationDataSourceClick();
  void OnInsulationDataNameClick();
  void OnInsulationThicknessLostFocus();
  void ClearInsulationFrame();
  void CopyInsulationFrameToGrid();
  void CopyGridToInsulationFrame();
  bool HasInternalInsulation() const;
  float InternalInsulationFeet() const;
  bool InternalInsulationTooThick() const;
  const CPipeMaterial* SelectedMaterial() const;

  // Optimization page (PipeForm_Optimization.cpp).
  void ShowOptimizationPage();
  // Before a pipe is shown: "Do Not Optimize", no constraint set and no range set chosen, so the
  // Pipe Model lists hold the whole library while the pipe's size is looked up.
  void ClearOptimizationChoice();
  void SaveOptimizationPage();
  void UpdateOptimizationControls();
  void UpdateCostControls();
  void OnLinkingClick(int index);
  void OnLinkToPipeClick();
  void OnConstraintsClick();
  void OnSetPipeCostClick();
  void RefreshOptimizationTab();
  void LoadPipeRangeMaterials();
  // Puts the friction frame back as it was read before a refill of the material list: the option
  // (0 a model and value, 1 a data set) with its data set, model, value and units texts.
  void RestoreFrictionFrame(int option, const std::string& dataSet, const std::string& model, const std::string& value,
                            const std::string& units);
  // The range set chosen for an optimized pipe; null when none.
  const Optimization::PipeSizeRangeSet* SelectedRangeSet();

  void SetTabMark(int tab, bool marked);
  void RefreshTabMarks();
  void ShowElevations();
  void SaveElevations();

  std::int32_t formUsage_ = 0;
  bool DataCheckOK = false;
  bool HighlightOn = false;
  bool Loading = false;
  bool DiameterChanged = false;
  std::int16_t EditRow = 0, EditCol = 0;
  bool heatTransferModel_ = false;
  // The design alerts of the pipe, carried through the window unchanged.
  struct Alert {
    std::int16_t parameter = 0, minMax = 0;
    float value = 0;
    std::string units;
  };
  std::vector<Alert> alerts_;
  // The fluid page.
  std::string FormFluidName = "None";
  std::int16_t FormFluidType = 0;
  bool FluidChanged = false;
  // The heat transfer page.
  std::int16_t LastHeatTransferModel = 0;
  std::string InsulationConductivityText;
  std::int16_t LastInsulationSource = 0;
  // The Optimization page's rules are running (their own option changes do not run them again).
  bool updatingOptimization_ = false;
};
