#include "model/database/CDatabaseObject.h"

std::int16_t CDatabaseObject::DBField(int item) const { return item >= 1 && item <= 21 ? fields_[item] : 0; }

void CDatabaseObject::SetDBField(int item, std::int16_t value) {
  if (item >= 1 && item <= 21) fields_[item] = value;
}

std::string CDatabaseObject::GetDBSectionHeader(std::int16_t section, bool stripLast) {
  std::string heading;
  switch (section) {
    case 1: heading = "[Fluid List]"; break;
    case 7: heading = "[PARAMETER PREFERENCES]"; break;
    case 8: heading = "[UNIT PREFERENCES]"; break;
    case 9: heading = "[MODEL DATA PREFERENCES]"; break;
    default: return std::string();
  }
  if (stripLast) heading.pop_back();
  return heading;
}
