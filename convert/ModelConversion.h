#pragma once
// The frame shared by the model conversions: lines to the output, the progress label, the warning
// that stops a conversion after a step could not go on, and the copies of source sections.
#include <cstdint>
#include <string>

#include "convert/CommonNumbers.h"
#include "convert/Convert.h"
#include "convert/ConvertState.h"
#include "convert/READMOD.h"

namespace cvt::Convert {

class ModelConversion {
 protected:
  void Line(const std::string& text = {}) { OutFile.PrintLine(text); }
  void Progress(const std::string& step) { Host().ShowProgress("Now converting: " + step); }
  // The warning names the step under way; the conversion then fails.
  [[noreturn]] void Stop() {
    constexpr int kExclamation = 48;
    Host().ShowMessage("Error converting the file\r\n" + stepText_, kExclamation, appName_);
    throw ConversionStopped{};
  }
  // Finds a section heading; a required one that is missing stops the conversion.
  bool Find(const std::string& heading, bool required = true) {
    std::int16_t status = 0;
    READMOD::FindSection(InFile, heading, status);
    if (status != 0 && required) Stop();
    return status == 0;
  }
  // Writes the heading as spelled here and copies the section's lines up to its first blank line;
  // change may rewrite a line or drop it (false).
  template <typename Change>
  void CopySection(const std::string& heading, Change change) {
    Line();
    Line(heading);
    for (std::string line = InFile.ReadLine(); !CommonStrings::Trim(line).empty(); line = InFile.ReadLine())
      if (change(line)) Line(line);
  }
  void CopySection(const std::string& heading) {
    CopySection(heading, [](std::string&) { return true; });
  }

  std::string appName_;
  std::string stepText_;
};

}  // namespace cvt::Convert
