// The sibling product's 1.0 user databases converted into its 2.0 layout: the fluid and
// pipe-material lists copied, and each junction list converted entry by entry through the older
// user-database entry converter.
#include "convert/CommonNumbers.h"
#include "convert/Convert.h"
#include "convert/ConvertRavot1.h"
#include "convert/ConvertRavot2.h"
#include "convert/ConvertState.h"
#include "convert/ConvertVozidi3.h"
#include "convert/READMOD.h"

namespace cvt::ConvertRavot1 {

namespace CS = CommonStrings;

namespace {

// Copies a list from after its heading up to and including the line that ends it (a blank line,
// a heading or the last line).
void CopyList(const std::string& heading) {
  std::int16_t status = 0;
  READMOD::FindSection(InFile, heading, status);
  OutFile.PrintLine();
  OutFile.PrintLine(heading);
  for (;;) {
    const std::string line = InFile.ReadLine();
    OutFile.PrintLine(line);
    const std::string trimmed = CS::Trim(line);
    if (trimmed.empty() || trimmed[0] == '[' || InFile.AtEnd()) break;
  }
}

// The junction kind of the older user databases that holds the entries of a 1.0 list: a tank is a
// reservoir there, a compressor a pump.
std::int16_t EntryKindOfList(std::int16_t code) {
  switch (code) {
    case 1: return 2;
    case 2: return 3;
    case 3: return 1;
    case 16: return 17;
    case 17: case 18: case 19: case 20: case 21: return 20;
    default: return code;
  }
}

}  // namespace

// The 1.0 lists have the headings of the 2.0 lists; codes 17 to 21 are general components.
std::string GetRavot1ListHeading(std::int16_t code) {
  return ConvertRavot2::GetRavot2ListHeading(code >= 17 && code <= 21 ? std::int16_t{17} : code);
}

void ConvertRavot1UserDatabase() {
  Convert::WriteDatabaseHeader(0, "VUD RAVOT LOCAL USER DATABASE", 12, "rvt_user.dat");
  Host().ShowProgress("Now converting: Fluid data");
  CopyList("[Fluid List]");
  Host().ShowProgress("Now converting: Pipe material data");
  CopyList("[Pipe Material List]");
  Convert::ConvertJunctionLists(17, GetRavot1ListHeading,
                                [](std::int16_t code) { ConvertVozidi3::ConvertUserJunctionEntries(EntryKindOfList(code)); });
  Host().HideProgress();
}

}  // namespace cvt::ConvertRavot1
