#pragma once
// PumpSuggestForm ("Suggested Pumps"): proposes database pumps for the operating point of one pump
// of the solved model (the basis pump). Candidates come from one external database, the model's
// connected databases, the local user database, every available database, or the online pump
// catalogue; the search keeps those that meet the head, BEP and NPSH proximity criteria and lists
// them in the chosen order. From the list a candidate's curves are shown, suggested pumps are
// applied to pump junctions or added to a database, and the list is copied or saved as text.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/curves/PumpSuggestion.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"

class CCustomJct;
class CDatabaseObject;

class PumpSuggestForm : public ui::Form {
 public:
  explicit PumpSuggestForm(ui::Backend& backend);
  ~PumpSuggestForm() override;

  // Read by the apply and catalogue windows.
  std::int32_t NumValidDBPumps = 0;
  float OperatingHeadFeet = -1.0f;
  float OperatingFlowCFS = 0.0f;
  float OperatingNPSHAFeet = 0.0f;
  float OperatingDensity = 0.0f;

  ui::Frame FRM_BasisPump{*this, "FRM_BasisPump", "Basis Pump From Model"};
  ui::ComboBox CMB_BasisPump{FRM_BasisPump, "CMB_BasisPump"};
  ui::Label LBL_OperatingHeadCaption{FRM_BasisPump, "LBL_OperatingHeadCaption", "Operating Point Head Rise:"};
  ui::Label LBL_OperatingHead{FRM_BasisPump, "LBL_OperatingHead"};
  ui::Label LBL_OperatingFlowCaption{FRM_BasisPump, "LBL_OperatingFlowCaption", "Flow Rate:"};
  ui::Label LBL_OperatingFlow{FRM_BasisPump, "LBL_OperatingFlow"};
  ui::Label LBL_OperatingNPSHACaption{FRM_BasisPump, "LBL_OperatingNPSHACaption", "NPSHA:"};
  ui::Label LBL_OperatingNPSHA{FRM_BasisPump, "LBL_OperatingNPSHA"};

  ui::Frame FRM_Source{*this, "FRM_Source", "Source Database"};
  ui::ControlArray<ui::OptionButton> OPT_SourceDBType{
      FRM_Source,
      "OPT_SourceDBType",
      {"Currently Ava&ilable External", "All &Connected Databases", "Local &User Database", "Othe&r External",
       "All A&vailable Databases", "Internet:"}};
  ui::ComboBox CMB_InternetDatabase{FRM_Source, "CMB_InternetDatabase"};
  ui::CommandButton BTN_SelectSourceDB{FRM_Source, "BTN_SelectSourceDB", "Se&lect Database..."};
  ui::Label LBL_SourceDBTitleHeader{FRM_Source, "LBL_SourceDBTitleHeader", "Database Name/Title:"};
  ui::Label LBL_SourceDBTitle{FRM_Source, "LBL_SourceDBTitle"};
  ui::Label LBL_SourceDBFileNameHeader{FRM_Source, "LBL_SourceDBFileNameHeader", "Filename:"};
  ui::Label LBL_SourceDBFileName{FRM_Source, "LBL_SourceDBFileName"};

  ui::Frame FRM_Criteria{*this, "FRM_Criteria", "Database Pumps With Respect to Basis Pump Operating Point"};
  ui::Frame FRM_Head{FRM_Criteria, "FRM_Head", "Pump Head Proximity"};
  ui::Label LBL_HeadLow{FRM_Head, "LBL_HeadLow", "At L&east (%):"};
  ui::TextBox TXT_HeadLow{FRM_Head, "TXT_HeadLow"};
  ui::Label LBL_HeadHigh{FRM_Head, "LBL_HeadHigh", "At &Most (%):"};
  ui::TextBox TXT_HeadHigh{FRM_Head, "TXT_HeadHigh"};
  ui::Frame FRM_BEP{FRM_Criteria, "FRM_BEP", ""};
  ui::CheckBox CHK_BEP{FRM_BEP, "CHK_BEP", "BEP Pro&ximity"};
  ui::Label LBL_BEPLow{FRM_BEP, "LBL_BEPLow", "&At Least (%):"};
  ui::TextBox TXT_BEPLow{FRM_BEP, "TXT_BEPLow"};
  ui::Label LBL_BEPHigh{FRM_BEP, "LBL_BEPHigh", "A&t Most (%):"};
  ui::TextBox TXT_BEPHigh{FRM_BEP, "TXT_BEPHigh"};
  ui::Frame FRM_NPSH{FRM_Criteria, "FRM_NPSH", ""};
  ui::CheckBox CHK_NPSH{FRM_NPSH, "CHK_NPSH", "N&PSH Proximity"};
  ui::Label LBL_NPSHLow{FRM_NPSH, "LBL_NPSHLow", "At Least (&%):"};
  ui::TextBox TXT_NPSHLow{FRM_NPSH, "TXT_NPSHLow"};
  ui::CommandButton BTN_Default{FRM_Criteria, "BTN_Default", "&Default"};

  ui::CommandButton BTN_Search{*this, "BTN_Search", "&Search"};
  ui::FlexGrid GRD_Pumps{*this, "GRD_Pumps"};
  ui::Frame FRM_Sort{*this, "FRM_Sort", "Sort List"};
  ui::ControlArray<ui::OptionButton> OPT_Sort{
      FRM_Sort, "OPT_Sort", {"By Operatin&g Point Proximity", "By BEP Proximity to &100%", "Alpha&betically"}};
  ui::Label LBL_Database{*this, "LBL_Database", "Database:"};
  ui::Label LBL_DatabaseFile{*this, "LBL_DatabaseFile", "Database Filename:"};
  ui::CommandButton BTN_ShowCurve{*this, "BTN_ShowCurve", "Sho&w Pump Curve..."};
  ui::CommandButton BTN_Apply{*this, "BTN_Apply", "Apply Pump Data..."};
  ui::CommandButton BTN_CopyAll{*this, "BTN_CopyAll", "Cop&y All"};
  ui::CommandButton BTN_SendToFile{*this, "BTN_SendToFile", "Send To &File..."};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};
  ui::CommandButton BTN_Close{*this, "BTN_Close", "Cl&ose", ui::IsCancel};

  // The pump item at an index (1 to the item count), else nullptr.
  CCustomJct* CustomPumpItem(std::int32_t index);
  // The item index (1-based) of the candidate shown in a list row; 0 outside the list's rows.
  std::int32_t GetTempIndexFromValidRow(std::int32_t row) const;
  // The pump name shown in a list row.
  std::string RowPumpName(std::int32_t row) const;
  // The junction index of the chosen basis pump (0 none).
  std::int16_t BasisPumpJctIndex() const;
  // The number of candidates of the current source.
  std::size_t NumCandidates() const { return items_.Candidates.size(); }
  // The text of "Copy All" (tab) and "Send To File..." (comma).
  std::string ListReport(const std::string& separator) const;

  // Opens the window modally from the main window's Database menu.
  static void ShowSuggestions(ui::Backend& backend);

 private:
  struct AvailableDatabase {
    std::string Path, Title;
    std::int16_t Level = 0;
  };

  void OnLoad();
  void FillBasisPumps();
  void PreselectBasisPump();
  void OnBasisPump();
  void OnSourceOption(int option);
  void OnInternetDatabase();
  void OnSelectSourceDB();
  void LoadCandidates();
  void ClearCandidates();
  void MakeSourceDatabase(std::int32_t entry);
  void OnDefault();
  void OnCriterionCheck(ui::CheckBox& box, bool bep);
  void SetCriteriaEnabled(bool enabled);
  void ResetList(bool cutRows, bool autoSize);
  void OnSearch();
  void SearchCatalogue();
  void FillList();
  void SelectRow();
  void RowDatabase(std::int32_t row, std::string& name, std::string& file) const;
  void OnShowCurve();
  void OnApply();
  void OnCopyAll();
  void OnSendToFile();
  void OnClose();
  int SelectedSource() const;
  PumpSuggestion::OperatingPoint Operating() const;
  PumpSuggestion::Criteria CurrentCriteria() const;

  std::vector<AvailableDatabase> available_;   // entry 1 at position 0
  std::int32_t sourceDBNum_ = 0;
  std::unique_ptr<CDatabaseObject> sourceDB_;
  PumpSuggestion::PumpItems items_;
  std::vector<PumpSuggestion::CandidateValues> values_;  // per candidate, of the last search
  std::vector<std::size_t> accepted_;                    // candidate positions, acceptance order
  bool loading_ = false;
  std::string savedFolder_;
  int sourceOption_ = -1;
  std::int32_t catalogueImports_ = 0;
};
