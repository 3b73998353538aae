#pragma once
// One entry of an output parameter catalogue: the names and texts under which an output
// parameter is offered, shown as a column header, in the visual report and described, in the
// output language and in English.
#include <cstdint>
#include <string>

class COutputParam {
 public:
  std::string OutputCtrlName;  // name shown in lists
  std::string HeaderText;      // column header in use, without units
  std::string VRText;          // text of the visual report
  std::string Description;
  // English texts, fixed when the catalogue is built.
  std::string OutputCtrlNameENGLISH;
  std::string HeaderTextENGLISH;
  std::string VRTextENGLISH;
  std::string DescriptionTextENGLISH;
  bool TextOnlyOutput = false;
  bool Selected = false;
  bool UsesUnits = false;
  std::int16_t UnitType = 0;

  void SetHeaderText(const std::string& text) { HeaderText = text; }
  // Puts the English texts back in use.
  void ResetToEnglish() {
    OutputCtrlName = OutputCtrlNameENGLISH;
    HeaderText = HeaderTextENGLISH;
    VRText = VRTextENGLISH;
    Description = DescriptionTextENGLISH;
  }
};
