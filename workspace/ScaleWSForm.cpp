/*
 * Lets the user choose a scaling or a flip and carries it out on the drawing. The constructor
 * draws the four pictures and connects the controls, and OnAction fits captions, pictures and the
 * percentage box to the chosen action. OnOK checks the entries, gathers pipes, junctions and
 * annotations into index lists and hands them to WORKMOD::ScaleFlipObjects. ShowScaleFlip runs the
 * window modally and learns the outcome from Cancelled, which has to be read before the local form
 * object goes away.
 */
#include "workspace/ScaleWSForm.h"

#include <cstdint>
#include <string>
#include <vector>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/DIALOG_Help.h"
#include "common/GLOBAL.h"
#include "common/WORKMOD_Common.h"
#include "common/windows/WindowKeys.h"
#include "model/CAnnotateMgr.h"
#include "model/CAnnotation.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/GRAPHICS_Clear.h"
#include "model/WORKMOD_Model.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Sketch.h"
#include "workspace/WORKMOD_Edit.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceForm.h"

namespace {

constexpr int kScaleFlipHelp = 542;
constexpr ui::Twips kPictureSize = 900;
constexpr ui::Color kShape = 0x808080, kShapeFill = 0xE0E0E0, kResult = 0xC05A1E, kArrow = 0x1478D2;

// A small picture of what the action does in one direction: the square before in grey, the
// result in colour, an arrow between.
std::string ActionPicture(bool flip, bool horizontal) {
  const std::string name = std::string("scale-flip-") + (flip ? "flip-" : "scale-") + (horizontal ? "h" : "v");
  // The registry keeps pictures by name, so each one is drawn once and reused the next time the
  // window is built.
  if (ui::PictureRegistry::instance().find(name)) return name;
  ui::Sketch s(kPictureSize, kPictureSize);
  // Drawn for the horizontal direction; the vertical one swaps x and y.
  const auto pt = [horizontal](ui::Twips a, ui::Twips b) { return horizontal ? ui::Point{a, b} : ui::Point{b, a}; };
  const auto box = [&](ui::Twips a1, ui::Twips b1, ui::Twips a2, ui::Twips b2, ui::Color border, ui::Color fill) {
    const ui::Point p = pt(a1, b1), q = pt(a2, b2);
    s.box(p.x, p.y, q.x, q.y, border, fill);
  };
  const auto arrow = [&](ui::Twips a1, ui::Twips a2, ui::Twips b) {
    const ui::Point p = pt(a1, b), q = pt(a2, b);
    s.line(p.x, p.y, q.x, q.y, kArrow, 2);
    // The head reaches back 80 from the tip, against the direction of the arrow: an arrow from 380
    // to 820 has its head between 740 and 820.
    const ui::Twips back = a2 > a1 ? a2 - 80 : a2 + 80;
    s.polygon({pt(a2, b), pt(back, b - 50), pt(back, b + 50)}, kArrow, kArrow);
  };
  if (flip) {
    // A step shape and its mirror image about the dashed centre line.
    s.polygon({pt(60, 200), pt(300, 200), pt(300, 450), pt(420, 450), pt(420, 700), pt(60, 700)}, kShape, kShapeFill);
    // Each point is mirrored about 450, the middle of the 900 square: 60 becomes 840, 300 becomes
    // 600 and 420 becomes 480.
    s.polygon({pt(840, 200), pt(600, 200), pt(600, 450), pt(480, 450), pt(480, 700), pt(840, 700)}, kResult, kShapeFill);
    const ui::Point p = pt(450, 60), q = pt(450, 840);
    s.line(p.x, p.y, q.x, q.y, kShape, 1);
    arrow(200, 700, 120);
  } else {
    // The stretched result is drawn first and the original over its near end; the other way round
    // the result would cover the original.
    box(60, 300, 840, 600, kResult, kShapeFill);
    box(60, 300, 360, 600, kShape, kShapeFill);
    arrow(380, 820, 450);
  }
  s.registerAs(name);
  return name;
}

// The selected annotations, or every annotation of the Workspace, in index order.
std::vector<std::int16_t> AnnotationList(bool selectedOnly) {
  std::vector<std::int16_t> list;
  for (std::int16_t i = 1; i <= COMPDATA::AnnotateMgr.NumAnnotations(); ++i) {
    const CAnnotation* a = COMPDATA::AnnotateMgr.Annotation(i);
    if (a && a->OwnerForm == 1 && (!selectedOnly || a->Selected)) list.push_back(i);
  }
  return list;
}

// The entries of a 1-based index list (slot 0 unused) up to its count.
std::vector<std::int16_t> Entries(const std::vector<std::int16_t>& list, std::int16_t count) {
  std::vector<std::int16_t> out;
  // Stops at the count or at the end of the list, whichever comes first: slots {0, 4, 9} with a
  // count of 2 give {4, 9}. A count of 0 gives an empty list.
  for (std::int32_t i = 1; i <= count && static_cast<std::size_t>(i) < list.size(); ++i) out.push_back(list[static_cast<std::size_t>(i)]);
  return out;
}

void Warn(const std::string& text) {
  COMMON::Beep();
  COMMON::ShowMessageBox(text, COMMON::kMsgExclamation);
}

}  // namespace

ScaleWSForm::ScaleWSForm(ui::Backend& backend) : ui::Form(backend, "ScaleWSForm", "Scale/Flip Workspace") {
  using ui::lay::Column;
  using ui::lay::Row;
  IMG_ScaleHorizontal.picture = ActionPicture(false, true);
  IMG_ScaleVertical.picture = ActionPicture(false, false);
  IMG_FlipHorizontal.picture = ActionPicture(true, true);
  IMG_FlipVertical.picture = ActionPicture(true, false);
  FRM_Action.setLayout(Column({OPT_Action[0], OPT_Action[1]}));
  setLayout(Column({
      Row({ui::Layout(FRM_Action).grow(), Column({CHK_Horiz, CHK_Vert})}),
      Row({IMG_ScaleHorizontal, IMG_ScaleVertical, IMG_FlipHorizontal, IMG_FlipVertical, ui::lay::Stretch()}),
      CHK_Select,
      Row({LBL_Scale, ui::Layout(CMB_Scale).minWidth(1200), ui::lay::Stretch()}),
      ui::lay::Buttons({BTN_OK, BTN_Cancel, BTN_Help}),
  }));
  keyPreview = true;
  Load = [this] {
    CommonControls::CenterFormInMainWindow(*this);
    CMB_Scale.clear();
    for (int percent = 200; percent >= 5; percent -= 5) CMB_Scale.addItem(std::to_string(percent));
    CMB_Scale.setText("100");
    OPT_Action[0].setValue(true);
    // Called directly, so that captions, pictures and the percentage box match the first option
    // without relying on its Click event.
    OnAction(0);
    CHK_Horiz.setValue(1);
    CHK_Vert.setValue(1);
  };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
  // Only an unload from code goes through. Any other attempt to close is turned into Cancel, which
  // hides the form and leaves Cancelled readable for ShowScaleFlip.
  QueryUnload = [this](int mode, bool& cancel) {
    if (mode == ui::FromCode) return;
    cancel = true;
    OnCancel();
  };
  KeyDown = WindowKeys::CalculatorAndHelp(kScaleFlipHelp);
  OPT_Action[0].Click = [this] { OnAction(0); };
  OPT_Action[1].Click = [this] { OnAction(1); };
  BTN_OK.Click = [this] { OnOK(); };
  BTN_Cancel.Click = [this] { OnCancel(); };
  BTN_Help.Click = [] { DIALOG::ShowHelpContext(kScaleFlipHelp); };
}

// Index 0 is scaling and 1 is flipping, the same values that OnOK passes on as the action.
void ScaleWSForm::OnAction(int index) {
  const bool scale = index == 0;
  CHK_Horiz.setCaption(scale ? "Scale &Horizontal" : "Flip &Horizontal");
  CHK_Vert.setCaption(scale ? "Scale &Vertical" : "Flip &Vertical");
  LBL_Scale.setEnabled(scale);
  CMB_Scale.setEnabled(scale);
  IMG_ScaleHorizontal.setVisible(scale);
  IMG_ScaleVertical.setVisible(scale);
  IMG_FlipHorizontal.setVisible(!scale);
  IMG_FlipVertical.setVisible(!scale);
}

void ScaleWSForm::OnOK() {
  const std::int16_t action = OPT_Action[0].value() ? 0 : 1;
  const char* const done = action == 1 ? "No flipping performed." : "No scaling performed.";
  // The factor is checked in either mode, though a flip does not use it.
  const float factor = CommonNumbers::ParseSingleValue(CMB_Scale.text()) * 0.01f;
  // Written as a negated comparison so that a factor that is not a number is refused too, along
  // with zero and negative ones.
  if (!(factor > 0)) {
    Warn("Scale factor must be larger than zero.");
    return;
  }
  const bool horizontal = CHK_Horiz.value() == 1, vertical = CHK_Vert.value() == 1;
  if (!horizontal && !vertical) {
    Warn(std::string("Neither horizontal or vertical are selected for ") + (action == 1 ? "flipping. " : "scaling. ") + done);
    return;
  }
  const bool selectedOnly = CHK_Select.value() == 1;
  // Annotations count as a selection of their own, so a drawing with only annotations selected can
  // still be scaled.
  if (selectedOnly && GLOBAL::NumSelectedPipes <= 0 && GLOBAL::NumSelectedJcts <= 0 && AnnotationList(true).empty()) {
    Warn(std::string("No pipes, junctions or annotations are selected for scaling. ") + done);
    return;
  }
  // A true result means that the user does not want to go on; it is treated like Cancel.
  if (GRAPHICS::ConfirmClearResults(false)) {
    OnCancel();
    return;
  }
  std::vector<std::int16_t> pipeList, jctList;
  const std::int16_t kind = selectedOnly ? 1 : 0;
  // With no pipes or junctions in the model the list call is skipped and the list stays empty.
  const std::int16_t numPipes = GLOBAL::NumPipes > 0 ? WORKMOD::GetSortedPipeList(kind, pipeList, true) : 0;
  const std::int16_t numJcts = GLOBAL::NumJcts > 0 ? WORKMOD::GetSortedJctList(kind, jctList, true) : 0;
  // On failure the window stays open, and neither the connections nor the changed mark are touched
  // here.
  if (!WORKMOD::ScaleFlipObjects(action, horizontal, vertical, Entries(pipeList, numPipes), Entries(jctList, numJcts),
                                 AnnotationList(selectedOnly), factor))
    return;
  // The objects have moved by now, so the connections are brought up to date before the redraw.
  COMPDATA::UpdateAllConnections(true);
  bool cancelled = false;
  COMPDATA::MarkModelChanged(true, false, cancelled);
  WORKMOD::RedrawWorkspace();
  if (WorkspaceForm* ws = WorkspaceForm::Instance()) ws->SaveLastViewFlag = false;
  Cancelled = false;
  unload();
}

void ScaleWSForm::OnCancel() {
  // Hiding rather than unloading ends the modal show while the form is kept for its caller, which
  // unloads it.
  Cancelled = true;
  hide();
}

void ScaleWSForm::ShowScaleFlip(ui::Backend& backend, ui::Form* owner) {
  ScaleWSForm box(backend);
  box.show(ui::Modal, owner);
  const bool cancelled = box.Cancelled;
  box.unload();
  // After a cancel the undo data is kept and the model is not marked as changed.
  if (cancelled) return;
  bool markCancelled = false;
  COMPDATA::MarkModelChanged(true, false, markCancelled);
  WORKMOD::ClearUndo();
}
