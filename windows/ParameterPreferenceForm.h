#pragma once
// ParameterPreferenceForm: the "Parameter and Unit Preferences" window, which edits the working
// input preferences and the unit family table.
// Cancel (or a close from the title bar) puts the unit families back as they were.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/units/CUnitFamily.h"
#include "model/COMPDATA.h"
#include "platform/ui/BarModel.h"
#include "platform/ui/Form.h"

class ParameterPreferenceForm : public ui::Form {
 public:
  explicit ParameterPreferenceForm(ui::Backend& backend);

  // Set while the unit list is refilled (the unit description is not refreshed meanwhile).
  bool LoadingForm = false;

  ui::TabbedDialog TAB_ParamPreferences{
      *this, "TAB_ParamPreferences", {"  &Parameter Preferences  ", "  Uni&t Preferences  "}};
  ui::Frame FRM_Parameters{TAB_ParamPreferences.page(0), "FRM_Tab", std::string(), 0};
  ui::Frame FRM_Units{TAB_ParamPreferences.page(1), "FRM_Tab", std::string(), 1};
  // ---- parameter tab ----
  ui::Frame FRM_HeadPressure{FRM_Parameters, "FRM_HeadPressure", "Head/Pressure"};
  ui::OptionButton OPT_HGL{FRM_HeadPressure, "OPT_HGL", "He&ad"};
  ui::OptionButton OPT_Pressure{FRM_HeadPressure, "OPT_Pressure", "Pr&essure"};
  ui::Frame FRM_FlowRate{FRM_Parameters, "FRM_FlowRate", "Flow Rate"};
  ui::OptionButton OPT_VolumetricFlowRate{FRM_FlowRate, "OPT_VolumetricFlowRate", "Volumetr&ic Flow Rate"};
  ui::OptionButton OPT_MassFlowRate{FRM_FlowRate, "OPT_MassFlowRate", "Mass Flo&w Rate"};
  ui::Frame FRM_PipeData{FRM_Parameters, "FRM_PipeData", "Default Pipe Data"};
  ui::Label LBL_RoughnessType{FRM_PipeData, "LBL_RoughnessType", "Friction Mode&l:"};
  ui::ComboBox CMB_RoughnessType{FRM_PipeData, "CMB_RoughnessType"};
  ui::Label LBL_DefaultMaterial{FRM_PipeData, "LBL_DefaultMaterial", "Default Material:"};
  ui::ComboBox CMB_DefaultMaterial{FRM_PipeData, "CMB_DefaultMaterial"};
  ui::CheckBox CHK_UseLastPipeData{FRM_PipeData, "CHK_UseLastPipeData", "Use Most Recent Pipe Si&ze Data"};
  ui::Frame FRM_Elevation{FRM_Parameters, "FRM_Elevation", "Default Elevation"};
  ui::ControlArray<ui::OptionButton> OPT_ElevationSpecified{
      FRM_Elevation, "OPT_ElevationSpecified", {"U&nspecified", "Spe&cified", "Use Most Recent"}};
  ui::TextBox TXT_DefaultElevation{FRM_Elevation, "TXT_DefaultElevation"};
  ui::ComboBox CMB_DefaultElevationUnits{FRM_Elevation, "CMB_DefaultElevationUnits"};
  ui::Frame FRM_DesignFactors{FRM_Parameters, "FRM_DesignFactors", "Default Design Factors"};
  ui::Label LBL_DesignFactorPipe{FRM_DesignFactors, "LBL_DesignFactorPipe", "Pipe &Friction:"};
  ui::TextBox TXT_DesignFactorPipe{FRM_DesignFactors, "TXT_DesignFactorPipe"};
  ui::Label LBL_DesignFactorPipeLosses{FRM_DesignFactors, "LBL_DesignFactorPipeLosses", "Pipe Fittings && &Losses:"};
  ui::TextBox TXT_DesignFactorPipeLosses{FRM_DesignFactors, "TXT_DesignFactorPipeLosses"};
  ui::Label LBL_DesignFactorJct{FRM_DesignFactors, "LBL_DesignFactorJct", "&Junction Friction:"};
  ui::TextBox TXT_DesignFactorJct{FRM_DesignFactors, "TXT_DesignFactorJct"};
  ui::Label LBL_DesignFactorPump{FRM_DesignFactors, "LBL_DesignFactorPump", "Pu&mp Added Pressure/Head:"};
  ui::TextBox TXT_DesignFactorPump{FRM_DesignFactors, "TXT_DesignFactorPump"};
  ui::Label LBL_DesignFactorHeatTransfer{FRM_DesignFactors, "LBL_DesignFactorHeatTransfer", "Heat Trans&fer:"};
  ui::TextBox TXT_DesignFactorHeatTransfer{FRM_DesignFactors, "TXT_DesignFactorHeatTransfer"};
  ui::CheckBox CHK_DBParam{FRM_Parameters, "CHK_DBParam", "Database &Parameters:"};
  // ---- unit tab ----
  ui::Label LBL_UnitFamily{FRM_Units, "LBL_UnitFamily", "Unit T&ype"};
  ui::Label LBL_PreferredHeader{FRM_Units, "LBL_PreferredHeader", "Preferred Units"};
  ui::ListBox LST_UnitFamily{FRM_Units, "LST_UnitFamily"};
  ui::Label LBL_UnitsUsed{FRM_Units, "LBL_UnitsUsed", "U&nits to be Used  (*)=preferred unit"};
  ui::ListBox LST_UnitsUsed{FRM_Units, "LST_UnitsUsed"};
  ui::Frame FRM_UnitDescription{FRM_Units, "FRM_UnitDescription", "Unit Description"};
  ui::Label LBL_UnitDescription{FRM_UnitDescription, "LBL_UnitDescription"};
  ui::CommandButton BTN_SetPreferred{FRM_Units, "BTN_SetPreferred", "Set as Pre&ferred Unit"};
  ui::CommandButton BTN_AddSI{FRM_Units, "BTN_AddSI", "Sele&ct All SI"};
  ui::CommandButton BTN_AddEnglish{FRM_Units, "BTN_AddEnglish", "Select All En&glish"};
  ui::CommandButton BTN_RemoveAll{FRM_Units, "BTN_RemoveAll", "C&lear All Selections"};
  ui::Frame FRM_UnitSystem{FRM_Units, "FRM_UnitSystem", "Default Unit System"};
  ui::ControlArray<ui::OptionButton> OPT_UnitSystem{
      FRM_UnitSystem, "OPT_UnitSystem", {"Bo&th English and SI", "&English", "S&I"}};
  ui::CheckBox CHK_ApplySI{FRM_UnitSystem, "CHK_ApplySI", "Apply SI Defaults"};
  ui::CommandButton BTN_SetCustomUnits{FRM_UnitSystem, "BTN_SetCustomUnits", "&Apply Default Units"};
  ui::CommandButton BTN_CustomUnit{FRM_Units, "BTN_CustomUnit", "Custo&m Units       "};
  ui::Image PIC_ButtonImageRange{FRM_Units, "PIC_ButtonImageRange"};
  ui::CheckBox CHK_DBUnits{FRM_Units, "CHK_DBUnits", "Data&base Units:"};
  ui::ToolBar ABR_Local{*this, "ABR_Local"};
  // ---- buttons ----
  ui::CommandButton BTN_RecallPreferences{*this, "BTN_RecallPreferences", "Load P&references...", ui::NoRole, 1};
  ui::CommandButton BTN_SavePreferences{*this, "BTN_SavePreferences", "Sa&ve Preferences..."};
  ui::CommandButton BTN_UserDefaults{*this, "BTN_UserDefaults", "&User Default"};
  ui::CommandButton BTN_SetAsDefault{*this, "BTN_SetAsDefault", "&Set as Default"};
  ui::CommandButton BTN_AppDefaults{*this, "BTN_AppDefaults"};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "Cancel", ui::IsCancel};
  ui::CommandButton BTN_OK{*this, "BTN_OK", "&OK", ui::IsDefault};

  // ---- the window's operations ----
  // Unit system option, family list with the record's preferred units, material list.
  void ShowUnitPreferences();
  // The record's parameter preferences into the controls; initial also sets the database boxes.
  void ShowParameterPreferences(bool initial);
  // The description of the current unit, in blue (cleared when asked or when none is current).
  void ShowUnitDescription(bool clear);
  // Appends " (*)" to the family's listed preferred unit in the unit list.
  void MarkPreferredUnit(int family);
  // The unit after the tab of the family's item, or "" when missing or not in the family.
  std::string GetListedPreferredUnit(int family) const;
  // The family list with the default units of the chosen unit system.
  void ShowDefaultPreferredUnits();
  void EditCustomUnit(bool newUnit);
  void DeleteCustomUnit();
  // The controls into COMPDATA::InputPrefs; withDatabase also runs the database step.
  void StorePreferences(bool withDatabase);
  // Asks which families pass their preferred units to the output control; false when cancelled.
  bool ApplyPreferredUnitsToOutput();

  // ---- units still used by the model ----
  // Checks one unit named by the model's data against its family: 0 for "None", for the
  // family's last unit of this walk and for a unit already offered; 1 when a hidden unit was
  // offered again; -1 for a name the family lacks or holds as deleted. A unit found offered or
  // hidden becomes the family's last unit.
  static std::int16_t CheckUnitInUse(const std::string& unit, int family, std::string& lastUnit);

  // Offers again every hidden unit that the model's data names and returns the places where
  // it did so, each entry after a line break ("" when nothing was hidden).
  std::string RestoreUnitsUsedByModel();

  // One entry of the walk: checks the unit and, when it was offered again, appends the entry's
  // text to the result. Numbers are written with their sign position (" 12").
  enum class EntryKind { System, Junction, JunctionPair, Pipe };
  void CheckEntry(EntryKind kind, std::int32_t number, const std::string& label, int family,
                  const std::string& unit);
  // The loss-model pair of a junction: the pressure units when lossModel is above 2, the flow
  // units when it is above 1. A pump given by a curve passes pumpCurve (its model counts as 99).
  void CheckLossModelPair(std::int32_t number, std::int16_t lossModel, std::int16_t pressureKind,
                          const std::string& pressureUnits, std::int16_t flowKind,
                          const std::string& flowUnits, bool pumpCurve);
  // The family of a pressure kind (0 head: length, 1 pressure) or of a flow kind (0 volumetric,
  // 1 mass, 2 velocity); -1 for kinds that are not checked.
  static int FamilyOfPressureKind(std::int16_t kind);
  static int FamilyOfFlowKind(std::int16_t kind);
  // The entries a junction's type data add to the walk (after its elevation and initial
  // pressure).
  void CheckJunctionTypeUnits(const class CJctCommon& jct);

  // Starts a walk: no last units, an empty result.
  void StartUnitsWalk();
  const std::string& UnitsWalkResult() const { return walkResult_; }

 private:
  // The window's arrangement.
  void Arrange();
  void OnLoad();
  void OnTabClick(int previousTab);
  void OnFamilyClick();
  void OnUnitClick();
  void RefillUnits(int family);
  void OnSetPreferred();
  void OnSelectUnits(int how);
  void OnApplyDefaultUnits();
  void OnElevationKind(int kind);
  void OnDesignFactorLostFocus(ui::TextBox& box);
  void OnCustomUnitButton();
  void OnOk();
  void OnCancel();
  void OnSetAsDefault();
  void OnUserDefault();
  void OnAppDefaults();
  void OnSavePreferences();
  void OnLoadPreferences();
  void UncheckDBParam();
  void UncheckDBUnits();
  void FocusOk();
  int CurrentFamily() const;
  void SelectFamily(int family);

  bool databaseChoice_ = false;
  std::vector<CUnitFamily> savedFamilies_;
  InputPrefsData savedPrefs_;
  std::array<std::string, 40> lastUnits_;
  std::string walkResult_;
};
