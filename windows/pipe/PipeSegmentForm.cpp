/*
 * Edits a pipe's drawn path on a working copy and writes it to the model on OK. ShowPipeSegments
 * owns the window, and StartWith makes the copy that the other methods need. A press in the
 * picture sets SelectedSegment or SelectedVertex, the buttons change the vertices at that
 * selection, and each change ends in Redraw. Redraw recomputes the scale, drops selections that no
 * longer exist and enables the buttons, so it has to follow any change to the path or selection.
 * PressAt relies on the scale left by the last Redraw.
 */
#include "windows/pipe/PipeSegmentForm.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/DIALOG_Help.h"
#include "common/GLOBAL.h"
#include "common/WORKMOD_Common.h"
#include "model/COMPDATA.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Layout.h"
#include "workspace/WORKMOD.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceForm.h"

namespace {

constexpr int kSegmentHelp = 534;
constexpr ui::Color kVertexColour = ui::Rgb(0, 128, 0);
// A press this near (twips of the picture) to a line or a vertex picks it.
constexpr double kPickTwips = 8 * 15;

// List indexes of model pipes start at 1, so slot 0 is refused along with indexes past the end. An
// empty slot also gives null.
CPipe* ModelPipe(std::int16_t index) {
  if (index < 1 || static_cast<std::size_t>(index) >= GLOBAL::PipeList.size()) return nullptr;
  return GLOBAL::PipeList[static_cast<std::size_t>(index)].get();
}

}  // namespace

PipeSegmentForm::PipeSegmentForm(ui::Backend& backend) : Form(backend, "PipeSegmentForm", "Pipe Segments") {
  keyPreview = true;
  using namespace ui::lay;
  LBL_Vertex.setForeColor(kVertexColour);
  LBL_Segment.setForeColor(ui::kBlue);
  LBL_Notes.wordWrap = true;
  PIC_Pipe.canvas.autoRedraw = true;
  setLayout(Column({Row({LBL_PipeNumberTitle, ui::Layout(LBL_PipeNumber).minWidth(700), LBL_UpstreamTitle,
                         ui::Layout(LBL_UpstreamJct).minWidth(700), LBL_DownstreamTitle, ui::Layout(LBL_DownstreamJct).minWidth(700),
                         Stretch()}),
                    Row({Column({ui::Layout(PIC_Pipe).minWidth(5200).grow(), Row({LBL_Vertex, LBL_Segment, Stretch()})}).grow(),
                         Column({Row({LBL_NumberSegmentsTitle, ui::Layout(LBL_NumberSegments).minWidth(500)}), BTN_SplitSegment,
                                 BTN_MergeSegment, BTN_RemoveAll, LBL_CreateSegments,
                                 Row({ui::Layout(CMB_CreateSegments).minWidth(800), BTN_CreateSegments}),
                                 ui::Layout(LBL_Notes).minWidth(3000), Stretch()})}),
                    Buttons({BTN_OK, BTN_Cancel, BTN_Help})}));
  // The drawing is recorded at the picture's size: drawn again once the window has its size.
  Activate = [this] { Redraw(); };
  Resize = [this] { Redraw(); };
  PIC_Pipe.MouseDown = [this](int, int, ui::Twips x, ui::Twips y) { PressAt(x, y); };
  BTN_SplitSegment.Click = [this] { OnSplit(); };
  BTN_CreateSegments.Click = [this] { OnCreate(); };
  BTN_MergeSegment.Click = [this] { OnMerge(); };
  BTN_RemoveAll.Click = [this] { OnRemoveAll(); };
  BTN_OK.Click = [this] { OnOk(); };
  BTN_Cancel.Click = [this] { hide(); };
  BTN_Help.Click = [] { DIALOG::ShowHelpContext(kSegmentHelp); };
  // Setting key to 0 marks the press as used, so it does not go on to the control with the focus.
  KeyDown = [](int& key, int shift) {
    if (key == 112) {
      DIALOG::ShowHelpContext(kSegmentHelp);
      key = 0;
    } else if (key == 'K' && shift == 2) {
      WORKMOD::RunWindowsCalculator();
      key = 0;
    }
  };
  // The window is hidden and not unloaded, because ShowPipeSegments still holds it and unloads it
  // once the modal show returns.
  QueryUnload = [this](int mode, bool& cancel) {
    if (mode != ui::FromCode && visible()) {
      hide();
      cancel = true;
    }
  };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
}

PipeSegmentForm::~PipeSegmentForm() = default;

void PipeSegmentForm::ShowPipeSegments(ui::Backend& backend, ui::Form* owner) {
  // The selection is read from element 1, so the vector needs at least two elements even for one
  // selected pipe.
  if (GLOBAL::NumSelectedPipes < 1 || GLOBAL::SelectedPipes.size() < 2) return;
  PipeSegmentForm window(backend);
  window.load();
  window.StartWith(GLOBAL::SelectedPipes[1]);
  // StartWith leaves WorkingPipe null when the index does not lead to a pipe; there is then
  // nothing to show.
  if (!window.WorkingPipe) return;
  CommonControls::CenterFormInMainWindow(window);
  window.show(ui::Modal, owner);
  window.unload();
  window.release();
  GLOBAL::DataSaved = false;
  // What the Workspace could undo was drawn before the pipe's path changed.
  if (WorkspaceForm* ws = WorkspaceForm::Instance()) {
    ws->UndoFlag = 0;
    ws->RedoFlag = 0;
    ws->UndoString.clear();
  }
}

// Must run before the window is of use: without WorkingPipe the drawing and editing methods return
// at once.
void PipeSegmentForm::StartWith(std::int16_t pipeIndex) {
  const CPipe* model = ModelPipe(pipeIndex);
  if (!model) return;
  PipeIndex = pipeIndex;
  LBL_PipeNumber.setCaption(std::to_string(model->Number()));
  LBL_UpstreamJct.setCaption(model->UpstreamJctLabel > 0 ? std::to_string(model->UpstreamJctLabel) : "None");
  LBL_DownstreamJct.setCaption(model->DownstreamJctLabel > 0 ? std::to_string(model->DownstreamJctLabel) : "None");
  WorkingPipe = std::make_unique<CPipe>();
  WorkingPipe->ThisIsATempObj = true;
  // The load flag is raised just for the duration of the copy and lowered again before the pipe is
  // edited.
  WorkingPipe->SetLoadFlagForObj(true);
  WorkingPipe->CopyMeFrom(*model, 1);
  WorkingPipe->SetLoadFlagForObj(false);
  // Two vertices leave a single segment, so it is selected without a click.
  if (WorkingPipe->NumVerticies() == 2) SelectedSegment = 1;
  Redraw();
}

// Maps a workspace coordinate to picture units by taking off the pipe's smallest coordinate and
// scaling. With x0_ 200 and k_ 10, a vertex at 500 is drawn at 3000. WorkingPipe must exist.
double PipeSegmentForm::PictureX(std::int16_t v) const { return (WorkingPipe->Xwksp(v) - x0_) * k_; }
double PipeSegmentForm::PictureY(std::int16_t v) const { return (WorkingPipe->Ywksp(v) - y0_) * k_; }

// Brings the picture, the selection and the state of the controls in line with the working copy.
// It does not change the path, so it can run on every activation and resize.
void PipeSegmentForm::Redraw() {
  if (!WorkingPipe) return;
  const CPipe& p = *WorkingPipe;
  const std::int16_t n = p.NumVerticies();
  // The scale that fits the pipe into the middle 10000 units of the picture.
  double x1 = p.Xwksp(1), x2 = x1, y1 = p.Ywksp(1), y2 = y1;
  // Vertices count from 1; the first one has already set the starting limits.
  for (std::int16_t v = 2; v <= n; ++v) {
    x1 = std::min<double>(x1, p.Xwksp(v));
    x2 = std::max<double>(x2, p.Xwksp(v));
    y1 = std::min<double>(y1, p.Ywksp(v));
    y2 = std::max<double>(y2, p.Ywksp(v));
  }
  x0_ = x1;
  y0_ = y1;
  // The smaller of the two scales is used for both axes, which keeps the shape and fits both
  // extents. A pipe 2500 wide and 1000 high gives 4 and 10, so it is drawn with 4 at 10000 by
  // 4000. A flat extent yields 1e30 and leaves the choice to the other axis; if both are flat the
  // scale becomes 1, which avoids a division by zero.
  k_ = std::min(x2 > x1 ? 10000.0 / (x2 - x1) : 1e30, y2 > y1 ? 10000.0 / (y2 - y1) : 1e30);
  if (k_ >= 1e30) k_ = 1;
  if (n == 2) {
    SelectedVertex = 0;
    SelectedSegment = 1;
  }
  // A selection among the vertices removed (Remove All keeping an orthogonal corner) is dropped.
  if (SelectedSegment >= n) SelectedSegment = 0;
  if (SelectedVertex >= n) SelectedVertex = 0;
  ui::Canvas& c = PIC_Pipe.canvas;
  // The scale starts at -1000 while the pipe begins at 0, which leaves a margin for labels and
  // handles at the edge.
  c.setScale(-1000, -1000, 12000, 12000);
  c.cls();
  // A selected vertex also marks the two segments that meet there: vertex 3 highlights segments 2
  // and 3, the pair a merge would join.
  const auto highlighted = [&](std::int16_t s) {
    return s == SelectedSegment || (SelectedVertex > 0 && (s == SelectedVertex - 1 || s == SelectedVertex));
  };
  for (std::int16_t s = 1; s < n; ++s)
    c.line(PictureX(s), PictureY(s), PictureX(static_cast<std::int16_t>(s + 1)), PictureY(static_cast<std::int16_t>(s + 1)),
           highlighted(s) ? ui::kRed : ui::kBlack);
  // Centres the text on x and lifts it by one and a quarter text heights, so that it stands clear
  // above the point.
  const auto label = [&](const std::string& text, double x, double y, ui::Color colour) {
    c.foreColor = colour;
    c.currentX = x - c.textWidth(text) / 2;
    c.currentY = y - 1.25 * c.textHeight(text);
    c.print(text);
  };
  for (std::int16_t v = 1; v <= n; ++v) {
    label("V" + std::to_string(v), PictureX(v), PictureY(v), v == SelectedVertex ? ui::kRed : kVertexColour);
    // The vertex handle.
    c.box(PictureX(v) - 80, PictureY(v) - 80, PictureX(v) + 80, PictureY(v) + 80, ui::kBlack, true);
  }
  for (std::int16_t s = 1; s < n; ++s)
    label("S" + std::to_string(s), (PictureX(s) + PictureX(static_cast<std::int16_t>(s + 1))) / 2,
          (PictureY(s) + PictureY(static_cast<std::int16_t>(s + 1))) / 2, s == SelectedSegment ? ui::kRed : ui::kBlue);

  // Read before the list is cleared, so that the user's choice can be found again after a refill.
  const std::string shown = CMB_CreateSegments.text();
  if (n >= 100) {
    CMB_CreateSegments.clear();
    CMB_CreateSegments.setEnabled(false);
    LBL_CreateSegments.setEnabled(false);
  } else {
    CMB_CreateSegments.setEnabled(true);
    LBL_CreateSegments.setEnabled(true);
    // The ten entries are filled in on the first drawing or after the list was emptied above;
    // otherwise the list and its choice are left alone.
    if (CMB_CreateSegments.listCount() != 10) {
      CMB_CreateSegments.clear();
      for (int i = 1; i <= 10; ++i) CMB_CreateSegments.addItem(std::to_string(i));
      if (!CommonControls::SelectComboItemByText(CMB_CreateSegments, shown)) CMB_CreateSegments.setListIndex(0);
    }
  }
  LBL_NumberSegments.setCaption(std::to_string(n - 1));
  // Depends on the combo's enabled state, so it has to follow the block above.
  BTN_CreateSegments.setEnabled(SelectedSegment > 0 && CMB_CreateSegments.enabled());
  BTN_SplitSegment.setEnabled(SelectedSegment > 0 && n <= 10);
  BTN_RemoveAll.setEnabled(n > 2);
  // The end vertices carry the pipe's ends and cannot be merged away, so vertices 2 to n - 1
  // qualify.
  BTN_MergeSegment.setEnabled(SelectedVertex > 1 && SelectedVertex < n);
}

// Vertices are tested before segments, since a press on a vertex is also near the lines that meet
// there.
void PipeSegmentForm::PressAt(double x, double y) {
  if (!WorkingPipe) return;
  const std::int16_t n = WorkingPipe->NumVerticies();
  const ui::Canvas& c = PIC_Pipe.canvas;
  // Converts the pick distance from twips to picture units, so it feels the same at any window
  // size. If 12000 units span 6000 twips, the factor is 2 and 120 twips become 240 units. A
  // picture without width uses 1 and avoids dividing by zero.
  const double unitsPerTwip = PIC_Pipe.width() > 0 ? c.scaleWidth() / PIC_Pipe.width() : 1;
  const double tolerance = kPickTwips * unitsPerTwip;
  // A vertex handle first: an inner vertex is selected, an end vertex clears the selection.
  for (std::int16_t v = 1; v <= n; ++v) {
    if (std::fabs(PictureX(v) - x) > tolerance || std::fabs(PictureY(v) - y) > tolerance) continue;
    if (v == 1 || v == n) {
      // With no vertex selected a press on an end changes nothing, and a selected segment stays
      // selected.
      if (SelectedVertex == 0) return;
      SelectedVertex = 0;
    } else {
      SelectedVertex = v;
    }
    SelectedSegment = 0;
    Redraw();
    return;
  }
  // The search stops at the first segment near the press. If none is near, segment stays 0 and the
  // selection is cleared.
  std::int16_t segment = 0;
  for (std::int16_t s = 1; s < n && segment == 0; ++s)
    if (COMMON::IsPointNearLine(static_cast<float>(x), static_cast<float>(y), static_cast<float>(PictureX(s)),
                                static_cast<float>(PictureY(s)), static_cast<float>(PictureX(static_cast<std::int16_t>(s + 1))),
                                static_cast<float>(PictureY(static_cast<std::int16_t>(s + 1))), static_cast<float>(tolerance)))
      segment = s;
  // Saves a redraw when the press leaves the selection as it was.
  if (segment == SelectedSegment && SelectedVertex == 0) return;
  SelectedVertex = 0;
  SelectedSegment = segment;
  Redraw();
}

void PipeSegmentForm::OnSplit() {
  if (!WorkingPipe || SelectedSegment < 1) return;
  WorkingPipe->AddVertex(SelectedSegment, 0.0f, 0.0f, 0.0f);
  Redraw();
}

// Inserts count evenly spaced vertices, turning the segment into count + 1 equal ones. The end
// points are read first because the insertions renumber the vertices behind s. With nothing chosen
// in the combo listIndex is -1, count is 0 and the loop does not run.
void PipeSegmentForm::OnCreate() {
  if (!WorkingPipe || SelectedSegment < 1) return;
  CPipe& p = *WorkingPipe;
  const int count = CMB_CreateSegments.listIndex() + 1;
  const std::int16_t s = SelectedSegment;
  const float x1 = p.Xwksp(s), y1 = p.Ywksp(s);
  const float x2 = p.Xwksp(static_cast<std::int16_t>(s + 1)), y2 = p.Ywksp(static_cast<std::int16_t>(s + 1));
  for (int j = 1; j <= count; ++j) {
    // For a count of 3 the fractions are 0.25, 0.5 and 0.75, so a segment from x 0 to 100 gains
    // vertices at 25, 50 and 75. Each one goes into the segment after the vertex added before it:
    // s, s + 1, s + 2.
    const float f = static_cast<float>(j) / static_cast<float>(count + 1);
    p.AddVertex(static_cast<std::int16_t>(s + j - 1), x1 + f * (x2 - x1), y1 + f * (y2 - y1), 0.0f);
  }
  Redraw();
}

void PipeSegmentForm::OnMerge() {
  if (!WorkingPipe) return;
  CPipe& p = *WorkingPipe;
  const std::int16_t v = SelectedVertex;
  if (v <= 1 || v >= p.NumVerticies()) return;
  const std::int16_t before = static_cast<std::int16_t>(v - 1), after = static_cast<std::int16_t>(v + 1);
  // The merged segment would join the two neighbours directly, so they must share an x or a y.
  // Neighbours at (0, 0) and (300, 200) would give a diagonal, and the merge is refused before
  // anything is changed.
  if (COMPDATA::WorkspacePrefs.OrthogonalGridOnly != 0 && p.Xwksp(before) != p.Xwksp(after) &&
      p.Ywksp(before) != p.Ywksp(after)) {
    COMMON::ShowMessageBox("Cannot merge segments when using an orthogonal grid because it will make the pipe non-orthogonal.",
                           COMMON::kMsgInformation);
    return;
  }
  p.RemoveVertex(v);
  // The selection stays on the same number, which is now the following vertex. Removing vertex 3
  // of 4 leaves 3 as the end vertex, so the selection is cleared.
  if (SelectedVertex >= p.NumVerticies()) SelectedVertex = 0;
  Redraw();
}

void PipeSegmentForm::OnRemoveAll() {
  if (!WorkingPipe) return;
  CPipe& p = *WorkingPipe;
  while (p.NumVerticies() > 2) p.RemoveVertex(2);
  // On an orthogonal grid two ends that share neither coordinate need one corner. Ends at (0, 0)
  // and (300, 200) get it at (0, 200), which leaves two segments instead of one.
  if (COMPDATA::WorkspacePrefs.OrthogonalGridOnly != 0 && p.Xwksp(1) != p.Xwksp(2) && p.Ywksp(1) != p.Ywksp(2))
    p.AddVertex(1, p.Xwksp(1), p.Ywksp(2), 0.0f);
  SelectedVertex = 0;
  Redraw();
}

// The model pipe is looked up again by its index. The path is copied first, since the label update
// and the workspace drawing that follow work from the model pipe.
void PipeSegmentForm::OnOk() {
  CPipe* model = ModelPipe(PipeIndex);
  if (model && WorkingPipe) {
    model->CopyMeFrom(*WorkingPipe, 1);
    GLOBAL::DataSaved = false;
    GLOBAL::InputChanged = true;
    model->UpdateLabel(true);
    WORKMOD::RedrawWorkspace();
  }
  hide();
}
