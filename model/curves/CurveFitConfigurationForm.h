#pragma once
// CurveFitConfigurationForm: the window in which the user types, pastes or imports X-Y points,
// fits curves to them and keeps the result. One window, one mode per use: junction loss curves
// (2), pipe material (4) and insulation (5) properties, heat-exchanger heat rates (7) and
// relief-valve Cv curves (8). The caller creates the window, calls the mode's Show operation
// (which fills the window and shows it modally), reads Cancelled when it hides, on OK calls the
// mode's transfer operation or reads the results, and then drops the window.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/BarModel.h"
#include "platform/ui/Drawing.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Controls.h"

class CJctCommon;
class CRawDataSet;
class CPipeMaterial;
class CInsulation;
class CPhysicalProperties;

// What a junction property window hands the curve window: its working copy of the junction, its
// temporary data sets (which the curve window may create) and the state of its loss options.
struct CurveFitOwner {
  ui::Form* window = nullptr;
  CJctCommon* FormJctObj = nullptr;
  std::shared_ptr<CRawDataSet>* TempRawDataObj = nullptr;
  std::shared_ptr<CRawDataSet>* TempHeatRawDataObj = nullptr;
  // Index of the owner's chosen loss option: 2 "K Factor (Variable)", 3 "Resistance Curve",
  // 5 "Cv (Variable)"; -1 when the owner has no such options.
  std::int16_t LossOption = -1;
  // Relief valve: pressure control 0 head, 1 pressure (-1 none) and the text of its units box.
  std::int16_t PressureControlType = -1;
  std::string PressureUnitsText;
  // Pump window: its temporary data set of each pump configuration (1-based; may be empty).
  std::vector<std::shared_ptr<CRawDataSet>>* ConfigDataSets = nullptr;
};

class CPumpConfiguration;

class CurveFitConfigurationForm : public ui::Form {
 public:
  explicit CurveFitConfigurationForm(ui::Backend& backend);
  ~CurveFitConfigurationForm() override;

  // ---- results read by callers ----
  std::shared_ptr<CRawDataSet> RawDataObj;
  bool Cancelled = false;
  bool EditMode = false;

  // ---- openers and transfers ----
  void ShowJctData(CurveFitOwner& owner);
  void ShowReliefValveData(CurveFitOwner& owner);
  void ShowHexHeatRateData(CurveFitOwner& owner);
  void XferJctDataFromForm(CurveFitOwner& owner);
  void XferHexHeatRateDataFromForm(CurveFitOwner& owner);
  void ShowPipeMaterialData(ui::Form* owner, const CPipeMaterial& material);
  void ShowInsulationPropertyData(ui::Form* owner, const CInsulation& insulation, bool localEditMode);
  // Pump configurations: the pump's configurations are edited as working copies and handed back
  // by XferPumpDataFromForm.
  void ShowPumpData(CurveFitOwner& owner);
  void XferPumpDataFromForm(CJctCommon& jct);
  std::int16_t NumConfigs() const { return static_cast<std::int16_t>(formConfigObjs_.size()); }
  // The pump configuration working copy index came from (0 for a new one or out of range).
  std::int16_t OrigainalConfigIndex(std::int16_t index) const;
  std::shared_ptr<CRawDataSet> ConfigRawData(std::int16_t index) const;
  // The working copy made from pump configuration number; 0 when it was deleted.
  std::int16_t NewConfigNumber(std::int16_t number) const;

  // ---- fit results ----
  std::int16_t NumConstants(std::int16_t slot) const;
  float Constants(std::int16_t index, std::int16_t slot) const;
  std::int16_t GetConstantsIndexForParameter(std::int16_t dataType) const;
  std::int16_t GetDataGridColumnForParameter(std::int16_t dataType) const;
  std::int16_t GetUnitGridRowForParameter(std::int16_t dataType) const;
  bool DataExists(std::int16_t dataType) const;
  std::string EquationString() const;

  // ---- controls ----
  ui::Frame FRM_ConfigurationMethod{*this, "FRM_ConfigurationMethod", "Configuration Method"};
  ui::ControlArray<ui::OptionButton> OPT_ConfigurationMethod{FRM_ConfigurationMethod, "OPT_ConfigurationMethod",
                                                             {"&Simple", "Multiple Configur&ations"}};
  ui::TabbedDialog TAB_Data{*this, "TAB_Data",
                            {"  Pump &Data  ", "  Configuration Data  ", "  Composite Graph  ", "  Pump &Graph  ",
                             "  NPSH Graph  ", "  Efficiency Graph  ", "Tab 6"}};
  // Tab 0: name and temperature range (property modes), data, fitting.
  ui::Label LBL_Name{TAB_Data.page(0), "LBL_Name", "Name"};
  ui::TextBox TXT_Name{TAB_Data.page(0), "TXT_Name"};
  ui::Frame FRM_Independent{TAB_Data.page(0), "FRM_Independent", "Temperature Range"};
  ui::Label LBL_TemperatureUnits{FRM_Independent, "LBL_TemperatureUnits", "&Units:"};
  ui::ComboBox CMB_TemperatureUnits{FRM_Independent, "CMB_TemperatureUnits"};
  ui::Label LBL_MinTemp{FRM_Independent, "LBL_MinTemp", "Mi&nimum:"};
  ui::TextBox TXT_MinTemp{FRM_Independent, "TXT_MinTemp"};
  ui::Label LBL_MaxTemp{FRM_Independent, "LBL_MaxTemp", "Ma&ximum:"};
  ui::TextBox TXT_MaxTemp{FRM_Independent, "TXT_MaxTemp"};
  ui::Label LBL_RawData{TAB_Data.page(0), "LBL_RawData", "Raw Data:"};
  ui::CommandButton BTN_EditGrid{TAB_Data.page(0), "BTN_EditGrid", " Edit Table      "};
  ui::CommandButton BTN_GraphXYData{TAB_Data.page(0), "BTN_GraphXYData", "Graph Data"};
  ui::CommandButton BTN_CreateQuadratic{TAB_Data.page(0), "BTN_CreateQuadratic", "Fill As Quadratic"};
  ui::Label LBL_OptionalColor{TAB_Data.page(0), "LBL_OptionalColor", "Optional Data"};
  ui::FlexGrid GRD_Data{TAB_Data.page(0), "GRD_Data"};
  ui::Frame FRM_CurveFitTo{TAB_Data.page(0), "FRM_CurveFitTo", "Cu&rve Fitting"};
  ui::ListBox LST_CurveFitType{FRM_CurveFitTo, "LST_CurveFitType"};
  ui::Label LBL_CurveOrder{FRM_CurveFitTo, "LBL_CurveOrder", "Curve Fit Order"};
  ui::ComboBox CMB_CurveOrder{FRM_CurveFitTo, "CMB_CurveOrder"};
  ui::ListBox LST_CurveFitComponents{FRM_CurveFitTo, "LST_CurveFitComponents"};
  ui::ControlArray<ui::CommandButton> BTN_Select{FRM_CurveFitTo, "BTN_Select", {"All", "None", "Invert"}};
  ui::CommandButton BTN_PerformCurveFit{FRM_CurveFitTo, "BTN_PerformCurveFit", "         Generate Curve &Fit Now"};
  ui::FlexGrid GRD_Constants{FRM_CurveFitTo, "GRD_Constants"};
  ui::Image IMG_Equation{FRM_CurveFitTo, "IMG_Equation"};
  // Tab 1: the constant density of the property modes.
  ui::Frame FRM_PipeDensity{TAB_Data.page(1), "FRM_PipeDensity", "Material Density"};
  ui::TextBox TXT_MaterialDensity{FRM_PipeDensity, "TXT_MaterialDensity"};
  ui::ComboBox CMB_MaterialDensityUnits{FRM_PipeDensity, "CMB_MaterialDensityUnits"};
  ui::CommandButton BTN_DensityConversion{FRM_PipeDensity, "BTN_DensityConversion",
                                          "Unit Weight/Density Conversion..."};
  // Tab 1 in pump mode: end of curve, best efficiency point, NPSHR affinity exponent.
  ui::Frame FRM_Runout{TAB_Data.page(1), "FRM_Runout", "End Of Cu&rve Flow Rate (optional)"};
  ui::TextBox TXT_RunoutFlowRate{FRM_Runout, "TXT_RunoutFlowRate"};
  ui::Label LBL_RunOutUnits{FRM_Runout, "LBL_RunOutUnits", ""};
  ui::Frame FRM_BEP{TAB_Data.page(1), "FRM_BEP", "Best Efficiency Point (BEP)"};
  ui::ControlArray<ui::OptionButton> OPT_BEP{FRM_BEP, "OPT_BEP", {"Calculate from Efficiency/Power Data", "User Specified"}};
  ui::TextBox TXT_BEP{FRM_BEP, "TXT_BEP"};
  ui::Label LBL_BEPUnits{FRM_BEP, "LBL_BEPUnits", ""};
  ui::Frame FRM_NPSH{TAB_Data.page(1), "FRM_NPSH", "NPSHR Affinity Exponent At Operating Speed"};
  ui::Label LBL_NPSHk{FRM_NPSH, "LBL_NPSHk", "&k ="};
  ui::TextBox TXT_NPSHVarSpeed{FRM_NPSH, "TXT_NPSHVarSpeed"};
  ui::Image IMG_NPSH_Speed{FRM_NPSH, "IMG_NPSH_Speed"};
  ui::Label LBL_NPSH{FRM_NPSH, "LBL_NPSH",
                     "This parameter adjusts the NPSHR specified below for cases where the pump operates at a "
                     "different speed. According to the affinity laws, the head ratio and speed ratio are related "
                     "by the square law. However, the NPSHR ratio does not necessarily obey this affinity law. "
                     "This exponent allows you to account for this."};
  // Tabs 2 to 6: one graph each.
  struct GraphTab {
    GraphTab(ui::Container& page, int index);
    ui::Graph GRA_Curve;
    ui::Label LBL_MaxAxis;
    ui::TextBox TXT_MaxAxisValue;
    ui::CommandButton BTN_Graph, BTN_PrintGraph, BTN_CustomGraph;
  };
  std::array<std::unique_ptr<GraphTab>, 5> Graphs;
  // The pump configurations (multiple configurations only).
  ui::Label LBL_PumpConfigurations{*this, "LBL_PumpConfigurations", "Pump Configurations Defined"};
  ui::TreeView TVW_PumpConfigs{*this, "TVW_PumpConfigs"};
  ui::CommandButton BTN_Create{*this, "BTN_Create", "&Create"};
  ui::CommandButton BTN_Delete{*this, "BTN_Delete", "De&lete"};
  ui::Frame FRM_Optional{*this, "FRM_Optional", "Configuration &Information"};
  ui::Label LBL_ConfigName{FRM_Optional, "LBL_ConfigName", "Description:"};
  ui::TextBox TXT_ConfigName{FRM_Optional, "TXT_ConfigName"};
  ui::Label LBL_RPM{FRM_Optional, "LBL_RPM", "RPM:"};
  ui::ComboBox CMB_RPM{FRM_Optional, "CMB_RPM", ui::ComboStyle::DropDown};
  ui::Label LBL_ImpellerDia{FRM_Optional, "LBL_ImpellerDia", "Diameter:"};
  ui::ComboBox CMB_ImpellerDia{FRM_Optional, "CMB_ImpellerDia", ui::ComboStyle::DropDown};
  ui::ComboBox CMB_ImpellerDiaUnits{FRM_Optional, "CMB_ImpellerDiaUnits"};
  ui::Label LBL_ConfigurationStatus{*this, "LBL_ConfigurationStatus", ""};
  ui::CommandButton BTN_Accept{*this, "BTN_Accept", "&Update Configuration Now"};
  ui::Timer TIM_ButtonFlash{*this, "TIM_ButtonFlash"};
  ui::ToolBar ABR_Local{*this, "ABR_Local"};
  ui::CommandButton BTN_OK{*this, "BTN_OK", "&OK", ui::IsDefault};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "Cancel", ui::IsCancel};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};

  // ---- operations the controls run, public for the windows that drive this one ----
  void BTN_PerformCurveFit_Click();
  void BTN_Accept_Click();
  void ABR_Local_Click(int tool);
  void BTN_CreateQuadratic_Click();
  void BTN_GraphXYData_Click();
  void BTN_PrintGraph_Click(int index);
  // The printed page of graph `index`, as BTN_PrintGraph sends it to the printer.
  ui::PrintDocument BuildGraphPrintout(int index);
  void UpdateCurveGraphs(std::int16_t& parameter);
  void SetGraphXAxisTitles();
  std::int16_t GetConfigStatus() const { return configStatus_; }
  std::int16_t DataMode() const { return dataMode_; }
  float FormMaxGraphX() const { return formMaxGraphX_; }

 private:
  // The caption, the junction's name and type and the working copy of the owner's curve data
  // set at the start of a junction curve mode.
  void BeginJctCurve(CurveFitOwner& owner, const std::string& captionSuffix);
  // Frame and modes.
  void SetConfigStatus(std::int16_t status);
  void ArrangeControlsForMode();
  void SizeDataGridColumns(bool keepVisible);
  std::int16_t DataGridColumnCount() const;
  void FillCurveFitComponentList();
  void FillConstantsGrid();
  bool IsCurveFitComponentSelected(std::int16_t parameter) const;
  std::int16_t SelectedCurveFitType() const;
  void OnOk();
  void OnCancel();
  void RebuildRawDataFromGrid();
  void StartMode(std::int16_t mode, int helpTopic);
  void SizeFitStore(std::int16_t slots);
  void OnDataComboCloseUp(int row, int col, bool& finish);
  // Fitting.
  void OnCurveFitTypeClick();
  void ReadFitData(int yColumn, int xColumn, std::vector<float>& x, std::vector<float>& y, int& n) const;
  float GetGraphMaxX();
  float GetGraphMinX();
  float GetColumnMaximum(int column) const;
  float GetColumnMinimum() const;
  void ShowEquationPicture();
  void SetParameterSelected(std::int16_t parameter, bool selected);
  void ClearAllGraphs();
  std::int16_t GetGraphIndexForParameter(std::int16_t p) const;
  std::int16_t GetGraphTabForParameter(std::int16_t p) const;
  std::int16_t GetDataSetGroupForParameter(std::int16_t p) const;
  std::int16_t PolynomialPropertiesBelow(std::int16_t p) const;
  bool PropertyIsPolynomial(int p) const;
  // Name of a physical property of the mode (material or insulation), as its grid column shows it.
  std::string PropertyName(int p) const;
  int NumPropertiesOfMode() const;
  // Data grid.
  void BuildDataGridHeaders();
  void ShowOptionalDataKey();
  bool SetParameterChoiceList(int col);
  bool SetUnitsChoiceList(int col);
  void OnDataBeforeEdit(int row, int col, bool& cancel);
  void OnDataValidateEdit(int row, int col, bool& cancel);
  void OnDataKeyDownEdit(int row, int col, int& key, int shift);
  int CountDataRows();
  void ClearRawData();
  void AskClearRawData();
  void ClearAllData();
  void PasteIntoDataGrid();
  void CopyDataGrid();
  void ImportDataFile();
  void TransferDataUnits();
  void SetGraphAxisTitle(std::int16_t parameter, bool redraw);
  void OnMaxAxisChange(int index);
  void OnGraphButton(int index);
  void OnConstantsBeforeEdit(int row, int col, bool& cancel);
  void OnConstantsValidateEdit(int row, int col, bool& cancel);
  std::string UnitsOfColumn(int col) const { return GRD_Data.textMatrix(2, col); }
  void LoadPointsIntoGrid(const CRawDataSet& set);
  // Pump mode.
  bool CheckPumpEfficiencyData(bool ask);
  void StorePumpOptionalData();
  void AcceptPumpConfiguration();
  void ShowCurrentConfig();
  void OnRunoutLostFocus();
  void DrawPumpGraph(std::int16_t k, std::int16_t numPoints, float runout);
  std::vector<std::unique_ptr<CPumpConfiguration>> formConfigObjs_;
  std::vector<std::shared_ptr<CRawDataSet>> formConfigRawData_;
  std::vector<std::int16_t> configSourceIndexes_;
  std::int16_t currentConfigIndex_ = 0;
  int flashCount_ = 0;
  void OnConfigurationMethod(int index);
  void EnableConfigEditing(bool enabled);
  void ClearConfigFields();
  void FillRPMList();
  void FillImpellerDiaList();
  void FillConfigTree();
  void HighlightCurrentConfig(bool select);
  void OnConfigNodeClick();
  void OnCreate();
  void OnDelete();
  void OnIdentityEdit();
  void FlashCreateButton(bool start);
  void OnFlashTick();
  bool AskAcceptBeforeOk();
  // Property modes.
  void SetupPropertyDataGrid(const CPhysicalProperties& properties);
  void LoadPropertiesIntoForm(const CPhysicalProperties& properties);
  bool PropertyDataOK();

  std::int16_t dataMode_ = 0;
  std::int16_t configMethod_ = 2;
  std::int16_t configStatus_ = 0;
  bool formLoading_ = false;
  bool acceptInProgress_ = false;
  bool variableKMode_ = false;
  bool cvCurveMode_ = false;
  bool yColumnFixed_ = false;
  bool flowChoicesLimited_ = false;
  bool graphCustomized_ = false;
  std::int16_t formFlowType_ = 0, formPressureType_ = 0, formPowerType_ = 0, formHeatRateFlowType_ = 0;
  // Fit store by constants slot: type, count and constants (constant index, slot).
  std::vector<std::int16_t> paramFitType_, paramNumConstants_;
  std::vector<std::vector<float>> paramFitConstants_;
  float formMaxGraphX_ = 0, formMinGraphX_ = 0;
  int editRow_ = 0, editCol_ = 0;            // data grid cell being edited
  int constEditRow_ = 0, constEditCol_ = 0;  // constants grid cell being edited
  std::string formJctName_;
  std::int16_t formJctType_ = 0;
  // Property modes: the working copy of the material's or insulation's properties.
  std::unique_ptr<CPhysicalProperties> workingProperties_;
  std::int16_t materialGeometry_ = 0;
};
