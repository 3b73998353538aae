#pragma once
// PipeSegmentForm ("Pipe Segments"): edits how one pipe is drawn on the Workspace, its polyline
// of vertices and the straight segments between them. The user can split a segment in two,
// divide it into several equal segments, merge the two segments at a vertex or remove every
// inner vertex. The window works on a copy of the pipe drawn scaled into a picture with its
// vertices and segments labelled, and writes the copy back into the model pipe on OK.
#include <cstdint>
#include <memory>

#include "platform/ui/Controls.h"
#include "platform/ui/Drawing.h"
#include "platform/ui/Form.h"

class CPipe;

class PipeSegmentForm : public ui::Form {
 public:
  explicit PipeSegmentForm(ui::Backend& backend);
  ~PipeSegmentForm() override;

  // The Arrange menu's command: the window on the first pipe of the Workspace selection.
  static void ShowPipeSegments(ui::Backend& backend, ui::Form* owner);

  ui::Label LBL_PipeNumberTitle{*this, "LBL_PipeNumberTitle", "Pipe:"};
  ui::Label LBL_PipeNumber{*this, "LBL_PipeNumber"};
  ui::Label LBL_UpstreamTitle{*this, "LBL_UpstreamTitle", "Upstream Junction:"};
  ui::Label LBL_UpstreamJct{*this, "LBL_UpstreamJct", "None"};
  ui::Label LBL_DownstreamTitle{*this, "LBL_DownstreamTitle", "Downstream Junction:"};
  ui::Label LBL_DownstreamJct{*this, "LBL_DownstreamJct", "None"};
  ui::Label LBL_NumberSegmentsTitle{*this, "LBL_NumberSegmentsTitle", "Number of Segments:"};
  ui::Label LBL_NumberSegments{*this, "LBL_NumberSegments"};
  ui::PictureBox PIC_Pipe{*this, "PIC_Pipe"};
  ui::Label LBL_Vertex{*this, "LBL_Vertex", "V = Vertex"};
  ui::Label LBL_Segment{*this, "LBL_Segment", "S = Segment"};
  ui::Label LBL_Notes{*this, "LBL_Notes", "Note: Click on segment or vertex to select area for splits or merges"};
  ui::CommandButton BTN_SplitSegment{*this, "BTN_SplitSegment", "&Split Segment in Two"};
  ui::CommandButton BTN_MergeSegment{*this, "BTN_MergeSegment", "&Merge Segments"};
  ui::CommandButton BTN_RemoveAll{*this, "BTN_RemoveAll", "&Remove All Segments"};
  ui::Label LBL_CreateSegments{*this, "LBL_CreateSegments", "&Add'l Segments to Create:"};
  ui::ComboBox CMB_CreateSegments{*this, "CMB_CreateSegments"};
  ui::CommandButton BTN_CreateSegments{*this, "BTN_CreateSegments", "&Create Segments"};
  ui::CommandButton BTN_OK{*this, "BTN_OK", "&OK", ui::IsDefault};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "Cancel", ui::IsCancel};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};

  // The pipe being edited (list index) and its working copy.
  std::int16_t PipeIndex = 0;
  std::unique_ptr<CPipe> WorkingPipe;
  // The selected segment (1 to vertices - 1) and inner vertex (2 to vertices - 1); 0 none.
  std::int16_t SelectedSegment = 0, SelectedVertex = 0;

  // Takes the pipe at a list index (the first selected pipe when 0) and draws it.
  void StartWith(std::int16_t pipeIndex);
  // Selects by a press at a point of the picture (picture units).
  void PressAt(double x, double y);
  void Redraw();

 private:
  void OnSplit();
  void OnCreate();
  void OnMerge();
  void OnRemoveAll();
  void OnOk();
  double PictureX(std::int16_t v) const;
  double PictureY(std::int16_t v) const;
  double x0_ = 0, y0_ = 0, k_ = 1;
};
