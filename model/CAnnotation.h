#pragma once
// CAnnotation: a note drawn on the Workspace or the Visual Report: a text, a box around it and a
// line with arrow heads, possibly anchored to a junction or pipe, shown in all scenarios or in a
// list of them. Its record line is how it is kept in model files.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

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

  // The scenarios the annotation is shown in when not in all (full paths).
  std::int16_t NumScenariosShown() const { return static_cast<std::int16_t>(scenarios_.size()); }
  std::string ScenarioPathName(int position) const;
  void AddScenario(const std::string& path) { scenarios_.push_back(path); }
  void ClearAllScenarios() { scenarios_.clear(); }
  // The scenario of a path now goes by another path; a path it no longer has is dropped.
  void RenameScenario(const std::string& oldPath, const std::string& newPath);
  void RemoveScenario(const std::string& path);
  // Shown on the window (1 Workspace, 2 Visual Report) in the scenario of that path.
  bool IsAnnotationInScenario(std::int16_t window, const std::string& path) const;

  std::string BuildData() const;
  // Reads a record line field by field as far as it goes. A scenario count beyond the fields of
  // the line is cut to them.
  void ParseData(const std::string& line);

 private:
  std::vector<std::string> scenarios_;
};

namespace ui {
class Canvas;
}

// Draws an annotation onto a canvas in workspace coordinates: its box (rectangle, ellipse or
// rounded rectangle), its text inside the box and its line with arrow heads; a selected one gets
// its six handles.
void DrawAnnotation(ui::Canvas& canvas, const CAnnotation& annotation, float zoom);
