/*
 * Streams a database from InFile to OutFile and rebuilds one section on the way. Lines are copied
 * until the loss heading turns up; the old items are then all read into memory, mapped one by one
 * to CAddLoss objects and written as the text those build. Input is only consumed forwards, so
 * each stage relies on where the one before it left InFile. Without the heading, the first loop
 * has already copied the whole input.
 */
#include "convert/ConvertDatabases.h"

#include <cmath>
#include <string>
#include <vector>

#include "convert/CAddLoss.h"
#include "convert/CommonNumbers.h"
#include "convert/ConvertState.h"
#include "convert/InputFields.h"

namespace cvt::ConvertDatabases {

namespace CN = CommonNumbers;
namespace CS = CommonStrings;

namespace {

struct OldLoss {
  std::int32_t id = 0;
  std::string name, source;
  float size = 0;
  std::int16_t geometry1 = 0, geometry2 = 0;
  float geometry3 = 0, loss = 0;
  std::string reference;
};

// A four-digit id abcd of the older numbering becomes a0b0cd.
std::int32_t RenumberedId(std::int32_t id) {
  // For 1234 the pieces are "1", "2" and "34", which join to 102034. The pieces may overlap in a
  // shorter id: 123 gives 102023.
  const std::string s = std::to_string(id);
  const std::string c1 = s.substr(0, 1), c2 = s.size() > 1 ? s.substr(1, 1) : std::string();
  const std::string last = s.size() >= 2 ? s.substr(s.size() - 2) : s;
  return CN::ParseLongValue(c1 + "0" + c2 + "0" + last);
}

// For six-digit ids the category is the leading digit, so 302034 gives 3. Smaller ids fall into 1
// and those from 600000 up into 6.
std::int32_t CategoryOf(std::int32_t id) {
  if (id <= 199999) return 1;
  if (id <= 299999) return 2;
  if (id <= 399999) return 3;
  if (id <= 499999) return 4;
  if (id <= 599999) return 5;
  return 6;
}

}  // namespace

void ConvertAdditionalLosses() {
  Host().ShowProgress("Looking for Additional Loss section.");
  bool found = false;
  while (!InFile.AtEnd()) {
    const std::string line = CS::Trim(InFile.ReadLine());
    if (CS::Upper(line) == "[LOSS DATA LIST]") {
      found = true;
      break;
    }
    // The old heading leaves the loop before this line, so it is not copied and the new heading
    // can take its place.
    OutFile.PrintLine(line);
  }
  if (!found) {
    Host().ShowProgress("Additional Loss section not found.");
    return;
  }
  if (!InFile.AtEnd()) {
    OutFile.PrintLine("[ADDITIONAL LOSSES]");
    const std::string numberLine = InFile.ReadLine();
    // A section without its count line cannot be converted: the file fails and keeps its
    // contents rather than losing the lines after the section.
    if (numberLine.compare(0, 6, "Number") != 0)
      throw RunError(kErrTypeMismatch, "The additional loss section has no Number line");
    // Position 7 is just past "Number=". A line with nothing after that passes an empty text to
    // the parser.
    const std::int16_t count = CN::ParseIntegerValue(numberLine.size() > 7 ? numberLine.substr(7) : std::string());
    if (count <= 0) throw RunError(kErrSubscript, "The additional loss section has no items");
    OutFile.PrintLine("Number= " + std::to_string(count));
    std::vector<OldLoss> items;
    // One reader serves all the items, and FinishLine is called after the last, before
    // line-by-line reading resumes below.
    InputFieldReader fields;
    for (std::int32_t i = 1; i <= count; ++i) {
      Host().ShowProgress("Now reading: Additional Loss #" + std::to_string(i));
      OldLoss item;
      item.id = InputLong(fields.Next());
      item.name = fields.Next();
      item.source = fields.Next();
      item.size = InputSingle(fields.Next());
      item.geometry1 = InputInteger(fields.Next());
      item.geometry2 = InputInteger(fields.Next());
      item.geometry3 = InputSingle(fields.Next());
      item.loss = InputSingle(fields.Next());
      item.reference = fields.Next();
      items.push_back(item);
    }
    fields.FinishLine();
    for (std::size_t i = 0; i < items.size(); ++i) {
      Host().ShowProgress("Now converting: Additional Loss #" + std::to_string(i + 1));
      const OldLoss& old = items[i];
      CAddLoss loss;
      // The ID has to be set first, because the category is worked out from the new number.
      loss.ID = SourceKind == 301 ? RenumberedId(old.id) : old.id;
      loss.Source = 0;
      loss.Category = CategoryOf(loss.ID);
      loss.AddLossType = old.name;
      // A negative size carries a dimension: -50 becomes 50 followed by "mm", while zero and
      // positive sizes give "None".
      loss.AddLossSubType = old.size >= 0 ? "None" : CN::SingleText(std::fabs(old.size)) + "mm";
      // The first positive geometry wins, in this order. With 0, 3 and 2.5 the record gets
      // geometry 2 and value 3; with none positive, CAddLoss keeps its initial values.
      if (old.geometry1 >= 1) {
        loss.AddLossGeometry = 1;
        loss.AddLossGeometryValue = old.geometry1;
      } else if (old.geometry2 >= 1) {
        loss.AddLossGeometry = 2;
        loss.AddLossGeometryValue = old.geometry2;
      } else if (old.geometry3 > 0) {
        loss.AddLossGeometry = 3;
        loss.AddLossGeometryValue = old.geometry3;
      }
      loss.Name = old.name;
      loss.Reference = CS::Trim(old.reference);
      loss.LossModelType = 1;
      loss.LossValue = old.loss;
      OutFile.PrintLine(loss.BuildData());
    }
  }
  OutFile.PrintLine();
  while (!InFile.AtEnd()) OutFile.PrintLine(CS::Trim(InFile.ReadLine()));
}

}  // namespace cvt::ConvertDatabases
