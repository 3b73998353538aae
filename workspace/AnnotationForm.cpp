/*
 * Lets the user edit one annotation of the workspace or the visual report, or give one set of
 * properties to a whole list of them. The Show methods call Prepare, which picks the mode and has
 * FromAnnotation copy a record into the controls; the window then runs modally. OnOK checks the
 * input, has IntoAnnotation write the controls back into the record or a template, and redraws the
 * owner. The record under edit is not touched before OK. Colors and font live in members beside
 * the controls, since the controls only display them. The caller sets ObjIndex, and for a new
 * annotation the drag points, before showing the window.
 */
#include "workspace/AnnotationForm.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/DIALOG_Help.h"
#include "common/GLOBAL.h"
#include "common/WORKMOD_Common.h"
#include "files/IOFILES.h"
#include "model/CAnnotateMgr.h"
#include "model/COMPDATA.h"
#include "model/WORKMOD_Model.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionLists.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PIPEMod.h"
#include "output/windows/VisualForm.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Services.h"
#include "scenarios/CScenario.h"
#include "scenarios/CScenarioManager.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceAnnotations.h"

namespace {

// The position in this table is the style number kept in the annotation: "Dot" is saved as 2.
// Reordering the entries would change the look of saved annotations, and the fill loop and the
// clamps to 0..4 count on five entries.
constexpr const char* kStyles[] = {"Solid", "Dash", "Dot", "Dash-Dot", "Dash-Dot-Dot"};

// The text with its line breaks held as the character 20, as the record keeps it, and back.
std::string ToRecordText(const std::string& text) {
  // A CR LF pair, a lone CR and a lone LF each become one character 20, so "a\r\nb\nc" has two of
  // them. Going back, each turns into CR LF, whatever the break was at first.
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      out += '\x14';
      // Skips the LF of a pair, which would otherwise add a second break.
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else if (text[i] == '\n') {
      out += '\x14';
    } else {
      out += text[i];
    }
  }
  return out;
}
std::string FromRecordText(const std::string& text) {
  std::string out;
  for (char ch : text) out += ch == '\x14' ? std::string("\r\n") : std::string(1, ch);
  return out;
}

// A combo with nothing selected reports -1; the fallback keeps that out of the record, where it
// would be saved as a shape, style or size.
int Position(const ui::ComboBox& c, int fallback) { return c.listIndex() >= 0 ? c.listIndex() : fallback; }

std::string CurrentScenarioPath() {
  return COMPDATA::ScenarioManager ? COMPDATA::ScenarioManager->CurrentPathName() : std::string();
}

}  // namespace

// Sets up what does not depend on the model: the fixed lists, the layout and the handlers.
// Junctions, pipes and scenarios are filled in by Load.
AnnotationForm::AnnotationForm(ui::Backend& backend) : ui::Form(backend, "AnnotationForm", "Workspace Annotation") {
  TXT_Text.multiLine = true;
  LST_ShowInScenario.multiSelect = ui::MultiSelect::Simple;
  for (ui::ComboBox* c : {&CMB_BorderStyle, &CMB_LineStyle})
    for (int i = 0; i < 5; ++i) c->setItemData(c->addItem(kStyles[i]), i);
  const char* shapes[] = {"Rectangle", "Ellipse", "Rounded Rectangle"};
  for (int i = 0; i < 3; ++i) CMB_Shape.setItemData(CMB_Shape.addItem(shapes[i]), i);
  // Entry i holds the number i + 1, so sizes are shown by selecting size - 1 and saved as position
  // + 1. The clamps to 0..19 in FromAnnotation rely on these 20 entries.
  for (ui::ComboBox* c : {&CMB_BorderThick, &CMB_LineThick, &CMB_Radius, &CMB_ArrowSize})
    for (int i = 1; i <= 20; ++i) c->addItem(std::to_string(i));
  for (ui::Shape* s : {&SHP_Text, &SHP_Border, &SHP_Fill, &SHP_Line}) s->fillStyle = 0;

  FRM_Text.setLayout(ui::lay::Column({
      LBL_Text, ui::Layout(TXT_Text).minWidth(4800).grow(),
      ui::lay::Row({LBL_TextColor, ui::Layout(SHP_Text).minWidth(480), BTN_AutoColor0, BTN_SelectColor0, ui::lay::Stretch()}),
      ui::lay::Row({LBL_FontHeading, ui::Layout(LBL_Font).minWidth(2400), BTN_Fonts}),
  }));
  TAB_Specs.page(0).setLayout(ui::lay::Column({CHK_ShowText, ui::Layout(FRM_Text).grow()}));
  FRM_TextBox.setLayout(ui::lay::Grid({
      {LBL_Shape, ui::Layout(CMB_Shape).minWidth(2200), ui::lay::Skip(), ui::lay::Skip()},
      {LBL_BorderStyle, ui::Layout(CMB_BorderStyle).minWidth(2200), ui::lay::Skip(), ui::lay::Skip()},
      {LBL_BorderThick, ui::Layout(CMB_BorderThick).minWidth(700), ui::lay::Skip(), ui::lay::Skip()},
      {LBL_Radius, ui::Layout(CMB_Radius).minWidth(700), ui::lay::Skip(), ui::lay::Skip()},
      {LBL_BorderColor, ui::Layout(SHP_Border).minWidth(480), BTN_AutoColor1, BTN_SelectColor1},
      {LBL_FillColor, ui::Layout(SHP_Fill).minWidth(480), BTN_AutoColor2, BTN_SelectColor2},
  }));
  TAB_Specs.page(1).setLayout(ui::lay::Column({CHK_ShowTextBox, FRM_TextBox, ui::lay::Stretch()}));
  FRM_Line.setLayout(ui::lay::Column({
      ui::lay::Grid({
          {LBL_LineStyle, ui::Layout(CMB_LineStyle).minWidth(2200), ui::lay::Skip(), ui::lay::Skip()},
          {LBL_LineThickness, ui::Layout(CMB_LineThick).minWidth(700), ui::lay::Skip(), ui::lay::Skip()},
          {LBL_LineColor, ui::Layout(SHP_Line).minWidth(480), BTN_AutoColor3, BTN_SelectColor3},
          {LBL_ArrowSize, ui::Layout(CMB_ArrowSize).minWidth(700), ui::lay::Skip(), ui::lay::Skip()},
      }),
      ui::lay::Row({CHK_StartArrow, CHK_EndArrow}),
  }));
  TAB_Specs.page(2).setLayout(ui::lay::Column({CHK_ShowLine, FRM_Line, ui::lay::Stretch()}));
  TAB_Specs.page(3).setLayout(ui::lay::Column({
      ui::lay::Grid({
          {OPT_AnchorTo[0], ui::lay::Skip()},
          {OPT_AnchorTo[1], ui::Layout(CMB_AnchorJct).minWidth(3600)},
          {OPT_AnchorTo[2], ui::Layout(CMB_AnchorPipe).minWidth(3600)},
      }),
      ui::lay::Stretch(),
  }));
  TAB_Specs.page(4).setLayout(ui::lay::Column({
      OPT_ShowOnlyIn[0], OPT_ShowOnlyIn[1], OPT_ShowOnlyIn[2],
      ui::lay::Row({ui::Layout(LST_ShowInScenario).minWidth(3600).grow(), ui::lay::Column({BTN_SelectAll, BTN_None, ui::lay::Stretch()})}).grow(),
      CHK_ShowOnVR,
  }));
  setLayout(ui::lay::Column({ui::Layout(TAB_Specs).grow(), ui::lay::Buttons({CMD_UseDefault, CMD_SetAsDefault, BTN_OK, BTN_Cancel, BTN_Help})}));

  Load = [this] {
    CommonControls::CenterFormInMainWindow(*this);
    Junction::FillJctListBox(CMB_AnchorJct, 0);
    PIPEMod::FillPipeList(CMB_AnchorPipe, false, false);
    // Selecting the first entry gives the anchor choices an object even if the user never opens
    // the combo.
    if (CMB_AnchorJct.listCount() > 0) CMB_AnchorJct.setListIndex(0);
    if (CMB_AnchorPipe.listCount() > 0) CMB_AnchorPipe.setListIndex(0);
    // Emptied first, so that a second load does not list the scenarios twice.
    LST_ShowInScenario.clear();
    if (COMPDATA::ScenarioManager)
      for (std::int16_t s = 1; s <= COMPDATA::ScenarioManager->NumScenarios(); ++s)
        if (const CScenario* sc = COMPDATA::ScenarioManager->Scenario(s)) LST_ShowInScenario.addItem(sc->FullPath());
  };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
  // Closed by its frame, the window takes what it shows as OK does (a refusal of OK still closes
  // it, leaving the annotation as it was).
  QueryUnload = [this](int mode, bool& cancel) {
    if (mode == ui::FromCode) return;
    // The close is refused and turned into a hide, so the window stays loaded and the caller can
    // still read Cancelled.
    cancel = true;
    OnOK();
    // OnOK hides the window when it accepts, so a window still visible here means that it refused.
    if (visible()) {
      Cancelled = true;
      hide();
    }
  };
  helpContextId = 502;
  keyPreview = true;
  KeyDown = [](int& key, int shift) {
    if (key == ui::Key::Letter('K') && shift == ui::CtrlMask) {
      // Clearing the key keeps the keystroke from reaching the focused control as well.
      key = 0;
      WORKMOD::RunWindowsCalculator();
    }
  };
  Activate = [this] {
    if (TAB_Specs.tab() == 0 && TXT_Text.visible() && TXT_Text.enabled()) TXT_Text.setFocus();
  };
  BTN_OK.Click = [this] { OnOK(); };
  BTN_Cancel.Click = [this] {
    Cancelled = true;
    hide();
  };
  BTN_Help.Click = [] { DIALOG::ShowHelpContext(502); };
  for (ui::CheckBox* box : {&CHK_ShowText, &CHK_ShowTextBox, &CHK_ShowLine}) box->Click = [this] { ApplyEnabling(); };
  CMB_Shape.Click = [this] { ApplyEnabling(); };
  // IntoAnnotation saves the selected rows for the "current scenario" choice too, so choice 1 must
  // select that row here. Choice 0 clears the rows, and choice 2 leaves them for the user to
  // change.
  OPT_ShowOnlyIn.Click = [this](int index) {
    if (index <= 1)
      for (int i = 0; i < LST_ShowInScenario.listCount(); ++i)
        LST_ShowInScenario.setSelected(i, index == 1 && LST_ShowInScenario.list(i) == CurrentScenarioPath());
    ApplyEnabling();
  };
  BTN_SelectAll.Click = [this] {
    for (int i = 0; i < LST_ShowInScenario.listCount(); ++i) LST_ShowInScenario.setSelected(i, true);
  };
  BTN_None.Click = [this] {
    for (int i = 0; i < LST_ShowInScenario.listCount(); ++i) LST_ShowInScenario.setSelected(i, false);
  };
  BTN_Fonts.Click = [this] {
    ui::FontChoice font{fontName_, fontSize_, fontBold_, fontItalic_};
    // A cancelled dialog leaves the font members and the caption as they were.
    if (!this->backend().services().chooseFont(font)) return;
    fontName_ = font.name;
    fontSize_ = font.size;
    fontBold_ = font.bold;
    fontItalic_ = font.italic;
    LBL_Font.setCaption(CommonControls::GetFontDescription(ui::Font{fontName_, fontSize_, fontBold_, fontItalic_}));
  };
  ui::CommandButton* autoButtons[] = {&BTN_AutoColor0, &BTN_AutoColor1, &BTN_AutoColor2, &BTN_AutoColor3};
  // Index 2 is the fill, whose automatic color is the workspace background of the scenario; the
  // text, border and line get 0.
  for (int i = 0; i < 4; ++i) autoButtons[i]->Click = [this, i] { SetColor(i, i == 2 ? WORKMOD::GetScenarioWorkspaceColor() : 0); };
  OPT_AnchorTo.Click = [this](int) { ApplyEnabling(); };
  // The defaults pass through FromAnnotation, so they replace what all the pages show, the anchor
  // and scenario choices included. The annotation itself changes only if the user then presses OK.
  CMD_UseDefault.Click = [this] {
    CAnnotation defaults;
    defaults.ParseData(IOFILES::ReadAnnotationDefaults());
    FromAnnotation(defaults);
  };
  CMD_SetAsDefault.Click = [this] {
    const int answer = COMMON::ShowMessageBox(
        "Setting current annotation style as the default will erase all previous user default settings. Are you sure "
        "you want to change the annotation user defaults?",
        4 + COMMON::kMsgQuestion);
    // Any answer but Yes leaves the stored defaults alone.
    if (answer != 6) return;
    CAnnotation defaults;
    // As a template, the annotation gets the look of the window but no anchor, owner or position.
    IntoAnnotation(defaults, true, true);
    IOFILES::UpdateIniAnnotationDefaults(defaults.BuildData());
    BTN_OK.setFocus();
  };
  ui::CommandButton* colourButtons[] = {&BTN_SelectColor0, &BTN_SelectColor1, &BTN_SelectColor2, &BTN_SelectColor3};
  for (int i = 0; i < 4; ++i) {
    // The index is captured by value because the handler runs long after the loop has ended.
    colourButtons[i]->Click = [this, i] {
      ui::Color c = static_cast<ui::Color>(colors_[static_cast<std::size_t>(i)]);
      // The mask keeps the 24 color bits, so the value stays non-negative in the signed field:
      // 0xFF0000FF becomes 0x0000FF.
      if (this->backend().services().chooseColor(c)) SetColor(i, static_cast<std::int32_t>(c & 0xFFFFFFu));
    };
  }
}

// Keeps the saved value and the visible sample in step; setting one alone would show a color other
// than the one saved. The order is 0 text, 1 border, 2 fill, 3 line, as in the button arrays of
// the constructor, and the index is not range-checked.
void AnnotationForm::SetColor(int which, std::int32_t color) {
  colors_[static_cast<std::size_t>(which)] = color;
  ui::Shape* samples[] = {&SHP_Text, &SHP_Border, &SHP_Fill, &SHP_Line};
  samples[which]->fillColor = static_cast<ui::Color>(color);
}

// Works out the enabled state from the current control values alone, so it can be called at any
// time and as often as needed. Code that changes one of these choices should call it afterwards.
void AnnotationForm::ApplyEnabling() {
  FRM_Text.setEnabled(CHK_ShowText.value() == 1);
  FRM_TextBox.setEnabled(CHK_ShowTextBox.value() == 1);
  FRM_Line.setEnabled(CHK_ShowLine.value() == 1);
  // Entry 2 is "Rounded Rectangle", the one shape with a corner radius to set.
  const bool rounded = CMB_Shape.listIndex() == 2;
  LBL_Radius.setEnabled(rounded);
  CMB_Radius.setEnabled(rounded);
  LST_ShowInScenario.setEnabled(OPT_ShowOnlyIn[2].value());
  CMB_AnchorJct.setEnabled(OPT_AnchorTo[1].value());
  CMB_AnchorPipe.setEnabled(OPT_AnchorTo[2].value());
}

namespace {

// The entry of a combo whose item data is the index; -1 for none.
int EntryOfIndex(const ui::ComboBox& combo, std::int16_t index) {
  // Indices count from 1, so 0 or less means that no such object was found. The search goes by
  // item data because an entry's position need not match its model index.
  if (index <= 0) return -1;
  for (int i = 0; i < combo.listCount(); ++i)
    if (combo.itemData(i) == index) return i;
  return -1;
}

}  // namespace

// Fills the controls from a record and is the counterpart of IntoAnnotation: a property added to
// one is needed in the other, or it is lost on OK. Numbers are clamped to the lists, so an unusual
// record still gives a valid selection.
void AnnotationForm::FromAnnotation(const CAnnotation& a) {
  OPT_AnchorTo[std::clamp<int>(a.AnchorType, 0, 2)].setValue(true);
  if (a.AnchorType == 1) {
    // The record holds the object's number, which is turned into a model index and then into a
    // combo entry. If the object is not found, the combo keeps its current selection.
    const int entry = EntryOfIndex(CMB_AnchorJct, WORKMOD::GetJctIndex(a.AnchorObjTag));
    if (entry >= 0) CMB_AnchorJct.setListIndex(entry);
  } else if (a.AnchorType == 2) {
    const int entry = EntryOfIndex(CMB_AnchorPipe, WORKMOD::GetPipeIndex(a.AnchorObjTag));
    if (entry >= 0) CMB_AnchorPipe.setListIndex(entry);
  }
  CHK_ShowOnVR.setValue(a.ShowOnVR ? 1 : 0);
  if (a.ShowInAllScenarios) {
    OPT_ShowOnlyIn[0].setValue(true);
  } else {
    // Starts from the "selected scenarios" choice; it is narrowed to "current scenario" below if
    // exactly one row is selected and that row is the current one.
    OPT_ShowOnlyIn[2].setValue(true);
    int selected = 0, current = -1;
    for (int i = 0; i < LST_ShowInScenario.listCount(); ++i) {
      // Without a parent type the annotation's own owner is used. For a hidden annotation the
      // stored path names, numbered from 1, are compared as well, so that its scenarios still
      // appear selected and are not dropped on OK.
      const bool in = a.IsAnnotationInScenario(ParentFormType > 0 ? ParentFormType : a.OwnerForm, LST_ShowInScenario.list(i)) ||
                      (a.Hidden && [&] {
                        for (int s = 1; s <= a.NumScenariosShown(); ++s)
                          if (a.ScenarioPathName(s) == LST_ShowInScenario.list(i)) return true;
                        return false;
                      }());
      LST_ShowInScenario.setSelected(i, in);
      if (in) {
        ++selected;
        current = i;
      }
    }
    if (selected == 1 && LST_ShowInScenario.list(current) == CurrentScenarioPath()) OPT_ShowOnlyIn[1].setValue(true);
  }
  CHK_ShowText.setValue(a.ShowText ? 1 : 0);
  SetColor(0, a.TextColor);
  fontName_ = a.FontName;
  fontSize_ = a.FontSize;
  fontBold_ = a.FontBold;
  fontItalic_ = a.FontItalic;
  LBL_Font.setCaption(CommonControls::GetFontDescription(ui::Font{fontName_, fontSize_, fontBold_, fontItalic_}));
  TXT_Text.setText(FromRecordText(a.Text));
  CHK_ShowTextBox.setValue(a.ShowTextBox ? 1 : 0);
  CMB_Shape.setListIndex(std::clamp<int>(a.Shape, 0, 2));
  CMB_BorderStyle.setListIndex(std::clamp<int>(a.BorderStyle, 0, 4));
  // A thickness of 3 selects entry 2. One of 25 is clamped to entry 19 and would be saved as 20 on
  // OK; 0 becomes 1 in the same way.
  CMB_BorderThick.setListIndex(std::clamp<int>(a.BorderThickness - 1, 0, 19));
  CMB_Radius.setListIndex(std::clamp<int>(a.CornerRadius - 1, 0, 19));
  SetColor(1, a.BorderColor);
  SetColor(2, a.FillColor);
  CHK_ShowLine.setValue(a.ShowLine ? 1 : 0);
  CMB_LineStyle.setListIndex(std::clamp<int>(a.LineStyle, 0, 4));
  CMB_LineThick.setListIndex(std::clamp<int>(a.LineThickness - 1, 0, 19));
  SetColor(3, a.LineColor);
  CHK_StartArrow.setValue(a.ShowStartArrow ? 1 : 0);
  CHK_EndArrow.setValue(a.ShowEndArrow ? 1 : 0);
  CMB_ArrowSize.setListIndex(std::clamp<int>(a.ArrowSize - 1, 0, 19));
  // Comes last because it reads the check boxes, shape and anchor choices set above.
  ApplyEnabling();
}

// Writes the controls into a record. "placed" says that the annotation existed before, so its
// position is kept; "asTemplate" leaves out the owner, anchor object and position. The order
// matters: the old position is read first, then the anchor is replaced, and then the offsets are
// worked out from the new anchor.
void AnnotationForm::IntoAnnotation(CAnnotation& a, bool placed, bool asTemplate) {
  // Where the annotation stands now, to keep it there when its anchor changes.
  const std::int16_t oldAnchorType = a.AnchorType;
  // An X1 of -9990 or less marks an annotation that has not been given a position yet.
  const bool wasPlaced = a.X1 > -9990.0f;
  const float absolute[8] = {wasPlaced ? a.TrueX1() : 0,    wasPlaced ? a.TrueX2() : 0,    wasPlaced ? a.TrueY1() : 0,
                             wasPlaced ? a.TrueY2() : 0,    std::nearbyint(a.TrueLineX1()), std::nearbyint(a.TrueLineX2()),
                             std::nearbyint(a.TrueLineY1()), std::nearbyint(a.TrueLineY2())};
  if (!asTemplate && ParentFormType > 0) a.OwnerForm = ParentFormType;
  // The anchor falls back to the workspace or report itself, and stays so for a template or when
  // no object can be found.
  a.AnchorType = 0;
  a.AnchorObjTag = 0;
  if (!asTemplate) {
    const auto numberOf = [](const ui::ComboBox& combo, bool junction) -> std::int16_t {
      if (combo.listIndex() < 0) return 0;
      // The item data is a model index; it is checked against the list and for an empty slot
      // before the object's number is read.
      const auto index = static_cast<std::size_t>(combo.itemData(combo.listIndex()));
      if (junction) return index < GLOBAL::JctList.size() && GLOBAL::JctList[index] ? static_cast<std::int16_t>(GLOBAL::JctList[index]->Number()) : 0;
      return index < GLOBAL::PipeList.size() && GLOBAL::PipeList[index] ? static_cast<std::int16_t>(GLOBAL::PipeList[index]->Number()) : 0;
    };
    if (OPT_AnchorTo[1].value()) a.AnchorObjTag = numberOf(CMB_AnchorJct, true);
    else if (OPT_AnchorTo[2].value()) a.AnchorObjTag = numberOf(CMB_AnchorPipe, false);
    // The type is set only once a number has been found, so an anchor to a junction or pipe never
    // lacks its object.
    if (a.AnchorObjTag != 0) a.AnchorType = OPT_AnchorTo[1].value() ? 1 : 2;
  }
  a.ShowText = CHK_ShowText.value() == 1;
  a.TextColor = colors_[0];
  a.FontName = fontName_;
  // The record keeps whole point sizes, so 8.25 is saved as 8 and 9.75 as 10.
  a.FontSize = static_cast<std::int16_t>(std::lround(fontSize_));
  a.FontBold = fontBold_;
  a.FontItalic = fontItalic_;
  a.Text = ToRecordText(TXT_Text.text());
  a.ShowTextBox = CHK_ShowTextBox.value() == 1;
  a.Shape = static_cast<std::int16_t>(Position(CMB_Shape, 0));
  a.BorderStyle = static_cast<std::int16_t>(Position(CMB_BorderStyle, 0));
  a.BorderThickness = static_cast<std::int16_t>(Position(CMB_BorderThick, 0) + 1);
  a.CornerRadius = static_cast<std::int16_t>(Position(CMB_Radius, 0) + 1);
  a.BorderColor = colors_[1];
  a.FillColor = colors_[2];
  a.ShowLine = CHK_ShowLine.value() == 1;
  a.LineStyle = static_cast<std::int16_t>(Position(CMB_LineStyle, 0));
  a.LineThickness = static_cast<std::int16_t>(Position(CMB_LineThick, 0) + 1);
  a.LineColor = colors_[3];
  a.ShowStartArrow = CHK_StartArrow.value() == 1;
  a.ShowEndArrow = CHK_EndArrow.value() == 1;
  a.ArrowSize = static_cast<std::int16_t>(Position(CMB_ArrowSize, 0) + 1);
  // A visual report annotation has the box hidden and unchecked: it is saved as not shown there
  // a second time.
  a.ShowOnVR = CHK_ShowOnVR.value() == 1;
  // Selecting all the rows counts as "all scenarios". The test for a filled list is needed because
  // an empty one has 0 of 0 rows selected and would pass as well.
  const bool everyScenario = LST_ShowInScenario.listCount() > 0 && LST_ShowInScenario.selCount() == LST_ShowInScenario.listCount();
  // The old paths go first; otherwise scenarios the user has deselected would stay in the record.
  a.ClearAllScenarios();
  // Saved defaults made from a single annotation apply to all scenarios. In a global edit (mode 4)
  // the template keeps the chosen scenarios, so that they can be copied to the listed annotations.
  if ((asTemplate && mode_ != 4) || OPT_ShowOnlyIn[0].value() || everyScenario) {
    a.ShowInAllScenarios = true;
  } else {
    a.ShowInAllScenarios = false;
    for (int i = 0; i < LST_ShowInScenario.listCount(); ++i)
      if (LST_ShowInScenario.selected(i)) a.AddScenario(LST_ShowInScenario.list(i));
  }
  if (asTemplate) return;
  float ax = 0, ay = 0;
  // Must follow the anchor assignment above, as it gives the point of the new anchor.
  a.AnchorPoint(ax, ay);
  if (placed && wasPlaced) {
    // A new kind of anchor keeps the annotation where it stands: its offsets are taken from the
    // new anchor point. Another object of the same kind takes the offsets as they are.
    if (a.AnchorType != oldAnchorType) {
      // For example, a left edge standing at 1200 with a new anchor at 500 gets the offset 700 and
      // does not move on screen.
      a.X1 = absolute[0] - ax;
      a.X2 = absolute[1] - ax;
      a.Y1 = absolute[2] - ay;
      a.Y2 = absolute[3] - ay;
      a.LineX1 = absolute[4] - ax;
      a.LineX2 = absolute[5] - ax;
      a.LineY1 = absolute[6] - ay;
      a.LineY2 = absolute[7] - ay;
    }
    return;
  }
  if (placed) return;
  // A new annotation spans the drag (as offsets from its anchor); a line alone runs along it,
  // else it hangs from the box.
  const float px = static_cast<float>(ui::kTwipsPerPixel);
  // The smaller coordinate becomes the left or top edge, so the drag may run in any direction. A
  // drag without width or height is widened to one pixel: with both X at 300, X2 becomes 300 + px.
  a.X1 = std::min(AnchorX, StretchX);
  a.X2 = AnchorX == StretchX ? AnchorX + px : std::max(AnchorX, StretchX);
  a.Y1 = std::min(AnchorY, StretchY);
  a.Y2 = AnchorY == StretchY ? AnchorY + px : std::max(AnchorY, StretchY);
  a.X1 -= ax;
  a.X2 -= ax;
  a.Y1 -= ay;
  a.Y2 -= ay;
  if (a.ShowLine && !a.ShowText && !a.ShowTextBox) {
    a.LineX1 = a.X1;
    a.LineY1 = a.Y1;
    a.LineX2 = a.X2;
    a.LineY2 = a.Y2;
  } else {
    // The line starts at the middle of the box's bottom edge and runs 100 pixels right and down.
    // With X1 = 100, X2 = 500 and Y2 = 300 it starts at (300, 300). The box edges are already
    // offsets, so the anchor is not subtracted again.
    a.LineX1 = (a.X1 + a.X2) / 2;
    a.LineY1 = a.Y2;
    a.LineX2 = a.LineX1 + 100 * px;
    a.LineY2 = a.LineY1 + 100 * px;
  }
}

// Modes are 1 workspace, 2 visual report, 3 edit of one annotation, 4 edit of a list; they index
// the captions and steer OnOK. The caller must set ParentFormType and ObjIndex first, since both
// are read here or in FromAnnotation.
void AnnotationForm::Prepare(int mode, const std::vector<std::int16_t>& indices) {
  mode_ = mode;
  indices_ = indices;
  static const char* const captions[] = {"", "Workspace Annotation", "Visual Report Annotation", "Edit Annotation",
                                         "Global Annotation Edit"};
  setCaption(captions[std::clamp(mode, 1, 4)]);
  CHK_ShowOnVR.setVisible(mode != 2);
  OPT_AnchorTo[0].setCaption(mode == 2 ? "Visual Report" : "Wor&kspace");
  // A global edit has no single record to show, so it starts from a fresh one, as does an ObjIndex
  // without an annotation.
  const CAnnotation* existing = mode == 4 ? nullptr : COMPDATA::AnnotateMgr.Annotation(ObjIndex);
  if (existing) {
    FromAnnotation(*existing);
  } else {
    const CAnnotation fresh;
    FromAnnotation(fresh);
    // Text is turned on so that a new annotation has something to show, which OnOK demands.
    // FromAnnotation has already set the enabling, so it is applied again.
    CHK_ShowText.setValue(1);
    ApplyEnabling();
  }
  // Done after FromAnnotation, which sets this box from the record; IntoAnnotation reads it even
  // while it is hidden.
  if (mode == 2) CHK_ShowOnVR.setValue(0);
}

// A hook that opens the Same As window. It gets this form, the template and a callback that
// applies the grid of ticked properties; OnOK skips it when none is set.
std::function<bool(ui::Form&, const CAnnotation&, const std::function<void(const ui::FlexGrid&)>&)>
    AnnotationForm::SameAsSelection;

void AnnotationForm::ShowWorkspaceAnnotation() {
  ParentFormType = 1;
  Prepare(1);
  show(ui::Modal);
}

void AnnotationForm::ShowVisualReportAnnotation() {
  ParentFormType = 2;
  Prepare(2);
  show(ui::Modal);
}

void AnnotationForm::ShowManagerAnnotation(const std::vector<std::int16_t>& indices) {
  // A nonzero ObjIndex means one annotation, and 0 means the list in "indices".
  Prepare(ObjIndex != 0 ? 3 : 4, indices);
  show(ui::Modal);
}

void AnnotationForm::OnOK() {
  // A refusal returns with the window still open, which is also how QueryUnload recognizes it.
  if (CHK_ShowTextBox.value() != 1 && CHK_ShowText.value() != 1 && CHK_ShowLine.value() != 1) {
    COMMON::ShowMessageBox("Please select a text box, text or a line to show.", COMMON::kMsgExclamation);
    return;
  }
  GLOBAL::DataSaved = false;
  CAnnotateMgr& mgr = COMPDATA::AnnotateMgr;
  std::int16_t owner = ParentFormType;
  if (mode_ == 4) {
    // A global edit gives every listed annotation the properties the user ticks in the Same As
    // window, taken from a template of the window's settings; the places and owners stay.
    CAnnotation tmpl;
    IntoAnnotation(tmpl, false, true);
    // The callback refers to the template and other locals of OnOK, so it must be used before
    // SameAsSelection returns and must not be stored.
    const auto apply = [&, this](const ui::FlexGrid& grid) {
      for (std::int16_t index : indices_)
        if (CAnnotation* a = index > 0 ? mgr.Annotation(index) : nullptr) a->CopyDataFromGrid(tmpl, grid);
    };
    if (SameAsSelection) SameAsSelection(*this, tmpl, apply);
    // With owner 0 neither redraw below runs.
    owner = 0;
  } else {
    CAnnotation* a = mgr.Annotation(ObjIndex);
    // Noted before a new record is created, as the pointer is set in both cases afterwards.
    const bool placed = a != nullptr;
    if (!a) {
      a = &mgr.CreateNew();
      // The new annotation is the last one, so the count is its index; the clamping below needs
      // it.
      ObjIndex = mgr.NumAnnotations();
    }
    // Must come before IntoAnnotation, which writes ParentFormType into the owner; a value left
    // from an earlier use would move the annotation to the other window.
    if (mode_ == 3) ParentFormType = a->OwnerForm;
    IntoAnnotation(*a, placed);
    // Needs the final offsets and anchor, so it follows IntoAnnotation.
    WORKMOD::ClampAnnotationToWorkspace(ObjIndex);
    owner = a->OwnerForm;
    // An annotation moved out of the scenario shown is no longer drawn there: the selection of
    // its window is cleared, so that nothing acts on an annotation the user cannot see.
    const std::string current = COMPDATA::ScenarioManager ? COMPDATA::ScenarioManager->CurrentPathName() : std::string();
    if (owner == ParentFormType && !a->IsAnnotationInScenario(owner, current)) {
      if (owner == 1) {
        WORKMOD::ClearSelection();
        mgr.UnselectAll();
      }
      else if (VisualForm* report = owner == 2 ? VisualForm::Instance() : nullptr) report->UnSelectAllAnnotations();
      else a->Selected = false;
    }
  }
  // A global edit leaves the drawing to the Annotation Manager, which redraws when it closes.
  if (owner == 2) GRAPHICS::DrawVisualReport();
  else if (owner == 1) WORKMOD::RedrawWorkspace();
  // Reached only when the input was accepted; hiding the window ends the modal show, and the
  // caller then reads Cancelled.
  Cancelled = false;
  hide();
}
