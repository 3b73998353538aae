/*
 * Builds a pump property window out of member controls, each made in place with its parent as
 * first argument, so the order of declaration is also the order of construction. Handlers for
 * clicks and changes take the index of the option, box or graph they serve. The JctWindow base
 * reaches the pump-specific work through the protected overrides, which show, check, transfer and
 * discard data. Curve data are held apart in private working lists, read by configuration index
 * through GetRawDataString and counted by NumTempRawData. A few private flags and edit positions
 * carry state from one event to the next.
 */
#pragma once
// PumpForm ("Pump Specifications"): the property window of a pump junction. Its pages hold the
// pump model (curve configurations or a fixed flow, head or pressure rise) with the impeller
// change and the curve graphs, the speed or its control, the heat added to the fluid, the slurry
// de-rating, the transient tables and events, the optional data (viscosity correction, pumps in
// parallel or series, design factor, special condition, impeller and shaft sizes, motor and drive
// efficiencies), the optimization and cost settings, the notes and the status list.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/BarModel.h"
#include "platform/ui/Drawing.h"
#include "windows/junctions/JctFormFields.h"
#include "windows/junctions/JctTransientPage.h"
#include "windows/junctions/JctWindow.h"

// Forward declarations are enough here: the pump is only returned by reference, and a shared_ptr
// may name an incomplete type. Code that creates or uses either object needs its full definition.
class CJctPump;
class CRawDataSet;

// Page numbers of TAB_Specs are plain literals that start at 0 and run to 6 in the order of the
// sections below. Putting in or moving a page means changing the literal of each control that sits
// directly on a later page; controls inside a frame follow the frame.
class PumpForm : public JctWindow {
 public:
  // Base members such as TAB_Specs and FRM_Elevation exist before the first initializer below
  // runs, and all controls held by value exist before the constructor body starts. The Graphs
  // pointers are the exception: they are still null at that point.
  explicit PumpForm(ui::Backend& backend);
  // Members are destroyed in reverse order of declaration, so a control goes before the frame it
  // was placed in, and the base's tabs and frames go last.
  ~PumpForm() override;

  // The temporary curve data of configuration `config`: its data text, the index of the model's
  // set it was copied from and its own index (0 when there is none).
  void GetRawDataString(std::int16_t config, std::string& data, std::int16_t& tempObjIndex, std::int16_t& dataIndex) const;
  // Slot 0 is a placeholder, so it is left out of the count: a fresh list has size 1 and gives 0,
  // and three curve sets give size 4 and a result of 3. The placeholder has to survive any
  // clearing, because size() is unsigned and an empty list would wrap round and come out as -1.
  std::int16_t NumTempRawData() const { return static_cast<std::int16_t>(tempRawData_.size() - 1); }
  // The method is const but hands out a writable reference, so a caller holding a const form can
  // still change the pump.
  CJctPump& Pump() const;

  // ---- Pump Model page ----
  ui::Frame FRM_Type{TAB_Specs.page(0), "FRM_Type", "Pump Model"};
  // The order of the captions is the meaning of the index passed to OnTypeClick, so a new choice
  // put in the middle would shift the ones after it. The first choice works with curve
  // configurations, the other four with the assigned value and nominal data.
  ui::ControlArray<ui::OptionButton> OPT_Type{FRM_Type, "OPT_Type",
                                              {"P&ump Curve", "Volumetric Flow Rate Fixed", "Mass Flow Rate Fixed",
                                               "Head Rise Fixed", "Pressure Rise Fixed"}};
  ui::CommandButton BTN_PumpConfig{FRM_Type, "BTN_PumpConfig", "E&nter Curve Data..."};
  ui::Label LBL_RPM{FRM_Type, "LBL_RPM", "&RPM:"};
  ui::Label LBL_ImpellerDia{FRM_Type, "LBL_ImpellerDia", "&Impeller:"};
  // The array is made with a count instead of captions: two combo boxes, matching the RPM and
  // Impeller labels above. FillConfigCombo and OnConfigComboClick take `which` to tell the two
  // apart.
  ui::ControlArray<ui::ComboBox> CMB_PumpConfig{FRM_Type, "CMB_PumpConfig", 2};
  ui::Label LBL_ConfigNameHeader{FRM_Type, "LBL_ConfigNameHeader", "Description:"};
  ui::Label LBL_ConfigName{FRM_Type, "LBL_ConfigName", ""};
  ui::Frame FRM_AssignedFlowHead{TAB_Specs.page(0), "FRM_AssignedFlowHead", "Assigned Flow or Rise"};
  ui::Label LBL_AssignedFlowHead{FRM_AssignedFlowHead, "LBL_AssignedFlowHead", "Assigned &Flow:"};
  // One box and one unit list serve all four fixed types. The same entry of 50 is a flow under one
  // option and a head or pressure rise under another, so text and unit mean nothing without
  // OPT_Type.
  ui::TextBox TXT_AssignedFlowHead{FRM_AssignedFlowHead, "TXT_AssignedFlowHead"};
  ui::ComboBox CMB_FlowHeadUnits{FRM_AssignedFlowHead, "CMB_FlowHeadUnits"};
  ui::ComboBox CMB_FlowTypeSlurry{FRM_AssignedFlowHead, "CMB_FlowTypeSlurry"};
  ui::Label LBL_NominalEfficiency{FRM_AssignedFlowHead, "LBL_NominalEfficiency", "Nominal Efficienc&y:"};
  ui::TextBox TXT_NominalEfficiency{FRM_AssignedFlowHead, "TXT_NominalEfficiency"};
  ui::ComboBox CMB_NominalEfficiencyUnits{FRM_AssignedFlowHead, "CMB_NominalEfficiencyUnits"};
  ui::Label LBL_NominalEfficiencyOptional{FRM_AssignedFlowHead, "LBL_NominalEfficiencyOptional", "(optional)"};
  ui::Label LBL_NominalNPSH{FRM_AssignedFlowHead, "LBL_NominalNPSH", "&Nominal NPSHR:"};
  ui::TextBox TXT_NominalNPSH{FRM_AssignedFlowHead, "TXT_NominalNPSH"};
  ui::ComboBox CMB_NominalNPSHUnits{FRM_AssignedFlowHead, "CMB_NominalNPSHUnits"};
  ui::Label LBL_NominalNPSHOptional{FRM_AssignedFlowHead, "LBL_NominalNPSHOptional", "(optional)"};
  // The check box sits on the page beside its frame, not inside it, so the frame can be hidden or
  // disabled without taking away the control that brings it back.
  ui::CheckBox CHK_ImpellerRatio{TAB_Specs.page(0), "CHK_ImpellerRatio", "Impeller Modifications"};
  ui::Frame FRM_ImpellerRatio{TAB_Specs.page(0), "FRM_ImpellerRatio", ""};
  ui::ControlArray<ui::OptionButton> OPT_ImpellerRatio{FRM_ImpellerRatio, "OPT_ImpellerRatio",
                                                       {"", "Ratio as Percent", "Actual Impeller Trim"}};
  // Percentage and trim have separate boxes, so both can hold text at once and OPT_ImpellerRatio
  // tells which one counts. The trim's unit is shown in a label and cannot be picked here, unlike
  // most other dimensions in this window.
  ui::TextBox TXT_ImpellerRatio{FRM_ImpellerRatio, "TXT_ImpellerRatio"};
  ui::TextBox TXT_ImpellerTrim{FRM_ImpellerRatio, "TXT_ImpellerTrim"};
  ui::Label LBL_ImpellerTrimUnits{FRM_ImpellerRatio, "LBL_ImpellerTrimUnits", ""};
  ui::CheckBox CHK_CheckValve{TAB_Specs.page(0), "CHK_CheckValve", "Chec&k Valve at Discharge (No Backflow Allowed)"};
  ui::TabbedDialog TAB_Curve{TAB_Specs.page(0), "TAB_Curve",
                             {"  Pump  Graph  ", "  NPSHR Graph   ", "  Efficiency  Graph  ", "  Parameters and Constants   "}};
  struct CurveGraph {
    // Having only this constructor, a CurveGraph cannot be default-made, which is why the array
    // below holds pointers and the graphs are created in code once their page is known.
    CurveGraph(ui::Container& page, int index);
    ui::Graph GRA_Curve;
    ui::Label LBL_MaxAxis;
    ui::TextBox TXT_MaxAxisValue;
    ui::CommandButton BTN_UpdateGraph;
  };
  // The three entries match the first three tabs of TAB_Curve; the fourth, page(3), holds the
  // constants grid instead. Entries are null until created, so code that may run early must not
  // dereference them.
  std::array<std::unique_ptr<CurveGraph>, 3> Graphs;
  ui::FlexGrid GRD_Constants{TAB_Curve.page(3), "GRD_Constants"};
  ui::Image IMG_Equation{TAB_Curve.page(3), "IMG_Equation"};
  ui::Label LBL_EndofCurve{TAB_Curve.page(3), "LBL_EndofCurve", "End of Curve:\r\nNone"};
  ui::Label LBL_AffinityExponent{TAB_Curve.page(3), "LBL_AffinityExponent", "Affinity Exponent:\r\nNone"};

  // ---- Variable Speed page ----
  ui::Frame FRM_Speed{TAB_Specs.page(1), "FRM_Speed", "Pump Speed"};
  ui::ControlArray<ui::OptionButton> OPT_Speed{FRM_Speed, "OPT_Speed", {"Fixed Speed (%)", "Controlled Pump (Variable Speed)"}};
  // The entry is a percentage of the speed the curve was entered for: 80 means 80% of it. The text
  // below promises that an empty box means 100%, so empty must not be read as 0.
  ui::TextBox TXT_Speed{FRM_Speed, "TXT_Speed"};
  ui::Label LBL_Speed{FRM_Speed, "LBL_Speed",
                      "The 'Speed' is the pump speed relative to entered pump curve data. Pumps operating on the entered "
                      "pump curve data below should be entered as 100%. No entry is assumed to mean 100%."};
  ui::Frame FRM_Control{FRM_Speed, "FRM_Control", "Control Parameter"};
  // The choices fall into two flow rates and four heads or pressures. The stagnation/static and
  // applicability frames below speak of pressure and head, while the slurry "Flow Rate of" list
  // belongs to the flow choices.
  ui::ControlArray<ui::OptionButton> OPT_ControlType{
      FRM_Control, "OPT_ControlType",
      {"", "Volumetric &Flow Rate", "Mass Flo&w Rate", "Discharge Hea&d (HGL)", "Dischar&ge Pressure", "Suction Hea&d (HGL)",
       "Suction Pressure"}};
  ui::Label LBL_ControlSetpoint{FRM_Control, "LBL_ControlSetpoint", "Control Setpoint:"};
  ui::TextBox TXT_ControlSetpoint{FRM_Control, "TXT_ControlSetpoint"};
  ui::ComboBox CMB_ControlSetpointUnits{FRM_Control, "CMB_ControlSetpointUnits"};
  ui::Label LBL_ControlFlowTypeSlurry{FRM_Control, "LBL_ControlFlowTypeSlurry", "Flow Rate of:"};
  ui::ComboBox CMB_ControlFlowTypeSlurry{FRM_Control, "CMB_ControlFlowTypeSlurry"};
  ui::Frame FRM_Stag{FRM_Control, "FRM_Stag", "Control Pressure/Head Type"};
  ui::ControlArray<ui::OptionButton> OPT_Stagnation{FRM_Stag, "OPT_Stagnation", {"Stag&nation", "Stat&ic"}};
  ui::Frame FRM_ControlExceed{FRM_Control, "FRM_ControlExceed", "Control Applicability"};
  ui::ControlArray<ui::OptionButton> OPT_ControlExceed{
      FRM_ControlExceed, "OPT_ControlExceed",
      {"Always", "When Pressure/Head Exceeds Setting", "When Pressure/Head Is Below Setting"}};

  // ---- Thermal page ----
  ui::Frame FRM_Thermal{TAB_Specs.page(2), "FRM_Thermal", "Heat Added to Fluid"};
  ui::ControlArray<ui::OptionButton> OPT_HeatAddedType{
      FRM_Thermal, "OPT_HeatAddedType", {"Percent of Ideal Efficienc&y", "Percent of &Inefficiency", "User Specified Heat Rate"}};
  // Despite its name this box also takes the user-specified heat rate, being the only entry box in
  // the frame. A 10 is ten per cent under the first two options but an amount of heat per time
  // under the third.
  ui::TextBox TXT_ThermalPercentage{FRM_Thermal, "TXT_ThermalPercentage"};
  ui::ComboBox CMB_ThermalPercentageUnits{FRM_Thermal, "CMB_ThermalPercentageUnits"};

  // ---- Slurry De-Rating page ----
  ui::Frame FRM_DeratingMethod{TAB_Specs.page(3), "FRM_DeratingMethod", "De-Rating Method"};
  ui::ControlArray<ui::OptionButton> OPT_DeratingMethod{
      FRM_DeratingMethod, "OPT_DeratingMethod", {"None - Do Not De-Rate", "ANSI/HI Standard 12.1-12.6-2005", "Warman"}};
  ui::Frame FRM_DeratingData{TAB_Specs.page(3), "FRM_DeratingData", "Head De-Rating Data"};
  ui::ControlArray<ui::OptionButton> OPT_DeratingImpellerLink{
      FRM_DeratingData, "OPT_DeratingImpellerLink",
      {"Link to Pump Curve Configuration Impeller Data", "Specify Impeller Size Directly"}};
  ui::Label LBL_DerateImpellerSize{FRM_DeratingData, "LBL_DerateImpellerSize", "Impeller Size:"};
  ui::TextBox TXT_DerateImpellerSize{FRM_DeratingData, "TXT_DerateImpellerSize"};
  ui::ComboBox CMB_DerateImpellerSizeUnits{FRM_DeratingData, "CMB_DerateImpellerSizeUnits"};
  ui::Label LBL_DeratePercentFines{FRM_DeratingData, "LBL_DeratePercentFines", "Percent Fines:"};
  ui::TextBox TXT_DeratePercentFines{FRM_DeratingData, "TXT_DeratePercentFines"};
  ui::Label LBL_DeratePercent{FRM_DeratingData, "LBL_DeratePercent", "%"};
  ui::Frame FRM_EffDerating{TAB_Specs.page(3), "FRM_EffDerating", "Efficiency De-Rating Data"};
  ui::ControlArray<ui::OptionButton> OPT_EffDerating{
      FRM_EffDerating, "OPT_EffDerating", {"Efficiency De-Rating Same as Head De-Rating", "User-Specified De-Rating Factor"}};
  ui::TextBox TXT_EffDerating{FRM_EffDerating, "TXT_EffDerating"};

  // ---- Transient page ----
  JctTransientPage Transient{*this, TAB_Specs.page(4)};

  // ---- Optional page ----
  ui::CheckBox CHK_ViscosityCorrection{TAB_Specs.page(5), "CHK_ViscosityCorrection", "&Use Viscosity Correction"};
  ui::Frame FRM_Viscosity{TAB_Specs.page(5), "FRM_Viscosity", ""};
  ui::Label LBL_HeadCorrection{FRM_Viscosity, "LBL_HeadCorrection", "Head Correction:"};
  ui::ControlArray<ui::OptionButton> OPT_HeadCorrection{
      FRM_Viscosity, "OPT_HeadCorrection", {"Assum&e Calculated Flow Is At BEP", "Base Correctio&n On Flow Data At BEP"}};
  ui::Frame FRM_BEPFlow{FRM_Viscosity, "FRM_BEPFlow", "Flow Rate At Best Efficiency Point"};
  ui::ControlArray<ui::OptionButton> OPT_BEPFlow{FRM_BEPFlow, "OPT_BEPFlow", {"User Speci&fied", "&Calculated"}};
  ui::TextBox TXT_MaxEffFlowRate{FRM_BEPFlow, "TXT_MaxEffFlowRate"};
  ui::ComboBox CMB_MaxEffFlowRateUnits{FRM_BEPFlow, "CMB_MaxEffFlowRateUnits"};
  ui::Label LBL_RatedPumpSpeedRPM{FRM_Viscosity, "LBL_RatedPumpSpeedRPM", "Rated Speed (rpm): "};
  ui::TextBox TXT_RatedPumpSpeedRPM{FRM_Viscosity, "TXT_RatedPumpSpeedRPM"};
  ui::Frame FRM_NumParallelPumps{TAB_Specs.page(5), "FRM_NumParallelPumps", "Number of P&umps at This Location"};
  // A single number serves both arrangements, so a mix such as two parallel lines of two pumps in
  // series cannot be entered here. Pumps in parallel share the flow, while pumps in series add up
  // their head.
  ui::ControlArray<ui::OptionButton> OPT_MultiplePumps{FRM_NumParallelPumps, "OPT_MultiplePumps", {"One Pump", "Parallel", "Series"}};
  ui::Label LBL_NumPumps{FRM_NumParallelPumps, "LBL_NumPumps", "Number:"};
  ui::ComboBox CMB_NumPumps{FRM_NumParallelPumps, "CMB_NumPumps"};
  ui::Frame FRM_ImpellerDia{TAB_Specs.page(5), "FRM_ImpellerDia", "Impeller Diameter"};
  ui::Label LBL_MinImpellerDia{FRM_ImpellerDia, "LBL_MinImpellerDia", "Minimum Diameter:"};
  ui::TextBox TXT_MinImpellerDia{FRM_ImpellerDia, "TXT_MinImpellerDia"};
  ui::Label LBL_MaxImpellerDia{FRM_ImpellerDia, "LBL_MaxImpellerDia", "Maximum Diameter:"};
  ui::TextBox TXT_MaxImpellerDia{FRM_ImpellerDia, "TXT_MaxImpellerDia"};
  // One unit list applies to both the minimum and the maximum diameter, so changing it gives a new
  // meaning to both boxes together.
  ui::ComboBox CMB_ImpellerDiaUnits{FRM_ImpellerDia, "CMB_ImpellerDiaUnits"};
  ui::Frame FRM_ShaftSize{TAB_Specs.page(5), "FRM_ShaftSize", "Shaft Size"};
  ui::TextBox TXT_ShaftSize{FRM_ShaftSize, "TXT_ShaftSize"};
  ui::ComboBox CMB_ShaftSizeUnits{FRM_ShaftSize, "CMB_ShaftSizeUnits"};
  ui::Frame FRM_AddEfficiencyData{TAB_Specs.page(5), "FRM_AddEfficiencyData", "Additional Efficiency Data"};
  ui::FlexGrid GRD_EfficiencyData{FRM_AddEfficiencyData, "GRD_EfficiencyData"};
  ui::Label LBL_EffPowerUnits{FRM_AddEfficiencyData, "LBL_EffPowerUnits", "Power Units:"};
  ui::ComboBox CMB_EffPowerUnits{FRM_AddEfficiencyData, "CMB_EffPowerUnits"};
  ui::Label LBL_OptionalData{FRM_AddEfficiencyData, "LBL_OptionalData", "Optional Data"};
  ui::CommandButton BTN_EditLossGrid{FRM_AddEfficiencyData, "BTN_EditLossGrid", "Edit Table      "};
  ui::Image PIC_ButtonImage{FRM_AddEfficiencyData, "PIC_ButtonImage"};  // the drop-down arrow of "Edit Table"

  // ---- Optimization page ----
  ui::Frame FRM_Optimization{TAB_Specs.page(6), "FRM_Optimization", "Optimization"};
  ui::ControlArray<ui::OptionButton> OPT_Optimize{FRM_Optimization, "OPT_Optimize", {"Do Not Optimize", "Opt&imize"}};
  ui::Frame FRM_IncludeCost{TAB_Specs.page(6), "FRM_IncludeCost", "Cost"};
  ui::ControlArray<ui::OptionButton> OPT_IncludeCost{
      FRM_IncludeCost, "OPT_IncludeCost",
      {"Do Not Inclu&de Cost", "Include Cost in Cost &Report Only", "&Include Cost in Cost Report and Objective"}};
  ui::Label LBL_PumpList{TAB_Specs.page(6), "LBL_PumpList", "Pump L&ist:"};
  ui::ListBox LST_PumpList{TAB_Specs.page(6), "LST_PumpList"};
  ui::Frame FRM_Linking{TAB_Specs.page(6), "FRM_Linking", "Linking"};
  ui::ControlArray<ui::OptionButton> OPT_Linking{FRM_Linking, "OPT_Linking", {"&No Link", "&Use as a Link Basis Pump", "Lin&k to:"}};
  ui::ComboBox CMB_LinkToPump{FRM_Linking, "CMB_LinkToPump"};
  ui::Label LBL_Constraints{TAB_Specs.page(6), "LBL_Constraints", "Constraint &Sets:"};
  ui::ListBox LST_Constraints{TAB_Specs.page(6), "LST_Constraints"};
  ui::ControlArray<ui::CommandButton> BTN_SelectConstraint{TAB_Specs.page(6), "BTN_SelectConstraint", {"All", "None", "Invert"}};
  ui::Label LBL_CostsInfo{TAB_Specs.page(6), "LBL_CostsInfo", "Cost Information:"};
  ui::ListBox LST_CostsInfo{TAB_Specs.page(6), "LST_CostsInfo"};
  ui::CommandButton BTN_SetJctCost{TAB_Specs.page(6), "BTN_SetJctCost", "Cost Application..."};
  ui::CommandButton BTN_Constraints{TAB_Specs.page(6), "BTN_Constraints", "Opt. &Parameters..."};
  ui::CommandButton BTN_OptSummary{TAB_Specs.page(6), "BTN_OptSummary", "Opt. Summar&y..."};

  // The database list offers the members of the pump list chosen when "Optimize" is set, else
  // every pump component.
  void ApplyOptimizationList();

  // ---- elevation extras, timer ----
  ui::Label LBL_NPSHRefElevation{FRM_Elevation, "LBL_NPSHRefElevation", "NPSH Reference:"};
  ui::TextBox TXT_NPSHRefElevation{FRM_Elevation, "TXT_NPSHRefElevation"};
  ui::Timer TIM_ButtonFlash{*this, "TIM_ButtonFlash"};
  // The timer and the button are declared earlier, so both exist when they are passed in. The
  // lambda captures `this` and reads Loading afresh at each call, not its value at construction;
  // it also ties the helper to this one form object.
  JctForm::ButtonFlash CurveButtonFlash{TIM_ButtonFlash, BTN_PumpConfig, [this] { return Loading; }};
  // The table menu of the efficiency table.
  ui::ToolBar ABR_Local{*this, "ABR_Local"};
  void ABR_Local_Click(int tool);

  // ---- operations the controls run ----
  void BTN_PumpConfig_Click();
  void OnTypeClick(int index);
  void OnSpeedClick(int index);
  void OnControlTypeClick(int index);
  void OnImpellerRatioCheck();
  void OnImpellerRatioClick(int index);
  void ShowCurvePage();
  void ShowConfigSelection();
  void SetupTransientGridHeadings();
  void SetupEfficiencyGrid();

 protected:
  void ShowDataOnForm() override;
  void XferDataFromForm() override;
  bool CheckFormData() override;
  void FillTypeLists() override;
  void ShowOpeningCurvePage() override;
  void ApplyHighlight(bool on) override;
  void EndTableEdits() override;
  void DiscardTempData() override;
  void AfterStore(CJctCommon& modelJct) override;
  // Constraints, cost choice and transient data: the window's, also after a database component.
  void XferTypeDataFromForm() override;
  // A database component's curve data become the configurations' new curve data.
  void BeforeComponentTaken() override;
  void TakeComponentRawData(const CCustomJct& component) override;
  // Returns the address of a member of this form: the caller does not own it, and it is valid only
  // while the form lives.
  ui::ControlArray<ui::OptionButton>* TransientOptions() override { return &Transient.OPT_ApplyTransient; }
  bool NextOfAnyTypeOnShift() const override { return true; }

 private:
  void OnLoad();
  void ArrangeLayout();
  void BuildTempCurveData();
  void FillConfigCombo(int which);
  void OnConfigComboClick(int which);
  void ShowCurrentConfig();
  void SetupControlSetpoint();
  void OnViscosityCheck();
  void OnHeadCorrectionClick(int index);
  void OnBEPFlowClick(int index);
  void OnMultiplePumpsClick(int index);
  void OnHeatAddedClick(int index);
  void OnDeratingMethodClick(int index);
  // `index` is the position in Graphs, 0 to 2. std::array does not check operator[], so 3, the
  // constants page, would read past the end.
  void OnMaxAxisChange(int index);
  void OnUpdateGraph(int index);
  // The verdict goes back through `cancel`, as the method returns nothing.
  void OnEfficiencyValidate(int row, int col, bool& cancel);
  void OnIncludeCostClick();
  void OnOptParameters();
  // The model's pump lists into LST_PumpList, the one of that name selected.
  void FillPumpLists(const std::string& selected);
  void FlashCurveButton(bool start);
  void UpdateTabPictures();
  void XferTransientDataFromForm();
  // Checks a number typed into a box with its label and limits; failures are reported at once.
  void CheckNumber(ui::TextBox& box, const std::string& label, float minimum, int minimumMode, float maximum,
                   int maximumMode, bool& failed);

  // The working copies of the configurations' curve data (1-based, slot 0 unused).
  std::vector<std::shared_ptr<CRawDataSet>> tempRawData_{nullptr};
  // These lists start with one slot each, like tempRawData_, so that one index from 1 up fits all
  // four; adding or removing an entry in one has to be matched in the others. The braces matter:
  // {0} makes one element of value 0, while (0) would make an empty list.
  std::vector<std::int16_t> tempConfigIndex_{0};
  std::vector<std::string> tempOriginalKey_{""};
  std::vector<std::int16_t> tempSaveStatus_{0};
  bool viscosityFirstShow_ = false;
  // True from taking a database component until its data are shown: the junction then holds the
  // component's pump model, which the window's options do not show yet.
  bool takingComponent_ = false;
  std::string customTypeDataAtShow_;
  int effEditRow_ = 0, effEditCol_ = 0;
  bool effEditOpening_ = false;
};
