#pragma once
// SystemPropertiesForm ("System Properties"): the window in which the user chooses the model's
// fluid and sets the system-wide data that go with it: the property source and the fluid, the
// fluid state and its property values, the property variation mode, the viscosity model and the
// environment (atmospheric pressure, gravity, transition Reynolds numbers). It edits the
// model's working record COMPDATA::SysProps in place and restores it on Cancel. The same window
// edits the fluid of one pipe (ShowPipeFluid) and of one fluid group (ShowGroupFluid).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/COMPDATA.h"
#include "platform/ui/BarModel.h"
#include "platform/ui/Form.h"

class CFluid;
class CPipe;

class SystemPropertiesForm : public ui::Form {
 public:
  explicit SystemPropertiesForm(ui::Backend& backend);
  ~SystemPropertiesForm() override;

  // ---- entry members: each shows the window modal and returns when it is hidden ----
  void ShowSystemData();
  // The first part of ShowSystemData: the window takes the model's record and shows it.
  void PrepareSystemData();
  void ShowPipeFluid(CPipe& pipe);
  void ShowGroupFluid(CPipe& carrier);

  bool Cancelled = false;
  // The fluid being edited: fluid 1 of the model itself, a list entry, or a working copy.
  CFluid* CurrentFluidObj = nullptr;

  // ---- used by the mixture builder ----
  void AddNewAlias(const std::string& fluidName);
  bool FluidAlreadyInProject(const std::string& fluidName) const;
  void RemoveFluid();

  // Fluid-source option indexes (the fluid types they give).
  static constexpr int kUnspecified = 0, kLibrary = 1, kChempakFluid = 2, kChempakMixture = 3, kSteam = 4,
                       kBayer = 5;

  ui::TabbedDialog SSTab{*this, "SSTab", {"  &Fluid Data  ", "  &Slurry Data  ", "  Viscosity Mode&l  ", "  S&ystem Data  "}};

  // ---- page 0 "Fluid Data" ----
  ui::Frame FRM_Source{SSTab.page(0), "FRM_Source", "Fluid Property Source"};
  ui::ControlArray<ui::OptionButton> OPT_Database{
      FRM_Source, "OPT_Database",
      {"&Unspecified Fluid", "VUD Sta&ndard", "Chempa&k Fluid", "Chempak Mi&xture", "Data from ASME Steam Ta&bles",
       "Bayer Liquor"}};
  ui::Label LBL_Alias{SSTab.page(0), "LBL_Alias", "Al&ias:"};
  ui::TextBox TXT_Alias{SSTab.page(0), "TXT_Alias"};
  ui::CommandButton BTN_ResetAlias{SSTab.page(0), "BTN_ResetAlias", "Reset"};
  ui::Label LBL_Optional{SSTab.page(0), "LBL_Optional", "(optional)"};
  ui::Label LBL_AvailableFluids{SSTab.page(0), "LBL_AvailableFluids", "Fluids Availa&ble in Database"};
  ui::ListView LVW_AvailableFluids{SSTab.page(0), "LVW_AvailableFluids"};
  ui::CommandButton BTN_Search{SSTab.page(0), "BTN_Search", "Search..."};
  ui::CommandButton BTN_Add{SSTab.page(0), "BTN_Add", "&Add to Model"};
  ui::Label LBL_ProjectFluids{SSTab.page(0), "LBL_ProjectFluids", "Fluids in Current Model"};
  ui::TreeView TVW_ProjectFluids{SSTab.page(0), "TVW_ProjectFluids"};
  ui::CommandButton BTN_Remove{SSTab.page(0), "BTN_Remove", "&Remove Fluid"};
  ui::CommandButton BTN_EditMixture{SSTab.page(0), "BTN_EditMixture", "Edit Fluid Mixture..."};
  ui::CommandButton BTN_AddToDatabase{SSTab.page(0), "BTN_AddToDatabase", "Add to Database..."};
  ui::CommandButton BTN_CreateMixture{SSTab.page(0), "BTN_CreateMixture", "Create New Mixture and Add..."};
  ui::Label LBL_TempRange{SSTab.page(0), "LBL_TempRange"};
  ui::Frame FRM_Phase{SSTab.page(0), "FRM_Phase", "Fluid Phase"};
  ui::ControlArray<ui::OptionButton> OPT_Phase{FRM_Phase, "OPT_Phase", {"Liquid", "Gas"}};
  // Element 0 is "High" (accuracy code 1), element 1 "Standard" (code 2).
  ui::Frame FRM_Accuracy{SSTab.page(0), "FRM_Accuracy", "State Property Accuracy"};
  ui::ControlArray<ui::OptionButton> OPT_PropertyAccuracy{FRM_Accuracy, "OPT_PropertyAccuracy", {"High", "Standard"}};
  // Element 0 is "Mass" (basis code 1), element 1 "Mole" (code 2).
  ui::Frame FRM_MixtureFraction{SSTab.page(0), "FRM_MixtureFraction", "Fraction Basis for Mixture"};
  ui::ControlArray<ui::OptionButton> OPT_MixtureFraction{FRM_MixtureFraction, "OPT_MixtureFraction", {"Mass", "Mole"}};
  ui::Frame FRM_Liquor{SSTab.page(0), "FRM_Liquor", "Liquor Properties"};
  ui::Label LBL_BayerTA{FRM_Liquor, "LBL_BayerTA", "TA:"};
  ui::TextBox TXT_BayerTA{FRM_Liquor, "TXT_BayerTA"};
  ui::Label LBL_BayerTC{FRM_Liquor, "LBL_BayerTC", "TC:"};
  ui::TextBox TXT_BayerTC{FRM_Liquor, "TXT_BayerTC"};
  ui::Label LBL_BayerA{FRM_Liquor, "LBL_BayerA", "A:"};
  ui::TextBox TXT_BayerA{FRM_Liquor, "TXT_BayerA"};
  ui::Label LBL_BayerCl{FRM_Liquor, "LBL_BayerCl", "Cl:"};
  ui::TextBox TXT_BayerCl{FRM_Liquor, "TXT_BayerCl"};
  ui::Label LBL_BayerSO4{FRM_Liquor, "LBL_BayerSO4", "SO4:"};
  ui::TextBox TXT_BayerSO4{FRM_Liquor, "TXT_BayerSO4"};
  ui::Label LBL_BayerTOC{FRM_Liquor, "LBL_BayerTOC", "TOC:"};
  ui::TextBox TXT_BayerTOC{FRM_Liquor, "TXT_BayerTOC"};
  ui::Label LBL_BayerUnits{FRM_Liquor, "LBL_BayerUnits", "Grams/Liter"};

  ui::Frame FRM_Constant{SSTab.page(0), "FRM_Constant", "Fluid Properties"};
  ui::Label LBL_Temperature{FRM_Constant, "LBL_Temperature", "Te&mperature:"};
  ui::TextBox TXT_Temperature{FRM_Constant, "TXT_Temperature"};
  ui::ComboBox CMB_TemperatureUnits{FRM_Constant, "CMB_TemperatureUnits"};
  ui::Label LBL_Pressure{FRM_Constant, "LBL_Pressure", "&Pressure:"};
  ui::TextBox TXT_Pressure{FRM_Constant, "TXT_Pressure"};
  ui::ComboBox CMB_PressureUnits{FRM_Constant, "CMB_PressureUnits"};
  ui::Label LBL_Density{FRM_Constant, "LBL_Density", "&Density:"};
  ui::TextBox TXT_Density{FRM_Constant, "TXT_Density"};
  ui::ComboBox CMB_DensityUnits{FRM_Constant, "CMB_DensityUnits"};
  ui::Label LBL_Viscosity{FRM_Constant, "LBL_Viscosity", "Dynamic &Viscosity:"};
  ui::TextBox TXT_Viscosity{FRM_Constant, "TXT_Viscosity"};
  ui::ComboBox CMB_ViscosityUnits{FRM_Constant, "CMB_ViscosityUnits"};
  ui::Label LBL_VaporPressure{FRM_Constant, "LBL_VaporPressure", "Vapor Pre&ssure:"};
  ui::TextBox TXT_VaporPressure{FRM_Constant, "TXT_VaporPressure"};
  ui::ComboBox CMB_VaporPressureUnits{FRM_Constant, "CMB_VaporPressureUnits"};
  ui::Label LBL_VaporOptional{FRM_Constant, "LBL_VaporOptional", "(optional)"};
  ui::Label LBL_SpecificHeat{FRM_Constant, "LBL_SpecificHeat", "Specific Heat:"};
  ui::TextBox TXT_SpecificHeat{FRM_Constant, "TXT_SpecificHeat"};
  ui::ComboBox CMB_SpecificHeatUnits{FRM_Constant, "CMB_SpecificHeatUnits"};
  ui::Label LBL_ThermalConductivity{FRM_Constant, "LBL_ThermalConductivity", "Conductivity:"};
  ui::TextBox TXT_ThermalConductivity{FRM_Constant, "TXT_ThermalConductivity"};
  ui::ComboBox CMB_ThermalConductivityUnits{FRM_Constant, "CMB_ThermalConductivityUnits"};
  ui::CommandButton BTN_Calculate{FRM_Constant, "BTN_Calculate", "&Calculate Properties"};
  ui::ControlArray<ui::OptionButton> OPT_PropertyVariation{
      SSTab.page(0), "OPT_PropertyVariation",
      {"Constant &Fluid Properties", "Var&iable Fluid Properties", "Heat Transfer &With Energy Balance (Single Fluid)",
       "Heat Transfer With Energy Balance (Multiple Fluids)"}};
  ui::CheckBox CHK_ConstantDensity{SSTab.page(0), "CHK_ConstantDensity", "Always Use Constant Density"};
  ui::Label LBL_PropNote{SSTab.page(0), "LBL_PropNote"};

  // ---- page 2 "Viscosity Model" ----
  ui::Frame FRM_ViscModel{SSTab.page(2), "FRM_ViscModel", "Viscosity Model"};
  ui::ComboBox CMB_ViscModel{FRM_ViscModel, "CMB_ViscModel"};
  ui::Label LBL_PulpModel{FRM_ViscModel, "LBL_PulpModel", "Pulp &Stock:"};
  ui::ComboBox CMB_PulpModel{FRM_ViscModel, "CMB_PulpModel"};
  ui::Label LBL_Dryness{FRM_ViscModel, "LBL_Dryness", "Pulp &Dryness (%):"};
  ui::TextBox TXT_Dryness{FRM_ViscModel, "TXT_Dryness"};
  ui::ControlArray<ui::OptionButton> OPT_Correction{
      FRM_ViscModel, "OPT_Correction", {"Automatic &Based On Temperature", "User Spe&cified"}};
  ui::Label LBL_Correction{FRM_ViscModel, "LBL_Correction", "Correction Factor:"};
  ui::TextBox TXT_Correction{FRM_ViscModel, "TXT_Correction"};
  // Elements 1 and 2: K (or the coefficient of rigidity) and n (or the yield stress).
  ui::ControlArray<ui::Label> LBL_ViscModelValue{FRM_ViscModel, "LBL_ViscModelValue", {"", "K Value:", "n Value:"}};
  ui::ControlArray<ui::TextBox> TXT_ViscModelValue{FRM_ViscModel, "TXT_ViscModelValue", 3};
  ui::ControlArray<ui::ComboBox> CMB_ViscModelUnits{FRM_ViscModel, "CMB_ViscModelUnits", 3};
  ui::Frame FRM_KNonNewtonian{SSTab.page(2), "FRM_KNonNewtonian", "A&pply Non-Newtonian Correction to Other Losses"};
  // Elements 1 to 4.
  ui::ControlArray<ui::CheckBox> CHK_NonNewtonianCorrectionToLosses{
      FRM_KNonNewtonian, "CHK_NonNewtonianCorrectionToLosses",
      {"", "Pipe Fitting Losses", "Junction K Factors", "Junction Special Losses", "Junction Polynomials"}};

  // ---- page 3 "System Data" ----
  ui::Frame FRM_Environment{SSTab.page(3), "FRM_Environment", "Environmental Properties"};
  ui::Label LBL_AtmosphericPressure{FRM_Environment, "LBL_AtmosphericPressure", "At&mospheric Pressure:"};
  ui::TextBox TXT_AtmosphericPressure{FRM_Environment, "TXT_AtmosphericPressure"};
  ui::ComboBox CMB_AtmosphericPressureUnits{FRM_Environment, "CMB_AtmosphericPressureUnits"};
  ui::Label LBL_Gravity{FRM_Environment, "LBL_Gravity", "&Gravitational Acceleration (g's):"};
  ui::TextBox TXT_Gravity{FRM_Environment, "TXT_Gravity"};
  ui::Frame FRM_Transition{SSTab.page(3), "FRM_Transition", "Transition Reynolds Numbers"};
  ui::Label LBL_Laminar{FRM_Transition, "LBL_Laminar", "Laminar Flow for &Reynolds Number Less Than:"};
  ui::TextBox TXT_Laminar{FRM_Transition, "TXT_Laminar"};
  ui::Label LBL_Turbulent{FRM_Transition, "LBL_Turbulent", "T&urbulent Flow for Reynolds Number Greater Than:"};
  ui::TextBox TXT_Turbulent{FRM_Transition, "TXT_Turbulent"};

  // ---- below the tabs ----
  ui::CommandButton BTN_SameAsParent{*this, "BTN_SameAsParent", "Same As Paren&t    "};
  ui::CommandButton BTN_EditFluids{*this, "BTN_EditFluids", "&Edit Fluid List..."};
  ui::CommandButton BTN_OK{*this, "BTN_OK", "&OK", ui::IsDefault};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "Cancel", ui::IsCancel};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};
  ui::ToolBar ABR_Local{*this, "ABR_Local"};

  // ---- routines the other parts of the window and the tests use ----
  int FluidSource();
  void FillAvailableFluids(int kind, ui::ListView& list, bool withUserComponents);
  // The selected list item (1-based), 0 when none.
  int SelectedListItem();
  void SelectListItem(int index);
  void ClearCalculatedProperties();
  bool ValidateSystemData();
  bool CheckUserChempakLiquid();
  // The text written into a calculated property box ("0.0000e+00" or "###0.0####").
  static std::string ResultText(float value);
  bool EntryValid = true;

 private:
  void Arrange();
  void OnLoad();
  void OnActivate();
  void OnKeyDown(int& key, int shift);
  void OnOk();
  void OnCancel();
  void OnHelp();
  void OnSameAsParent();
  void CopyFromParent(int toolId);
  void ShowModalAndWait();
  void ToggleHighlight();

  // Fluid source and list (SystemPropertiesForm_Fluids.cpp).
  void OnSourceClick(int index);
  void ArrangeSourceControls(int index);
  void OnListClick();
  void OnAdd();
  void OnRemove();
  void OnNodeClick(ui::TreeView::Node& node);
  void OnAliasChange();
  void OnResetAlias();
  void OnSearch();
  void OnEditFluids();
  void OnMixture(bool edit);
  void OnAddToDatabase();
  std::string GetAlias(const std::string& fluidName) const;
  void SetAlias(const std::string& fluidName, const std::string& alias);
  void RemoveAlias(const std::string& fluidName);
  void FillChempakTree();
  void BuildChempakFluidFromTree();
  void PrepareChempakState();
  ui::TreeView::Node* FirstNode();
  bool LoadLibraryFluidByFirstNode();

  // Phase, variation and state routines.
  void OnPhaseClick(int index);
  void OnPropertyVariationClick(int index);
  void EnableHeatTransferOptions();
  void ArrangeTemperatureField();
  void ShowTemperatureRange();
  bool IsTemperatureOutOfRange();
  void ShowBayerLiquor();
  void ReadBayerLiquorInputs(CFluid& fluid);
  void ArrangeLayout();

  // Fields (SystemPropertiesForm_Fields.cpp).
  void FillUnitLists();
  void OnPropertyUnitClick(ui::ComboBox& combo, ui::TextBox& box, int family);
  void OnTemperatureLostFocus();
  void OnPressureLostFocus();
  void EnableStateFields();
  void DisableStateFields();
  void CalcSteamTemperatureRange();
  void CalcChempakTemperatureRange();
  void OnViscModelClick();
  void ArrangeViscosityModelPage(std::int16_t code);

  // Calculate Properties.
  void OnCalculate();
  void CalcLibraryFluidProperties();
  void CalcSteamProperties();
  void CalcChempakProperties();
  void CalcBayerLiquorProperties();

  // Showing and transfer (SystemPropertiesForm_Transfer.cpp).
  void ShowDataOnForm(bool arranged);
  bool XferDataFromForm();
  void XferTargetFluid();
  void RestoreWorkingRecord();

  std::int16_t UsageMode = 1;
  SysPropsData SavedSysProps;
  std::unique_ptr<CFluid> SavedFirstFluid;
  std::unique_ptr<CFluid> ownedFluid_;  // the working copy of usages 2 and 3
  CPipe* TargetPipe = nullptr;
  std::int16_t TargetFluidIndex = 0;
  std::int16_t LayoutState = 0;
  bool IsLoading = false;
  float FluidMaxTemp = 0.0f, FluidMinTemp = 0.0f;
  bool ChempakPrepared = false;
  std::vector<std::string> AliasNames, AliasTexts;
  int previousSource_ = -1;
  bool activated_ = false;
  int helpContext_ = 551;
  // The unit each property list showed before its current change.
  std::string remembered_[8];
};
