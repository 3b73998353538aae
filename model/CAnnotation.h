#pragma once
// CAnnotation: a note drawn on the Workspace or the Visual Report: a text, a box around it and a
// line with arrow heads, possibly anchored to a junction or pipe, shown in all scenarios or in a
// list of them. Its record line is how it is kept in model files.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ui {
class FlexGrid;
}  // namespace ui

class CAnnotation {
 public:
  CAnnotation();

  std::int16_t OwnerForm = 1;  // 1 Workspace, 2 Visual Report
  std::int16_t AnchorType = 0;  // 0 none, 1 junction, 2 pipe
  std::int16_t AnchorObjTag = 0;
  bool ShowOnVR = true;
  bool ShowInAllScenarios = true;
  bool Locked = false;
  bool Hidden = false;
  float X1 = -9999.0f, X2 = -9999.0f, Y1 = -9999.0f, Y2 = -9999.0f;
  float LineX1 = -9999.0f, LineX2 = -9999.0f, LineY1 = -9999.0f, LineY2 = -9999.0f;
  bool ShowText = false;
  std::int32_t TextColor = 0;
  std::string FontName;
  std::int16_t FontSize = 8;
  bool FontBold = false;
  bool FontItalic = false;
  std::string Text;  // a line break is held as the character 20, as the record keeps it
  bool ShowTextBox = false;
  std::int16_t Shape = 0;  // 0 rectangle, 1 ellipse, 2 rounded rectangle
  std::int16_t BorderStyle = 0;
  std::int16_t BorderThickness = 1;
  std::int16_t CornerRadius = 2;
  std::int32_t BorderColor = 0;
  std::int32_t FillColor = 16777215;
  bool ShowLine = false;
  std::int16_t LineStyle = 0;
  std::int16_t LineThickness = 1;
  std::int32_t LineColor = 0;
  bool ShowStartArrow = false;
  bool ShowEndArrow = true;
  std::int16_t ArrowSize = 3;
  std::int16_t ArrowStyle = 0;
  float ArrowAngle = 0.34906587f;
  bool Selected = false;  // run-time state, not stored
  // Set while the user drags the annotation by its line rather than its box (not stored).
  bool LineClicked = false;

  // The absolute corners of the box (whole numbers) and ends of the line: the stored values, or
  // for an anchored annotation whose anchor exists the stored offsets plus the anchor point (a
  // junction's icon top left, a pipe's first vertex). A value that comes out negative falls back
  // to 0 or the shape's extent, so a shape pushed past the left or top edge keeps its size.
  float TrueX1() const { return TrueCoordinate(X1, X1, X2, true, true, true); }
  float TrueX2() const { return TrueCoordinate(X2, X1, X2, false, true, true); }
  float TrueY1() const { return TrueCoordinate(Y1, Y1, Y2, true, true, false); }
  float TrueY2() const { return TrueCoordinate(Y2, Y1, Y2, false, true, false); }
  float TrueLineX1() const { return TrueCoordinate(LineX1, LineX1, LineX2, true, false, true); }
  float TrueLineX2() const { return TrueCoordinate(LineX2, LineX1, LineX2, false, false, true); }
  float TrueLineY1() const { return TrueCoordinate(LineY1, LineY1, LineY2, true, false, false); }
  float TrueLineY2() const { return TrueCoordinate(LineY2, LineY1, LineY2, false, false, false); }
  // The anchor point, false (0, 0) when not anchored or the anchor object does not exist.
  bool AnchorPoint(float& x, float& y) const;
  // The box and text are drawn: one of them is shown, the box was placed, and an anchored
  // annotation's anchor exists in the current scenario (its line is drawn in any case).
  bool HasBox() const;
  // The box is drawn and takes the mouse on the Workspace and the Visual Report: it has one and
  // the settings do not hide every annotation's box and text ("HideAllAnnotations").
  bool ShowsBox() const;
  // The outer point of one arrow-head stroke: end point 1 the line's start, 2 its end; side 1 or
  // 2; (dx, dy) moves the chosen end (a drag in progress).
  float ArrowX(int endPoint, int side, float dx = 0, float dy = 0) const;
  float ArrowY(int endPoint, int side, float dx = 0, float dy = 0) const;
  // Shifts the box (which 1), the line (which 2) or both (0) back into the positive quadrant.
  void CheckLocationProblems(int which);

  // The scenarios the annotation is shown in when not in all (full paths).
  std::int16_t NumScenariosShown() const { return static_cast<std::int16_t>(scenarios_.size()); }
  std::string ScenarioPathName(int position) const;
  void AddScenario(const std::string& path) { scenarios_.push_back(path); }
  void ClearAllScenarios() { scenarios_.clear(); }
  // The scenario of a path now goes by another path: its first entry in the list of an
  // annotation shown only in listed scenarios takes the new path (compared exactly).
  void ChangeScenarioName(const std::string& oldPath, const std::string& newPath);
  void RemoveScenario(const std::string& path);
  // Shown on the window (1 Workspace, 2 Visual Report) in the scenario of that path.
  bool IsAnnotationInScenario(std::int16_t window, const std::string& path) const;
  // Shown only in listed scenarios, one of them the from path: the to path is listed as well.
  void DupShowInScenario(const std::string& fromPath, const std::string& toPath);
  // Becomes a copy of the other annotation through its record line, keeping its own Hidden.
  void CopyMeFrom(const CAnnotation& other);

  // The Same As window's property list: a section row per group of properties and a row per
  // property with its item number as row data (0 to 14).
  void FillEditGrid(ui::FlexGrid& grid) const;
  // Takes from the source the properties whose rows are ticked in the list (check box of column
  // 1); the place and the owner window are never taken.
  void CopyDataFromGrid(const CAnnotation& source, const ui::FlexGrid& grid);

  std::string BuildData() const;
  // Reads a record line field by field as far as it goes. A scenario count beyond the fields of
  // the line is cut to them.
  void ParseData(const std::string& line);

 private:
  // A stored value (of the pair v1, v2; first the smaller end) made absolute: box corners whole.
  float TrueCoordinate(float stored, float v1, float v2, bool first, bool box, bool horizontal) const;

  std::vector<std::string> scenarios_;
};

namespace ui {
class Canvas;
}

// Draws an annotation onto a canvas in workspace coordinates: its box (rectangle, ellipse or
// rounded rectangle), its text inside the box and its line with arrow heads; a selected one gets
// its selection frame and its handles in the window it belongs to (window 1 the Workspace, 2 the
// Visual Report; 0, a printed picture, shows neither), and its line in the select colour. With
// withBoxAndText false only the line is drawn (annotations hidden by the settings keep their
// lines). A black-and-white print (whiteFill) fills the box white and draws its text, border and
// line black, so that the text stays legible.
// The box's pen, corner radius and text inset are in pixels of the unzoomed picture, so that they
// grow with the zoom. A printed picture gives the print's scale (printScale above 0): solid
// borders and lines are then as wide as their thickness in pixels times that scale, as the pipes
// are, and the pen and the text's inset are taken times that scale before the page scales them.
// The text's lines are one block (`ui::Canvas::printBlock`).
void DrawAnnotation(ui::Canvas& canvas, const CAnnotation& annotation, float zoom, bool withBoxAndText = true,
                    std::int16_t window = 1, bool whiteFill = false, float printScale = 0);

// The six handles of a selected annotation: 0 to 3 the box corners (top left, top right, bottom
// right, bottom left), 4 the line's start, 5 its end. The centre of a handle in workspace units
// at a zoom; false for a handle of a part the annotation does not show.
bool AnnotationHandleCentre(const CAnnotation& annotation, int handle, float zoom, float& x, float& y);
// The half width of a handle in workspace units at a zoom.
float AnnotationHandleHalfSize(float zoom);
// The handle of the annotation under a point, -1 for none.
int AnnotationHandleAt(const CAnnotation& annotation, float zoom, float x, float y);

// The outlines of a drag, drawn in exclusive-or with a dotted pen so that drawing them twice takes
// them away: the annotation moved by (dx, dy) (its box unless dragged by the line, and its line
// with its arrow heads), or one handle moved by (dx, dy).
void DrawAnnotationMovement(ui::Canvas& canvas, const CAnnotation& annotation, float dx, float dy);
void DrawAnnotationStretch(ui::Canvas& canvas, const CAnnotation& annotation, int handle, float dx, float dy);
