#pragma once
// LossComponentWindow: what the property windows of the loss-component junctions (orifice,
// screen, venturi, general component, check valve, relief valve, bend, heat exchanger) share on
// top of the junction window frame. The first page holds the loss model: the loss kind options,
// the constant value box, the curve-data button that opens the curve-fit window, the basis area
// for the loss and a tab control with the loss multiplier table, a preview graph of the curve and
// the grid of the curve's parameters and constants. The Optional page adds the restricted flow
// area to the common frames; the Optimization page holds the cost choice, the constraint sets and
// the cost settings.
//
// The curve data the user enters lands in a temporary data set; OK asks how it is to be stored,
// writes it into the model's data sets and points the junction at it.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/junctions/JunctionLossCurve.h"
#include "platform/ui/BarModel.h"
#include "platform/ui/Drawing.h"
#include "windows/junctions/JctFormFields.h"
#include "windows/junctions/JctWindow.h"

class CJctType;
class CRawDataSet;

class LossComponentWindow : public JctWindow {
 public:
  // The loss kinds a window offers: code and caption, in the order shown.
  using LossKinds = std::vector<std::pair<int, std::string>>;
  LossComponentWindow(ui::Backend& backend, const Frame& frame, const LossKinds& kinds, const std::string& curveButtonCaption);
  ~LossComponentWindow() override;

  // The temporary curve data of a variable loss; null until the curve-fit window made one.
  std::shared_ptr<CRawDataSet> TempRawDataObj;

  // ---- loss model page -----------------------------------------------------------------------
  ui::Frame FRM_LossModel{TAB_Specs.page(0), "FRM_LossModel", "Loss Model"};
  ui::ControlArray<ui::OptionButton> OPT_Loss;
  ui::CommandButton BTN_Constants;
  ui::Label LBL_Loss{TAB_Specs.page(0), "LBL_Loss", "&K:"};
  ui::TextBox TXT_Loss{TAB_Specs.page(0), "TXT_Loss"};
  ui::Frame FRM_BaseAreaType{TAB_Specs.page(0), "FRM_BaseAreaType", "Basis Area for Loss Model"};
  ui::ComboBox CMB_BaseAreaType{FRM_BaseAreaType, "CMB_BaseAreaType"};
  ui::TextBox TXT_UserBaseArea{FRM_BaseAreaType, "TXT_UserBaseArea"};
  ui::ComboBox CMB_UserBaseAreaUnits{FRM_BaseAreaType, "CMB_UserBaseAreaUnits"};
  ui::Label LBL_BaseArea{TAB_Specs.page(0), "LBL_BaseArea", "Base Area: Upstream pipe not specified"};
  ui::TabbedDialog TAB_Curve{TAB_Specs.page(0), "TAB_Curve", {"  Loss &Multipliers  ", "  &Graph  ", "  Parameter&s and Constants  "}};
  ui::FlexGrid GRD_LossMultiplier{TAB_Curve.page(0), "GRD_LossMultiplier"};
  ui::Label LBL_MultiplierDiameterUnits{TAB_Curve.page(0), "LBL_MultiplierDiameterUnits", "Diameter Units:"};
  ui::ComboBox CMB_MultiplierDiameterUnits{TAB_Curve.page(0), "CMB_MultiplierDiameterUnits"};
  ui::Label LBL_OptionalColor{TAB_Curve.page(0), "LBL_OptionalColor", "Optional Data"};
  ui::CommandButton BTN_EditLossGrid{TAB_Curve.page(0), "BTN_EditLossGrid", "Edit Ta&ble      "};
  ui::Image PIC_ButtonImage{TAB_Curve.page(0), "PIC_ButtonImage"};  // the drop-down arrow of "Edit Table"
  ui::CommandButton BTN_ScaleMultiplier{TAB_Curve.page(0), "BTN_ScaleMultiplier", "Calculate Multipliers"};
  ui::CommandButton BTN_GetNominalID{TAB_Curve.page(0), "BTN_GetNominalID", "Get Nominal D&iameter..."};
  ui::Graph GRA_Curve{TAB_Curve.page(1), "GRA_Curve"};
  ui::Label LBL_MaxAxis{TAB_Curve.page(1), "LBL_MaxAxis", "Max &X-Axis Value:"};
  ui::TextBox TXT_MaxAxisValue{TAB_Curve.page(1), "TXT_MaxAxisValue"};
  ui::CommandButton BTN_UpdateGraph{TAB_Curve.page(1), "BTN_UpdateGraph", "Up&date Graph"};
  ui::FlexGrid GRD_Constants{TAB_Curve.page(2), "GRD_Constants"};
  ui::Image IMG_Equation{TAB_Curve.page(2), "IMG_Equation"};

  // ---- optional and optimization pages ---------------------------------------------------------
  ui::Frame FRM_RestrictedArea;
  ui::TextBox TXT_RestrictedArea;
  ui::ComboBox CMB_RestrictedAreaUnits;
  // The cost choice, the constraint sets (not for junction types without them) and the cost
  // settings.
  JctForm::CostPage Cost;

  ui::Timer TIM_ButtonFlash{*this, "TIM_ButtonFlash"};
  ui::ToolBar ABR_Local{*this, "ABR_Local"};

  // The index of the chosen loss option; -1 when none is set (the bend has none).
  int ChosenLossKind();
  // Starts or stops the flashing of the curve-data button (a start while it flashes stops it).
  void FlashConstantsButton(bool start);
  // Marks the Optional page when optional data are set.
  void SetOptionalTabIcon();
  // The curve-data button: the curve-fit window on the temporary data set.
  void BTN_Constants_Click();
  // The curve display: 0 everything, 1 the constants grid, 2 the graph, 3 the equation picture.
  void FillCurveFitConstantsGrid(int part);
  // The typed right end of the preview graph into the curve (0 when the box is empty).
  void TakeMaxAxisValue();
  // The loss curve's controls of the page, for the shared curve display.
  Junction::LossCurvePage CurvePage();

 protected:
  // ---- what each kind supplies -------------------------------------------------------------------
  // The loss kind stored in the type object and its storing.
  virtual int StoredLossKind() const = 0;
  virtual void StoreLossKind(int kind) = 0;
  // The kind's own fields: shown before the loss page, moved after the loss page.
  virtual void ShowKindData() {}
  virtual void XferKindData() {}
  // The window's field checks in its own order; every check runs, each refusal says why. The
  // frame checks the junction number before and asks how curve data are stored after.
  virtual void CheckFields(bool& failed);
  // The checks the windows share, each on its own box.
  void CheckRestrictedArea(bool& failed);
  // The constant loss: with constantLabel empty always a loss factor of 0 or more; otherwise a
  // loss factor for the K kind and a value above 0 under constantLabel for the first kind
  // (the curve kinds have no value). onlyEnabled skips a disabled box.
  void CheckLossValue(bool& failed, const std::string& constantLabel, bool onlyEnabled);
  void CheckInitialTemperature(bool& failed);
  void CheckDesignFactor(bool& failed);
  void CheckUserBaseArea(bool& failed);
  // False once a leave-field check run by the checks refused its entry or the curve data
  // question was answered by going back to the window.
  bool entriesValid_ = true;
  // The label of the constant value box for the value kinds ("Cd:", "C&v:", "&K:").
  // The constant loss stored for an empty loss box: -1, not given, unless the window says otherwise.
  virtual float EmptyLossValue() const { return -1.0f; }
  virtual std::string ValueLabel(int kind) const { return kind == 0 ? "Cd:" : "&K:"; }
  virtual std::string ValueColumn(int kind) const { return kind == 0 ? "Cd" : "K"; }
  // After the loss data were shown (before the common fields).
  virtual void AfterShowData() {}
  // After the loss kind was applied to the page.
  virtual void AfterLossKindClick(int kind) { (void)kind; }
  // The window's handbook loss after the basis area changed: its kind chosen (kindChosen) or the
  // user's area or its unit edited (unitsClick for the unit list).
  virtual void AfterBaseAreaChange(bool kindChosen, bool unitsClick) {
    (void)kindChosen;
    (void)unitsClick;
  }
  // The component's own flow area box and its unit list, offered as a user basis area; none by
  // default.
  virtual ui::TextBox* FlowAreaBox() { return nullptr; }
  virtual ui::ComboBox* FlowAreaUnitsBox() { return nullptr; }
  // The pipe kinds of basis area with the pipe's scaling reduction are offered.
  virtual bool ReducedBaseAreaAllowed() const { return false; }
  // The button that flashes now (the heat exchanger's heat-rate button on its thermal page).
  virtual ui::CommandButton& FlashingButton() { return BTN_Constants; }
  virtual void RestFlashingButtons() { BTN_Constants.setBackColor(ui::kButtonFace); }
  // The curve-fit window for this window's curves (the relief valve's variable Cv has its own).
  virtual void ShowCurveFitWindow(class CurveFitConfigurationForm& curves, struct CurveFitOwner& owner);
  // The quantity of the optional column that "Calculate Multipliers" scales by, as its warning
  // names it.
  virtual std::string MultiplierBaseName() const { return "diameter"; }
  // The heat exchanger's heat-rate data: asked and stored after the loss curve.
  virtual bool AskExtraRawData() { return true; }
  virtual void SaveExtraRawData() {}

  // ---- JctWindow ----------------------------------------------------------------------------------
  void ShowDataOnForm() override;
  void XferDataFromForm() override;
  // The loss curve's edited data go to the model's data sets.
  void AfterStore(CJctCommon& modelJct) override;
  bool CheckFormData() override;
  void FillTypeLists() override;
  void ShowOpeningCurvePage() override;
  void ApplyHighlight(bool on) override;
  void EndTableEdits() override;
  void DiscardTempData() override;
  void XferTypeDataFromForm() override;
  // A database component's curve data become the window's temporary data.
  void TakeComponentRawData(const CCustomJct& component) override;

  // The type object of the window's junction.
  CJctType* Type() const;
  // The loss model page with the kind's own column at the left and the loss controls below it,
  // or beside it with sideBySide.
  ui::Layout LossPageLayout(ui::Layout kindColumn, bool withLossModel = true, bool sideBySide = false);
  // The Optional page: the common frames, the design factor, the restricted area, the special
  // condition and what the kind adds.
  ui::Layout OptionalPageLayout(ui::Layout extra);
  // The window's arrangement from the header's elevation block and the first page.
  void ArrangeWindow(ui::Layout elevation, ui::Layout lossPage, ui::Layout extraOptional);
  // A number box checked against its limits (CommonControls::ValidateNumericEntry); empty passes,
  // a refusal is said and sets failed.
  void CheckNumber(ui::TextBox& box, const std::string& label, float minimum, int minimumMode, float maximum, int maximumMode,
                   bool& failed);
  // A number box's value; -1 when empty.
  static float BoxValue(const ui::TextBox& box);
  // Shows the basis area and the connected pipes' texts.
  void ShowBaseArea();
  void XferBaseArea();
  void OnLossClick(int index);
  void OnBaseAreaTypeClick();
  // The refusal of typing into a handbook loss (orifice, screen and bend).
  void GuardLossBox(std::function<bool()> guardOpen, std::string message);
  // The flow area in square feet from a box and its units (an area, or a diameter with
  // diameter); 0 when either is missing.
  static float AreaSqFt(const ui::TextBox& box, const ui::ComboBox& units, bool diameter);
  // Shows the flow area over the upstream pipe's area in "0.00000" format, or "Undefined".
  void ShowAreaRatio(ui::Label& label, float areaSqFt);
  // The upstream pipe's flow area in square feet; 0 without one.
  float UpstreamPipeAreaSqFt() const;
  // The check of a flow area as the user leaves its box: a positive number, with compareToPipe
  // not larger than the upstream pipe's area. component names it in the messages ("orifice",
  // "screen", "venturi"). False when refused (said, and the cursor put back into the box).
  bool CheckFlowAreaEntry(ui::TextBox& box, const ui::ComboBox& units, bool diameter, const std::string& component, bool compareToPipe,
                          ui::Label& ratio);

 private:
  // The curve fit a loss kind chosen by the user is given.
  void SetCurveFitTypeForKind(int kind);
  void ShowMultipliers();
  void XferMultipliers();
  void OnFlashTick();
  void OnMultiplierValidate(int row, int col, bool& cancel);
  // The label a typed multiplier table cell is checked under; empty for a column left unchecked.
  virtual std::string MultiplierCheckLabel(int col);
  void OnTableTool(int tool);
  int flashCount_ = 0;
  int optionalPage_ = 1;
  std::string curveButtonCaption_;
};
