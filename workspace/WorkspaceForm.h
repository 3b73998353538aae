#pragma once
// WorkspaceForm: primary window 1 of the main window, where the network is drawn and edited.
// The picture PIC_Workspace shows the drawing in workspace coordinates (twips at 100 % zoom, x to
// the right, y downward); its scroll bars move the view, the toolbox on the left holds the
// drawing tools and one tool per junction type. Junction icons and labels are drawn on the
// picture and found by their position, so the picture alone receives the mouse.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/Drawing.h"
#include "platform/ui/Form.h"

class CMainWindow;
class CPipe;
class PopupDisplayForm;

class WorkspaceForm : public ui::Form {
 public:
  // `main` is the main window the Workspace is a child of (null in tests that open it alone).
  explicit WorkspaceForm(ui::Backend& backend, CMainWindow* main = nullptr);
  ~WorkspaceForm() override;

  // The Workspace of the program (the last one made and not yet destroyed), or nullptr.
  static WorkspaceForm* Instance();

  // ---- controls ----
  ui::PictureBox PIC_ToolboxBckgrnd{*this, "PIC_ToolboxBckgrnd"};
  ui::Image IMG_Shortcuts{PIC_ToolboxBckgrnd, "IMG_Shortcuts"};
  // Element 0 the released picture, 1 the pressed one.
  ui::ControlArray<ui::Image> IMG_Toolbox_SelectionTool{PIC_ToolboxBckgrnd, "IMG_Toolbox_SelectionTool", 2};
  ui::ControlArray<ui::Image> IMG_Toolbox_PipeTool{PIC_ToolboxBckgrnd, "IMG_Toolbox_PipeTool", 2};
  ui::ControlArray<ui::Image> IMG_Toolbox_ZoomSelect{PIC_ToolboxBckgrnd, "IMG_Toolbox_ZoomSelect", 2};
  ui::ControlArray<ui::Image> IMG_Toolbox_Annotation{PIC_ToolboxBckgrnd, "IMG_Toolbox_Annotation", 2};
  // Element i is the tool of junction type code i (1 to 27; element 0 is not shown).
  ui::ControlArray<ui::Image> IMG_Toolbox{PIC_ToolboxBckgrnd, "IMG_Toolbox", 28};
  ui::Label LBL_Toolbox{PIC_ToolboxBckgrnd, "LBL_Toolbox"};
  // The renumber wizard's panel, shown on the toolbox in place of its tools while the wizard is on.
  ui::Frame FRM_RenumberTools{PIC_ToolboxBckgrnd, "FRM_RenumberTools"};
  ui::Label LBL_NextNumber{FRM_RenumberTools, "LBL_NextNumber", "Next Number:"};
  ui::TextBox TXT_NextNumber{FRM_RenumberTools, "TXT_NextNumber"};
  ui::Label LBL_RenumberIncrement{FRM_RenumberTools, "LBL_RenumberIncrement", "Increment Size:"};
  ui::TextBox TXT_RenumberIncrement{FRM_RenumberTools, "TXT_RenumberIncrement"};
  ui::Frame FRM_ObjectRenumber{FRM_RenumberTools, "FRM_ObjectRenumber", "Objects to Renumber"};
  ui::ControlArray<ui::OptionButton> OPT_ObjectRenumber{
      FRM_ObjectRenumber,
      "OPT_ObjectRenumber",
      {"Junctions Only", "Pipes Only", "Pipes (Set Upstream Jct to Same Number)",
       "Pipes (Set Downstream Jct to Same Number)"}};
  ui::Frame FRM_NumberConflicts{FRM_RenumberTools, "FRM_NumberConflicts", "Number Conflicts"};
  ui::ControlArray<ui::OptionButton> OPT_RenumberConflict{
      FRM_NumberConflicts,
      "OPT_RenumberConflict",
      {"Automatically Renumber Other Pipe/Junction", "Use Next Available Number"}};
  ui::Label LBL_RenumberInstructions{FRM_RenumberTools, "LBL_RenumberInstructions"};
  ui::CommandButton BTN_CloseWizard{FRM_RenumberTools, "BTN_CloseWizard", "Close Wizard"};
  ui::ScrollBar VSC_ToolboxScroll{*this, "VSC_ToolboxScroll", true};
  ui::PictureBox PIC_Workspace{*this, "PIC_Workspace"};
  ui::ScrollBar HSC_Workspace{*this, "HSC_Workspace"};
  ui::ScrollBar VSC_Workspace{*this, "VSC_Workspace", true};
  ui::PictureBox PIC_FillCorner{*this, "PIC_FillCorner"};

  // ---- public state ----
  float Zoom = 1.0f;
  // A scroll-bar change redraws the picture only while true.
  bool ReadyToUpdate = true;
  // The object whose property window is to be opened.
  std::int16_t WorkspacePipeIndex = 0, WorkspaceJctIndex = 0;
  bool SaveLastViewFlag = true;
  float HPages = 1.0f, VPages = 1.0f, HPageMax = 1.0f, VPageMax = 1.0f;
  std::string UndoString;
  std::int16_t UndoFlag = 0, RedoFlag = 0;
  bool OpeningSpecWindow = false;
  bool PopupFlag = false;
  // Shift alone was held when a junction tool's drag began: the drop splits the pipe under it.
  bool SplitOnDrop = false;
  // Ctrl alone was held when a junction tool's drag began: dropped on a junction of another type,
  // the tool changes that junction into its own type.
  bool MorphFlag = false;

  // The gesture mode: 0 idle, 1 pipe tool, 2 handle drag, 3 moving, 4 selection box, 5 selection
  // changed with SHIFT, 6 annotation box, 8 zoom box, 9 renumber wizard, 10 panning.
  std::int32_t WorkspaceMode = 0;
  // Drawing tools: 0 released, 1 pressed for one use, 2 pressed until released. Setting one
  // releases the others and sets the mode.
  std::int32_t ToolboxSelectionButtonState() const { return selectionTool_; }
  std::int32_t ToolboxPipeButtonState() const { return pipeTool_; }
  std::int32_t ToolboxZoomSelectButtonState() const { return zoomTool_; }
  std::int32_t ToolboxAnnotationButtonState() const { return annotationTool_; }
  void SetToolboxSelectionButtonState(std::int32_t state);
  void SetToolboxPipeButtonState(std::int32_t state);
  void SetToolboxZoomSelectButtonState(std::int32_t state);
  void SetToolboxAnnotationButtonState(std::int32_t state);
  // 0 the toolbox has its normal width, 1 it is widened to show the renumber wizard's panel
  // (only while the wizard is on; otherwise it stays narrow).
  std::int16_t ToolboxState() const { return toolboxState_; }
  void SetToolboxState(std::int16_t state);
  std::int32_t ToolboxDefaultWidthSmall = 0, ToolboxDefaultWidthLarge = 0;
  float MaxWorkspaceWidth = 262136.0f, MaxWorkspaceHeight = 262136.0f;
  // ---- the background picture ----
  // A picture painted under the drawing with its top-left corner at the workspace origin, at its
  // natural size times the preference's scale multiplier.
  bool BackgroundPictureExists = false;
  const std::string& BackgroundPicturePath() const { return backgroundPath_; }
  // A new path loads its picture and redraws; the same path (in any letter case) again does
  // nothing; an empty path, or a file that does not exist, takes the picture away (a missing
  // file keeps its path). A file that cannot be read as a picture is reported, and the
  // Workspace is left without a picture. Sets the caption of the File menu's load command.
  void SetBackgroundPicturePath(const std::string& path);
  float BackgroundPictureWidth() const;
  float BackgroundPictureHeight() const;
  // The name under which the loaded picture is painted.
  static const char* BackgroundPictureName();

  // ---- the view ----
  // The view from before a change becomes the last view (from the scroll bars' tags, or their
  // values).
  void SaveLastWorkspaceView(bool useScrollTag);
  // Goes back to the last view; the view left becomes the last view.
  void RestoreLastWorkspaceView();
  void ClearLastView() { lastZoom_ = -1.0f; }
  bool HasLastView() const { return lastZoom_ >= 0.0f; }
  void SetLastWorkspaceViewParameters(float hsc, float vsc, float zoom, float hPages, float vPages);
  // The picture's scale from the scroll bars and the zoom.
  void ApplyPictureScale();
  std::int32_t NumSelectedObjects() const;
  void ResetClickTimes();
  // Lays out the toolbox from the toolbox preferences.
  void ArrangeToolbox();
  // The key legend of a tool under the mouse (0 selection, 1 pipe, 2 zoom select, 5 a junction
  // tool), shown while no drawing tool is pressed and the toolbox preference asks for it.
  void ShowToolboxLegend(int tool);
  // Hides the toolbox's tool-tip label unless a tool of the toolbox is down.
  void HideToolboxLegend();

  // ---- the renumber wizard ----
  // Shows (on) or hides the wizard's panel in place of the toolbox's tools.
  void ShowRenumberWizard(bool on);
  // A click of the wizard on a pipe or junction (list index): the object takes the next number,
  // or the next free one after it, and the next number advances.
  void WizardRenumberPipe(std::int16_t pipeIndex);
  void WizardRenumberJct(std::int16_t jctIndex);
  // The workspace's pointer picture: "IMG_FingerPipe" or "IMG_FingerJct" while the wizard
  // renumbers pipes or junctions (PIC_Workspace then shows it), "IMG_HandPan" after it closed,
  // empty before it first opened.
  std::string PointerPicture;

  // ---- hit tests ----
  // The pipe under a workspace point (highest index first), 0 for none; count grows on a hit.
  std::int16_t FindPipeAtPoint(float x, float y, std::int16_t& count) const;
  // The junction drawn as a square (display states 8 and 9) whose icon holds the point.
  std::int16_t FindJunctionAtPoint(float x, float y) const;
  // The junction shown as an icon image (display state 5) under the point, the one drawn last on
  // top; 0 for none.
  std::int16_t FindJunctionIconAtPoint(float x, float y) const;
  // The tool-tip at a workspace point: the type name of the junction icon there while the main
  // window shows tips on junction icons, else "".
  std::string JunctionTipAt(float x, float y) const;

  // ---- gestures ----
  // The mouse on the picture, in workspace coordinates.
  void WorkspaceMouseDown(int button, int shift, float x, float y);
  void WorkspaceMouseMove(int button, int shift, float x, float y);
  void WorkspaceMouseUp(int button, int shift, float x, float y);
  void WorkspaceDblClick();
  // A double click on an object's label (tag: a junction's number, a pipe's number negated): the
  // object's window, or for a label dragged away from its default place the choice between the
  // window and the label's return to that place.
  void LabelDblClick(std::int16_t tag);
  // The mouse on a junction icon (j its index), in workspace coordinates.
  void JunctionMouseDown(std::int16_t j, int button, int shift, float x, float y);
  void JunctionMouseMove(std::int16_t j, int button, int shift, float x, float y);
  void JunctionMouseUp(std::int16_t j, int button, int shift, float x, float y);
  // Selects (0), deselects (1) or toggles (2) the objects inside a box.
  void SelectInBox(float x1, float y1, float x2, float y2, std::int16_t action);

  // ---- information pop-ups ----
  // The pop-up of a pipe (signed index below 0) or junction by the keys held: SHIFT alone its
  // undefined items, CTRL alone its results, ALT alone (pipes) its optimization results, CTRL
  // and ALT (pipes) both, anything else its summary. A junction's pop-up stands by its icon, a
  // pipe's at the pointer (x, y workspace units). It stays up until the right button is
  // released, it is clicked or it loses the focus.
  void ShowObjectPopup(std::int16_t signedIndex, int shift, float x, float y);
  // The pop-up window (null before the first pop-up).
  PopupDisplayForm* PopupWindow() const { return popup_.get(); }

  // ---- labels ----
  // The label under a workspace point: true with its tag (a pipe's number negated, or a
  // junction's number); junction labels lie over pipe labels.
  bool FindLabelAtPoint(float x, float y, std::int16_t& tag) const;
  // The label's rectangle in workspace units; false when the object shows no label.
  bool LabelRect(std::int16_t signedIndex, float& left, float& top, float& right, float& bottom) const;
  // Keeps a dropped label's place (its top left, workspace units) as the offset of the object
  // named by DraggedLabelTag from its reference point; DraggedLabelTag returns to 0.
  void StoreLabelPosition(float left, float top);
  // The label drag under way: where in the label it was taken (workspace units) and its tag
  // (0 none).
  float LabelGrabX = 0, LabelGrabY = 0;
  std::int16_t DraggedLabelTag = 0;

  // ---- vertex handles ----
  // The handle of the single selected pipe under a point: its vertex less one, -1 for none.
  std::int16_t FindPipeHandleAtPoint(float x, float y) const;
  // The mouse on handle k (of vertex k + 1) of the selected pipe, in workspace coordinates:
  // the press chooses the anchors of the drag (orthogonal drawing may refuse it, copy an end
  // with SHIFT or flip a middle corner), the release moves the vertex.
  void HandleMouseDown(std::int16_t k, int button, int shift, float x, float y);
  void HandleMouseMove(std::int16_t k, int button, int shift, float x, float y);
  void HandleMouseUp(std::int16_t k, int button, int shift, float x, float y);

  // ---- moving the selection ----
  // Moves the selection by the distance from the press point to (x, y) (a nudge passes a press
  // point of 0 and the step); the pipes of moved junctions come along with CTRL alone unless the
  // preference reverses it.
  void CompleteMove(int shift, float x, float y);
  // The dotted outline of the selection dragged to the pointer (x, y), which is kept so that the
  // selection stays inside the workspace; a locked object in the selection refuses the drag with
  // a beep (the mode returns to 0).
  void DrawMoveOutline(float& x, float& y, bool first);
  // The outline of the whole drawing dragged by the pointer while panning; the pointer is kept
  // where the scroll bars can follow it.
  void DrawPanOutline(float& x, float& y, bool first);
  // A drag of the selection that began on an annotation: the press point, each move's outline
  // and the release that moves the selection (or only redraws after Escape or a refusal).
  void BeginSelectionDrag(float x, float y);
  void DragSelectionTo(float x, float y);
  void EndSelectionDrag(int shift, float x, float y);
  // Escape was pressed during the gesture under way; clearing it ends the cancel.
  bool GestureCancelled() const { return EscapePressed; }
  void ClearGestureCancel() { EscapePressed = false; }

  // ---- keys ----
  // Escape ends the gesture (a pipe being drawn goes), the paging keys scroll, F12 swaps the
  // saved selection, an arrow key alone nudges the selection by a grid step (a pixel without
  // snapping).
  void WorkspaceKeyDown(int& key, int shift);
  // Enter opens the window of the one selected pipe or junction.
  void WorkspaceKeyPress(int& ascii);

  // ---- pipes ----
  void ShowPipeDrawing(int shift, float x, float y, std::int16_t pipeIndex);
  void CompletePipeEdit(int shift, float x, float y, std::int16_t pipeIndex);
  void ConstrainToRightAngle(float& x, float& y, std::int16_t pipeIndex);
  bool RunsAlongJunctionPipe(std::int16_t jct, float x1, float y1, float x2, float y2) const;

  // ---- junctions ----
  // A junction tool of this type code dropped at a workspace point.
  void DropNewJunction(std::int16_t typeCode, float x, float y);
  bool FindPipeUnderJunction(std::int16_t jct, std::int16_t& pipe, std::int16_t& segment, std::int16_t& vertexFlag) const;
  void SplitPipeAtJunction(std::int16_t pipe, std::int16_t segment, std::int16_t vertexFlag, std::int16_t jct);
  // A junction tool pressed: the drag begins (CTRL alone morphs, SHIFT alone splits).
  void JunctionToolMouseDown(std::int16_t typeCode, int button, int shift);
  // A junction tool dropped on the icon of a junction (list index) at a workspace point: a new
  // junction there or, with the morph flag, the junction changed into the tool's type.
  void DropOnJunctionIcon(std::int16_t typeCode, std::int16_t target, float x, float y);

 private:
  void onLoad();
  void onActivate();
  void onResize();
  void onDeactivate();
  void onQueryUnload(int mode, bool& cancel);
  void onScroll(ui::ScrollBar& bar, bool horizontal);
  void setToolState(int tool, std::int32_t state);
  void drawRubberBox(float x, float y);
  std::string backgroundPath_;
  float backgroundWidth_ = 0, backgroundHeight_ = 0;
  // The picture's own handling of a press, move and release (an icon passes some on to it).
  void pictureDown(int button, int shift, float x, float y);
  void pictureMove(int button, int shift, float x, float y);
  void pictureUp(int button, int shift, float x, float y);
  void gestureEnd(bool keepPipeTool, bool keepSelectionTool);
  // The renumber wizard: its panel's controls and events, the pointer of the chosen objects, and
  // the press and release on the picture while it is on (mode 9).
  void setupRenumberWizard();
  void arrangeRenumberWizard();
  void setWizardPointer();
  void wizardDown(int button, float x, float y);
  void wizardUp(int button, float x, float y);
  // The number in TXT_NextNumber (1 to 30000) and the increment; the next number after n.
  std::int32_t wizardNextNumber() const;
  std::int32_t wizardIncrement() const;
  std::int32_t wizardAdvance(std::int32_t n) const;
  // The first number from the next one on that the pipe (junction) may take, with the object
  // holding it (0 none); false when no number is free.
  bool wizardFreePipeNumber(std::int16_t pipeIndex, std::int32_t& n, std::int16_t& holder);
  bool wizardFreeJctNumber(std::int16_t jctIndex, std::int32_t& n, std::int16_t& holder);
  // Makes the Workspace the active primary window when it is not.
  void activatePrimary();
  // Converts a point of a container's drop into workspace coordinates.
  void onDrop(ui::Control& source, ui::Twips x, ui::Twips y);
  // Takes the information pop-up away.
  void hidePopup();
  // The main window's context menu ("PopupBand") at a point of the picture (workspace units) or
  // of the window (its twips), when the workspace is the active primary window and the
  // preference asks for it.
  void showContextMenu(float x, float y, bool onPicture = true);
  // A press on a label (mode 0): a pop-up, a pass to the picture or the start of its drag.
  bool labelDown(std::int16_t tag, int button, int shift, float x, float y);
  // The double click on the picture at the last pointer position; false when nothing there opened.
  bool pictureDblClick();
  // The label drag's outline at the pointer, and its drop at the release.
  void labelMove(float x, float y);
  void labelDrop(float x, float y);
  // The rubber band and the completion of a vertex drag (mode 2).
  void showVertexDrag(int shift, float x, float y, std::int16_t pipeIndex);
  void completeVertexDrag(int shift, float x, float y, std::int16_t pipeIndex);
  // The path a vertex drag to (x, y) commits (vertices 1 to n in slots 1 to n).
  std::vector<std::pair<float, float>> vertexDragPath(const CPipe& pipe, int shift, float x, float y);

  CMainWindow* main_;
  std::int32_t selectionTool_ = 0, pipeTool_ = 0, zoomTool_ = 0, annotationTool_ = 0;
  // Gesture state shared by the press, move and release.
  float PressX = 0, PressY = 0;
  bool FirstMove = false, EscapePressed = false, PressActive = false, DoubleClicked = false;
  // Set while a right press on a label is passed to the picture: no context menu then.
  bool LabelRightClick = false;
  double PipePressTime = -4, PipeReleaseTime = -3, DoubleClickSeconds = 0.5;
  std::int16_t StartJunction = 0;
  // The pipe being drawn: its rubber band and the last pointer position it reached.
  std::int16_t AnchorVertex = 1, SecondAnchorVertex = 0;
  bool RubberBandShown = false;
  float bandX_ = 0, bandY_ = 0, boxX_ = 0, boxY_ = 0;
  std::array<float, 5> PreviousPathX{}, PreviousPathY{};
  // The icon pressed: its release goes to it, as the press did.
  std::int16_t pressedJct_ = 0;
  // The information pop-up, loaded at its first use.
  std::unique_ptr<PopupDisplayForm> popup_;
  // A label drag: pressed, and the outline drawn at (labelX_, labelY_).
  bool labelPressed_ = false, labelOutline_ = false;
  float labelX_ = 0, labelY_ = 0, labelW_ = 0, labelH_ = 0;
  // A vertex handle drag: the handle pressed (-1 none), the vertex dragged (M), the pointer and
  // the vertex at the press, which end is dragged (1 first, 2 last, 0 an inner vertex) and the
  // rubber band drawn last.
  std::int16_t pressedHandle_ = -1, DraggedVertex = 0, DraggedEnd = 0;
  float HandlePressX = 0, HandlePressY = 0, VertexPressX = 0, VertexPressY = 0;
  // The pointer went more than a pixel from where it took the handle.
  bool handleStrayed_ = false;
  bool WithinAPixelOfThePress(float x, float y) const;
  bool EndRunCollinear = false, InnerPathMode = false;
  std::vector<std::pair<float, float>> vertexBand_;
  float lastX_ = 0, lastY_ = 0;
  // The last view.
  float lastHsc_ = 0, lastVsc_ = 0, lastZoom_ = -1.0f, lastHPages_ = 1, lastVPages_ = 1;
  bool firstActivate_ = true;
  std::int16_t toolboxState_ = 0;
  // The renumbering wizard's strip growing or shrinking to the target width, step by step.
  void widenToolbox(bool wider, ui::Twips target);
  bool wideningToolbox_ = false;
  // The wizard's press: on a label (its tag) or a junction icon (its index); 0 none.
  std::int16_t wizardLabelTag_ = 0, wizardJct_ = 0;
  bool wizardPressed_ = false;
};
