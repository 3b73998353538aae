// File Merge: the base scenario's junction and pipe records of another model file read as a
// network piece, renumbered where the model already uses a number, with the curve data sets that
// the merged junctions use.
#include "workspace/WORKMOD_Merge.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/FileDialogRequests.h"
#include "common/GLOBAL.h"
#include "common/READMOD_KeywordFile.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/WORKMOD_Model.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PIPEMod.h"
#include "platform/ui/Form.h"
#include "platform/ui/Services.h"
#include "workspace/WORKMOD_Edit.h"
#include "workspace/WORKMOD_EditSupport.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceObjects.h"

namespace WORKMOD {

namespace {

constexpr const char* kUnknownMergeError = "An unknown error occurred during the merge process. Merge not performed.";

// The leading number of a text with "." as the decimal point; 0 when there is none.
float LeadingVersion(const std::string& text) {
  const std::string trimmed = CommonStrings::TrimBlanks(text);
  std::size_t end = 0;
  while (end < trimmed.size() && (std::isdigit(static_cast<unsigned char>(trimmed[end])) || trimmed[end] == '.')) ++end;
  return static_cast<float>(std::strtod(trimmed.substr(0, end).c_str(), nullptr));
}

void ReportUnknownError(const std::string& reason) {
  COMMON::Beep();
  COMMON::ShowMessageBox(reason.empty() ? std::string(kUnknownMergeError)
                                        : std::string(kUnknownMergeError) + "\r\n\r\n      " + reason,
                         COMMON::kMsgExclamation);
}

// The record lines of a base scenario section: its heading, its count line and that many lines.
// False with the reason when the heading, the count or a line is missing.
bool ReadSectionRecords(READMOD::KeywordFile& file, const std::string& heading, const std::string& countName,
                        std::int32_t limit, std::vector<std::string>& lines, std::string& reason) {
  int status = 0;
  READMOD::FindSectionHeading(file, heading, status, true);
  if (status != 0) {
    reason = "The file has no \"" + heading + "\" section.";
    return false;
  }
  std::int16_t count = 0;
  READMOD::ReadNamedInteger(file, countName, count, status);
  if (status != 0 || count < 0) {
    reason = "The \"" + countName + "\" line of the \"" + heading + "\" section is missing or not valid.";
    return false;
  }
  if (count > limit) {
    reason = "OVER";  // the caller's limit message
    lines.assign(static_cast<std::size_t>(count), std::string());
    return false;
  }
  for (std::int32_t i = 0; i < count; ++i) {
    std::string line;
    if (!file.ReadLine(line) || CommonStrings::TrimBlanks(line).empty() || line[0] == '[') {
      reason = "The \"" + heading + "\" section holds fewer records than its count says.";
      return false;
    }
    lines.push_back(line);
  }
  return true;
}

std::string LimitMessage(const char* what, std::int32_t limit) {
  return std::string("This merge process cannot be performed because it will result in more than") +
         " the maximum number of " + what + " on the Workspace (Max = " + std::to_string(limit) + ").";
}

// Takes the merged objects out again, last first, their numbers given back to the registers.
void RemoveMergedObjects(std::int16_t jctsBefore, std::int16_t pipesBefore) {
  bool closedChanged = false;
  while (GLOBAL::NumPipes > pipesBefore) DeletePipe(GLOBAL::NumPipes, closedChanged, true);
  while (GLOBAL::NumJcts > jctsBefore) DeleteJunction(GLOBAL::NumJcts, closedChanged, true);
  UnselectAll();
}

// The final number of the object that bore a number in the file: source lists indexed by the
// merged objects' indexes; 0 when no merged object bore it.
std::int16_t MergedNumber(std::int16_t fileNumber, const std::vector<std::int16_t>& sources, std::int16_t before,
                          std::int16_t count, bool pipes) {
  for (std::int16_t i = static_cast<std::int16_t>(before + 1); i <= count; ++i) {
    if (static_cast<std::size_t>(i) >= sources.size() || sources[static_cast<std::size_t>(i)] != fileNumber) continue;
    if (pipes) return PipeAt(i) ? PipeAt(i)->Number() : 0;
    return JctAt(i) ? JctAt(i)->Number() : 0;
  }
  return 0;
}

// Pipe ends and the junctions' pipe lists follow the merged objects' final numbers, each
// reference translated once from the number it bore in the file: the merged network stays joined
// as in its file, also where it lies on objects of the model.
void RelinkMergedObjects(const std::vector<std::int16_t>& sourceJcts, std::int16_t jctsBefore,
                         const std::vector<std::int16_t>& sourcePipes, std::int16_t pipesBefore) {
  for (std::int16_t p = static_cast<std::int16_t>(pipesBefore + 1); p <= GLOBAL::NumPipes; ++p) {
    CPipe& pipe = *PipeAt(p);
    for (std::int16_t* end : {&pipe.UpstreamJctLabel, &pipe.DownstreamJctLabel}) {
      if (*end == 0) continue;
      const std::int16_t now = MergedNumber(*end, sourceJcts, jctsBefore, GLOBAL::NumJcts, false);
      if (now != 0) *end = now;
    }
  }
  // A junction's entries go to numbers above every pipe number first, then to their final
  // numbers, so that no entry is translated twice.
  constexpr std::int16_t kParked = 30001;
  for (std::int16_t j = static_cast<std::int16_t>(jctsBefore + 1); j <= GLOBAL::NumJcts; ++j) {
    CJctCommon& jct = *JctAt(j);
    const std::int16_t entries = jct.JctType == 7 || jct.JctType == 27 ? std::max<std::int16_t>(3, jct.NumberOfPipes())
                                                                       : jct.NumberOfPipes();
    // The numbers are taken first: a changed entry may move within the list.
    std::vector<std::int16_t> listed;
    for (std::int16_t e = 1; e <= entries; ++e) listed.push_back(static_cast<std::int16_t>(std::abs(jct.PipeNumber(e))));
    std::vector<std::pair<std::int16_t, std::int16_t>> moves;  // parked number, final number
    for (const std::int16_t number : listed) {
      if (number == 0) continue;
      const std::int16_t now = MergedNumber(number, sourcePipes, pipesBefore, GLOBAL::NumPipes, true);
      if (now == 0 || now == number) continue;
      const auto parked = static_cast<std::int16_t>(kParked + static_cast<std::int16_t>(moves.size()));
      jct.ChangePipeTag(number, parked);
      moves.emplace_back(parked, now);
    }
    for (const auto& [parked, now] : moves) jct.ChangePipeTag(parked, now);
    for (std::int16_t e = 1; e <= entries; ++e) jct.SetPipeIndex(e, GetPipeIndex(jct.PipeNumber(e)));
  }
  for (std::int16_t p = static_cast<std::int16_t>(pipesBefore + 1); p <= GLOBAL::NumPipes; ++p) {
    CPipe& pipe = *PipeAt(p);
    pipe.UpstreamJctIndex = GetJctIndex(pipe.UpstreamJctLabel);
    pipe.DownstreamJctIndex = GetJctIndex(pipe.DownstreamJctLabel);
    pipe.SetConnectedJcts(true);
  }
}

// The curve data sets of the file resolved for the merged junctions that refer to one: a set
// identical to the model's set of the same key is shared, another arrives under a new key; a
// reference that no set of the file carries becomes "None". False with the reason when the
// section does not read (nothing has been changed then).
bool MergeCurveData(READMOD::KeywordFile& file, std::int16_t jctsBefore, std::string& reason) {
  bool refers = false;
  for (std::int16_t j = static_cast<std::int16_t>(jctsBefore + 1); j <= GLOBAL::NumJcts && !refers; ++j)
    for (const std::string& key : JctRawDataKeys(*JctAt(j)))
      if (CommonStrings::IsTextSpecified(key)) refers = true;
  if (!refers) return true;
  std::vector<std::string> lines{std::string()}, keys{std::string()}, resolved{std::string()};
  file.SetNextLine(0);
  int status = 0;
  READMOD::FindSectionHeading(file, "[RAW DATA SETS]", status);
  if (status == 0) {
    std::int16_t count = 0;
    const std::size_t countLine = file.NextLine();
    READMOD::ReadNamedInteger(file, "Number Raw Data Sets", count, status);
    if (status != 0) {
      count = 0;
      file.SetNextLine(countLine);
    }
    if (count < 0 || count > 30000) {
      reason = "The \"Number Raw Data Sets\" line is not valid.";
      return false;
    }
    for (std::int32_t i = 0; i < count; ++i) {
      std::string line;
      CRawDataSet check;
      std::int32_t position = 0;
      if (!file.ReadLine(line) || !check.ParseDataSetData(line, position, true)) {
        reason = "A curve data set of the file does not read.";
        return false;
      }
      lines.push_back(line);
      keys.push_back(CommonStrings::TrimBlanks(line.substr(0, line.find(','))));
      resolved.emplace_back();
    }
  }
  std::vector<bool> done(lines.size(), false);
  for (std::int16_t j = static_cast<std::int16_t>(jctsBefore + 1); j <= GLOBAL::NumJcts; ++j) {
    CJctCommon& jct = *JctAt(j);
    const std::vector<std::string> refs = JctRawDataKeys(jct);
    bool any = false;
    for (std::size_t r = 0; r < refs.size(); ++r) {
      if (CommonStrings::IsTextUnspecified(refs[r])) continue;
      const std::int16_t at = ResolvePastedRawDataSet(refs[r], lines, keys, resolved, done);
      SetJctRawDataKey(jct, r, at == 0 ? std::string("None") : resolved[static_cast<std::size_t>(at)]);
      any = any || at != 0;
    }
    if (any) COMPDATA::RebuildRawDataReferences(j);
  }
  return true;
}

}  // namespace

bool MergeModelFile() {
  ui::Backend* backend = ui::CurrentBackend();
  if (!backend) return false;
  ui::FileDialogRequest request = FileDialogRequests::Open("Merge", "VUD Rurevuv (*.qrl)|*.qrl|All (*.*)|*.*", "qrl");
  const ui::FileDialogResult chosen = backend->services().fileDialog(request);
  if (chosen.cancelled || chosen.fileName.empty()) return false;
  return MergeModelFileAt(chosen.fileName);
}

namespace {
bool MergeSteps(const std::string& path);
}  // namespace

bool MergeModelFileAt(const std::string& path) {
  // A failure part way takes out what the merge had added and says the merge was not done.
  const std::int16_t jctsBefore = GLOBAL::NumJcts, pipesBefore = GLOBAL::NumPipes;
  std::string reason;
  try {
    return MergeSteps(path);
  } catch (const std::exception& e) {
    reason = e.what();
  }
  if (ui::Backend* backend = ui::CurrentBackend()) backend->services().setMousePointer(ui::MousePointer::Default);
  ReportUnknownError(reason);
  RemoveMergedObjects(jctsBefore, pipesBefore);
  RedrawWorkspace();
  return false;
}

namespace {

bool MergeSteps(const std::string& path) {
  ui::Backend* backend = ui::CurrentBackend();
  std::unique_ptr<ui::HourglassGuard> hourglass;
  if (backend) hourglass = std::make_unique<ui::HourglassGuard>(backend->services());
  READMOD::KeywordFile file;
  if (!file.Open(path)) {
    ReportUnknownError("The file " + path + " cannot be read.");
    return false;
  }
  std::string first;
  file.ReadLine(first);
  first = CommonStrings::TrimBlanks(first);
  const std::string prefix = "VUD RUREVUV VERSION";
  if (CommonStrings::ToUpper(first.substr(0, prefix.size())) != prefix) {
    COMMON::Beep();
    COMMON::ShowMessageBox("Input file is not an " + GLOBAL::AppTitle + " input file.", COMMON::kMsgInformation);
    return false;
  }
  const float fileVersion = LeadingVersion(first.substr(prefix.size()));
  const float current = COMMON::VersionCodeToNumber();
  const std::string now = CommonNumbers::FormatPattern(current, "#.0");
  if (fileVersion < current - 0.001f) {
    COMMON::ShowMessageBox("Merge file is in and older " + GLOBAL::AppTitle + " format. First open the file separately" +
                               " and save it in version " + now + " format before merging.",
                           COMMON::kMsgInformation);
    return false;
  }
  if (fileVersion > current + 0.001f) {
    const int answer = COMMON::ShowMessageBox(
        "Input file is from a later version of " + GLOBAL::AppTitle + " than " + now + ", which you are currently running." +
            " Thus the file format may not be consistent with " + GLOBAL::AppTitle + " " + now + ". Do you want to try" +
            " to merge the file anyway?",
        COMMON::kMsgQuestion + 4);
    if (answer != 6) return false;
  }
  int status = 0;
  READMOD::FindSectionHeading(file, "[SCENARIO MANAGER]", status);
  std::int16_t scenarios = 0;
  if (status == 0) READMOD::ReadNamedInteger(file, "Number of Scenarios", scenarios, status);
  if (status != 0) {
    ReportUnknownError("The file has no \"[SCENARIO MANAGER]\" section with its number of scenarios.");
    return false;
  }
  if (scenarios > 1 &&
      COMMON::ShowMessageBox("You have chosen a model that contains more than one scenario. Only the Base Scenario will be "
                             "merged into the current model. See the documentation for information on how to merge in "
                             "other scenarios.",
                             COMMON::kMsgOkOnly + 1) == 2)
    return false;

  std::vector<std::string> jctLines, pipeLines;
  std::string reason;
  if (!ReadSectionRecords(file, "[JUNCTIONS -- SCENARIO #1", "NumberOfJunctions", GLOBAL::MaxJcts - GLOBAL::NumJcts,
                          jctLines, reason)) {
    if (reason == "OVER") {
      COMMON::Beep();
      COMMON::ShowMessageBox(LimitMessage("junctions", GLOBAL::MaxJcts), COMMON::kMsgInformation);
    } else {
      ReportUnknownError(reason);
    }
    return false;
  }
  if (!ReadSectionRecords(file, "[PIPES -- SCENARIO #1", "NumberOfPipes", GLOBAL::MaxPipes - GLOBAL::NumPipes,
                          pipeLines, reason)) {
    if (reason == "OVER") {
      COMMON::Beep();
      COMMON::ShowMessageBox(LimitMessage("pipes", GLOBAL::MaxPipes), COMMON::kMsgInformation);
    } else {
      ReportUnknownError(reason);
    }
    return false;
  }

  // The records go in as one network piece: every record is read before anything is added.
  std::string piece = "NumberOfJunctions= " + std::to_string(jctLines.size()) + "\r\n";
  for (const std::string& line : jctLines) piece += line + "\r\n";
  piece += "NumberOfPipes= " + std::to_string(pipeLines.size()) + "\r\n";
  for (const std::string& line : pipeLines) piece += line + "\r\n";
  piece += "NumberOfAnnotations= 0\r\n";
  const std::int16_t jctsBefore = GLOBAL::NumJcts, pipesBefore = GLOBAL::NumPipes;
  UnselectAll();
  std::vector<std::int16_t> sourceJcts, sourcePipes;
  if (!AddNetworkPieceAsNew(piece, sourceJcts, sourcePipes, &reason)) {
    ReportUnknownError(reason);
    return false;
  }
  if (!MergeCurveData(file, jctsBefore, reason)) {
    RemoveMergedObjects(jctsBefore, pipesBefore);
    ReportUnknownError(reason);
    RedrawWorkspace();
    return false;
  }
  file.Close();
  PIPEMod::UpdatePipeDiameterRange();
  RelinkMergedObjects(sourceJcts, jctsBefore, sourcePipes, pipesBefore);
  for (std::int16_t j = static_cast<std::int16_t>(jctsBefore + 1); j <= GLOBAL::NumJcts; ++j) {
    JctAt(j)->Locked = false;
    JctAt(j)->Selected = true;
    ShowJctAsIcon(*JctAt(j), false);
    AddObjectLabel(j);
  }
  for (std::int16_t p = static_cast<std::int16_t>(pipesBefore + 1); p <= GLOBAL::NumPipes; ++p) {
    PipeAt(p)->Locked = false;
    PipeAt(p)->Selected = true;
    AddObjectLabel(static_cast<std::int16_t>(-p));
  }
  ArrangeWorkspace();
  SelectAllShownObjects();
  GLOBAL::InputChanged = true;
  RefreshAfterEdit(true);
  hourglass.reset();
  COMMON::ShowMessageBox("Merge complete. Duplicate pipe and junction numbers in merge model were changed"
                         " to ensure no conflict with current model.",
                         COMMON::kMsgInformation);
  return true;
}

}  // namespace

}  // namespace WORKMOD
