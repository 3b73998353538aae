#pragma once
// VisualForm: the "Visual Report" window, the fifth primary window of the main window. It holds
// the report picture (drawn by GRAPHICS::DrawVisualReportPicture) with its title, legend and text
// blocks, which the user drags to new places, the report's annotations, which the user selects,
// moves and deletes, and for extended-time output a time-step panel.
#include <cstdint>
#include <string>
#include <vector>

#include "output/VisualReport.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Drawing.h"
#include "platform/ui/Form.h"

class CMainWindow;

class VisualForm : public ui::Form {
 public:
  explicit VisualForm(ui::Backend& backend, CMainWindow* main = nullptr);
  ~VisualForm() override;

  // The report window of the program, or nullptr before the main window made it.
  static VisualForm* Instance();

  // ---- controls ----
  ui::PictureBox PIC_Visual{*this, "PIC_Visual"};
  ui::ScrollBar HSC_Visual{*this, "HSC_Visual"};
  ui::ScrollBar VSC_Visual{*this, "VSC_Visual", true};
  ui::PictureBox PIC_Corner{*this, "PIC_Corner"};
  ui::PictureBox PIC_TimeStep{*this, "PIC_TimeStep"};
  ui::Label LBL_TimeStep{PIC_TimeStep, "LBL_TimeStep", "Time: "};
  ui::ControlArray<ui::CommandButton> BTN_TimeStep{PIC_TimeStep, "BTN_TimeStep", {"|<", "<", ">", ">|"}};
  ui::Slider SLD_TimeStep{PIC_TimeStep, "SLD_TimeStep"};
  ui::Label LBL_Directions{*this, "LBL_Directions",
                           "To make selections open Visual Report Control from the View menu or toolbar"};

  // ---- public state ----
  std::int16_t ActiveObject = 0;  // the object whose text is being dragged
  float Zoom = 1.0f;
  bool ReadyToUpdate = false;
  std::int32_t CurrentStep = 0;
  float CurrentTime = 0.0f;
  // The report's own print settings, read and written by printing: printer, paper and margins
  // (-1 never set), and the picture options. FitToPage is the number of pages across and down
  // the picture is fitted to, 0 for none.
  std::int32_t MarginLeft = -1, MarginRight = -1, MarginTop = -1, MarginBottom = -1;
  std::int16_t Orientation = 0, PaperSize = 0, PaperBin = 0;
  std::string DeviceName;
  std::int16_t FitToPage = 0;
  bool AllBW = false, PrintBWIcons = false, HCenter = false, VCenter = false, PrintBackgroundPicture = false,
       PrintGrid = false;

  bool ContentExists() const { return contentExists_; }
  // Enables the report's legend, font, text-size and zoom tools and shows the directions exactly
  // when there is no content.
  void SetContentExists(bool value);
  // Mouse state: 0 idle, 1 moving an annotation, 2 drawing a new annotation.
  std::int16_t VisualReportMode = 0;
  // Drawing a new annotation: on, the Create Annotation tool is checked, the mode is 2 and the
  // picture shows a cross-hair; off, the tool is unchecked, the mode 0, the pointer the standard one
  // and no annotation is selected.
  bool AnnotationCreationEnabled() const { return annotationCreation_; }
  void SetAnnotationCreationEnabled(bool on);
  std::int16_t getAnnotationIndex() const { return selectedAnnotation_; }
  void ClearAnnotationIndex() { selectedAnnotation_ = 0; }
  void UnSelectAllAnnotations();

  // The time-step slider for a step (-1 the current step).
  void SetupSlider(std::int32_t step);
  // Lays out the picture, the scroll bars and the time-step panel.
  void ArrangeVisualReport();
  // After the results were cleared: the pictures and scroll bars are hidden, the picture takes
  // the Workspace's background colour and the window is minimized without being laid out.
  void MinimizeEmpty();
  // Repaints the picture (only while ReadyToUpdate).
  void Repaint(std::int32_t step = -1);
  // The draggable pieces as last drawn.
  const std::vector<GRAPHICS::VisualReportPiece>& Pieces() const { return pieces_; }
  // Places a dragged piece at a left-top point of the picture.
  void PlaceDraggedText(double left, double top);
  // The time text of the current step with its units.
  std::string CurrentTimeText() const;

  // ---- mouse on the picture (picture units) ----
  void PictureMouseDown(int button, int shift, double x, double y);
  void PictureMouseMove(int button, int shift, double x, double y);
  void PictureMouseUp(int button, int shift, double x, double y);
  void PictureDblClick();

 private:
  void OnLoad();
  void OnResize();
  void OnSliderChange();
  // Selects a report annotation on a press of its box or (lineClicked) its line.
  void SelectReportAnnotation(std::int16_t index, bool lineClicked);
  // The dotted outline of the drag under way, the one at the last pointer taken away first; SHIFT
  // keeps a dragged line end level or plumb as the release will.
  void DrawDragOutline(double x, double y, int shift);
  std::int32_t Frequency() const;

  CMainWindow* main_ = nullptr;
  bool contentExists_ = false;
  bool suppressSlider_ = false;
  bool suppressResize_ = false;  // the window is being minimized by clearing: no layout
  std::vector<GRAPHICS::VisualReportPiece> pieces_;
  // Dragging: 0 none, 1 title, 3 legend, 4 a text block, 5 an annotation, 6 a new annotation's
  // box, 7 a handle of the selected annotation (handle_).
  int dragKind_ = 0;
  int handle_ = -1;
  bool shownOutline_ = false;
  double grabX_ = 0, grabY_ = 0, downX_ = 0, downY_ = 0, lastX_ = 0, lastY_ = 0;
  int lastShift_ = 0;  // the modifier keys of the outline last drawn
  std::int16_t selectedAnnotation_ = 0;
  bool annotationCreation_ = false;
};

namespace GRAPHICS {

// Builds the report: numbers the text blocks (with the limit message), lays the window out and
// draws it at a step (-1 the window's current step); the window then has content.
void BuildVisualReport(bool setupSlider, std::int32_t step);
// The report's toolbar commands: 471 the legend (its check sets whether the legend lists the
// units and is shown), 472 the text font, 473 and 474 the text a point larger or smaller; each
// builds the report again. Without content or with the Visual Report Control command disabled,
// a beep.
void VisualReportToolCommand(ui::Backend& backend, int toolId);
// Repaints the report at a step (-1 the window's current step).
void DrawVisualReport(std::int32_t step = -1);
// Builds the report after a run when the window has no content yet.
void RefreshVisualReportOutput();
// The progress window's View Visual Report: the report is marked to show results, refreshed with
// its automatic refresh switched on for the while (so it is built when it has no content), and
// restored when minimized.
void ShowRunResultsOnVisualReport();
// Empties the report: no content, no text blocks, display mode -1 (kept with keepMode).
void ClearVisualReport(bool keepMode = false);
// Edit Delete on the report: deletes the selected report annotation; a workspace annotation is
// refused with a warning, nothing selected beeps.
void DeleteVisualReportAnnotation();

}  // namespace GRAPHICS
