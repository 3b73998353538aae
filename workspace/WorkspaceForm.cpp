// The Workspace window: its controls, events, scrolling, the remembered last view and the
// toolbox's tools.
#include "workspace/WorkspaceForm.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/CMainWindow.h"
#include "common/COMMON.h"
#include "common/CommonFiles_Paths.h"
#include "common/GLOBAL.h"
#include "common/PRIMARY.h"
#include "common/VERSION_JctTypes.h"
#include "files/IOFILES.h"
#include "model/CAnnotateMgr.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/GRAPHICS_Clear.h"
#include "model/WORKMOD_Model.h"
#include "model/junctions/CJctCommon.h"
#include "output/INPUTMOD.h"
#include "platform/ui/Services.h"
#include "scenarios/CScenarioManager.h"
#include "workspace/JctIconPictures.h"
#include "workspace/PopupDisplayForm.h"
#include "workspace/WORKMOD_Edit.h"
#include "workspace/WORKMOD_Workspace.h"

namespace {

// Set by the constructor and cleared by the destructor; code without a window at hand reaches it
// through Instance(), which is null when there is none.
WorkspaceForm* gInstance = nullptr;

// The toolbox as the settings, model file and toolbox preference code reach it: a change of the
// tools, their icons or rotations lays it out again.
class WorkspaceToolbox : public IOFILES::CToolboxWindow {
 public:
  // The toolbox object lives as long as the program, the window does not, so a call without a
  // window does nothing.
  void ArrangeToolbox() override {
    if (gInstance) gInstance->ArrangeToolbox();
  }
  // The label's place depends on the lowest visible tool, so the full layout is run again.
  void PlaceToolboxLabel() override {
    if (gInstance) gInstance->ArrangeToolbox();
  }
};
WorkspaceToolbox gToolbox;

constexpr ui::Twips kPixel = ui::kTwipsPerPixel;
// The keyboard-shortcut button's height (its width spans both tool columns).
constexpr ui::Twips kShortcutHeight = 240;

// An empty start matches any text. The casts to unsigned char are needed because std::tolower is
// undefined for negative char values.
bool StartsWithNoCase(const std::string& text, const std::string& start) {
  if (text.size() < start.size()) return false;
  for (std::size_t i = 0; i < start.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(start[i])))
      return false;
  return true;
}

}  // namespace

// Sets up the controls and connects the handlers; sizes that depend on the main window or the
// screen wait for onLoad. The handlers capture this, so the form must stay at its address while
// they are connected.
WorkspaceForm::WorkspaceForm(ui::Backend& backend, CMainWindow* main)
    : Form(backend, "WorkspaceForm", "Workspace"), main_(main) {
  gInstance = this;
  // A copy from the Model Data window is the last edit: it offers no undo.
  INPUTMOD::SetCopyNotice([] {
    WORKMOD::UndoFlag() = WORKMOD::kUndoCopy;
    WORKMOD::RedoFlag() = 0;
    WORKMOD::UpdateEditMenus();
  });
  // Children are placed by explicit moves, as in ArrangeToolbox, not by a layout tree.
  layoutPolicy = ui::LayoutPolicy::Absolute;
  WORKMOD::RegisterJctIconPictures();
  WORKMOD::InstallJctIconLoader();
  IOFILES::SetToolboxWindow(&gToolbox);
  MaxWorkspaceWidth = MaxWorkspaceHeight = WORKMOD::MaxWorkspaceExtent();
  PIC_Workspace.canvas.autoRedraw = true;
  keyPreview = true;
  KeyDown = [this](int& key, int shift) { WorkspaceKeyDown(key, shift); };
  KeyPress = [this](int& ascii) { WorkspaceKeyPress(ascii); };
  PIC_FillCorner.setBackColor(ui::kButtonFace);
  PIC_ToolboxBckgrnd.setBackColor(ui::kButtonFace);
  LBL_Toolbox.setVisible(false);
  LBL_Toolbox.wordWrap = true;
  // Junction type codes start at 1, so element 0 stands for no type and stays hidden.
  IMG_Toolbox[0].setVisible(false);
  IMG_Shortcuts.picture = WORKMOD::ToolPictureName(4, false);
  IMG_Shortcuts.stretch = true;
  IMG_Shortcuts.toolTip = "Shows Workspace Keyboard Shortcuts";
  // The order gives each drawing tool its number: 0 selection, 1 pipe, 2 zoom, 3 annotation.
  // setToolState, toolPress and ToolPictureName use the same numbers. In each pair, element 0 is
  // the released picture and element 1 the pressed one.
  const std::array<ui::ControlArray<ui::Image>*, 4> tools{&IMG_Toolbox_SelectionTool, &IMG_Toolbox_PipeTool,
                                                           &IMG_Toolbox_ZoomSelect, &IMG_Toolbox_Annotation};
  const char* const tips[] = {"Selection Drawing Tool", "Pipe Drawing Tool", "Zoom Select Tool", "Annotation Tool"};
  for (int t = 0; t < 4; ++t) {
    for (int e = 0; e < 2; ++e) {
      ui::Image& image = (*tools[static_cast<std::size_t>(t)])[e];
      image.picture = WORKMOD::ToolPictureName(t, e == 1);
      image.stretch = true;
      image.toolTip = tips[t];
      image.setVisible(e == 0);
    }
  }
  for (std::int16_t code = 1; code <= 27; ++code) IMG_Toolbox[code].stretch = true;
  HSC_Workspace.min = VSC_Workspace.min = 0;
  HSC_Workspace.smallChange = VSC_Workspace.smallChange = 60;
  HSC_Workspace.largeChange = VSC_Workspace.largeChange = 600;
  // Each tag holds the bar's last handled position as text; SaveLastWorkspaceView reads it to
  // learn where the view was before a scroll.
  HSC_Workspace.tag = VSC_Workspace.tag = "0";

  Initialize = [this] {
    WorkspaceMode = 0;
    selectionTool_ = pipeTool_ = zoomTool_ = annotationTool_ = 0;
    toolboxState_ = 0;
    ClearLastView();
    SaveLastViewFlag = true;
  };
  Load = [this] { onLoad(); };
  Activate = [this] { onActivate(); };
  Deactivate = [this] { onDeactivate(); };
  Resize = [this] { onResize(); };
  QueryUnload = [this](int mode, bool& cancel) { onQueryUnload(mode, cancel); };
  HSC_Workspace.Change = [this] { onScroll(HSC_Workspace, true); };
  VSC_Workspace.Change = [this] { onScroll(VSC_Workspace, false); };
  // Scrolling slides the whole tool panel upwards: a value of 300 puts its top at -300.
  VSC_ToolboxScroll.Change = [this] {
    PIC_ToolboxBckgrnd.move(0, -VSC_ToolboxScroll.value(), -1, -1);
  };
  // The picture reports workspace coordinates (its scale is the workspace's).
  PIC_Workspace.MouseDown = [this](int b, int s, ui::Twips x, ui::Twips y) {
    WorkspaceMouseDown(b, s, static_cast<float>(x), static_cast<float>(y));
  };
  PIC_Workspace.MouseMove = [this](int b, int s, ui::Twips x, ui::Twips y) {
    WorkspaceMouseMove(b, s, static_cast<float>(x), static_cast<float>(y));
  };
  PIC_Workspace.MouseUp = [this](int b, int s, ui::Twips x, ui::Twips y) {
    WorkspaceMouseUp(b, s, static_cast<float>(x), static_cast<float>(y));
  };
  PIC_Workspace.DblClick = [this] { WorkspaceDblClick(); };
  // A junction icon's tip names its junction type, while the main window's setting asks for it.
  PIC_Workspace.toolTipAt = [this](ui::Twips x, ui::Twips y) { return JunctionTipAt(static_cast<float>(x), static_cast<float>(y)); };
  // The window around the picture: the right button opens the workspace menu; in the renumber
  // wizard the pointer leaving the toolbox gives the toolbox back its narrow form.
  MouseDown = [this](int button, int, ui::Twips x, ui::Twips y) {
    if (button == ui::RightButton) showContextMenu(static_cast<float>(x), static_cast<float>(y), false);
  };
  MouseMove = [this](int, int, ui::Twips, ui::Twips) {
    if (WorkspaceMode == 9) SetToolboxState(0);
  };
  HSC_Workspace.GotFocus = [this] {
    if (WorkspaceMode == 9) SetToolboxState(0);
  };
  PIC_Workspace.DragDrop = [this](ui::Control& source, ui::Twips x, ui::Twips y) { onDrop(source, x, y); };
  // Drawing tools: a press on the released picture presses the tool, on the pressed one releases
  // it; with CTRL the press is ignored; a double click locks the selection and pipe tools.
  const auto toolPress = [this](int tool) {
    // Makes the press handler for one tool. The element number tells which picture was hit, and so
    // whether the tool was released (0) or pressed (1).
    return [this, tool](int element, int /*button*/, int shift, ui::Twips, ui::Twips) {
      EscapePressed = false;
      const bool ctrl = (shift & 2) != 0;
      // The annotation tool differs from the others: CTRL puts it in state 2 instead of being
      // ignored, and it has no double click handler.
      if (tool == 3) {
        setToolState(tool, ctrl ? 2 : (element == 0 ? 1 : 0));
        return;
      }
      if (ctrl) return;
      setToolState(tool, element == 0 ? 1 : 0);
    };
  };
  IMG_Toolbox_SelectionTool.MouseDown = toolPress(0);
  IMG_Toolbox_PipeTool.MouseDown = toolPress(1);
  IMG_Toolbox_ZoomSelect.MouseDown = toolPress(2);
  IMG_Toolbox_Annotation.MouseDown = toolPress(3);
  // State 2 is the locked state; setToolState treats it as pressed, like 1.
  IMG_Toolbox_SelectionTool.DblClick = [this](int) { SetToolboxSelectionButtonState(2); };
  IMG_Toolbox_PipeTool.DblClick = [this](int) { SetToolboxPipeButtonState(2); };
  IMG_Toolbox.MouseDown = [this](int code, int button, int shift, ui::Twips, ui::Twips) {
    JunctionToolMouseDown(static_cast<std::int16_t>(code), button, shift);
  };
  IMG_Toolbox.MouseUp = [this](int, int, int, ui::Twips, ui::Twips) { LBL_Toolbox.setVisible(false); };
  IMG_Toolbox.MouseMove = [this](int, int, int, ui::Twips, ui::Twips) { ShowToolboxLegend(5); };
  IMG_Toolbox_SelectionTool.MouseMove = [this](int, int, int, ui::Twips, ui::Twips) { ShowToolboxLegend(0); };
  IMG_Toolbox_PipeTool.MouseMove = [this](int, int, int, ui::Twips, ui::Twips) { ShowToolboxLegend(1); };
  IMG_Toolbox_ZoomSelect.MouseMove = [this](int, int, int, ui::Twips, ui::Twips) { ShowToolboxLegend(2); };
  const auto hideLegend = [this] { HideToolboxLegend(); };
  IMG_Toolbox_Annotation.MouseMove = [hideLegend](int, int, int, ui::Twips, ui::Twips) { hideLegend(); };
  LBL_Toolbox.MouseMove = [hideLegend](int, int, ui::Twips, ui::Twips) { hideLegend(); };
  // In the renumber wizard the pointer over the panel opens the wide form; the window's own
  // MouseMove closes it again.
  PIC_ToolboxBckgrnd.MouseMove = [this, hideLegend](int, int, ui::Twips, ui::Twips) {
    if (WorkspaceMode == 9) SetToolboxState(1);
    else hideLegend();
  };
  // SHIFT keeps the selection; a press without it on the empty part of the toolbox clears it.
  PIC_ToolboxBckgrnd.MouseDown = [](int, int shift, ui::Twips, ui::Twips) {
    if ((shift & 1) == 0) WORKMOD::ClearSelection();
  };
  PIC_ToolboxBckgrnd.DblClick = [this] {
    WORKMOD::ResetToolboxButtons();
    if (main_) main_->Dispatch(1909);
  };
  IMG_Shortcuts.Click = [this] {
    if (main_) main_->Dispatch(1909);
  };
  setupRenumberWizard();
}

// Gives an empty tip when the setting is off, no icon lies at the point or the list slot is empty.
// FindJunctionIconAtPoint must give more than 0 before its result is used as an index.
std::string WorkspaceForm::JunctionTipAt(float x, float y) const {
  const CMainWindow* main = main_ ? main_ : CMainWindow::Current();
  if (!main || !main->ShowTooltipsOnJunctions) return {};
  const std::int16_t j = FindJunctionIconAtPoint(x, y);
  const CJctCommon* jct = j > 0 ? GLOBAL::JctList[static_cast<std::size_t>(j)].get() : nullptr;
  return jct ? COMPDATA::GetJctTypeName(jct->JctType) : std::string();
}

WorkspaceForm::~WorkspaceForm() {
  // A window created later may have taken over gInstance; then its registration is left alone.
  if (gInstance == this) {
    gInstance = nullptr;
    IOFILES::SetToolboxWindow(nullptr);
  }
  if (popup_) {
    // Hidden is emptied before the unload, so that the popup cannot use it to reach a form that is
    // being destroyed.
    popup_->Hidden = nullptr;
    popup_->unload();
  }
}

WorkspaceForm* WorkspaceForm::Instance() { return gInstance; }

// ---- the background picture ----

const char* WorkspaceForm::BackgroundPictureName() { return "WorkspaceBackgroundPicture"; }

namespace {

bool SamePathNoCase(const std::string& a, const std::string& b) {
  // The sizes are compared first because this form of std::equal reads as many characters from b
  // as a has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

// A zero, negative, infinite or NaN setting counts as 1, so the picture's size stays finite and is
// not wiped out by the factor.
float BackgroundScaling() {
  const float s = COMPDATA::WorkspacePrefs.BackgroundPictureScaling;
  return s > 0.0f && std::isfinite(s) ? s : 1.0f;
}

}  // namespace

// The stored size is unscaled and the factor is applied on each call, so a changed scaling takes
// effect without reading the file again. Without a picture the size is 0.
float WorkspaceForm::BackgroundPictureWidth() const { return backgroundWidth_ * BackgroundScaling(); }
float WorkspaceForm::BackgroundPictureHeight() const { return backgroundHeight_ * BackgroundScaling(); }

// Ends with the new picture registered, the same picture kept, or no picture at all. The menu
// caption follows, offering Unload while a picture exists and Load otherwise. A path whose file is
// missing stays in backgroundPath_, while a file that cannot be read clears it.
void WorkspaceForm::SetBackgroundPicturePath(const std::string& path) {
  const std::string previous = backgroundPath_;
  const bool hadPicture = BackgroundPictureExists;
  backgroundPath_ = path;
  const auto loadCaption = [] { PRIMARY::SetToolCaption(1018, "&Load Background Picture..."); };
  // Replaces the registered picture with an empty entry under the same name, so drawing by that
  // name no longer finds the old file. A redraw is needed only if a picture was there before.
  const auto drop = [&] {
    BackgroundPictureExists = false;
    backgroundWidth_ = backgroundHeight_ = 0;
    ui::PictureRegistry::instance().add(BackgroundPictureName(), ui::PictureInfo{std::string(), 0, 0, nullptr});
    loadCaption();
    if (hadPicture) WORKMOD::RedrawWorkspace();
  };
  if (path.empty() || !CommonFiles::FileExists(path)) {
    drop();
    return;
  }
  // Compares with the path saved at the top, because backgroundPath_ already holds the new one.
  // The same file is not read or redrawn again.
  if (hadPicture && SamePathNoCase(path, previous)) return;
  ui::Twips width = 0, height = 0;
  std::string error;
  if (!backend().services().pictureFileSize(path, width, height, error)) {
    COMMON::Beep();
    COMMON::ShowMessageBox("The following error occurred when loading the " + path + " picture file. \r\n\r\n" + error +
                               "\r\n\r\nPicture was not loaded.",
                           COMMON::kMsgExclamation);
    backgroundPath_.clear();
    drop();
    return;
  }
  BackgroundPictureExists = true;
  backgroundWidth_ = static_cast<float>(width);
  backgroundHeight_ = static_cast<float>(height);
  ui::PictureRegistry::instance().add(BackgroundPictureName(), ui::PictureInfo{path, width, height, nullptr});
  PRIMARY::SetToolCaption(1018, "Un&load Background Picture");
  WORKMOD::RedrawWorkspace();
}

// ---- window events ----

void WorkspaceForm::onLoad() {
  tag = "1";
  // Fills the main window less a margin but stays at least 3000 each way: a scale width of 12000
  // gives 11760, one of 3100 gives 3000.
  if (main_) move(120, 120, std::max(3000.0, main_->scaleWidth() - 240), std::max(3000.0, main_->scaleHeight() - 1200));
  // Room for two tool columns and two pixels. ArrangeToolbox and the page limits below use it, so
  // it is set before them.
  ToolboxDefaultWidthSmall = static_cast<std::int32_t>(2 * WORKMOD::GetJctIconSize(0, 1, false) + 2 * kPixel);
  // Dividing by Zoom gives the visible span in workspace units: a picture 6000 wide at Zoom 0.5
  // shows 12000 units.
  PIC_Workspace.canvas.setScale(0, 0, PIC_Workspace.width() / Zoom, PIC_Workspace.height() / Zoom);
  // Copied network pieces on the clipboard are what Undo of a cut brings back.
  const std::string clip = backend().services().clipboardText();
  if (StartsWithNoCase(clip, "NumberOfJunctions")) UndoString = clip;
  for (std::int16_t code = 1; code <= 27; ++code)
    if (VERSION::IsJctTypeAvailable(code)) IMG_Toolbox[code].toolTip = COMPDATA::GetJctTypeName(code);
  ResetClickTimes();
  const ui::Twips toolbox = ToolboxDefaultWidthSmall;
  // How many screenfuls the largest workspace spans across, less the toolbox and the allowance
  // beside it. The lower bound of 1 keeps the divisor positive on a very small screen.
  HPageMax = static_cast<float>(MaxWorkspaceWidth / std::max(1.0, backend().services().screenWidth() - toolbox - 255 + kPixel));
  VPageMax = static_cast<float>(MaxWorkspaceHeight /
                                std::max(1.0, backend().services().screenHeight() - WORKMOD::GetCaptionHeight() - 255 + kPixel));
  ArrangeToolbox();
  WORKMOD::ArrangeWorkspace();
}

// Returns at once when the Workspace is already the active primary window, so repeated calls do
// not rebuild the tool states and bands.
void WorkspaceForm::activatePrimary() {
  if (!main_ || main_->PrimaryWindowActive == CMainWindow::kWorkspaceWindow) return;
  main_->PrimaryWindowActive = CMainWindow::kWorkspaceWindow;
  main_->UpdateToolStates(CMainWindow::kWorkspaceWindow);
  PRIMARY::ShowPrimaryWindowBands();
}

void WorkspaceForm::onActivate() {
  if (main_) main_->PrimaryWindowActive = CMainWindow::kWorkspaceWindow;
  if (GLOBAL::LabelsChanged) WORKMOD::RedrawWorkspace();
  // The renumber wizard keeps the few tools it left enabled.
  if (main_ && main_->PrimaryWindowActive == CMainWindow::kWorkspaceWindow && WorkspaceMode != 9) {
    main_->UpdateToolStates(CMainWindow::kWorkspaceWindow);
    PRIMARY::ShowPrimaryWindowBands();
  }
  firstActivate_ = false;
}

void WorkspaceForm::onResize() {
  // A minimized window has no useful size to arrange to; arranging waits for the resize that
  // restores it.
  if (windowState() == ui::WindowState::Minimized) return;
  ArrangeToolbox();
  WORKMOD::ArrangeWorkspace();
  WORKMOD::RedrawWorkspace();
}

// Leaving the window gives up undo and redo and releases the drawing tools. The flags are cleared
// before the menus are updated.
void WorkspaceForm::onDeactivate() {
  UndoFlag = 0;
  RedoFlag = 0;
  WORKMOD::UpdateEditMenus();
  WORKMOD::ResetToolboxButtons();
}

void WorkspaceForm::onQueryUnload(int mode, bool& cancel) {
  // Closing from the window's box only minimizes the Workspace; the program's exit closes it.
  if (mode == ui::FromControlMenu) {
    cancel = true;
    setWindowState(ui::WindowState::Minimized);
  }
}

// ---- scrolling and the last view ----

void WorkspaceForm::ApplyPictureScale() {
  // ScrollUnit() converts between bar values and workspace units: with a unit of 2, a bar at 600
  // puts the origin at 300. A hidden bar says nothing about the view, so that side keeps its
  // present origin. Call this after Zoom, the picture's size or the bars have changed.
  const float unit = WORKMOD::ScrollUnit();
  const double left = HSC_Workspace.visible() ? HSC_Workspace.value() / unit : PIC_Workspace.canvas.scaleLeft();
  const double top = VSC_Workspace.visible() ? VSC_Workspace.value() / unit : PIC_Workspace.canvas.scaleTop();
  PIC_Workspace.canvas.setScale(left, top, PIC_Workspace.width() / Zoom, PIC_Workspace.height() / Zoom);
}

void WorkspaceForm::onScroll(ui::ScrollBar& bar, bool horizontal) {
  // Must come before the tag is updated at the end: the bar already has its new value, and the tag
  // is the record of the old one. Going from 600 to 1200 saves 600 as the last view, then sets the
  // tag to "1200".
  SaveLastWorkspaceView(true);
  ui::Canvas& c = PIC_Workspace.canvas;
  const double origin = bar.value() / WORKMOD::ScrollUnit();
  if (horizontal) c.setScale(origin, c.scaleTop(), c.scaleWidth(), c.scaleHeight());
  else c.setScale(c.scaleLeft(), origin, c.scaleWidth(), c.scaleHeight());
  // While ReadyToUpdate is false the scale and tag still follow the bar, but nothing is drawn.
  if (ReadyToUpdate) WORKMOD::RedrawWorkspace();
  bar.tag = std::to_string(bar.value());
}

// Keeps one earlier view. From a scroll event the bars have already moved, so the position comes
// from the tags; elsewhere the current bar values are right. Does nothing while SaveLastViewFlag
// is false.
void WorkspaceForm::SaveLastWorkspaceView(bool useScrollTag) {
  if (!SaveLastViewFlag) return;
  if (useScrollTag) {
    lastHsc_ = static_cast<float>(std::atof(HSC_Workspace.tag.c_str()));
    lastVsc_ = static_cast<float>(std::atof(VSC_Workspace.tag.c_str()));
  } else {
    lastHsc_ = static_cast<float>(HSC_Workspace.value());
    lastVsc_ = static_cast<float>(VSC_Workspace.value());
  }
  lastZoom_ = Zoom;
  lastHPages_ = HPages;
  lastVPages_ = VPages;
}

void WorkspaceForm::RestoreLastWorkspaceView() {
  // The stored view is copied out first because the save on the next line overwrites it with the
  // present one. Restoring therefore swaps the two views, and a second call goes back.
  const float hsc = lastHsc_, vsc = lastVsc_, zoom = lastZoom_, hp = lastHPages_, vp = lastVPages_;
  SaveLastWorkspaceView(false);
  // A negative zoom marks that there is no stored view; the present one has been saved by then all
  // the same.
  if (zoom < 0) return;
  // Setting the bars can run onScroll. With both flags off it neither draws a half-restored view
  // nor overwrites the view just saved.
  ReadyToUpdate = false;
  SaveLastViewFlag = false;
  const bool zoomChanged = zoom != Zoom;
  HPages = hp;
  VPages = vp;
  // A position outside the bar's present range is skipped and the bar stays where it is.
  if (hsc >= HSC_Workspace.min && hsc <= HSC_Workspace.max) HSC_Workspace.setValue(static_cast<int>(std::lround(hsc)));
  if (vsc >= VSC_Workspace.min && vsc <= VSC_Workspace.max) VSC_Workspace.setValue(static_cast<int>(std::lround(vsc)));
  ReadyToUpdate = true;
  // A stored zoom is taken over directly, so that the view the scroll bars were just given stays
  // (the zoom command would centre the view on the selection).
  if (zoomChanged) Zoom = zoom;
  WORKMOD::ArrangeWorkspace();
  // Comes after the bars, Zoom and the arrangement are settled, since it computes the scale from
  // them; saving is switched on again only after that.
  ApplyPictureScale();
  SaveLastViewFlag = true;
}

// Writes the stored view directly, whatever SaveLastViewFlag says. Nothing moves until
// RestoreLastWorkspaceView is called.
void WorkspaceForm::SetLastWorkspaceViewParameters(float hsc, float vsc, float zoom, float hPages, float vPages) {
  lastHsc_ = hsc;
  lastVsc_ = vsc;
  lastZoom_ = zoom;
  lastHPages_ = hPages;
  lastVPages_ = vPages;
}

// Negative pipe or junction counts are taken as zero, so they cannot cancel out selected objects
// of another kind.
std::int32_t WorkspaceForm::NumSelectedObjects() const {
  return std::max<std::int32_t>(0, GLOBAL::NumSelectedPipes) + std::max<std::int32_t>(0, GLOBAL::NumSelectedJcts) +
         COMPDATA::AnnotateMgr.NumSelectedAnnotations();
}

void WorkspaceForm::ResetClickTimes() {
  PipePressTime = -4;
  PipeReleaseTime = -3;
}

// ---- the toolbox ----

void WorkspaceForm::ArrangeToolbox() {
  const double s = WORKMOD::GetJctIconSize(0, 1, false);
  const IOFILES::ToolboxLayout layout = IOFILES::ArrangeWorkspaceToolbox(s, kPixel, kPixel, kPixel, kShortcutHeight, s);
  // The renumber wizard's panel stands in place of the tools.
  const bool wizard = FRM_RenumberTools.visible();
  // Falls back to the same formula as onLoad while the width has not been set yet: an icon size of
  // 480 and a pixel of 15 give 990.
  const double small = ToolboxDefaultWidthSmall > 0 ? ToolboxDefaultWidthSmall : 2 * s + 2 * kPixel;
  // The wide form needs both the wizard's panel and toolbox state 1; in any other case the toolbox
  // is two columns wide.
  const double width = wizard && toolboxState_ == 1 ? ToolboxDefaultWidthLarge : small;
  // Neighbouring tools share their edge pixel: each is drawn one pixel smaller so none covers
  // another.
  const double tool = s - kPixel;
  IMG_Shortcuts.setVisible(layout.ShortcutShown && !wizard);
  // Reaches from the left column to the right edge of the right column's tools.
  IMG_Shortcuts.move(layout.LeftColumn, kPixel, layout.RightColumn + tool - layout.LeftColumn, kShortcutHeight);
  for (int e = 0; e < 2; ++e) {
    IMG_Toolbox_SelectionTool[e].move(layout.LeftColumn, layout.SelectionTop, tool, tool);
    IMG_Toolbox_PipeTool[e].move(layout.RightColumn, layout.PipeTop, tool, tool);
    IMG_Toolbox_ZoomSelect[e].move(layout.LeftColumn, layout.ZoomTop, tool, tool);
    IMG_Toolbox_Annotation[e].move(layout.RightColumn, layout.AnnotationTop, tool, tool);
  }
  // Tracks the lowest tool edge, starting from the zoom tool, so that the legend can be placed
  // just below it.
  double bottom = layout.ZoomTop + tool;
  for (std::int16_t code = 1; code <= 27; ++code) {
    const IOFILES::ToolboxImage& image = layout.Junctions[static_cast<std::size_t>(code)];
    ui::Image& tool_image = IMG_Toolbox[code];
    // The wizard hides the junction tools, but those in the layout are still given a picture and
    // place below and count towards bottom.
    tool_image.setVisible(image.Visible && !wizard);
    if (!image.Visible) continue;
    tool_image.picture = WORKMOD::JctToolPicture(code);
    tool_image.move(image.Left, image.Top, tool, tool);
    bottom = std::max(bottom, image.Top + tool);
  }
  LBL_Toolbox.move(kPixel, bottom + kPixel, small - 2 * kPixel, 1800);
  // At least as tall as the window, and taller when the wizard's panel needs it, so the background
  // leaves no gap under the tools.
  PIC_ToolboxBckgrnd.move(0, 0, width, std::max({scaleHeight(), 600.0, wizard ? FRM_RenumberTools.height() : 0.0}));
}

void WorkspaceForm::HideToolboxLegend() {
  // While a drawing tool is pressed the legend stays as it is, and moving the pointer across the
  // toolbox does not hide it.
  if (selectionTool_ <= 0 && pipeTool_ <= 0 && zoomTool_ <= 0 && annotationTool_ <= 0) LBL_Toolbox.setVisible(false);
}

// Builds the key hints for the tool under the pointer: 0 to 2 as in setToolState, anything else
// for the junction tools. A pressed tool keeps the legend already showing. The hints depend on the
// preferences and on whether there is anything to scroll.
void WorkspaceForm::ShowToolboxLegend(int tool) {
  if (selectionTool_ > 0 || pipeTool_ > 0 || zoomTool_ > 0 || annotationTool_ > 0) return;
  if (COMPDATA::JctIconSettings[1].ShowShortcutLabel == 0) {
    LBL_Toolbox.setVisible(false);
    return;
  }
  std::vector<std::string> lines;
  switch (tool) {
    case 0:
      lines = {"Stay Active:", "     CTRL", "", "Deselect:", "     SHIFT", "", "Toggle Selection:", "     ALT"};
      if (COMPDATA::WorkspacePrefs.ReverseSelectBehavior != 0)
        lines.insert(lines.end(), {"Select Completely Inside Box:", "     Drag Right", "", "Select Partially Inside Box:", "     Drag Left"});
      break;
    case 1:
      lines = {"Stay Active:", "     CTRL", ""};
      if (COMPDATA::WorkspacePrefs.OrthogonalGridOnly != 0)
        lines.insert(lines.end(), {"Vertex Flip:", "(if not at endpoint)", "New Vertex:", "(if at endpoint)"});
      else
        lines.push_back("Right Angles:");
      lines.push_back("     SHIFT");
      break;
    case 2: lines = {"Zoom to 100%:", "     SHIFT"}; break;
    default: lines = {"Morph:", "     CTRL", "", "Split Pipe:", "     SHIFT"}; break;
  }
  if (HSC_Workspace.visible() || VSC_Workspace.visible())
    lines.insert(lines.end(), {"", "--------------", "If No Tools Selected:", "", "  Workspace Pan:", "     CTRL +", "Mouse Down, and Drag"});
  std::string caption;
  // The line break goes in front of each line but the first, so the text has no empty last line to
  // add to the measured height.
  for (std::size_t i = 0; i < lines.size(); ++i) caption += (i == 0 ? "" : "\r\n") + lines[i];
  LBL_Toolbox.setCaption(caption);
  // The height follows the text, as the number of lines differs between tools and settings.
  LBL_Toolbox.move(LBL_Toolbox.left(), LBL_Toolbox.top(), LBL_Toolbox.width(), textHeight(caption) + 60);
  LBL_Toolbox.setVisible(true);
}

// The one place where the four tools' states, pictures and WorkspaceMode change together. Pressing
// selection while the pipe tool is down releases the pipe tool, swaps its pictures and sets mode
// 4. State 0 for one tool also releases the others and returns to mode 0. In the renumber wizard,
// mode 9, it does nothing.
void WorkspaceForm::setToolState(int tool, std::int32_t state) {
  // Pressing one drawing tool releases the others; the mode follows the pressed tool.
  if (WorkspaceMode == 9) return;
  std::array<std::int32_t*, 4> states{&selectionTool_, &pipeTool_, &zoomTool_, &annotationTool_};
  std::array<ui::ControlArray<ui::Image>*, 4> pictures{&IMG_Toolbox_SelectionTool, &IMG_Toolbox_PipeTool,
                                                        &IMG_Toolbox_ZoomSelect, &IMG_Toolbox_Annotation};
  // The WorkspaceMode of each tool, in tool number order: selection 4, pipe 1, zoom 8, annotation
  // 6.
  constexpr std::array<std::int32_t, 4> modes{4, 1, 8, 6};
  for (int other = 0; other < 4; ++other) {
    if (other == tool || *states[static_cast<std::size_t>(other)] == 0) continue;
    *states[static_cast<std::size_t>(other)] = 0;
    (*pictures[static_cast<std::size_t>(other)])[0].setVisible(true);
    (*pictures[static_cast<std::size_t>(other)])[1].setVisible(false);
  }
  // The zoom tool has no locked state.
  if (tool == 2 && state > 1) state = 1;
  *states[static_cast<std::size_t>(tool)] = state;
  ui::ControlArray<ui::Image>& picture = *pictures[static_cast<std::size_t>(tool)];
  // One picture of the pair is visible at a time, which is how toolPress can tell the state from
  // the element that was hit.
  picture[0].setVisible(state == 0);
  picture[1].setVisible(state != 0);
  // Releasing a tool stops here, so the selection and the undo and redo flags are left as they
  // are.
  if (state == 0) {
    WorkspaceMode = 0;
    form().mousePointer = ui::MousePointer::Default;
    PIC_Workspace.setPointer(ui::MousePointer::Default);
    LBL_Toolbox.setVisible(false);
    return;
  }
  WorkspaceMode = modes[static_cast<std::size_t>(tool)];
  // A pressed tool shows on the picture: a cross-hair, the four-way pointer for annotations.
  PIC_Workspace.setPointer(tool == 3 ? ui::MousePointer::SizeAll : ui::MousePointer::Cross);
  // A newly pressed tool starts without a selection and without undo or redo.
  if (NumSelectedObjects() > 0) WORKMOD::ClearSelection();
  UndoFlag = 0;
  RedoFlag = 0;
  WORKMOD::UpdateEditMenus();
}

void WorkspaceForm::SetToolboxSelectionButtonState(std::int32_t state) { setToolState(0, state); }
void WorkspaceForm::SetToolboxPipeButtonState(std::int32_t state) { setToolState(1, state); }
void WorkspaceForm::SetToolboxZoomSelectButtonState(std::int32_t state) { setToolState(2, state); }
void WorkspaceForm::SetToolboxAnnotationButtonState(std::int32_t state) { setToolState(3, state); }

void WorkspaceForm::JunctionToolMouseDown(std::int16_t typeCode, int button, int shift) {
  (void)typeCode;
  // Any mouse button releases the drawing tools; the steps after the button test belong to the
  // start of a drag with the left button.
  WORKMOD::ResetToolboxButtons();
  EscapePressed = false;
  if (button != ui::LeftButton) return;
  if (NumSelectedObjects() > 0) WORKMOD::ClearSelection();
  UndoFlag = 0;
  RedoFlag = 0;
  WORKMOD::UpdateEditMenus();
  // SHIFT alone splits the pipe the junction is dropped on; CTRL alone morphs the junction.
  SplitOnDrop = shift == 1;
  MorphFlag = shift == 2;
}

// Tests the drop in order: tool and type, wizard, annotation, junction icon, empty place. Past the
// type check each way out clears MorphFlag, so that CTRL on one drag does not carry over to the
// next.
void WorkspaceForm::onDrop(ui::Control& source, ui::Twips x, ui::Twips y) {
  // The drop point is in the picture's own units: workspace coordinates.
  if (source.name() != "IMG_Toolbox") return;
  const int code = source.index();
  if (code < 1 || code > 27 || !VERSION::IsJctTypeAvailable(static_cast<std::int16_t>(code))) return;
  // Nothing is dropped while the renumbering wizard runs.
  if (WorkspaceMode == 9) {
    MorphFlag = false;
    return;
  }
  // An annotation lies over the Workspace: a junction cannot be dropped on it.
  const std::string path = COMPDATA::ScenarioManager ? COMPDATA::ScenarioManager->CurrentPathName() : std::string();
  // Tested before the icons, so an annotation lying over a junction icon blocks the drop on that
  // icon.
  if (COMPDATA::AnnotateMgr.FindAnnotationBoxAt(1, path, static_cast<float>(x), static_cast<float>(y)) > 0) {
    MorphFlag = false;
    COMMON::ShowMessageBox("You cannot drag a new junction on top of an annotation.", COMMON::kMsgExclamation);
    return;
  }
  if (const std::int16_t target = FindJunctionIconAtPoint(static_cast<float>(x), static_cast<float>(y)); target > 0) {
    // MorphFlag is still set during this call and is cleared only after it.
    if (WorkspaceMode != 9) DropOnJunctionIcon(static_cast<std::int16_t>(code), target, static_cast<float>(x), static_cast<float>(y));
    MorphFlag = false;
    return;
  }
  MorphFlag = false;
  // Dropping changes the model: results are cleared first, or nothing is dropped.
  if (GRAPHICS::ConfirmClearResults(false)) return;
  DropNewJunction(static_cast<std::int16_t>(code), static_cast<float>(x), static_cast<float>(y));
}
