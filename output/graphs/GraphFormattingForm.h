#pragma once
// GraphFormattingForm ("Auxiliary Graph Formatting"): the program-wide look of graphs. It shows the
// curves of the graph in the Graph Results window (and the further curve entries of the graph
// preferences up to curve 10) with their thickness and colour, and the background colour, as
// swatches of the graph's palette. OK gives the graph the chosen look and keeps the entries of the
// curves not on it; "Set as Default" stores every row as the user's defaults in the settings file.
#include <cstdint>
#include <vector>

#include "platform/ui/Drawing.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"

class GraphForm;

class GraphFormattingForm : public ui::Form {
 public:
  GraphFormattingForm(ui::Backend& backend, GraphForm& graph);

  ui::Frame FRM_LineData{*this, "FRM_LineData", "Curve Thickness and Color"};
  ui::FlexGrid GRD_LineData{FRM_LineData, "GRD_LineData"};
  ui::Label LBL_Thickness{FRM_LineData, "LBL_Thickness", "Thickness"};
  ui::OptionButton OPT_LineThickness0{FRM_LineData, "OPT_LineThickness", "1", 0};
  ui::LineControl IMG_LineThickness0{FRM_LineData, "IMG_LineThickness", 0};
  ui::OptionButton OPT_LineThickness1{FRM_LineData, "OPT_LineThickness", "2", 1};
  ui::LineControl IMG_LineThickness1{FRM_LineData, "IMG_LineThickness", 1};
  ui::OptionButton OPT_LineThickness2{FRM_LineData, "OPT_LineThickness", "3", 2};
  ui::LineControl IMG_LineThickness2{FRM_LineData, "IMG_LineThickness", 2};
  ui::OptionButton OPT_LineThickness3{FRM_LineData, "OPT_LineThickness", "4", 3};
  ui::LineControl IMG_LineThickness3{FRM_LineData, "IMG_LineThickness", 3};
  ui::OptionButton OPT_LineThickness4{FRM_LineData, "OPT_LineThickness", "5", 4};
  ui::LineControl IMG_LineThickness4{FRM_LineData, "IMG_LineThickness", 4};
  ui::Label LBL_Colors{FRM_LineData, "LBL_Colors", "Color"};
  ui::FlexGrid GRD_Colors{FRM_LineData, "GRD_Colors"};
  ui::Label LBL_BackgroundColor{*this, "LBL_BackgroundColor", "Background Color:"};
  ui::FlexGrid GRD_BackgroundColor{*this, "GRD_BackgroundColor"};

  ui::CommandButton BTN_UserDefault{*this, "BTN_UserDefault", "&User Default"};
  ui::CommandButton BTN_AppDefaults{*this, "BTN_AppDefaults", "&Default"};
  ui::CommandButton BTN_SetDefault{*this, "BTN_SetDefault", "&Set as Default"};
  ui::CommandButton BTN_OK{*this, "BTN_OK", "&OK", ui::IsDefault};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "Cancel", ui::IsCancel};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};

  // The palette's colours as the swatches show them (index 0 to 127).
  std::vector<ui::Color> PaletteColors;

  // The thickness (1 to 5) and colour index of a curve row as chosen.
  int RowThickness(int row) const;
  int RowColor(int row) const;
  // The chosen background colour index.
  int BackgroundIndex() const;
  // Choices for a curve row, as the thickness options and the colour list set them.
  void SetRowThickness(int row, int thickness);
  void SetRowColor(int row, int color);

 private:
  void FillColorLists();
  void FillLineDataGrid();
  void ShowRowChoices(int row);
  // The current curve row's title shows in the highlight colours, the others plain.
  void HighlightTitle(int row);
  void OnThickness(int index);
  void OnOK();
  void OnSetDefault();
  void OnUserDefault();
  void OnAppDefaults();
  void SetBackground(int index);
  int Palette() const;
  ui::OptionButton& Thickness(int index);

  GraphForm& graph_;
  int curves_ = 0;  // curves of the graph shown in the first rows
};
