// The Workspace's information pop-ups of pipes and junctions, and its object labels under the
// mouse: a label's own pop-up and the dragging of a label to a place of the user's choosing.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/CMainWindow.h"
#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "common/windows/GeneralOptionsForm.h"
#include "model/CAnnotateMgr.h"
#include "model/COMPDATA.h"
#include "model/WORKMOD_Model.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Drawing.h"
#include "platform/ui/Services.h"
#include "platform/ui/Values.h"
#include "scenarios/CScenarioManager.h"
#include "workspace/PopupDisplayForm.h"
#include "workspace/WORKMOD_Edit.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceForm.h"
#include "workspace/WorkspaceObjects.h"

using WORKMOD::CtrlHeld;
using WORKMOD::JctAt;
using WORKMOD::PipeAt;

// ---- information pop-ups ----

void WorkspaceForm::ShowObjectPopup(std::int16_t signedIndex, int shift, float x, float y) {
  if (!popup_) {
    popup_ = std::make_unique<PopupDisplayForm>(backend());
    popup_->load();
    popup_->Hidden = [this] { PopupFlag = false; };
  }
  PopupDisplayForm& window = *popup_;
  bool filled = false;
  float anchorX = x, anchorY = y;
  if (signedIndex < 0) {
    const auto p = static_cast<std::int16_t>(-signedIndex);
    const CPipe* pipe = PipeAt(p);
    if (!pipe) return;
    switch (shift) {
      case 1: filled = WORKMOD::FillPipeUndefinedPopup(window, p); break;
      case 2: filled = WORKMOD::FillPipeOutputPopup(window, p, 0); break;
      case 4: filled = WORKMOD::FillPipeOutputPopup(window, p, 1); break;
      case 6: filled = WORKMOD::FillPipeOutputPopup(window, p, 2); break;
      default: filled = WORKMOD::FillPipePopup(window, pipe->Number()); break;
    }
  } else {
    const CJctCommon* jct = JctAt(signedIndex);
    if (!jct) return;
    switch (shift) {
      case 1: filled = WORKMOD::FillJctUndefinedPopup(window, signedIndex); break;
      case 2: filled = WORKMOD::FillJctOutputPopup(window, signedIndex); break;
      default: filled = WORKMOD::FillJctPopup(window, jct->Number()); break;
    }
    // From the icon's corner.
    anchorX = jct->ImageLeft();
    anchorY = jct->ImageTop();
  }
  if (!filled) return;
  const ui::Canvas& c = PIC_Workspace.canvas;
  const auto clientX = static_cast<ui::Twips>(PIC_Workspace.left() + (anchorX - c.scaleLeft()) * Zoom);
  const auto clientY = static_cast<ui::Twips>(PIC_Workspace.top() + (anchorY - c.scaleTop()) * Zoom);
  WORKMOD::PositionFormNearObject(window, *this, clientX, clientY);
  PopupFlag = true;
  window.PopupFlag = true;
  window.show(ui::Modeless, this);
}

void WorkspaceForm::showContextMenu(float x, float y, bool onPicture) {
  if (!main_ || main_->PrimaryWindowActive != CMainWindow::kWorkspaceWindow || COMPDATA::WorkspacePrefs.Popup == 0) return;
  const ui::Canvas& c = PIC_Workspace.canvas;
  // A point of the picture is in workspace units; a point of the window in its own twips.
  const ui::Point at = onPicture ? ui::Point{static_cast<ui::Twips>((x - c.scaleLeft()) * Zoom), static_cast<ui::Twips>((y - c.scaleTop()) * Zoom)}
                                 : ui::Point{x - PIC_Workspace.left(), y - PIC_Workspace.top()};
  const ui::Point screen = backend().services().clientToScreen(PIC_Workspace, at);
  main_->ABR_Main.popupMenu("PopupBand", screen.x, screen.y);
}

void WorkspaceForm::hidePopup() {
  PopupFlag = false;
  if (!popup_) return;
  popup_->PopupFlag = false;
  if (popup_->visible()) popup_->hide();
}

// ---- labels ----

bool WorkspaceForm::LabelRect(std::int16_t signedIndex, float& left, float& top, float& right, float& bottom) const {
  const std::vector<std::string> lines = WORKMOD::ObjectLabelLines(signedIndex);
  if (lines.empty()) return false;
  if (signedIndex < 0) {
    const CPipe* p = PipeAt(-signedIndex);
    if (!p || p->ShowOnWorkspace != 5 || p->NumVerticies() < 2) return false;
    left = p->AbsoluteLabelX();
    top = p->AbsoluteLabelY();
  } else {
    const CJctCommon* j = JctAt(signedIndex);
    if (!j || j->ShowOnWorkspace == 0) return false;
    left = j->AbsoluteLabelX();
    top = j->AbsoluteLabelY();
  }
  // Measured in the font the labels are drawn in, at the zoom, then in workspace units.
  const WorkspacePrefsData& prefs = COMPDATA::WorkspacePrefs;
  const float zoom = Zoom > 0 ? Zoom : 1.0f;
  const ui::Font font{prefs.LabelFontName, prefs.LabelFontSize * zoom, prefs.LabelFontBold != 0, prefs.LabelFontItalic != 0};
  double width = 0, height = 0;
  for (const std::string& line : lines) {
    width = std::max(width, ui::DrawingTextWidth(font, line));
    height += ui::DrawingTextHeight(font, line.empty() ? std::string("A") : line);
  }
  // A label reaches a little past its widest line, so that its last letter is easy to take.
  right = left + static_cast<float>(1.05 * width / zoom);
  bottom = top + static_cast<float>(height / zoom);
  return true;
}

bool WorkspaceForm::FindLabelAtPoint(float x, float y, std::int16_t& tag) const {
  const auto holds = [&](std::int16_t signedIndex) {
    float l = 0, t = 0, r = 0, b = 0;
    return LabelRect(signedIndex, l, t, r, b) && l <= x && x <= r && t <= y && y <= b;
  };
  // Junction labels are drawn after the pipes' and lie over them.
  for (std::int16_t j = GLOBAL::NumJcts; j >= 1; --j)
    if (holds(j)) {
      tag = JctAt(j)->Number();
      return true;
    }
  for (std::int16_t p = GLOBAL::NumPipes; p >= 1; --p)
    if (holds(static_cast<std::int16_t>(-p))) {
      tag = static_cast<std::int16_t>(-PipeAt(p)->Number());
      return true;
    }
  return false;
}

bool WorkspaceForm::labelDown(std::int16_t tag, int button, int shift, float x, float y) {
  DoubleClicked = false;
  if (WorkspaceMode == 9) return true;
  if (WorkspaceMode != 0) return false;
  // With the preference the label is dragged with SHIFT alone, otherwise SHIFT alone reaches
  // what lies under the label.
  const bool useShift = COMPDATA::WorkspacePrefs.UseShiftForLabels != 0;
  if (useShift ? shift != 1 : shift == 1) return false;
  const std::int16_t index = tag <= 0 ? WORKMOD::GetPipeIndex(static_cast<std::int16_t>(-tag)) : WORKMOD::GetJctIndex(tag);
  const std::int16_t signedIndex = tag <= 0 ? static_cast<std::int16_t>(-index) : index;
  if (button == ui::RightButton) {
    // An object under the label shows its own pop-up; otherwise the label's object does.
    LabelRightClick = true;
    pictureDown(button, shift, x, y);
    LabelRightClick = false;
    if (PopupFlag || index == 0) return true;
    DraggedLabelTag = tag;
    ShowObjectPopup(signedIndex, shift, x, y);
    if (signedIndex > 0 && popup_) {
      // A junction's label pop-up stands at the pointer, as a pipe's does.
      const ui::Canvas& c = PIC_Workspace.canvas;
      WORKMOD::PositionFormNearObject(*popup_, *this, static_cast<ui::Twips>(PIC_Workspace.left() + (x - c.scaleLeft()) * Zoom),
                                      static_cast<ui::Twips>(PIC_Workspace.top() + (y - c.scaleTop()) * Zoom));
    }
    return true;
  }
  if (button != ui::LeftButton || PopupFlag) return true;
  if (CtrlHeld(shift)) return false;
  float left = 0, top = 0, right = 0, bottom = 0;
  if (index == 0 || !LabelRect(signedIndex, left, top, right, bottom)) return false;
  labelPressed_ = true;
  labelOutline_ = false;
  LabelGrabX = x - left;
  LabelGrabY = y - top;
  labelW_ = right - left;
  labelH_ = bottom - top;
  DraggedLabelTag = tag;
  WORKMOD::SelectSingleObject(signedIndex);
  WORKMOD::RedrawWorkspace();
  return true;
}

void WorkspaceForm::labelMove(float x, float y) {
  // The label's outline follows the pointer, drawn in exclusive-or so that the next drawing
  // takes the last one away.
  ui::Canvas& c = PIC_Workspace.canvas;
  const bool persistent = c.autoRedraw;
  c.autoRedraw = false;
  c.drawMode = ui::DrawXorPen;
  c.drawStyle = ui::StyleDot;
  c.drawWidth = 1;
  const ui::Color pen = c.backColor == ui::kBlack ? ui::kWhite : c.backColor;
  if (labelOutline_) c.box(labelX_, labelY_, labelX_ + labelW_, labelY_ + labelH_, pen, false);
  labelX_ = x - LabelGrabX;
  labelY_ = y - LabelGrabY;
  c.box(labelX_, labelY_, labelX_ + labelW_, labelY_ + labelH_, pen, false);
  labelOutline_ = true;
  c.drawMode = ui::DrawCopyPen;
  c.drawStyle = ui::StyleSolid;
  c.autoRedraw = persistent;
}

void WorkspaceForm::labelDrop(float x, float y) {
  labelPressed_ = false;
  labelOutline_ = false;
  PIC_Workspace.canvas.clearOverlay();
  if (WorkspaceMode == 9) {
    DraggedLabelTag = 0;
    return;
  }
  const std::string path = COMPDATA::ScenarioManager ? COMPDATA::ScenarioManager->CurrentPathName() : std::string();
  if (COMPDATA::AnnotateMgr.FindAnnotationBoxAt(1, path, x, y) > 0) {
    DraggedLabelTag = 0;
    COMMON::ShowMessageBox("You cannot drag a label on top of an annotation.", COMMON::kMsgExclamation);
    WORKMOD::RedrawWorkspace();
    return;
  }
  // The object whose label moves keeps its old place for the Undo command.
  const std::int16_t tag = DraggedLabelTag;
  std::vector<std::int16_t> jcts, pipes;
  if (tag > 0) {
    if (const std::int16_t j = WORKMOD::GetJctIndex(tag); j > 0) jcts.push_back(j);
  } else if (tag < 0) {
    if (const std::int16_t p = WORKMOD::GetPipeIndex(static_cast<std::int16_t>(-tag)); p > 0) pipes.push_back(p);
  }
  // Released over a label (its own, not yet moved, included): released where it was taken, the
  // label stays where it is.
  bool store = true;
  std::int16_t target = 0;
  if (FindLabelAtPoint(x, y, target)) {
    const std::int16_t t = target <= 0 ? static_cast<std::int16_t>(-WORKMOD::GetPipeIndex(static_cast<std::int16_t>(-target)))
                                       : WORKMOD::GetJctIndex(target);
    float left = 0, top = 0, right = 0, bottom = 0;
    if (LabelRect(t, left, top, right, bottom) && x - left == LabelGrabX && y - top == LabelGrabY) store = false;
  }
  if (store && (!jcts.empty() || !pipes.empty())) StoreLabelPosition(x - LabelGrabX, y - LabelGrabY);
  DraggedLabelTag = 0;
  GLOBAL::DataSaved = false;
  WORKMOD::ClearSelection();
  WORKMOD::RedrawWorkspace();
}

void WorkspaceForm::StoreLabelPosition(float left, float top) {
  const std::int16_t tag = DraggedLabelTag;
  DraggedLabelTag = 0;
  if (tag < 0) {
    const std::int16_t p = WORKMOD::GetPipeIndex(static_cast<std::int16_t>(-tag));
    CPipe* pipe = PipeAt(p);
    if (!pipe) return;
    pipe->LabelX = left - pipe->XCenter();
    pipe->LabelY = top - pipe->YCenter();
    pipe->WSLabelDefaultLocation = false;
    if (pipe->NumVerticies() > 2) {
      // The label's text names the pipe's ends once it has left its default place.
      pipe->UpdateLabel(true);
      WORKMOD::UpdateAllObjectLabels(static_cast<std::int16_t>(-p), 1);
    }
  } else if (tag > 0) {
    CJctCommon* jct = JctAt(WORKMOD::GetJctIndex(tag));
    if (!jct) return;
    jct->LabelX = left - jct->ImageLeft();
    jct->LabelY = top - jct->ImageTop();
    jct->WSLabelDefaultLocation = false;
  }
}

void WorkspaceForm::LabelDblClick(std::int16_t tag) {
  if (PopupFlag) return;
  DoubleClicked = true;
  if (WorkspaceMode == 9 || pipeTool_ > 0 || selectionTool_ > 0) return;
  DraggedLabelTag = tag;
  const bool isPipe = tag <= 0;
  const std::int16_t index = isPipe ? WORKMOD::GetPipeIndex(static_cast<std::int16_t>(-tag)) : WORKMOD::GetJctIndex(tag);
  if (index == 0) {
    DraggedLabelTag = 0;
    return;
  }
  const std::int16_t signedIndex = isPipe ? static_cast<std::int16_t>(-index) : index;
  CPipe* pipe = isPipe ? PipeAt(index) : nullptr;
  CJctCommon* jct = isPipe ? nullptr : JctAt(index);
  if (!pipe && !jct) return;
  const auto openObject = [&] {
    WorkspacePipeIndex = isPipe ? index : 0;
    WorkspaceJctIndex = isPipe ? 0 : index;
    WORKMOD::OpenSpecWindow(-1.0f, -1.0f, 0);
  };
  if (pipe ? pipe->WSLabelDefaultLocation : jct->WSLabelDefaultLocation) {
    // At its default place the label is a double click on what lies under it, else on its object.
    DraggedLabelTag = 0;
    if (!pictureDblClick() && !WORKMOD::IsAnythingSelected()) openObject();
    return;
  }
  WORKMOD::SelectSingleObject(signedIndex);
  WORKMOD::RedrawWorkspace();
  const std::string kind = isPipe ? "Pipe" : "Junction";
  GeneralOptionsForm box(backend());
  box.load();
  box.setCaption("Action");
  box.SetShowExplanationLabel(0);
  box.SetShowSeparator(0);
  box.SetShowRemember(0);
  box.NumOptions = 2;
  box.OPT_GeneralOptions[0].setCaption("Open " + kind + " Specifications Window");
  box.OPT_GeneralOptions[1].setCaption("Move " + kind + " Label to Default Location");
  box.OPT_GeneralOptions[0].setValue(true);
  box.SetHelpID(564);
  box.ArrangeForm(true);
  COMMON::Beep();
  box.show(ui::Modal);
  const bool cancelled = box.CancelProp != 0;
  const std::int16_t chosen = box.OptChosen;
  box.unload();
  if (cancelled) return;
  if (chosen == 1) {
    if (pipe) {
      pipe->WSLabelDefaultLocation = true;
      pipe->UpdateLabel(true);
    } else {
      jct->WSLabelDefaultLocation = true;
      jct->UpdateJctLabel(true);
    }
    WORKMOD::UpdateAllObjectLabels(signedIndex, 1);
    DraggedLabelTag = 0;
    GLOBAL::DataSaved = false;
    // A double click leaves nothing for the Undo command.
    WORKMOD::ClearUndo();
  } else {
    openObject();
  }
  WORKMOD::ClearSelection();
  WORKMOD::RedrawWorkspace();
}
