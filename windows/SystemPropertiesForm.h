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
class CRawDataSet;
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
  // The "Pure Fluid" and "Slurry" columns of the advanced slurry layout.
  ui::Label LBL_PureHeaderAdv{FRM_Constant, "LBL_PureHeaderAdv", "Pure Fluid"};
  ui::Label LBL_SlurryHeaderAdv{FRM_Constant, "LBL_SlurryHeaderAdv", "Slurry"};
  ui::TextBox TXT_SlurryDensityAdv{FRM_Constant, "TXT_SlurryDensityAdv"};
  ui::TextBox TXT_SlurryViscosityAdv{FRM_Constant, "TXT_SlurryViscosityAdv"};
  ui::TextBox TXT_SlurryVaporPressureAdv{FRM_Constant, "TXT_SlurryVaporPressureAdv"};
  ui::CheckBox CHK_ViscosityOverrideAdv{FRM_Constant, "CHK_ViscosityOverrideAdv", "Override Slurry Viscosity"};
  ui::ControlArray<ui::OptionButton> OPT_PropertyVariation{
      SSTab.page(0), "OPT_PropertyVariation",
      {"Constant &Fluid Properties", "Var&iable Fluid Properties", "Heat Transfer &With Energy Balance (Single Fluid)",
       "Heat Transfer With Energy Balance (Multiple Fluids)"}};
  ui::CheckBox CHK_ConstantDensity{SSTab.page(0), "CHK_ConstantDensity", "Always Use Constant Density"};
  ui::Label LBL_PropNote{SSTab.page(0), "LBL_PropNote"};

  // ---- page 2 "Viscosity Model" ----
  ui::Frame FRM_ViscModel{SSTab.page(2), "FRM_ViscModel", "Viscosity Model"};
  ui::Label LBL_ViscModel{FRM_ViscModel, "LBL_ViscModel", "&Viscosity Model:"};
  ui::ComboBox CMB_ViscModel{FRM_ViscModel, "CMB_ViscModel"};
  // The paper-stock models' inputs.
  ui::Frame FRM_PulpStock{FRM_ViscModel, "FRM_PulpStock", ""};
  ui::Label LBL_PulpModel{FRM_PulpStock, "LBL_PulpModel", "Type:"};
  ui::ComboBox CMB_PulpModel{FRM_PulpStock, "CMB_PulpModel"};
  ui::Label LBL_Dryness{FRM_PulpStock, "LBL_Dryness", "P&ulp Consistency (% oven-dried):"};
  ui::TextBox TXT_Dryness{FRM_PulpStock, "TXT_Dryness"};
  ui::Frame FRM_Correction{FRM_PulpStock, "FRM_Correction", "Correction/Safety Factor"};
  ui::ControlArray<ui::OptionButton> OPT_CorrectionFactor{
      FRM_Correction, "OPT_CorrectionFactor", {"Automatic &Based On Temperature", "User Spe&cified"}};
  ui::TextBox TXT_Correction{FRM_Correction, "TXT_Correction"};
  // The two constants of the power law and the Bingham plastic. Elements 1 and 2: K (or the
  // coefficient of rigidity) and n (or the yield stress).
  ui::Frame FRM_Nonnewtonian{FRM_ViscModel, "FRM_Nonnewtonian", ""};
  ui::ControlArray<ui::Label> LBL_ViscModelValue{FRM_Nonnewtonian, "LBL_ViscModelValue", {"", "&K:", "&n:"}};
  ui::ControlArray<ui::TextBox> TXT_ViscModelValue{FRM_Nonnewtonian, "TXT_ViscModelValue", 3};
  ui::ControlArray<ui::ComboBox> CMB_ViscModelUnits{FRM_Nonnewtonian, "CMB_ViscModelUnits", 3};
  ui::Label LBL_PlasticViscosity{FRM_Nonnewtonian, "LBL_PlasticViscosity", "(Plastic Viscosity)"};
  // Where the constants come from (non-settling slurry models only): typed, or fitted to
  // rheological data with the button.
  ui::ControlArray<ui::OptionButton> OPT_ZURConstantCalculation{
      FRM_Nonnewtonian, "OPT_ZURConstantCalculation", {"&User Entered Constants", "Calculate from Rheolo&gical Data"}};
  ui::CommandButton BTN_ZURConstantCalculation{FRM_Nonnewtonian, "BTN_ZURConstantCalculation",
                                               "&Calculate Constants..."};
  ui::CommandButton BTN_EnterScaledData{FRM_ViscModel, "BTN_EnterScaledData", "Enter S&caled Data..."};
  ui::Frame FRM_KNonNewtonian{SSTab.page(2), "FRM_KNonNewtonian", "A&pply Non-Newtonian Correction to Other Losses"};
  // How fittings take the non-Newtonian correction (non-settling slurry models only).
  ui::Frame FRM_ZURFittings{SSTab.page(2), "FRM_ZURFittings", ""};
  ui::ControlArray<ui::OptionButton> OPT_Fittings{
      FRM_ZURFittings, "OPT_Fittings",
      {"Use Non-Newtonian to Newtonian Pipe Friction Ratio &Multiplier",
       "Use Equivale&nt Length in Pipe Diameters (L/D) Derived From K Factors"}};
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

  // ---- page 1 "Slurry Data" ----
  ui::Frame FRM_FluidProps{SSTab.page(1), "FRM_FluidProps", "Clear Water Properties"};
  ui::Label LBL_SimpleFluidName{FRM_FluidProps, "LBL_SimpleFluidName", "Fluid Name:"};
  ui::Label LBL_SimpleFluidWater{FRM_FluidProps, "LBL_SimpleFluidWater", "VUD Standard Water"};
  ui::Label LBL_SimpleTemperature{FRM_FluidProps, "LBL_SimpleTemperature", "Te&mperature:"};
  ui::TextBox TXT_SimpleTemperature{FRM_FluidProps, "TXT_SimpleTemperature"};
  ui::ComboBox CMB_SimpleTemperatureUnits{FRM_FluidProps, "CMB_SimpleTemperatureUnits"};
  ui::Label LBL_SimpleTempRange{FRM_FluidProps, "LBL_SimpleTempRange", "Range:"};
  ui::Frame FRM_CalcMethod{SSTab.page(1), "FRM_CalcMethod", "Slurry Calculation Method"};
  ui::ControlArray<ui::OptionButton> OPT_SlurryCalcMethod{FRM_CalcMethod, "OPT_SlurryCalcMethod",
                                                          {"Minimal", "Simplified", "Detailed"}};
  ui::Frame FRM_VsmCalc{SSTab.page(1), "FRM_VsmCalc", "Deposition Velocity (Vsm)"};
  ui::ControlArray<ui::OptionButton> OPT_VsmCalc{FRM_VsmCalc, "OPT_VsmCalc", {"Calculated", "User Specified"}};
  ui::TextBox TXT_VsmValue{FRM_VsmCalc, "TXT_VsmValue"};
  ui::ComboBox CMB_VsmUnits{FRM_VsmCalc, "CMB_VsmUnits"};
  ui::Frame FRM_SlurryProps{SSTab.page(1), "FRM_SlurryProps", "Slurry Definition"};
  ui::Label LBL_SlurryModel{FRM_SlurryProps, "LBL_SlurryModel", "&Slurry Model:"};
  ui::ComboBox CMB_SlurryModel{FRM_SlurryProps, "CMB_SlurryModel"};
  ui::Label LBL_SlurryAlias{FRM_SlurryProps, "LBL_SlurryAlias", "Al&ias:"};
  ui::TextBox TXT_SlurryAlias{FRM_SlurryProps, "TXT_SlurryAlias"};
  ui::CommandButton BTN_SlurryResetAlias{FRM_SlurryProps, "BTN_SlurryResetAlias", "Reset"};
  ui::Label LBL_ConcType{FRM_SlurryProps, "LBL_ConcType", "Concentration Type:"};
  ui::ComboBox CMB_SlurryConcType{FRM_SlurryProps, "CMB_SlurryConcType"};
  ui::Label LBL_SolidAmount{FRM_SlurryProps, "LBL_SolidAmount", "Amount Solids Added:"};
  ui::TextBox TXT_SolidAmount{FRM_SlurryProps, "TXT_SolidAmount"};
  ui::ComboBox CMB_SolidConcentrationUnits{FRM_SlurryProps, "CMB_SolidConcentrationUnits"};
  ui::Label LBL_SlurryHeaderPure{FRM_SlurryProps, "LBL_SlurryHeaderPure", "Pure Fluid"};
  ui::Label LBL_SlurryHeaderSlurry{FRM_SlurryProps, "LBL_SlurryHeaderSlurry", "Slurry"};
  ui::Label LBL_SlurryDensity{FRM_SlurryProps, "LBL_SlurryDensity", "&Density:"};
  ui::TextBox TXT_PureFluidDensity{FRM_SlurryProps, "TXT_PureFluidDensity"};
  ui::TextBox TXT_SlurryDensity{FRM_SlurryProps, "TXT_SlurryDensity"};
  ui::ComboBox CMB_SlurryDensityUnits{FRM_SlurryProps, "CMB_SlurryDensityUnits"};
  ui::Label LBL_SlurryViscosity{FRM_SlurryProps, "LBL_SlurryViscosity", "&Viscosity:"};
  ui::TextBox TXT_PureFluidViscosity{FRM_SlurryProps, "TXT_PureFluidViscosity"};
  ui::TextBox TXT_SlurryViscosity{FRM_SlurryProps, "TXT_SlurryViscosity"};
  ui::ComboBox CMB_SlurryViscosityUnits{FRM_SlurryProps, "CMB_SlurryViscosityUnits"};
  ui::CheckBox CHK_SlurryViscosityOverride{FRM_SlurryProps, "CHK_SlurryViscosityOverride", "Override"};
  ui::Label LBL_SlurryVP{FRM_SlurryProps, "LBL_SlurryVP", "Vapor Pre&ssure:"};
  ui::TextBox TXT_PureFluidVP{FRM_SlurryProps, "TXT_PureFluidVP"};
  ui::TextBox TXT_SlurryVP{FRM_SlurryProps, "TXT_SlurryVP"};
  ui::ComboBox CMB_SlurryVPUnits{FRM_SlurryProps, "CMB_SlurryVPUnits"};
  ui::CommandButton BTN_CalcSlurryProps{FRM_SlurryProps, "BTN_CalcSlurryProps", "&Calculate Slurry Properties"};
  ui::Label LBL_Mus{FRM_SlurryProps, "LBL_Mus", "Sliding Friction Coefficient (\xB5" "s):"};
  ui::TextBox TXT_Mus{FRM_SlurryProps, "TXT_Mus"};
  ui::Label LBL_BedCb{FRM_SlurryProps, "LBL_BedCb", "Bed Concentration:"};
  ui::TextBox TXT_BedCb{FRM_SlurryProps, "TXT_BedCb"};
  ui::ComboBox CMB_BedCbUnits{FRM_SlurryProps, "CMB_BedCbUnits"};
  ui::Label LBL_BedCbOptional{FRM_SlurryProps, "LBL_BedCbOptional", "(optional)"};
  ui::Frame FRM_SolidProps{SSTab.page(1), "FRM_SolidProps", "Solids Specifications"};
  ui::ControlArray<ui::OptionButton> OPT_SolidSource{
      FRM_SolidProps, "OPT_SolidSource", {"No Solids Added", "User Specified Solids Added", "From Database"}};
  ui::ComboBox CMB_SolidName{FRM_SolidProps, "CMB_SolidName"};
  ui::Label LBL_SolidProps{FRM_SolidProps, "LBL_SolidProps", "Solids Properties:"};
  ui::Label LBL_SolidDensity{FRM_SolidProps, "LBL_SolidDensity", "&Density:"};
  ui::TextBox TXT_SolidDensity{FRM_SolidProps, "TXT_SolidDensity"};
  ui::ComboBox CMB_SolidDensityUnits{FRM_SolidProps, "CMB_SolidDensityUnits"};
  ui::CheckBox CHK_SolidDensityOverride{FRM_SolidProps, "CHK_SolidDensityOverride", "Override"};
  ui::Label LBL_SolidD50{FRM_SolidProps, "LBL_SolidD50", "&d50:"};
  ui::TextBox TXT_SolidD50{FRM_SolidProps, "TXT_SolidD50"};
  ui::ComboBox CMB_SolidD50Units{FRM_SolidProps, "CMB_SolidD50Units"};
  ui::CheckBox CHK_SolidD50Override{FRM_SolidProps, "CHK_SolidD50Override", "Override"};
  ui::Label LBL_SolidD85{FRM_SolidProps, "LBL_SolidD85", "&d85:"};
  ui::TextBox TXT_SolidD85{FRM_SolidProps, "TXT_SolidD85"};
  ui::ComboBox CMB_SolidD85Units{FRM_SolidProps, "CMB_SolidD85Units"};
  ui::CheckBox CHK_SolidD85Override{FRM_SolidProps, "CHK_SolidD85Override", "Override"};
  ui::Frame FRM_TermVelParam{FRM_SolidProps, "FRM_TermVelParam", "Terminal Velocity Parameter"};
  ui::ControlArray<ui::OptionButton> OPT_TermVelParam{FRM_TermVelParam, "OPT_TermVelParam",
                                                      {"Shape Factor (K)", "Vt / Vts (Xi)"}};
  ui::TextBox TXT_SolidTermVelParam{FRM_TermVelParam, "TXT_SolidTermVelParam"};
  ui::CheckBox CHK_SolidTermVelParamOverride{FRM_TermVelParam, "CHK_SolidTermVelParamOverride", "Override"};
  ui::Frame FRM_MExponent{FRM_SolidProps, "FRM_MExponent", "M (Stratification Ratio Exponent)"};
  ui::ControlArray<ui::OptionButton> OPT_SolidMCalc{FRM_MExponent, "OPT_SolidMCalc", {"User Specified", "Calculated"}};
  ui::TextBox TXT_SolidM{FRM_MExponent, "TXT_SolidM"};
  ui::CheckBox CHK_SolidMOverride{FRM_MExponent, "CHK_SolidMOverride", "Override"};
  ui::CommandButton BTN_SlurryCalcM{FRM_MExponent, "BTN_SlurryCalcM", "M Curve Fit..."};

  // ---- below the tabs ----
  ui::CommandButton BTN_SameAsParent{*this, "BTN_SameAsParent", "Same As Paren&t    "};
  ui::Image PIC_ButtonImage{*this, "PIC_ButtonImage"};  // the drop-down arrow of "Same As Parent"
  ui::CommandButton BTN_EditFluids{*this, "BTN_EditFluids", "&Edit Fluid List..."};
  ui::CommandButton BTN_EditSolidDB{*this, "BTN_EditSolidDB", "Edit Solids &Database..."};
  // Elements 1 and 2 (element 0 stays hidden).
  ui::ControlArray<ui::OptionButton> OPT_SlurryType{
      *this, "OPT_SlurryType", {"", "Basic &Water Slurry Input", "&Advanced Slurry Input"}};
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
  // The OK checks of the basic water slurry layout: the solids, the atmospheric pressure and the
  // transition Reynolds numbers.
  bool ValidateWaterSlurrySystemData();
  bool CheckUserChempakLiquid();
  // The text written into a calculated property box ("0.0000e+00" or "###0.0####").
  static std::string ResultText(float value);
  bool EntryValid = true;

  // ---- slurry and solids (SystemPropertiesForm_Slurry.cpp) ----
  bool ValidateSolidsData();
  bool CheckSolidsConcentration();
  // Writes the Slurry Data page's solids into the working fluid and computes its solid
  // fractions at the pressure (psia) and temperature of the calculation.
  void XferSolidsDataToFluid(float pressurePsia, float temperature);
  void ClearFluidSolids();
  std::int16_t CurrentLayoutState() const { return LayoutState; }
  // The rheological data of the constants' fit and its results (the window's working copy).
  const CRawDataSet& LocalRheologicalData() const { return *localRheologicalData_; }
  float LocalZURConstant0 = 0.0f, LocalZURConstant1 = 0.0f, LocalZURSlope = 0.0f;
  // 3 power law, 4 Bingham plastic.
  std::int32_t LocalZURCurveType = 0;
  // The M curve data carried through the window (no curve fit is offered).
  std::int16_t LocalSlurryMRawDataUsed = 0;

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
  // Colours the fields the present choices require (highlighting on) or the normal colours.
  void PaintHighlight();
  // The same after a change of a choice, in the highlighting state as it is.
  void RefreshHighlight();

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
  // The slurry mode the window arranges itself by: the model's slurry model (2 settling, 3
  // non-settling), else 1 for the Bayer-liquor slurry of the "EnableZavuzFeatures" setting, else 0.
  std::int16_t SlurryMode() const;
  // The Bayer-liquor slurry page: solids from the database only, with the detailed method and
  // calculated M, Xi and deposition velocity.
  void ArrangeBayerSlurryPage();

  // Slurry Data page (SystemPropertiesForm_Slurry.cpp).
  void ArrangeSlurryPage();
  void WireSlurryPage();
  void FillSlurryUnitLists();
  void FillConcentrationTypes();
  void FillSolidsList();
  void OnSlurryTypeClick(int index);
  void SetupWaterSlurryFluid();
  void ShowWaterSlurryData();
  void OnCalcSlurryProps();
  void CalcWaterSlurryProperties();
  void OnSlurryUnitClick(ui::ComboBox& combo, ui::TextBox& pure, ui::TextBox& slurry, int slot);
  void OnConcTypeClick();
  void OnVsmCalcClick(int index);
  void OnSimpleTemperatureLostFocus();
  void ShowSolidsData(float celsius);
  void EnableSolidsControls();
  void LoadDatabaseSolidValues(int selector);
  void ClearSolidsFields();
  void ResetSolidsOverrides();
  void OnSolidSourceClick(int index);
  void OnSolidOverrideClick(ui::CheckBox& box, ui::TextBox& field, ui::ComboBox& units, int selector);
  void OnTermVelOverrideClick();
  void OnMOverrideClick();
  void OnSolidMCalcClick(int index);
  void ShowTermVelParam(float voVs);
  void ShowMExponent(float m);
  void XferWaterSlurryFromForm();
  void ClearSlurryCalculatedProperties();
  void SelectSlurryDataPage();
  int SolidSource();
  int SlurryCalcMethod();

  // Fields (SystemPropertiesForm_Fields.cpp).
  void FillUnitLists();
  void OnPropertyUnitClick(ui::ComboBox& combo, ui::TextBox& box, int family);
  void OnTemperatureLostFocus();
  // The temperature entry's check of the lost focus alone; False (and EntryValid False) when
  // it failed.
  bool CheckTemperatureEntry();
  void OnPressureLostFocus();
  // keepOverride: the slurry viscosity's "Override" stays as the user set it (enabling the frame
  // clears its check boxes); a repaint of the highlighting changes no choice.
  void EnableStateFields(bool keepOverride = false);
  void DisableStateFields();
  void CalcSteamTemperatureRange();
  void CalcChempakTemperatureRange();
  void OnViscModelClick();
  void ArrangeViscosityModelPage(std::int16_t code);
  void OnViscModelUnitClick(int index);
  void OnConstantSourceClick(int index);
  void OnCorrectionFactorClick(int index);
  void OnFitConstants();

  // Calculate Properties.
  void OnCalculate();
  void CalcLibraryFluidProperties();
  void CalcSteamProperties();
  void CalcChempakProperties();
  void CalcBayerLiquorProperties();
  // The advanced layout's slurry column from a carrier computed at psia and deg. R (steam and
  // Chempak fluids: density in lbm/ft3, viscosity in lbm/s-ft); without the slurry pages the
  // fluid loses its solids.
  void ShowCarrierSlurryColumn(double densityLbmFt3, double viscosityLbmSecFt, double psia, double rankine);

  // Showing and transfer (SystemPropertiesForm_Transfer.cpp).
  void ShowDataOnForm(bool arranged);
  bool XferDataFromForm();
  // False when the user cancelled (the window stays open, or was cancelled as a whole).
  bool XferTargetFluid();
  // The choice for a changed mixture other pipes share: 0 this pipe only, 1 all pipes, -1 cancel.
  int AskSharedMixtureChange();
  // The new name of a mixture taken by one pipe alone; false when the user cancelled.
  bool AskNewMixtureName(std::string& name);
  void RestoreWorkingRecord();

  std::int16_t UsageMode = 1;
  SysPropsData SavedSysProps;
  std::unique_ptr<CFluid> SavedFirstFluid;
  // The record's slurry type before Load chose an input type; Cancel puts it back.
  std::int32_t SlurryTypeBeforeLoad = 0;
  std::unique_ptr<CFluid> ownedFluid_;  // the working copy of usages 2 and 3
  CPipe* TargetPipe = nullptr;
  std::int16_t TargetFluidIndex = 0;
  std::int16_t LayoutState = 0;
  bool IsLoading = false;
  float FluidMaxTemp = 0.0f, FluidMinTemp = 0.0f;
  bool ChempakPrepared = false;
  std::vector<std::string> AliasNames, AliasTexts;
  int previousSource_ = -1;
  // The working library fluid holds the model's own data for the tree's first node (the model
  // was shown without a new Add to Model): its property calculations use those data, not the
  // database's record of that name, until the user adds, removes or edits fluids.
  bool ownFluidData_ = false;
  bool activated_ = false;
  // True when the window was shown with its fluid lists up for its size (ShowModalAndWait).
  bool sizedForLists_ = false;
  int helpContext_ = 551;
  // The unit each property list showed before its current change.
  std::string remembered_[12];
  std::unique_ptr<CRawDataSet> LocalSlurryMRawData;
  std::unique_ptr<CRawDataSet> localRheologicalData_;
  // The unit each constant's list showed before its current change (elements 1 and 2).
  std::string rememberedConstantUnits_[3];
};
