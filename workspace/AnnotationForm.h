#pragma once
// AnnotationForm: the editor of one annotation of the Workspace or the Visual Report, or of
// several at once from the annotation manager: its text and font, its box, its line and arrows,
// and the scenarios it is shown in. The caller loads the window, sets the public fields, calls a
// show method, reads Cancelled and unloads it. OK writes the window into the annotation, making
// it first when it is new, and redraws the window it belongs to.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/CAnnotation.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"

class AnnotationForm : public ui::Form {
 public:
  explicit AnnotationForm(ui::Backend& backend);

  bool Cancelled = true;
  std::int16_t ParentFormType = 1;  // 1 Workspace, 2 Visual Report, 0 a global edit
  std::int16_t ObjIndex = 0;        // the annotation edited; 0 a new one (its index after OK)
  float AnchorX = 0, AnchorY = 0, StretchX = 0, StretchY = 0;  // the drag of a new annotation
  // The template of a global edit: the window's settings, never anchored.
  CAnnotation TempAnnotation;

  // Lets the user tick which of the template's properties a global edit applies (the Same As
  // window) and, unless the user cancels, calls apply with the ticked list. Installed by the
  // property windows' layer; without it a global edit applies nothing.
  using PropertyChooser = std::function<void(ui::Form& owner, const CAnnotation& templ,
                                             const std::function<void(const ui::FlexGrid& ticked)>& apply)>;
  static PropertyChooser ChooseProperties;

  void ShowWorkspaceAnnotation();
  void ShowVisualReportAnnotation();
  void ShowManagerAnnotation(const std::vector<std::int16_t>& indices);
  // The window's settings from an annotation (what the show methods do before showing).
  void Prepare(int mode, const std::vector<std::int16_t>& indices = {});

  ui::TabbedDialog TAB_Specs{
      *this, "TAB_Specs", {"  Te&xt  ", "  Outli&ne  ", "  Lines and Arro&ws  ", "  An&chors  ", "  Scenario O&ptions  "}};
  ui::CheckBox CHK_ShowText{TAB_Specs.page(0), "CHK_ShowText", "&Show Text"};
  ui::Frame FRM_Text{TAB_Specs.page(0), "FRM_Text"};
  ui::Label LBL_Text{FRM_Text, "LBL_Text", "&Text:"};
  ui::TextBox TXT_Text{FRM_Text, "TXT_Text"};
  ui::Label LBL_TextColor{FRM_Text, "LBL_TextColor", "Text Color:"};
  ui::Label LBL_FontHeading{FRM_Text, "LBL_FontHeading", "Font:"};
  ui::Label LBL_Font{FRM_Text, "LBL_Font"};
  ui::CommandButton BTN_Fonts{FRM_Text, "BTN_Fonts", "Chan&ge Font..."};
  ui::CheckBox CHK_ShowTextBox{TAB_Specs.page(1), "CHK_ShowTextBox", "Show Text &Box"};
  ui::Frame FRM_TextBox{TAB_Specs.page(1), "FRM_TextBox"};
  ui::Label LBL_Shape{FRM_TextBox, "LBL_Shape", "&Shape:"};
  ui::ComboBox CMB_Shape{FRM_TextBox, "CMB_Shape"};
  ui::Label LBL_BorderStyle{FRM_TextBox, "LBL_BorderStyle", "Border St&yle:"};
  ui::ComboBox CMB_BorderStyle{FRM_TextBox, "CMB_BorderStyle"};
  ui::Label LBL_BorderThick{FRM_TextBox, "LBL_BorderThick", "Border Thic&kness:"};
  ui::ComboBox CMB_BorderThick{FRM_TextBox, "CMB_BorderThick"};
  ui::Label LBL_Radius{FRM_TextBox, "LBL_Radius", "Corner &Radius:"};
  ui::ComboBox CMB_Radius{FRM_TextBox, "CMB_Radius"};
  ui::Label LBL_BorderColor{FRM_TextBox, "LBL_BorderColor", "Bor&der Color:"};
  ui::Label LBL_FillColor{FRM_TextBox, "LBL_FillColor", "F&ill Color:"};
  ui::CheckBox CHK_ShowLine{TAB_Specs.page(2), "CHK_ShowLine", "Show Lin&e"};
  ui::Frame FRM_Line{TAB_Specs.page(2), "FRM_Line"};
  ui::Label LBL_LineStyle{FRM_Line, "LBL_LineStyle", "Line &Style:"};
  ui::ComboBox CMB_LineStyle{FRM_Line, "CMB_LineStyle"};
  ui::Label LBL_LineThickness{FRM_Line, "LBL_LineThickness", "Line Thic&kness:"};
  ui::ComboBox CMB_LineThick{FRM_Line, "CMB_LineThick"};
  ui::Label LBL_LineColor{FRM_Line, "LBL_LineColor", "Line Colo&r:"};
  ui::CheckBox CHK_StartArrow{FRM_Line, "CHK_StartArrow", "S&tarting Arrow"};
  ui::CheckBox CHK_EndArrow{FRM_Line, "CHK_EndArrow", "En&ding Arrow"};
  ui::Label LBL_ArrowSize{FRM_Line, "LBL_ArrowSize", "Arrow Si&ze:"};
  ui::ComboBox CMB_ArrowSize{FRM_Line, "CMB_ArrowSize"};
  // The anchor: 0 the window itself (Workspace or Visual Report), 1 a junction, 2 a pipe.
  ui::ControlArray<ui::OptionButton> OPT_AnchorTo{TAB_Specs.page(3), "OPT_AnchorTo", {"Wor&kspace", "&Junction", "P&ipe"}};
  ui::ComboBox CMB_AnchorJct{TAB_Specs.page(3), "CMB_AnchorJct"};
  ui::ComboBox CMB_AnchorPipe{TAB_Specs.page(3), "CMB_AnchorPipe"};
  ui::ControlArray<ui::OptionButton> OPT_ShowOnlyIn{
      TAB_Specs.page(4), "OPT_ShowOnlyIn",
      {"&Show in All Scenarios", "Show Only &In Current Scenario", "Show Only In &These Scenarios"}};
  ui::ListBox LST_ShowInScenario{TAB_Specs.page(4), "LST_ShowInScenario"};
  ui::CommandButton BTN_SelectAll{TAB_Specs.page(4), "BTN_SelectAll", "&All"};
  ui::CommandButton BTN_None{TAB_Specs.page(4), "BTN_None", "&None"};
  ui::CheckBox CHK_ShowOnVR{TAB_Specs.page(4), "CHK_ShowOnVR", "Also Show on &Visual Report"};
  // Colour samples and their buttons: 0 text, 1 border, 2 fill, 3 line.
  ui::Shape SHP_Text{FRM_Text, "SHP_ColorSample", 0};
  ui::Shape SHP_Border{FRM_TextBox, "SHP_ColorSample", 1};
  ui::Shape SHP_Fill{FRM_TextBox, "SHP_ColorSample", 2};
  ui::Shape SHP_Line{FRM_Line, "SHP_ColorSample", 3};
  ui::CommandButton BTN_SelectColor0{FRM_Text, "BTN_SelectColor", "S&elect Color...", ui::NoRole, 0};
  ui::CommandButton BTN_SelectColor1{FRM_TextBox, "BTN_SelectColor", "S&elect Color...", ui::NoRole, 1};
  ui::CommandButton BTN_SelectColor2{FRM_TextBox, "BTN_SelectColor", "Se&lect Color...", ui::NoRole, 2};
  ui::CommandButton BTN_SelectColor3{FRM_Line, "BTN_SelectColor", "Se&lect Color...", ui::NoRole, 3};
  // Automatic colours: black, the scenario's workspace colour for the fill.
  ui::CommandButton BTN_AutoColor0{FRM_Text, "BTN_AutoColor", "&Auto", ui::NoRole, 0};
  ui::CommandButton BTN_AutoColor1{FRM_TextBox, "BTN_AutoColor", "&Auto", ui::NoRole, 1};
  ui::CommandButton BTN_AutoColor2{FRM_TextBox, "BTN_AutoColor", "Au&to", ui::NoRole, 2};
  ui::CommandButton BTN_AutoColor3{FRM_Line, "BTN_AutoColor", "&Auto", ui::NoRole, 3};
  ui::CommandButton CMD_UseDefault{*this, "CMD_UseDefault", "&User Default"};
  ui::CommandButton CMD_SetAsDefault{*this, "CMD_SetAsDefault", "Set As De&fault"};
  ui::CommandButton BTN_OK{*this, "BTN_OK", "&OK", ui::IsDefault};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "Cancel", ui::IsCancel};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};

 private:
  void OnOK();
  void FromAnnotation(const CAnnotation& a);
  // The window into an annotation; a template (the user default) is never anchored and, outside a
  // global edit, shown in all scenarios.
  void IntoAnnotation(CAnnotation& a, bool placed, bool asTemplate = false);
  void ApplyEnabling();
  void SetColor(int which, std::int32_t color);

  int mode_ = 1;
  std::vector<std::int16_t> indices_;
  std::array<std::int32_t, 4> colors_{};
  std::string fontName_;
  float fontSize_ = 8;
  bool fontBold_ = false, fontItalic_ = false;
};
