#pragma once
// CDatabaseObject: one database file connected to the model.
#include <cstdint>
#include <string>

class CDatabaseObject {
 public:
  std::string Description;
  std::string FileName;  // the full path of the database file
  const std::string& CheckDBFileName() const { return FileName; }

  // A 16-bit value per item 1 to 21; a write to another item is ignored (0 for a read).
  std::int16_t DBField(int item) const;
  void SetDBField(int item, std::int16_t value);

  // The heading line of a section: 1 "[Fluid List]", 7 "[PARAMETER PREFERENCES]",
  // 8 "[UNIT PREFERENCES]", 9 "[MODEL DATA PREFERENCES]"; with stripLast the last character is
  // dropped. Other sections give an empty text.
  static std::string GetDBSectionHeader(std::int16_t section, bool stripLast);

 private:
  std::int16_t fields_[22] = {};
};
