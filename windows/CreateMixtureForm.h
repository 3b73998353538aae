#pragma once
// CreateMixtureForm ("Create Mixture" / "Edit Mixture"): composes a Chempak mixture from the
// Chempak components: the user adds components with their fractions in percent, brings the
// total to 100 % and accepts; OK writes the mixture into the System Properties window's tree of
// model fluids as one mixture node with a child per component.
#include <memory>
#include <string>

#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"

class CFluid;
class SystemPropertiesForm;

class CreateMixtureForm : public ui::Form {
 public:
  CreateMixtureForm(ui::Backend& backend, SystemPropertiesForm& owner);
  ~CreateMixtureForm() override;

  bool Cancelled = false;
  bool EditMode = false;
  // Fills the grid from the mixture node selected in the owner's tree.
  void SetupEditMixtures();
  void SetupMixtureName();
  // The sum of the fractions of the component rows (percent).
  double TotalFraction() const;

  ui::Frame FRM_Available{*this, "FRM_Available", "Fluids Available In &Database"};
  ui::ListView LVW_AvailableFluids{FRM_Available, "LVW_AvailableFluids"};
  ui::CommandButton BTN_Search{FRM_Available, "BTN_Search", "S&earch..."};
  ui::Label LBL_Fraction{FRM_Available, "LBL_Fraction", "&Fraction:"};
  ui::ComboBox CMB_Fraction{FRM_Available, "CMB_Fraction", ui::ComboStyle::DropDown};
  ui::Label LBL_Percent{FRM_Available, "LBL_Percent", "%"};
  ui::CommandButton BTN_AddtoMixture{FRM_Available, "BTN_AddtoMixture", "v  &Add Fluid to Mixture  v"};
  ui::Frame FRM_Mixture{*this, "FRM_Mixture", "Mi&xture Properties"};
  ui::Label LBL_CreateMixtureName{FRM_Mixture, "LBL_CreateMixtureName", "&New Mixture Name:"};
  ui::TextBox TXT_NewMixtureName{FRM_Mixture, "TXT_NewMixtureName"};
  ui::Label LBL_Composition{FRM_Mixture, "LBL_Composition", "Com&position:"};
  ui::FlexGrid GRD_Data{FRM_Mixture, "GRD_Data"};
  ui::Label LBL_TotalFractionHeader{FRM_Mixture, "LBL_TotalFractionHeader", "Tota&l Fraction:"};
  ui::Label LBL_TotalFraction{FRM_Mixture, "LBL_TotalFraction", "0"};
  ui::Label LBL_TotalPercent{FRM_Mixture, "LBL_TotalPercent", "%"};
  ui::CommandButton BTN_MixRemove{FRM_Mixture, "BTN_MixRemove", "&Remove Component"};
  ui::CommandButton BTN_Clear{FRM_Mixture, "BTN_Clear", "&Clear All Components"};
  ui::CommandButton BTN_Remainder{FRM_Mixture, "BTN_Remainder", "Set as Re&mainder"};
  ui::CommandButton BTN_Ratio{FRM_Mixture, "BTN_Ratio", "Ratio Fractions to &Total 100%"};
  ui::TextBox TXT_Check{*this, "TXT_Check"};
  ui::CommandButton BTN_OK{*this, "BTN_OK", "&OK", ui::IsDefault};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "Cancel", ui::IsCancel};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};

 private:
  void OnLoad();
  void OnAdd();
  void OnRemove();
  void OnClear();
  void OnRemainder();
  void OnRatio();
  void OnOk();
  void Refresh();
  // Rows 1 ... count hold components.
  int ComponentRows() const;
  void Renumber();
  SystemPropertiesForm& owner_;
  std::unique_ptr<CFluid> mixture_;
  int lastRow_ = 0;  // the row that is never filled by adding
  // The fraction cell whose editor a click opened (row 0: none) and whether it is still opening.
  int editRow_ = 0, editCol_ = 0;
  bool editOpening_ = false;
};
