// The renumber wizard on the Workspace: while it is on, the toolbox shows a panel with the next
// number, the increment, the objects a click renumbers and what to do with a number another
// object holds, and each click on a pipe or junction gives it the next number.
#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "common/CMainWindow.h"
#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "common/PRIMARY.h"
#include "model/COMPDATA.h"
#include "model/GRAPHICS_Clear.h"
#include "model/WORKMOD_Model.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Services.h"
#include "platform/ui/Sketch.h"
#include "workspace/WORKMOD_Edit.h"
#include "workspace/WORKMOD_Renumber.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceForm.h"
#include "workspace/WorkspaceObjects.h"

namespace {

// The workspace's pointer pictures: a hand pointing up with its fingertip at the pointer's point,
// touching a pipe or a junction, and the open hand of panning. Drawn on a 480-twip square.
constexpr ui::Point kFingerTip{165, 15};

void DrawPointingHand(ui::Sketch& s) {
  constexpr ui::Color kInk = ui::Rgb(0, 0, 0), kSkin = ui::Rgb(255, 255, 255);
  // The folded fingers and the palm, then the pointing finger and the thumb over them.
  for (ui::Twips x : {210, 270, 330}) s.ellipse(x, 180, x + 75, 270, kInk, kSkin);
  s.polygon({{105, 225}, {405, 225}, {405, 375}, {345, 465}, {165, 465}, {105, 375}}, kInk, kSkin);
  s.polygon({{120, 45}, {135, 15}, {195, 15}, {210, 45}, {210, 270}, {120, 270}}, kInk, kSkin);
  s.polygon({{105, 300}, {45, 240}, {15, 270}, {75, 360}, {135, 390}}, kInk, kSkin);
  s.line(135, 90, 195, 90, kInk);
}

void RegisterPointerPictures() {
  if (ui::PictureRegistry::instance().find("IMG_FingerPipe")) return;
  constexpr ui::Color kInk = ui::Rgb(0, 0, 0), kWater = ui::Rgb(64, 128, 224);
  {
    // A pipe running off to the right of the fingertip.
    ui::Sketch s(480, 480);
    s.box(240, 45, 480, 120, kInk, kWater);
    DrawPointingHand(s);
    s.registerAs("IMG_FingerPipe");
  }
  {
    // A junction beside the fingertip.
    ui::Sketch s(480, 480);
    s.ellipse(270, 15, 420, 165, kInk, kWater);
    DrawPointingHand(s);
    s.registerAs("IMG_FingerJct");
  }
  {
    constexpr ui::Color kSkin = ui::Rgb(255, 255, 255);
    ui::Sketch s(480, 480);
    for (ui::Twips x : {120, 195, 270, 345})
      s.polygon({{x, 60}, {x + 15, 30}, {x + 45, 30}, {x + 60, 60}, {x + 60, 270}, {x, 270}}, kInk, kSkin);
    s.polygon({{120, 225}, {405, 225}, {405, 375}, {345, 465}, {165, 465}, {120, 375}}, kInk, kSkin);
    s.polygon({{120, 330}, {45, 210}, {15, 240}, {75, 360}, {150, 420}}, kInk, kSkin);
    s.registerAs("IMG_HandPan");
  }
}

constexpr int kRenumberWizardTool = 1191;
constexpr std::int32_t kWizardHighest = WORKMOD::kHighestObjectNumber;

const char* const kWizardInstructions[] = {
    "To renumber pipes and junctions:",
    "1) Move the mouse pointer to the Workspace",
    "2) Click on the pipe or junction you what to renumber",
    "3) It will be changed to the number shown above as the Next Number (if there are no conflicts)",
    ("4) Continue to click on pipes or junctions until you are finished, or move the mouse pointer back to the "
     "Renumber Wizard to change parameters"),
    "5) Click 'Close Renumber Wizard' when finished",
};

// The leading whole number of a text (blanks, a sign, then digits), as a typed number is read;
// 0 when it starts with no digit. Long runs of digits stop growing past any number of interest.
long long WizardLeadingNumber(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  long long value = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) != 0; ++i)
    value = std::min<long long>(value * 10 + (text[i] - '0'), 1000000000LL);
  return negative ? -value : value;
}

// The text without the characters that may not stand where they are; false when nothing went.
bool WizardKeepAllowed(const std::string& text, bool minusFirst, std::string& kept) {
  kept.clear();
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (std::isdigit(static_cast<unsigned char>(c)) != 0 || (minusFirst && i == 0 && c == '-')) kept += c;
  }
  return kept != text;
}

// The lines a text takes when wrapped at a width, with the design font's measure.
int WizardWrappedLines(const ui::Font& font, const std::string& text, ui::Twips width) {
  int lines = 1;
  std::string line;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find(' ', at);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(at, end - at);
    const std::string tried = line.empty() ? word : line + " " + word;
    if (!line.empty() && ui::HeadlessTextWidth(font, tried) > width) {
      ++lines;
      line = word;
    } else {
      line = tried;
    }
    at = end + 1;
  }
  return lines;
}

}  // namespace

// ---- the panel ----

void WorkspaceForm::setupRenumberWizard() {
  FRM_RenumberTools.border = false;
  FRM_RenumberTools.setVisible(false);
  FRM_RenumberTools.setBackColor(ui::kButtonFace);
  LBL_RenumberInstructions.wordWrap = true;
  TXT_NextNumber.maxLength = 5;
  TXT_RenumberIncrement.maxLength = 6;
  // The choices stay as the user leaves them while the window lives.
  OPT_ObjectRenumber[1].setValue(true);
  OPT_RenumberConflict[1].setValue(true);
  arrangeRenumberWizard();

  TXT_NextNumber.Change = [this] {
    static bool busy = false;
    if (busy) return;
    busy = true;
    const long long n = WizardLeadingNumber(TXT_NextNumber.text());
    if (n > kWizardHighest) {
      TXT_NextNumber.setText(std::to_string(kWizardHighest));
      COMMON::Beep();
    } else if (n <= 0) {
      TXT_NextNumber.setText("1");
      COMMON::Beep();
    }
    std::string kept;
    if (WizardKeepAllowed(TXT_NextNumber.text(), false, kept)) {
      TXT_NextNumber.setText(kept);
      TXT_NextNumber.selStart = static_cast<int>(kept.size());
      TXT_NextNumber.selLength = 0;
      COMMON::Beep();
    }
    busy = false;
  };
  TXT_RenumberIncrement.Change = [this] {
    static bool busy = false;
    if (busy) return;
    busy = true;
    const long long step = WizardLeadingNumber(TXT_RenumberIncrement.text());
    const long long n = wizardNextNumber();
    if (step + n < -kWizardHighest) {
      TXT_RenumberIncrement.setText(std::to_string(n - kWizardHighest));
      COMMON::Beep();
    } else if (step + n > kWizardHighest) {
      TXT_RenumberIncrement.setText(std::to_string(kWizardHighest - n));
      COMMON::Beep();
    }
    std::string kept;
    if (WizardKeepAllowed(TXT_RenumberIncrement.text(), true, kept)) {
      TXT_RenumberIncrement.setText(kept);
      TXT_RenumberIncrement.selStart = static_cast<int>(kept.size());
      TXT_RenumberIncrement.selLength = 0;
      COMMON::Beep();
    }
    busy = false;
  };
  OPT_ObjectRenumber.Click = [this](int) {
    if (FRM_RenumberTools.visible()) setWizardPointer();
  };
  BTN_CloseWizard.Click = [this] {
    if (main_) main_->Dispatch(kRenumberWizardTool);
    else WORKMOD::ToggleRenumberWizard({});
  };
  // The mouse over the panel is the mouse over the toolbox: the toolbox widens.
  const auto widen = [this](int, int, ui::Twips, ui::Twips) {
    if (WorkspaceMode == 9) SetToolboxState(1);
  };
  const auto widenElement = [this](int, int, int, ui::Twips, ui::Twips) {
    if (WorkspaceMode == 9) SetToolboxState(1);
  };
  for (ui::Control* c : std::array<ui::Control*, 9>{&FRM_RenumberTools, &LBL_NextNumber, &TXT_NextNumber, &LBL_RenumberIncrement,
                                                   &TXT_RenumberIncrement, &FRM_ObjectRenumber, &FRM_NumberConflicts,
                                                   &LBL_RenumberInstructions, &BTN_CloseWizard})
    c->MouseMove = widen;
  OPT_ObjectRenumber.MouseMove = widenElement;
  OPT_RenumberConflict.MouseMove = widenElement;
}

void WorkspaceForm::arrangeRenumberWizard() {
  // Placed in design units from the texts' widths; the window layer scales them to the real font.
  const ui::Font& f = font;
  const auto width = [&f](const std::string& s) { return ui::HeadlessTextWidth(f, s); };
  constexpr ui::Twips margin = 90, pad = 120, caption = 240, step = 270, row = 255, glyph = 360, line = 240;
  ui::Twips inner = 0;
  for (int i = 0; i < 4; ++i) inner = std::max(inner, width(OPT_ObjectRenumber[i].caption()) + glyph);
  for (int i = 0; i < 2; ++i) inner = std::max(inner, width(OPT_RenumberConflict[i].caption()) + glyph);
  const ui::Twips frameWidth = inner + 2 * pad;
  const ui::Twips labelWidth = std::max(width(LBL_NextNumber.caption()), width(LBL_RenumberIncrement.caption())) + 90;
  LBL_NextNumber.move(margin, margin + 45, labelWidth, line);
  TXT_NextNumber.move(margin + labelWidth, margin, 900, 315);
  LBL_RenumberIncrement.move(margin, margin + 405, labelWidth, line);
  TXT_RenumberIncrement.move(margin + labelWidth, margin + 360, 900, 315);
  ui::Twips top = margin + 780;
  FRM_ObjectRenumber.move(margin, top, frameWidth, caption + 4 * step + 90);
  for (int i = 0; i < 4; ++i) OPT_ObjectRenumber[i].move(pad, caption + i * step, inner, row);
  top += FRM_ObjectRenumber.height() + 90;
  FRM_NumberConflicts.move(margin, top, frameWidth, caption + 2 * step + 90);
  for (int i = 0; i < 2; ++i) OPT_RenumberConflict[i].move(pad, caption + i * step, inner, row);
  top += FRM_NumberConflicts.height() + 90;
  std::string text;
  int lines = 0;
  for (const char* l : kWizardInstructions) {
    text += (text.empty() ? "" : "\r\n") + std::string(l);
    lines += WizardWrappedLines(f, l, frameWidth);
  }
  LBL_RenumberInstructions.setCaption(text);
  // One line to spare: the real font may wrap a line more.
  const ui::Twips textHeight = ui::HeadlessTextHeight(f, "A") * (lines + 1);
  LBL_RenumberInstructions.move(margin, top, frameWidth, textHeight);
  top += textHeight + 90;
  const ui::Twips buttonWidth = width(BTN_CloseWizard.caption()) + 600;
  BTN_CloseWizard.move(margin + (frameWidth - buttonWidth) / 2, top, buttonWidth, 375);
  FRM_RenumberTools.move(0, 0, frameWidth + 2 * margin, top + 375 + margin);
  ToolboxDefaultWidthLarge = static_cast<std::int32_t>(FRM_RenumberTools.width());
}

void WorkspaceForm::ShowRenumberWizard(bool on) {
  for (ui::ControlArray<ui::Image>* tool : {&IMG_Toolbox_SelectionTool, &IMG_Toolbox_PipeTool, &IMG_Toolbox_ZoomSelect,
                                            &IMG_Toolbox_Annotation}) {
    // Every tool is released: its released picture shows again.
    (*tool)[0].setVisible(!on);
    (*tool)[1].setVisible(false);
  }
  if (on) {
    IMG_Shortcuts.setVisible(false);
    for (std::int16_t code = 1; code <= 27; ++code) IMG_Toolbox[code].setVisible(false);
    LBL_Toolbox.setVisible(false);
    if (TXT_NextNumber.text().empty()) TXT_NextNumber.setText("1");
    if (TXT_RenumberIncrement.text().empty()) TXT_RenumberIncrement.setText("1");
    arrangeRenumberWizard();
    LBL_RenumberInstructions.setVisible(true);
    FRM_RenumberTools.setVisible(true);
    toolboxState_ = 1;
    PIC_ToolboxBckgrnd.move(0, 0, ToolboxDefaultWidthLarge, std::max(PIC_ToolboxBckgrnd.height(), FRM_RenumberTools.height()));
    setWizardPointer();
  } else {
    FRM_RenumberTools.setVisible(false);
    toolboxState_ = 0;
    // The workspace keeps the hand picture and shows the standard pointer again.
    PointerPicture = "IMG_HandPan";
    PIC_Workspace.setPointer(ui::MousePointer::Default);
    ArrangeToolbox();
  }
  WORKMOD::ArrangeWorkspace();
}

void WorkspaceForm::SetToolboxState(std::int16_t state) {
  toolboxState_ = state;
  if (WorkspaceMode != 9 || !FRM_RenumberTools.visible()) {
    // Without the wizard the toolbox keeps its normal width.
    if (ToolboxDefaultWidthSmall > 0 && PIC_ToolboxBckgrnd.width() != ToolboxDefaultWidthSmall) {
      PIC_ToolboxBckgrnd.move(0, 0, ToolboxDefaultWidthSmall, -1);
      WORKMOD::ArrangeWorkspace();
    }
    return;
  }
  // A strip already growing or shrinking goes on to its own end; the new state waits for the
  // next move of the mouse.
  const ui::Twips target = state == 1 ? ToolboxDefaultWidthLarge : ToolboxDefaultWidthSmall;
  if (!wideningToolbox_ && PIC_ToolboxBckgrnd.width() != target) widenToolbox(state == 1, target);
  if (WorkspaceMode == 9 && PIC_Workspace.pointer() != ui::MousePointer::Custom) setWizardPointer();
}

void WorkspaceForm::widenToolbox(bool wider, ui::Twips target) {
  const auto focus = [](ui::Control& c) {
    if (c.effectivelyVisible() && c.effectivelyEnabled()) c.setFocus();
  };
  // Narrowed, the panel shows only its next number, which takes the focus.
  if (!wider) {
    LBL_RenumberInstructions.setVisible(false);
    focus(TXT_NextNumber);
  }
  // Steps of 120 twips a millisecond apart, the windows answering in between; the wizard closed
  // meanwhile leaves the strip as its closing made it.
  constexpr ui::Twips kStep = 120;
  ui::Services& services = backend().services();
  wideningToolbox_ = true;
  for (ui::Twips width = PIC_ToolboxBckgrnd.width(); WorkspaceMode == 9 && width != target;) {
    width = wider ? std::min(width + kStep, target) : std::max(width - kStep, target);
    PIC_ToolboxBckgrnd.move(0, 0, width, -1);
    services.wait(0.001);
    services.doEvents();
  }
  wideningToolbox_ = false;
  if (WorkspaceMode != 9 || !FRM_RenumberTools.visible()) return;
  // Widened, the panel shows all of it and its button takes the focus.
  if (wider) {
    LBL_RenumberInstructions.setVisible(true);
    focus(BTN_CloseWizard);
  }
  PIC_ToolboxBckgrnd.move(0, 0, target, -1);
  WORKMOD::ArrangeWorkspace();
  WORKMOD::RedrawWorkspace();
}

void WorkspaceForm::setWizardPointer() {
  RegisterPointerPictures();
  PointerPicture = OPT_ObjectRenumber[0].value() ? "IMG_FingerJct" : "IMG_FingerPipe";
  PIC_Workspace.setPointer(ui::MousePointer::Custom, PointerPicture, kFingerTip);
}

// ---- the clicks ----

void WorkspaceForm::wizardDown(int button, float x, float y) {
  wizardPressed_ = button == ui::LeftButton;
  wizardLabelTag_ = 0;
  wizardJct_ = 0;
  if (!wizardPressed_) return;
  // Labels lie over the icons, the icons over the picture: the press belongs to the topmost.
  if (std::int16_t tag = 0; FindLabelAtPoint(x, y, tag)) {
    wizardLabelTag_ = tag;
    return;
  }
  wizardJct_ = FindJunctionIconAtPoint(x, y);
}

void WorkspaceForm::wizardUp(int button, float x, float y) {
  if (!wizardPressed_ || button != ui::LeftButton) return;
  wizardPressed_ = false;
  const bool junctionsOnly = OPT_ObjectRenumber[0].value();
  const auto changed = [] {
    bool cancelled = false;
    COMPDATA::MarkModelChanged(true, false, cancelled);
    GLOBAL::DataSaved = false;
    WORKMOD::RedrawWorkspace();
  };
  if (wizardLabelTag_ != 0) {
    // A click on a label: released on the label pressed.
    std::int16_t tag = 0;
    if (!FindLabelAtPoint(x, y, tag) || tag != wizardLabelTag_) return;
    const bool pipeLabel = tag < 0;
    if (pipeLabel == junctionsOnly) {
      COMMON::Beep();
      return;
    }
    if (pipeLabel) WizardRenumberPipe(WORKMOD::GetPipeIndex(-tag));
    else WizardRenumberJct(WORKMOD::GetJctIndex(tag));
    changed();
    return;
  }
  if (wizardJct_ > 0) {
    // A click on a junction icon.
    if (FindJunctionIconAtPoint(x, y) != wizardJct_) return;
    if (!junctionsOnly) {
      COMMON::Beep();
      return;
    }
    {
      ui::HourglassGuard hourglass(backend().services());
      WizardRenumberJct(wizardJct_);
    }
    changed();
    return;
  }
  if (junctionsOnly) {
    COMMON::Beep();
    return;
  }
  std::int16_t hits = 0;
  if (const std::int16_t p = FindPipeAtPoint(x, y, hits); p > 0) {
    WizardRenumberPipe(p);
    changed();
  }
}

// ---- the numbers ----

std::int32_t WorkspaceForm::wizardNextNumber() const {
  return static_cast<std::int32_t>(std::clamp<long long>(WizardLeadingNumber(TXT_NextNumber.text()), 1, kWizardHighest));
}

std::int32_t WorkspaceForm::wizardIncrement() const {
  return static_cast<std::int32_t>(std::clamp<long long>(WizardLeadingNumber(TXT_RenumberIncrement.text()), -kWizardHighest, kWizardHighest));
}

std::int32_t WorkspaceForm::wizardAdvance(std::int32_t n) const {
  const std::int32_t next = n + wizardIncrement();
  return next > kWizardHighest ? 1 : next <= 0 ? kWizardHighest : next;
}

bool WorkspaceForm::wizardFreePipeNumber(std::int16_t pipeIndex, std::int32_t& n, std::int16_t& holder) {
  const CPipe* p = WORKMOD::PipeAt(pipeIndex);
  if (!p) return false;
  const bool swap = OPT_RenumberConflict[0].value();
  // Every number is tried at most once; an increment of 0 cannot pass a taken one.
  for (std::int32_t tries = 0; tries < kWizardHighest; ++tries) {
    const std::int16_t other = WORKMOD::GetPipeIndex(n);
    bool free = false;
    if (other == pipeIndex) free = true;
    else if (other == 0) free = WORKMOD::IsPipeNumberUnused(n);
    // The other pipe takes this one's number: neither may be held by an ancestor scenario.
    else free = swap && WORKMOD::IsPipeNumberSwappable(n) && WORKMOD::IsPipeNumberSwappable(p->Number());
    if (free) {
      holder = other == pipeIndex ? 0 : other;
      return true;
    }
    if (wizardIncrement() == 0) return false;
    n = wizardAdvance(n);
  }
  return false;
}

bool WorkspaceForm::wizardFreeJctNumber(std::int16_t jctIndex, std::int32_t& n, std::int16_t& holder) {
  const CJctCommon* j = WORKMOD::JctAt(jctIndex);
  if (!j) return false;
  const bool swap = OPT_RenumberConflict[0].value();
  for (std::int32_t tries = 0; tries < kWizardHighest; ++tries) {
    const std::int16_t other = WORKMOD::GetJctIndex(n);
    bool free = false;
    if (other == jctIndex) free = true;
    else if (other == 0) free = WORKMOD::IsJctNumberUnused(n);
    else free = swap && WORKMOD::IsJctNumberSwappable(n) && WORKMOD::IsJctNumberSwappable(j->Number());
    if (free) {
      holder = other == jctIndex ? 0 : other;
      return true;
    }
    if (wizardIncrement() == 0) return false;
    n = wizardAdvance(n);
  }
  return false;
}

void WorkspaceForm::WizardRenumberPipe(std::int16_t pipeIndex) {
  CPipe* p = WORKMOD::PipeAt(pipeIndex);
  if (!p) return;
  int option = 0;
  for (int i = 0; i < 4; ++i)
    if (OPT_ObjectRenumber[i].value()) option = i;
  const bool withJct = option >= 2;
  std::int32_t n = wizardNextNumber();
  if (p->Number() == n && !withJct) {
    TXT_NextNumber.setText(std::to_string(wizardAdvance(n)));
    return;
  }
  if (p->Number() != n) {
    std::int16_t holder = 0;
    if (!wizardFreePipeNumber(pipeIndex, n, holder)) {
      COMMON::Beep();
      return;
    }
    // A number the register refuses has been reported by it; the next number stays.
    if (!WORKMOD::GivePipeNumber(pipeIndex, static_cast<std::int16_t>(n), holder)) return;
  }
  if (withJct) {
    // The junction at the chosen end takes the pipe's number when that is free for it.
    TXT_NextNumber.setText(std::to_string(n));
    const std::int16_t end = option == 2 ? p->UpstreamJctLabel : p->DownstreamJctLabel;
    if (const std::int16_t j = end != 0 ? WORKMOD::GetJctIndex(end) : std::int16_t{0}; j > 0) WizardRenumberJct(j);
  }
  TXT_NextNumber.setText(std::to_string(wizardAdvance(p->Number())));
}

void WorkspaceForm::WizardRenumberJct(std::int16_t jctIndex) {
  CJctCommon* j = WORKMOD::JctAt(jctIndex);
  if (!j) return;
  const bool junctionsOnly = OPT_ObjectRenumber[0].value();
  std::int32_t n = wizardNextNumber();
  if (j->Number() == n) {
    if (junctionsOnly) TXT_NextNumber.setText(std::to_string(wizardAdvance(n)));
    return;
  }
  std::int16_t holder = 0;
  if (!wizardFreeJctNumber(jctIndex, n, holder)) {
    COMMON::Beep();
    return;
  }
  WORKMOD::GiveJctNumber(jctIndex, static_cast<std::int16_t>(n), holder);
  // With a pipe option the pipe's click shows the next number.
  if (junctionsOnly) TXT_NextNumber.setText(std::to_string(wizardAdvance(j->Number())));
}

// ---- switching the wizard on and off ----

namespace WORKMOD {

void StartRenumberWizard(bool on) {
  PRIMARY::SetToolbarToolsEnabled(!on);
  CMainWindow* main = CMainWindow::Current();
  if (!on && main) main->UpdateToolStates(CMainWindow::kWorkspaceWindow);
  if (WorkspaceForm* w = WorkspaceForm::Instance()) w->ShowRenumberWizard(on);
  if (!main) return;
  main->SBR_StatusBar.setEnabled(!on);
  for (int window = CMainWindow::kModelDataWindow; window <= CMainWindow::kVisualReportWindow; ++window)
    if (ui::Form* f = main->PrimaryForm(window)) f->setEnabled(!on);
}

void ToggleRenumberWizard(const std::function<bool()>& confirmChildScenario) {
  const bool on = !PRIMARY::IsToolChecked(kRenumberWizardTool);
  WorkspaceForm* w = WorkspaceForm::Instance();
  if (on && (!w || GLOBAL::NumPipes + GLOBAL::NumJcts <= 0)) {
    // Nothing on the Workspace to renumber (the command's entry is disabled then).
    COMMON::Beep();
    return;
  }
  if (on && confirmChildScenario && !confirmChildScenario()) return;
  if (GRAPHICS::ConfirmClearResults(false)) return;
  PRIMARY::SetToolCheck(kRenumberWizardTool, on);
  if (on) {
    ResetToolboxButtons();
    ClearSelection();
    GLOBAL::DataSaved = false;
    ClearUndo();
  }
  StartRenumberWizard(on);
  if (!w) return;
  if (on) {
    w->WorkspaceMode = 9;
    COMMON::MoveCursorToControl(w->BTN_CloseWizard, false, false, 500, 1000);
  } else {
    RedrawWorkspace();
    w->WorkspaceMode = 0;
    w->backend().services().setMousePointer(ui::MousePointer::Default);
  }
}

bool IsRenumberWizardOn() { return PRIMARY::IsToolChecked(kRenumberWizardTool); }

}  // namespace WORKMOD
