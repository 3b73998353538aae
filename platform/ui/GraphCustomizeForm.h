#pragma once
// The graph control's own customisation dialog ("Customize Graph"): titles, the Y axis scale, the
// point symbols and, per series, its colour and thickness. OK writes the choices into the graph's
// model and draws the graph again; Cancel changes nothing.
#include <vector>

#include "platform/ui/Drawing.h"
#include "platform/ui/Form.h"

namespace ui {

class GraphCustomizeForm : public Form {
 public:
  GraphCustomizeForm(Backend& backend, Graph& graph);

  bool Cancelled = true;

  Frame FRM_Titles{*this, "FRM_Titles", "Titles"};
  Label LBL_Title{FRM_Titles, "LBL_Title", "&Graph Title:"};
  TextBox TXT_Title{FRM_Titles, "TXT_Title"};
  Label LBL_BottomTitle{FRM_Titles, "LBL_BottomTitle", "&X-Axis Title:"};
  TextBox TXT_BottomTitle{FRM_Titles, "TXT_BottomTitle"};
  Label LBL_LeftTitle{FRM_Titles, "LBL_LeftTitle", "&Y-Axis Title:"};
  TextBox TXT_LeftTitle{FRM_Titles, "TXT_LeftTitle"};

  Frame FRM_YAxis{*this, "FRM_YAxis", "Y-Axis Scale"};
  CheckBox CHK_YAutomatic{FRM_YAxis, "CHK_YAutomatic", "&Automatic Scale"};
  Label LBL_YMin{FRM_YAxis, "LBL_YMin", "Mi&nimum:"};
  TextBox TXT_YMin{FRM_YAxis, "TXT_YMin"};
  Label LBL_YMax{FRM_YAxis, "LBL_YMax", "Ma&ximum:"};
  TextBox TXT_YMax{FRM_YAxis, "TXT_YMax"};
  Label LBL_YTicks{FRM_YAxis, "LBL_YTicks", "&Divisions:"};
  TextBox TXT_YTicks{FRM_YAxis, "TXT_YTicks"};

  Frame FRM_Lines{*this, "FRM_Lines", "Lines"};
  Label LBL_Series{FRM_Lines, "LBL_Series", "&Curve:"};
  ComboBox CMB_Series{FRM_Lines, "CMB_Series"};
  Label LBL_Color{FRM_Lines, "LBL_Color", "C&olour:"};
  ComboBox CMB_Color{FRM_Lines, "CMB_Color"};
  Label LBL_Thickness{FRM_Lines, "LBL_Thickness", "&Thickness:"};
  ComboBox CMB_Thickness{FRM_Lines, "CMB_Thickness"};
  CheckBox CHK_Symbols{FRM_Lines, "CHK_Symbols", "Show Point &Symbols"};

  CommandButton BTN_OK{*this, "BTN_OK", "&OK", IsDefault};
  CommandButton BTN_Cancel{*this, "BTN_Cancel", "Cancel", IsCancel};

  // The names of the colours offered, in palette order (index 0 black .. 15 white).
  static const std::vector<std::string>& ColorNames();

 private:
  void Fill();
  void ShowSeries(int index);
  void KeepSeries(int index);
  void EnableScale();
  bool Apply();

  Graph& graph_;
  // Colour index and thickness of every curve as edited, applied on OK.
  std::vector<GraphSeries> edited_;
  int shownSeries_ = -1;
};

// Opens the dialog modally over `owner` for `graph`; true when the user chose OK.
bool CustomizeGraph(Backend& backend, Graph& graph, Form* owner);

}  // namespace ui
