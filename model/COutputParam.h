#pragma once
// One entry of an output parameter catalogue: the names and texts under which an output
// parameter is offered, shown as a column header, in the visual report and described, in the
// output language and in English, with its unit family, category and the flags that say how it
// is offered, sorted and kept in the time-series output file.
#include <cstdint>
#include <string>

class COutputParam {
 public:
  std::int16_t ID = 0;       // the parameter id, equal to the entry's index in its catalogue
  std::int16_t ObjType = 0;  // output table kind of the catalogue (0 in the time-series tables)
  std::string OutputCtrlName;  // name shown in lists
  std::string VRText;          // text of the visual report
  std::string Description;
  // English texts, fixed when the catalogue is built.
  std::string OutputCtrlNameENGLISH;
  std::string HeaderTextENGLISH;
  std::string VRTextENGLISH;
  std::string DescriptionTextENGLISH;
  bool UsesUnits = false;
  std::int16_t UnitType = 0;       // unit family; -1 when the value has no units
  std::int32_t OutputGroup = 0;    // category 1 to 12 (cost report: the objective kind)
  // -1 never offered; 0 offered, not listed; 1 in the table's list; 2 listed more than once.
  std::int16_t DisplayStatus = 0;
  std::int16_t AppDefault = 0;     // place in the program's default list; 0 not in it
  bool CanBeSorted = false;
  bool InputType = false;          // an input quantity rather than a result
  bool TextOnlyOutput = false;     // the values are texts
  // How the value is kept in the time-series output file: 0 never, 1 every step, 2 every step
  // with variable properties, 3 every step with heat transfer, 4 accumulated totals, -1 once per
  // object (a constant of the run).
  std::int32_t ArchiveTransient = 0;
  bool Selected = false;           // working mark of the list editors

  // The column header without units.
  void SetHeaderText(const std::string& text) { header_ = text; }
  const std::string& HeaderNoUnits() const { return header_; }
  // The header, CR LF and the units in parentheses; the header alone when the units are not
  // specified ("", "None", "(None)", "NA").
  std::string HeaderText(const std::string& LocalUnits) const;
  // As HeaderText with two line breaks before the units.
  std::string HeaderText2LineFeeds(const std::string& LocalUnits) const;
  // The header split in two lines (at "/" or at the blank nearest the middle), then the units
  // on a third line when they are specified.
  std::string HeaderText3Lines(const std::string& LocalUnits) const;

  // Puts the English texts back in use.
  void ResetToEnglish() {
    OutputCtrlName = OutputCtrlNameENGLISH;
    header_ = HeaderTextENGLISH;
    VRText = VRTextENGLISH;
    Description = DescriptionTextENGLISH;
  }

 private:
  std::string header_;
};
