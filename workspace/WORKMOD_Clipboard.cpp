// The network-piece text: building it from the selection, reading it back into new objects
// (checked whole before anything is added), and Copy, Cut and Paste through the clipboard.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/COMMON.h"
#include "common/CTagRegister.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/PRIMARY.h"
#include "model/CAnnotateMgr.h"
#include "model/CAnnotation.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/GRAPHICS_Clear.h"
#include "model/WORKMOD_Model.h"
#include "model/curves/CPumpConfiguration.h"
#include "model/curves/CRawDataManager.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHost.h"
#include "model/junctions/CJctPump.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Form.h"
#include "platform/ui/Services.h"
#include "platform/ui/Values.h"
#include "scenarios/CScenarioManager.h"
#include "solver/SOLVMOD.h"
#include "workspace/WORKMOD.h"
#include "workspace/WORKMOD_Edit.h"
#include "workspace/WORKMOD_EditSupport.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceForm.h"
#include "workspace/WorkspaceObjects.h"

namespace WORKMOD {

// ---- shared helpers ----

std::vector<std::string> SplitTextLines(const std::string& text) {
  // A line ends at a line feed, and one carriage return before it is dropped, so both kinds of
  // line ending read alike. "a\r\nb\r\n" gives two lines: the final line end adds no empty line,
  // while blank lines in between are kept.
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

bool BeginsWithNoCase(const std::string& text, const std::string& start) {
  if (text.size() < start.size()) return false;
  for (std::size_t i = 0; i < start.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(start[i])))
      return false;
  return true;
}

bool ReadCountHeader(const std::string& line, const std::string& key, std::int32_t limit, std::int32_t& count) {
  const std::string head = key + "=";
  if (!BeginsWithNoCase(line, head)) return false;
  const std::string rest = CommonStrings::TrimBlanks(line.substr(head.size()));
  // Six digits at most keep std::stoi within range, and the digit test leaves out signs and
  // decimals. "NumberOfPipes= 12" gives 12; "NumberOfPipes= -1" and a header without a number
  // fail.
  if (rest.empty() || rest.size() > 6) return false;
  for (char c : rest)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  count = std::stoi(rest);
  return count >= 0 && count <= limit;
}

std::vector<std::int16_t> SelectedAnnotationList() {
  std::vector<std::int16_t> list;
  // The indices come out in ascending order and are good only until an annotation is added or
  // deleted.
  for (std::int16_t i = 1; i <= COMPDATA::AnnotateMgr.NumAnnotations(); ++i)
    if (const CAnnotation* a = COMPDATA::AnnotateMgr.Annotation(i); a && a->Selected) list.push_back(i);
  return list;
}

void UnselectAll() {
  for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i)
    if (CPipe* p = PipeAt(i)) p->Selected = false;
  for (std::int16_t i = 1; i <= GLOBAL::NumJcts; ++i)
    if (CJctCommon* j = JctAt(i)) j->Selected = false;
  for (std::int16_t i = 1; i <= COMPDATA::AnnotateMgr.NumAnnotations(); ++i) COMPDATA::AnnotateMgr.Annotation(i)->Selected = false;
  // The marks on the objects and the workspace's selection are kept apart, so both have to be
  // cleared.
  ClearSelection(true);
}

// Gives the curve data references in a fixed order: a pump (type 17) has one for each
// configuration, any other type just one. The references may be blank or "None", so callers test
// them before use.
std::vector<std::string> JctRawDataKeys(const CJctCommon& jct) {
  std::vector<std::string> keys;
  if (jct.JctType == 17) {
    if (const auto* pump = dynamic_cast<const CJctPump*>(jct.SpecificJunctionType()))
      for (std::int16_t c = 1; c <= pump->NumConfigs(); ++c)
        if (const CPumpConfiguration* config = pump->PumpConfig(c)) keys.push_back(config->RawDataFileName);
    return keys;
  }
  keys.push_back(jct.RawDataFileName);
  return keys;
}

void SetJctRawDataKey(CJctCommon& jct, std::size_t which, const std::string& key) {
  if (jct.JctType == 17) {
    // The position counts from 0 as in the list of JctRawDataKeys, while configurations count from
    // 1, so position 0 writes configuration 1. A configuration that is not there is passed over.
    if (auto* pump = dynamic_cast<CJctPump*>(jct.SpecificJunctionType()))
      if (CPumpConfiguration* config = pump->PumpConfig(static_cast<std::int16_t>(which + 1)))
        config->RawDataFileName = key;
    return;
  }
  jct.RawDataFileName = key;
}

std::string RegisterScenarioPath(std::int16_t kind) {
  // Kind 1 asks the junction host and any other value the pipe register's host. Without a register
  // or host the path is empty.
  if (kind == 1) return JunctionModel::Host().CurrentPathName();
  CTagRegister* reg = COMPDATA::PipeTagRegister.get();
  return reg && reg->Host() ? reg->Host()->CurrentPathName() : std::string();
}

namespace {
std::string gOwnClipboard;  // the clipboard without a window layer
}  // namespace

std::string GetClipboardText() {
  ui::Backend* backend = ui::CurrentBackend();
  // Reading and writing choose the same way, so Copy followed by Paste also works when no window
  // layer is present.
  return backend ? backend->services().clipboardText() : gOwnClipboard;
}

void SetClipboardText(const std::string& text) {
  if (ui::Backend* backend = ui::CurrentBackend()) backend->services().setClipboardText(text);
  else gOwnClipboard = text;
}

// The order matters: the pipes are connected first, since the status, labels and drawing that
// follow show the result of it. The Edit menus come last, so callers set the undo flags before
// they call this.
void RefreshAfterEdit(bool markChanged) {
  ConnectAllPipes();
  // The full update of connections is made only while the object-status view is on, because that
  // view colours objects by their defined state.
  if (PRIMARY::IsToolChecked(kShowObjectStatusTool)) COMPDATA::UpdateAllConnections(true);
  if (markChanged) {
    bool cancelled = false;
    COMPDATA::MarkModelChanged(true, false, cancelled);
  }
  SOLVMOD::SetModelStatus(false, false, true);
  UpdateAllObjectLabels(0, 0);
  ArrangeWorkspace();
  RedrawWorkspace();
  UpdateEditMenus();
}

void ReportEditError(const std::string& lead, const std::string& description) {
  COMMON::Beep();
  COMMON::ShowMessageBox(lead + "\r\n\r\n      " + description, COMMON::kMsgInformation);
}

// ---- building the text ----

namespace {
std::int32_t BuildPieceText(std::string& text);
}  // namespace

// A clipboard command that failed part way: the failure is told once and the undo data end.
void ReportClipboardFailure(bool noMemory, const std::string& description);

// The text of the selection; a failure is reported here, once, and ends the undo data.
std::int32_t BuildClipboardData(std::string& text) {
  std::string description;
  std::int32_t error = 0;
  try {
    // A result other than 0 tells the caller to stop without showing a message of its own: 14
    // stands for lack of memory and 5 for any other failure. The text is emptied then, so no
    // partial piece can go to the clipboard or the undo data.
    return BuildPieceText(text);
  } catch (const std::bad_alloc&) {
    error = 14;
  } catch (const std::exception& e) {
    error = 5;
    description = e.what();
  }
  text.clear();
  ReportClipboardFailure(error == 14, description);
  return error;
}

void ReportClipboardFailure(bool noMemory, const std::string& description) {
  COMMON::Beep();
  if (noMemory)
    COMMON::ShowMessageBox("The current clipboard operation exceeds available memory and cannot be performed. You may have to perform the operation in steps with smaller selections.",
                           COMMON::kMsgInformation);
  else
    COMMON::ShowMessageBox("The following error occurred during clipboard access:\r\n\r\n      " + description, COMMON::kMsgInformation);
  // Undo data left from before the failure no longer match the step that was tried, so both
  // directions are ended.
  UndoText().clear();
  UndoFlag() = 0;
  RedoFlag() = 0;
  UpdateEditMenus();
}

namespace {

// Writes the sections in the order in which ReadPieceText expects them: junctions, pipes,
// annotations, curve data sets, each under its count. The text is put together in a local string
// and handed over at the end, so a failure on the way leaves the argument empty.
std::int32_t BuildPieceText(std::string& text) {
  text.clear();
  const std::vector<std::int16_t> notes = SelectedAnnotationList();
  std::string out = "NumberOfJunctions= " + std::to_string(std::max<int>(0, GLOBAL::NumSelectedJcts)) + "\r\n";
  std::vector<std::string> keys;
  for (std::int32_t i = 1; i <= GLOBAL::NumSelectedJcts && static_cast<std::size_t>(i) < GLOBAL::SelectedJcts.size(); ++i) {
    CJctCommon* jct = JctAt(GLOBAL::SelectedJcts[static_cast<std::size_t>(i)]);
    if (!jct) continue;
    out += jct->BuildData(false) + "\r\n";
    for (const std::string& key : JctRawDataKeys(*jct)) {
      // Only references that name a data set of the model are carried along.
      if (CommonStrings::IsTextUnspecified(key) || COMPDATA::RawDataManager().GetDataSetIndex(key) <= 0) continue;
      const bool known = std::any_of(keys.begin(), keys.end(), [&](const std::string& k) {
        return CommonStrings::ToUpper(k) == CommonStrings::ToUpper(key);
      });
      // Junctions that share a curve send it once; upper and lower case count as the same
      // reference.
      if (!known) keys.push_back(key);
    }
  }
  out += "NumberOfPipes= " + std::to_string(std::max<int>(0, GLOBAL::NumSelectedPipes)) + "\r\n";
  for (std::int32_t i = 1; i <= GLOBAL::NumSelectedPipes && static_cast<std::size_t>(i) < GLOBAL::SelectedPipes.size(); ++i)
    if (const CPipe* pipe = PipeAt(GLOBAL::SelectedPipes[static_cast<std::size_t>(i)])) out += pipe->BuildData() + "\r\n";
  out += "NumberOfAnnotations= " + std::to_string(notes.size()) + "\r\n";
  for (std::int16_t i : notes) out += COMPDATA::AnnotateMgr.Annotation(i)->BuildData() + "\r\n";
  out += "NumberOfRawDataSets= " + std::to_string(keys.size()) + "\r\n";
  for (const std::string& key : keys) {
    const CRawDataSet* set = COMPDATA::RawDataManager().RawDataSet(COMPDATA::RawDataManager().GetDataSetIndex(key));
    if (set) out += set->BuildDataSetData(true) + "\r\n";
  }
  text = std::move(out);
  return 0;
}

}  // namespace

// ---- reading the text ----

namespace {

// Holds the records of a text as raw lines by section, so that the whole text can be checked
// before an object is made from any of them.
struct PieceText {
  std::vector<std::string> jcts, pipes, annotations, rawSets;
  // The number of lines used, counted from the start of the text.
  std::size_t linesRead = 0;
};

// The first two fields of a record as whole numbers; false when a field is not one.
bool RecordLeadingNumber(const std::string& line, std::size_t field, std::int32_t& value) {
  // Field counts from 0, so that many commas are passed first. In "17,25,abc" field 0 gives 17 and
  // field 1 gives 25; a line with too few commas fails.
  std::size_t start = 0;
  for (std::size_t f = 0; f < field; ++f) {
    start = line.find(',', start);
    if (start == std::string::npos) return false;
    ++start;
  }
  std::size_t end = line.find(',', start);
  const std::string text = CommonStrings::TrimBlanks(line.substr(start, end == std::string::npos ? std::string::npos : end - start));
  // As with the counts, six characters at most keep the conversion within range.
  if (text.empty() || text.size() > 6) return false;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(text[i])) && !(i == 0 && text[i] == '-')) return false;
  value = std::stoi(text);
  return true;
}

// Tells a section's header from a record, so that a count set too high is noticed at the next
// header instead of taking it in as data.
bool IsHeaderLine(const std::string& line) { return BeginsWithNoCase(line, "NumberOf"); }

// Splits the text into its sections, checking every header, count and record number.
bool ReadPieceText(const std::vector<std::string>& lines, PieceText& piece, std::string& problem) {
  std::size_t at = 0;
  // Reads one header and exactly as many lines as it counts. It moves the shared position on, so
  // each call starts where the one before ended, and the sections must be asked for in the order
  // of the text.
  const auto section = [&](const char* key, std::int32_t limit, std::vector<std::string>& into) {
    std::int32_t count = 0;
    if (at >= lines.size() || !ReadCountHeader(lines[at], key, limit, count)) {
      problem = at >= lines.size() ? std::string("The text ends before its \"") + key + "=\" line."
                                   : std::string("The \"") + key + "=\" line is missing or its count is not valid.";
      return false;
    }
    ++at;
    for (std::int32_t i = 0; i < count; ++i, ++at) {
      if (at >= lines.size() || IsHeaderLine(lines[at])) {
        problem = std::string("The text holds fewer records than its \"") + key + "=\" line counts.";
        return false;
      }
      into.push_back(lines[at]);
    }
    return true;
  };
  if (!section("NumberOfJunctions", 30000, piece.jcts) || !section("NumberOfPipes", 30000, piece.pipes) ||
      !section("NumberOfAnnotations", 30000, piece.annotations))
    return false;
  // The curve data section may be missing: the undo text that DuplicateSelected keeps has it cut
  // off and must still read.
  if (at < lines.size() && !CommonStrings::TrimBlanks(lines[at]).empty()) {
    if (!BeginsWithNoCase(lines[at], "NumberOfRawDataSets")) {
      problem = "The text holds more records than its counts say.";
      return false;
    }
    if (!section("NumberOfRawDataSets", 30000, piece.rawSets)) return false;
  }
  // Blank lines at the end are accepted; anything else there means that the counts were too low.
  for (; at < lines.size(); ++at) {
    if (!CommonStrings::TrimBlanks(lines[at]).empty()) {
      problem = "The text holds more records than its counts say.";
      return false;
    }
  }
  piece.linesRead = at;
  for (const std::string& line : piece.jcts) {
    std::int32_t type = 0, number = 0;
    // The clamp keeps a type of up to six digits within 16 bits, where a plain cast could wrap
    // round to some other type. A type without a name is refused, and so is a number outside the
    // register's range.
    if (!RecordLeadingNumber(line, 0, type) || !RecordLeadingNumber(line, 1, number) || COMPDATA::GetJctTypeName(static_cast<std::int16_t>(std::clamp(type, 0, 99))).empty() ||
        number < 1 || number > CTagRegister::kMaxTagNumber) {
      problem = "A junction record does not begin with a junction type and number.";
      return false;
    }
  }
  for (const std::string& line : piece.pipes) {
    std::int32_t number = 0;
    if (!RecordLeadingNumber(line, 0, number) || number < 1 || number > CTagRegister::kMaxTagNumber) {
      problem = "A pipe record does not begin with a pipe number.";
      return false;
    }
  }
  for (const std::string& line : piece.rawSets) {
    // The set is read into an object that is thrown away, just to learn whether it reads.
    // ResolvePastedRawDataSet reads the same line again later without testing the result, so it
    // relies on this check.
    CRawDataSet check;
    std::int32_t position = 0;
    if (!check.ParseDataSetData(line, position, true)) {
      problem = "A curve data set of the text does not read.";
      return false;
    }
  }
  return true;
}

// Takes away the objects added after the counts given, leaving the number registers alone.
void DropAddedObjects(std::int16_t jctsBefore, std::int16_t pipesBefore, std::int16_t notesBefore) {
  while (GLOBAL::NumPipes > pipesBefore) {
    // Objects are taken off from the end, so the places of those that were there before do not
    // change.
    GLOBAL::PipeList[static_cast<std::size_t>(GLOBAL::NumPipes)].reset();
    --GLOBAL::NumPipes;
  }
  // One slot more than the count, because slot 0 is kept and not used.
  GLOBAL::PipeList.resize(static_cast<std::size_t>(std::max<int>(GLOBAL::NumPipes, 0)) + 1);
  while (GLOBAL::NumJcts > jctsBefore) COMPDATA::RemoveJctFromTypeArrays(GLOBAL::NumJcts, false);
  while (COMPDATA::AnnotateMgr.NumAnnotations() > notesBefore)
    COMPDATA::AnnotateMgr.SwitchAndDeleteAnnotation(COMPDATA::AnnotateMgr.NumAnnotations());
}

std::string ScenarioPath() { return JunctionModel::Host().CurrentPathName(); }

}  // namespace

std::int16_t ResolvePastedRawDataSet(const std::string& key, std::vector<std::string>& lines,
                                     std::vector<std::string>& keys, std::vector<std::string>& resolved,
                                     std::vector<bool>& done) {
  // Slot 0 of the lists is a filler, so that 0 can mean that no incoming set has this reference.
  // The four lists run in parallel, with one slot for each set.
  std::size_t i = 1;
  for (; i < keys.size(); ++i)
    if (CommonStrings::ToUpper(keys[i]) == CommonStrings::ToUpper(key)) break;
  if (i >= keys.size()) return 0;
  // A set is settled once: a second junction that uses it gets the same answer, not another copy
  // of the curve.
  if (done[i]) return static_cast<std::int16_t>(i);
  CRawDataManager& sets = COMPDATA::RawDataManager();
  CRawDataSet incoming;
  std::int32_t position = 0;
  incoming.ParseDataSetData(lines[i], position, true);
  const std::int16_t existing = sets.GetDataSetIndex(keys[i]);
  // A set of the same name is used only if its data are the same. If the piece brings its own "A1"
  // that differs from the model's, it is stored under a fresh reference, and the junctions already
  // in the model keep their curve.
  if (existing > 0 && !sets.RawDataSet(existing)->HasDataChanged(incoming)) {
    resolved[i] = keys[i];
  } else {
    const std::string fresh = sets.GetNextRawDataRef();
    sets.CreateRawDataSet(fresh);
    if (CRawDataSet* set = sets.RawDataSet(sets.GetDataSetIndex(fresh))) {
      // The position was handed to the first read by reference, so it goes back to the start of
      // the line.
      position = 0;
      set->ParseDataSetData(lines[i], position, false);
      // The key is set after the read, so the set ends with the fresh reference whatever the line
      // holds.
      set->RefKey = fresh;
    }
    resolved[i] = fresh;
  }
  done[i] = true;
  return static_cast<std::int16_t>(i);
}

// Adds the objects of a piece to the end of the lists, without choosing their final numbers or
// places. Status -1 means that the text was refused, with the reason in problem. Status 0 also
// covers a text that is no piece and one over the model's limits, so callers that need to know
// must compare the object counts.
void ParseClipboardData(std::string& text, std::int16_t& status, std::string* problem) {
  status = 0;
  std::string why;
  const auto refuse = [&](const std::string& reason) {
    status = -1;
    if (problem) *problem = reason;
  };
  // A text that is no network piece adds nothing.
  if (!BeginsWithNoCase(text, "NumberOfJunctions")) return;
  const std::vector<std::string> lines = SplitTextLines(text);
  PieceText piece;
  if (!ReadPieceText(lines, piece, why)) {
    refuse(why);
    return;
  }
  if (GLOBAL::NumJcts + static_cast<std::int32_t>(piece.jcts.size()) > GLOBAL::MaxJcts) {
    const std::string message = "This process cannot be performed because it will result in more than the maximum junctions on the Workspace (Max = " +
                                std::to_string(GLOBAL::MaxJcts) + ").";
    COMMON::ShowMessageBox(message, COMMON::kMsgInformation);
    // The user has been told here already, so the status stays 0 and no caller adds a second
    // message.
    return;
  }
  if (GLOBAL::NumPipes + static_cast<std::int32_t>(piece.pipes.size()) > GLOBAL::MaxPipes) {
    const std::string message = "This process cannot be performed because it will result in more than the maximum pipes on the Workspace (Max = " +
                                std::to_string(GLOBAL::MaxPipes) + ").";
    COMMON::ShowMessageBox(message, COMMON::kMsgInformation);
    return;
  }
  // The counts before the paste mark where the new objects begin. They serve to take everything
  // back on a failure and to walk just the new objects afterwards.
  const std::int16_t jctsBefore = GLOBAL::NumJcts, pipesBefore = GLOBAL::NumPipes;
  const std::int16_t notesBefore = COMPDATA::AnnotateMgr.NumAnnotations();
  // Every record is read before anything is registered, so a record that fails leaves nothing.
  for (const std::string& line : piece.jcts) {
    const auto index = static_cast<std::int16_t>(GLOBAL::NumJcts + 1);
    // The list must reach the new index, and the count must include it, before the junction is
    // created for that place.
    if (GLOBAL::JctList.size() <= static_cast<std::size_t>(index)) GLOBAL::JctList.resize(static_cast<std::size_t>(index) + 1);
    GLOBAL::NumJcts = index;
    std::int16_t type = 0, typeStatus = 0;
    COMPDATA::CreateJctFromDataString(line, index, type, 0, typeStatus);
    CJctCommon* jct = JctAt(index);
    std::string reason;
    if (!jct || typeStatus != 0 || !jct->ParseData(line, false, 0.0f, &reason)) {
      // If no junction was made, its place is empty and the count steps back first. The clean-up
      // then meets only junctions that exist.
      if (!jct) GLOBAL::NumJcts = static_cast<std::int16_t>(index - 1);
      DropAddedObjects(jctsBefore, pipesBefore, notesBefore);
      refuse("Junction record " + std::to_string(index - jctsBefore) + " does not read" + (reason.empty() ? "." : ": " + reason));
      return;
    }
    jct->SetJctIndex(index);
    jct->Selected = false;
  }
  for (const std::string& line : piece.pipes) {
    auto pipe = std::make_unique<CPipe>();
    const auto index = static_cast<std::int16_t>(GLOBAL::NumPipes + 1);
    pipe->PipeIndex = index;
    pipe->ScenarioName = ScenarioPath();
    // A pasted pipe takes every field as written: one that holds no number refuses the paste.
    const bool read = pipe->ParseData(line) && pipe->ReadNotes().empty();
    // The note is copied now because the pipe is moved into the list just below and can't be
    // reached through this pointer any more.
    const std::string note = pipe->ReadNotes().empty() ? std::string() : pipe->ReadNotes().front();
    if (GLOBAL::PipeList.size() <= static_cast<std::size_t>(index)) GLOBAL::PipeList.resize(static_cast<std::size_t>(index) + 1);
    // A pipe that failed to read is stored too, so that one clean-up removes it together with the
    // objects added before it.
    GLOBAL::PipeList[static_cast<std::size_t>(index)] = std::move(pipe);
    GLOBAL::NumPipes = index;
    if (!read) {
      DropAddedObjects(jctsBefore, pipesBefore, notesBefore);
      refuse("Pipe record " + std::to_string(index - pipesBefore) + " does not read" + (note.empty() ? "." : ": " + note));
      return;
    }
    GLOBAL::PipeList[static_cast<std::size_t>(index)]->Selected = false;
  }
  for (const std::string& line : piece.annotations) {
    CAnnotation& note = COMPDATA::AnnotateMgr.CreateNew();
    note.ParseData(line);
    // Annotations are marked here at once; pipes and junctions are marked by the callers, after
    // they have been numbered.
    note.Selected = true;
  }
  // The numbers come back in the registers (a number marked deleted by a cut or delete is
  // restored); the callers give copies their own numbers.
  const std::string path = RegisterScenarioPath(1), pipePath = RegisterScenarioPath(2);
  for (std::int16_t j = static_cast<std::int16_t>(jctsBefore + 1); j <= GLOBAL::NumJcts; ++j) {
    CJctCommon& jct = *JctAt(j);
    if (COMPDATA::JctTagRegister) COMPDATA::JctTagRegister->UnDeleteTag(jct.Number(), path, 0);
    // A junction stored as not shown comes in as 5, the value that DuplicateSpecial counts as an
    // icon.
    if (jct.ShowOnWorkspace == 0) jct.ShowOnWorkspace = 5;
    jct.UpdateJctLabel(true);
  }
  for (std::int16_t p = static_cast<std::int16_t>(pipesBefore + 1); p <= GLOBAL::NumPipes; ++p) {
    CPipe& pipe = *PipeAt(p);
    if (COMPDATA::PipeTagRegister) COMPDATA::PipeTagRegister->UnDeleteTag(pipe.Number(), pipePath, 0);
    pipe.UpdateLabel(true);
  }
  // Curve data sets: a reference that an incoming set carries is resolved to a set of the
  // model; with incoming sets, a reference that none carries becomes "None".
  if (!piece.rawSets.empty()) {
    // The empty first entries match the rule of ResolvePastedRawDataSet that slot 0 means not
    // found.
    std::vector<std::string> setLines{std::string()}, keys{std::string()}, resolved{std::string()};
    for (const std::string& line : piece.rawSets) {
      setLines.push_back(line);
      // The reference of a set is the first field of its line.
      keys.push_back(CommonStrings::TrimBlanks(line.substr(0, line.find(','))));
      resolved.emplace_back();
    }
    std::vector<bool> done(setLines.size(), false);
    for (std::int16_t j = static_cast<std::int16_t>(jctsBefore + 1); j <= GLOBAL::NumJcts; ++j) {
      CJctCommon& jct = *JctAt(j);
      const std::vector<std::string> refs = JctRawDataKeys(jct);
      for (std::size_t r = 0; r < refs.size(); ++r) {
        if (CommonStrings::IsTextUnspecified(refs[r])) continue;
        const std::int16_t at = ResolvePastedRawDataSet(refs[r], setLines, keys, resolved, done);
        // A pump can have several references, so each is written back to the position it was read
        // from.
        SetJctRawDataKey(jct, r, at == 0 ? std::string("None") : resolved[static_cast<std::size_t>(at)]);
      }
    }
  }
  std::string rest;
  // ReadPieceText accepts a text only after going through to its last line, so after a success
  // nothing is left over and the text comes back empty. Callers that still need it must keep a
  // copy.
  for (std::size_t i = piece.linesRead; i < lines.size(); ++i) rest += lines[i] + "\r\n";
  text = rest;
}

// ---- numbers of pasted objects ----

namespace {

// Registers the new objects' numbers: keep gives them the numbers they carry unless another
// object of the model holds one (then, as for copies, the next free number); copies take a
// number only when the register accepts it. The source numbers are returned by index.
void NumberPastedObjects(std::int16_t jctsBefore, std::int16_t pipesBefore, bool keep, std::vector<std::int16_t>& sourceJcts,
                         std::vector<std::int16_t>& sourcePipes, std::int16_t increment = 0) {
  // Both lists are indexed like the object lists. Entries of objects that were there before stay
  // 0, which RelinkPastedObjects takes as no source.
  sourceJcts.assign(static_cast<std::size_t>(GLOBAL::NumJcts) + 1, 0);
  sourcePipes.assign(static_cast<std::size_t>(GLOBAL::NumPipes) + 1, 0);
  // Looks at the objects in the model, the pasted ones included, and leaves out the object being
  // numbered, which already has the number in question.
  const auto takenByOther = [](bool jct, std::int16_t number, std::int16_t self) {
    if (jct) {
      for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j)
        if (j != self && JctAt(j) && JctAt(j)->Number() == number) return true;
    } else {
      for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p)
        if (p != self && PipeAt(p) && PipeAt(p)->Number() == number) return true;
    }
    return false;
  };
  for (std::int16_t j = static_cast<std::int16_t>(jctsBefore + 1); j <= GLOBAL::NumJcts; ++j) {
    CJctCommon& jct = *JctAt(j);
    const std::int16_t source = jct.Number();
    sourceJcts[static_cast<std::size_t>(j)] = source;
    // Junction 5 pasted after a cut finds 5 unused and keeps it. A copy made while the first
    // junction 5 is still there finds it taken and gets the next free number.
    const bool free = !takenByOther(true, source, j) &&
                      (keep || !COMPDATA::JctTagRegister || COMPDATA::JctTagRegister->IsTagOKToUse(source));
    // An increment goes before the other rules: with source 5 and increment 100 the search starts
    // from 105, even if 5 is free.
    const std::int16_t number = increment != 0 ? GetNextJctNumber(static_cast<std::int16_t>(source + increment))
                                : free          ? source
                                                : GetNextJctNumber(-1);
    // The number is set within the loop, so that the next pass sees it as taken.
    jct.UpdateTagOnly(number);
    COMPDATA::RebuildRawDataReferences(j);
  }
  for (std::int16_t p = static_cast<std::int16_t>(pipesBefore + 1); p <= GLOBAL::NumPipes; ++p) {
    CPipe& pipe = *PipeAt(p);
    const std::int16_t source = pipe.Number();
    sourcePipes[static_cast<std::size_t>(p)] = source;
    const bool free = !takenByOther(false, source, p) &&
                      (keep || !COMPDATA::PipeTagRegister || COMPDATA::PipeTagRegister->IsTagOKToUse(source));
    const std::int16_t number = increment != 0 ? GetNextPipeNumber(static_cast<std::int16_t>(source + increment))
                                : free          ? source
                                                : GetNextPipeNumber(-1);
    pipe.UpdateTagOnly(number);
  }
  // The registers' maps from number to index are out of date after the changes and have to be
  // reset before the next lookup.
  if (COMPDATA::JctTagRegister) COMPDATA::JctTagRegister->ResetTagIndexMap();
  if (COMPDATA::PipeTagRegister) COMPDATA::PipeTagRegister->ResetTagIndexMap();
}

// The visible part of the workspace picture and the full extent of the workspace.
struct PasteView {
  float left = 0, top = 0, width = 0, height = 0, fullWidth = 0, fullHeight = 0;
  // False when the Workspace window does not exist or has no size; the left, top and extent values
  // must not be relied on then.
  bool known = false;
};

PasteView CurrentPasteView() {
  PasteView v;
  WorkspaceForm* form = WorkspaceForm::Instance();
  if (!form) return v;
  const ui::Canvas& c = form->PIC_Workspace.canvas;
  v.left = static_cast<float>(c.scaleLeft());
  v.top = static_cast<float>(c.scaleTop());
  v.width = static_cast<float>(c.scaleWidth());
  v.height = static_cast<float>(c.scaleHeight());
  GetFullWorkspaceSize(v.fullWidth, v.fullHeight);
  v.known = v.width > 0 && v.height > 0;
  return v;
}

// Places the new objects: centred in the visible area (always for copies, for cut objects only
// when they lie outside it), kept on the workspace and snapped to the grid; annotations of
// copies move along.
void PlacePastedObjects(std::int16_t jctsBefore, std::int16_t pipesBefore, std::int16_t notesBefore, bool alwaysCentre) {
  // The filler 0 makes the lists start at slot 1 as the extent routine expects, so the counts
  // passed to it are one less than the sizes.
  std::vector<std::int16_t> pipes{0}, jcts{0};
  for (std::int16_t p = static_cast<std::int16_t>(pipesBefore + 1); p <= GLOBAL::NumPipes; ++p) pipes.push_back(p);
  for (std::int16_t j = static_cast<std::int16_t>(jctsBefore + 1); j <= GLOBAL::NumJcts; ++j) jcts.push_back(j);
  float left = 0, right = 0, top = 0, bottom = 0;
  GetObjectsExtent(pipes, static_cast<std::int16_t>(pipes.size() - 1), jcts, static_cast<std::int16_t>(jcts.size() - 1), 0, left,
                   right, top, bottom, 0, true);
  const PasteView view = CurrentPasteView();
  float dx = 0, dy = 0;
  // Without a known view the shift stays 0, but the objects are still snapped, marked and labelled
  // below.
  if (view.known && right >= left) {
    const bool inside = left > view.left && right < view.left + view.width && top > view.top && bottom < view.top + view.height;
    if (alwaysCentre || !inside) {
      // The shift takes the middle of the objects to the middle of the view. In a view from 0 to
      // 10000, objects from 2000 to 4000 move by 2000 and lie at 4000 to 6000.
      dx = view.left + view.width / 2 - (left + right) / 2;
      dy = view.top + view.height / 2 - (top + bottom) / 2;
    }
    // Past the left edge the shift is cut so that the objects begin at 0; past the right edge, so
    // that they end at the full width. With right 9000, shift 3000 and width 10000 the shift
    // becomes 1000.
    if (left + dx < 0) dx = -left;
    else if (right + dx > view.fullWidth) dx = view.fullWidth - right;
    if (top + dy < 0) dy = -top;
    else if (bottom + dy > view.fullHeight) dy = view.fullHeight - bottom;
  }
  for (std::size_t k = 1; k < jcts.size(); ++k) {
    CJctCommon& jct = *JctAt(jcts[k]);
    const float h = GetJctIconSize(jcts[k], 1, false) / 2;
    jct.SetImageLeft(SnapXToGrid(jct.ImageLeft() + dx, h));
    jct.SetImageTop(SnapYToGrid(jct.ImageTop() + dy, h));
    ShowJctAsIcon(jct, false);
    jct.Selected = true;
    jct.UpdateJctLabel(true);
    AddObjectLabel(jcts[k]);
  }
  for (std::size_t k = 1; k < pipes.size(); ++k) {
    CPipe& pipe = *PipeAt(pipes[k]);
    for (std::int16_t v = 1; v <= pipe.NumVerticies(); ++v) {
      pipe.SetXwksp(v, SnapXToGrid(pipe.Xwksp(v) + dx, 0));
      pipe.SetYwksp(v, SnapYToGrid(pipe.Ywksp(v) + dy, 0));
    }
    pipe.Selected = true;
    pipe.UpdateLabel(true);
    // The negative index marks the label as a pipe's.
    AddObjectLabel(static_cast<std::int16_t>(-pipes[k]));
  }
  if (alwaysCentre) {
    for (std::int16_t i = static_cast<std::int16_t>(notesBefore + 1); i <= COMPDATA::AnnotateMgr.NumAnnotations(); ++i) {
      CAnnotation& note = *COMPDATA::AnnotateMgr.Annotation(i);
      note.X1 += dx;
      note.X2 += dx;
      note.Y1 += dy;
      note.Y2 += dy;
    }
  }
}

// The scenarios below the current one hold the pasted copies too: a copy that uses curve data
// (a pump through its configurations) is written into the current scenario at once, and each set
// it names records the copy in those scenarios, as a set chosen in the junction's window does.
void RecordPastedCurveReferences(std::int16_t jctsBefore) {
  CScenarioManager* manager = COMPDATA::ScenarioManager.get();
  // With a single scenario there is none below the current one, and nothing needs recording.
  if (!manager || manager->NumScenarios() <= 1) return;
  bool written = false;
  for (std::int16_t j = static_cast<std::int16_t>(jctsBefore + 1); j <= GLOBAL::NumJcts; ++j) {
    const CJctCommon& jct = *JctAt(j);
    // The junction's own reference says nothing about a pump, whose references are in its
    // configurations, so pumps always go on to the list of keys.
    if (jct.JctType != 17 && CommonStrings::ToUpper(jct.RawDataFileName) == "NONE") continue;
    if (!written) {
      // The current scenario is written once and only if some copy uses a curve. It comes before
      // the first reference is recorded, so that the copies are already in the scenario data.
      manager->UpdateCurrentScenario();
      written = true;
    }
    for (const std::string& key : JctRawDataKeys(jct))
      if (CommonStrings::ToUpper(key) != "NONE" && !key.empty())
        COMPDATA::RawDataManager().ChangeRawDataRefsOnDataSetChange(jct.Number(), 1, "None", key);
  }
}

void EndPaste(std::int16_t kind) {
  SelectAllShownObjects();
  // The kind stays in the undo flag, where PasteFromClipboard looks it up to decide whether the
  // next paste brings cut objects or copies.
  UndoFlag() = kind;
  RedoFlag() = 0;
  RefreshAfterEdit(true);
}

void ClearSelectionMarks() { UnselectAll(); }

// Reads the text into new objects; on failure the paste is refused with the reason, the
// clipboard emptied and the undo data cleared. False when nothing was added.
bool ReadPastedText(std::string& text) {
  std::int16_t status = 0;
  std::string problem;
  // The counts are kept because status 0 does not say whether anything was added; a change in any
  // of the three does.
  const std::int16_t jctsBefore = GLOBAL::NumJcts, pipesBefore = GLOBAL::NumPipes;
  const std::int16_t notesBefore = COMPDATA::AnnotateMgr.NumAnnotations();
  ParseClipboardData(text, status, &problem);
  // A piece the model has no room for was refused with its limit, and one with no objects
  // brings nothing: the paste stops there.
  if (status == 0)
    return GLOBAL::NumJcts != jctsBefore || GLOBAL::NumPipes != pipesBefore || COMPDATA::AnnotateMgr.NumAnnotations() != notesBefore;
  UndoFlag() = 0;
  RedoFlag() = 0;
  COMMON::Beep();
  COMMON::ShowMessageBox("The clipboard does not hold pipes and junctions that can be pasted.\r\n\r\n      " + problem,
                         COMMON::kMsgInformation);
  SetClipboardText(std::string());
  return false;
}

}  // namespace

// Turns references that still use source numbers into the new ones. It must run after
// NumberPastedObjects, with the source lists that it filled and the counts from before the paste.
void RelinkPastedObjects(const std::vector<std::int16_t>& sourceJctNumbers, std::int16_t jctsBefore,
                         const std::vector<std::int16_t>& sourcePipeNumbers, std::int16_t pipesBefore) {
  if (COMPDATA::JctTagRegister) COMPDATA::JctTagRegister->ResetTagIndexMap();
  if (COMPDATA::PipeTagRegister) COMPDATA::PipeTagRegister->ResetTagIndexMap();
  // The new number of a pipe that was copied with the source number given, else the number.
  const auto newPipeNumber = [&](std::int16_t signedNumber) -> std::int16_t {
    // Only the size is looked up and the sign is put back: if pipe 7 was copied as 21, then -7
    // becomes -21. A number that was not part of the piece is returned unchanged.
    const std::int16_t n = static_cast<std::int16_t>(std::abs(signedNumber));
    for (std::int16_t p = static_cast<std::int16_t>(pipesBefore + 1); p <= GLOBAL::NumPipes; ++p)
      if (static_cast<std::size_t>(p) < sourcePipeNumbers.size() && sourcePipeNumbers[static_cast<std::size_t>(p)] == n)
        return static_cast<std::int16_t>(signedNumber < 0 ? -PipeAt(p)->Number() : PipeAt(p)->Number());
    return signedNumber;
  };
  // Pipe ends name the junctions the pipes were copied with.
  for (std::int16_t p = static_cast<std::int16_t>(pipesBefore + 1); p <= GLOBAL::NumPipes; ++p) {
    CPipe& pipe = *PipeAt(p);
    for (std::int16_t j = static_cast<std::int16_t>(jctsBefore + 1); j <= GLOBAL::NumJcts; ++j) {
      const std::int16_t source = static_cast<std::size_t>(j) < sourceJctNumbers.size() ? sourceJctNumbers[static_cast<std::size_t>(j)] : 0;
      // A source of 0 means that no number was recorded for this junction, so no pipe end can
      // refer to it.
      if (source == 0) continue;
      if (pipe.UpstreamJctLabel == source) pipe.UpstreamJctLabel = JctAt(j)->Number();
      if (pipe.DownstreamJctLabel == source) pipe.DownstreamJctLabel = JctAt(j)->Number();
    }
  }
  for (std::int16_t j = static_cast<std::int16_t>(jctsBefore + 1); j <= GLOBAL::NumJcts; ++j) {
    CJctCommon& jct = *JctAt(j);
    // These two types are given their three pipes in a set order, which finding the connections
    // again would not keep.
    if (jct.JctType == 7 || jct.JctType == 27) {
      const std::int16_t source = static_cast<std::size_t>(j) < sourceJctNumbers.size() ? sourceJctNumbers[static_cast<std::size_t>(j)] : 0;
      const std::int16_t sourceIndex = source > 0 ? GetJctIndex(source) : 0;
      // For a copy the order comes from the original junction, if it is still among those from
      // before the paste. After a cut there is no original, and the pasted junction's own list is
      // used.
      const CJctCommon& from = sourceIndex > 0 && sourceIndex <= jctsBefore ? *JctAt(sourceIndex) : jct;
      std::vector<std::int16_t> order;
      // The order has to be read before the connections are renewed, since for a cut junction it
      // comes from the very list that is about to change. Pipes of the piece are then given by
      // their new numbers.
      for (std::int16_t k = 1; k <= 3; ++k) order.push_back(newPipeNumber(from.PipeNumber(k)));
      jct.SetConnectedPipes(false);
      jct.ReorderPipes(3, order);
    } else {
      jct.SetConnectedPipes(false);
    }
  }
  // The pipes look up their junctions last, when the junctions' own lists are done.
  for (std::int16_t p = static_cast<std::int16_t>(pipesBefore + 1); p <= GLOBAL::NumPipes; ++p) PipeAt(p)->SetConnectedJcts(false);
}

// ---- the commands ----

void CopySelectionToClipboard() {
  if (!IsAnythingSelected()) return;
  std::string text;
  // The failure has been reported by now, and the clipboard still holds what it had before.
  if (BuildClipboardData(text) != 0) return;
  SetClipboardText(text);
  UndoText() = text;
  UndoFlag() = kUndoCopy;
  RedoFlag() = 0;
  UpdateEditMenus();
}

namespace {

// Runs Cut or a Paste; a failure part way is told with the clipboard's messages, the working
// text emptied and the undo data ended.
template <typename Steps>
void RunClipboardCommand(Steps steps) {
  std::string description;
  bool noMemory = false;
  try {
    steps();
    return;
  } catch (const std::bad_alloc&) {
    noMemory = true;
  } catch (const std::exception& e) {
    description = e.what();
  }
  // The steps may have stopped with another pointer showing, so the default one is put back before
  // the message.
  if (ui::Backend* backend = ui::CurrentBackend()) backend->services().setMousePointer(ui::MousePointer::Default);
  ReportClipboardFailure(noMemory, description);
}

void CutSelectionSteps() {
  if (!IsAnythingSelected()) return;
  std::string text;
  if (BuildClipboardData(text) != 0) return;
  // The text is on the clipboard before anything is deleted, so a failure while building it costs
  // no objects.
  SetClipboardText(text);
  DeleteSelection();
  // The undo data are set after the deletion, so that they describe the cut whatever
  // DeleteSelection has put there.
  UndoText() = text;
  UndoFlag() = kUndoCut;
  RedoFlag() = 0;
  UpdateEditMenus();
}

void PasteCutObjectsSteps() {
  bool cancelled = false;
  GRAPHICS::ClearScenarioResults(0, false, false, cancelled, false);
  // These counts are the starting points for all the later steps, so they must be taken before the
  // text is read.
  const std::int16_t jctsBefore = GLOBAL::NumJcts, pipesBefore = GLOBAL::NumPipes;
  const std::int16_t notesBefore = COMPDATA::AnnotateMgr.NumAnnotations();
  ClearSelectionMarks();
  // The registers are tidied before the read, which brings the numbers of pasted objects back
  // through UnDeleteTag.
  if (COMPDATA::PipeTagRegister) COMPDATA::PipeTagRegister->CleanUpDeletedTags(true);
  if (COMPDATA::JctTagRegister) COMPDATA::JctTagRegister->CleanUpDeletedTags(true);
  std::string text = GetClipboardText();
  if (!ReadPastedText(text)) {
    UpdateEditMenus();
    return;
  }
  std::vector<std::int16_t> sourceJcts, sourcePipes;
  // Cut objects keep their numbers where nothing else has taken them, and with false in the next
  // call they keep their place too as long as it is in view.
  NumberPastedObjects(jctsBefore, pipesBefore, true, sourceJcts, sourcePipes);
  PlacePastedObjects(jctsBefore, pipesBefore, notesBefore, false);
  RelinkPastedObjects(sourceJcts, jctsBefore, sourcePipes, pipesBefore);
  EndPaste(kUndoPasteCut);
}

// Goes the same way as the paste of cut objects, with the differences that copies need: their own
// numbers, no locks and always a place in the middle of the view.
void PasteCopiedObjectsSteps() {
  bool cancelled = false;
  GRAPHICS::ClearScenarioResults(0, false, false, cancelled, false);
  const std::int16_t jctsBefore = GLOBAL::NumJcts, pipesBefore = GLOBAL::NumPipes;
  const std::int16_t notesBefore = COMPDATA::AnnotateMgr.NumAnnotations();
  ClearSelectionMarks();
  if (COMPDATA::PipeTagRegister) COMPDATA::PipeTagRegister->CleanUpDeletedTags(true);
  if (COMPDATA::JctTagRegister) COMPDATA::JctTagRegister->CleanUpDeletedTags(true);
  std::string text = GetClipboardText();
  if (!ReadPastedText(text)) {
    UpdateEditMenus();
    return;
  }
  std::vector<std::int16_t> sourceJcts, sourcePipes;
  NumberPastedObjects(jctsBefore, pipesBefore, false, sourceJcts, sourcePipes);
  for (std::int16_t j = static_cast<std::int16_t>(jctsBefore + 1); j <= GLOBAL::NumJcts; ++j) JctAt(j)->Locked = false;
  for (std::int16_t p = static_cast<std::int16_t>(pipesBefore + 1); p <= GLOBAL::NumPipes; ++p) PipeAt(p)->Locked = false;
  // The curve sets record the junctions by number, so this has to wait until the numbers are
  // final.
  RecordPastedCurveReferences(jctsBefore);
  PlacePastedObjects(jctsBefore, pipesBefore, notesBefore, true);
  RelinkPastedObjects(sourceJcts, jctsBefore, sourcePipes, pipesBefore);
  UndoText() = text;
  EndPaste(kUndoPasteCopy);
}

}  // namespace

void CutSelection() { RunClipboardCommand(CutSelectionSteps); }
void PasteCutObjects() { RunClipboardCommand(PasteCutObjectsSteps); }
void PasteCopiedObjects() { RunClipboardCommand(PasteCopiedObjectsSteps); }

bool RestoreNetworkPiece(const std::string& text, std::string* problem) {
  const std::int16_t jctsBefore = GLOBAL::NumJcts, pipesBefore = GLOBAL::NumPipes;
  UnselectAll();
  // Parsing uses up its argument, so it works on a copy and the caller's text stays as it was.
  std::string work = text;
  std::int16_t status = 0;
  ParseClipboardData(work, status, problem);
  if (status != 0) return false;
  std::vector<std::int16_t> sourceJcts, sourcePipes;
  // The piece returns with its old numbers where they are free and at the coordinates in the text:
  // it is neither centred nor snapped here.
  NumberPastedObjects(jctsBefore, pipesBefore, true, sourceJcts, sourcePipes);
  for (std::int16_t j = static_cast<std::int16_t>(jctsBefore + 1); j <= GLOBAL::NumJcts; ++j) {
    JctAt(j)->Selected = true;
    AddObjectLabel(j);
  }
  for (std::int16_t p = static_cast<std::int16_t>(pipesBefore + 1); p <= GLOBAL::NumPipes; ++p) {
    PipeAt(p)->Selected = true;
    AddObjectLabel(static_cast<std::int16_t>(-p));
  }
  RelinkPastedObjects(sourceJcts, jctsBefore, sourcePipes, pipesBefore);
  SelectAllShownObjects();
  return true;
}

// Adds and numbers the objects but does not place, mark or link them. The caller does that with
// the source lists filled here, and needs the object counts from before this call for
// RelinkPastedObjects. True means that no record was refused; it does not promise that objects
// were added.
bool AddNetworkPieceAsNew(const std::string& text, std::vector<std::int16_t>& sourceJcts,
                          std::vector<std::int16_t>& sourcePipes, std::string* problem) {
  const std::int16_t jctsBefore = GLOBAL::NumJcts, pipesBefore = GLOBAL::NumPipes;
  std::string work = text;
  std::int16_t status = 0;
  ParseClipboardData(work, status, problem);
  if (status != 0) return false;
  NumberPastedObjects(jctsBefore, pipesBefore, false, sourceJcts, sourcePipes);
  return true;
}

namespace {

struct IconSquare {
  float left, top, size;
};

// True when two icon squares overlap: a corner or edge middle of the smaller lies strictly
// inside the larger (the second when both are the same size), or the squares are the same.
bool IconsOverlap(const IconSquare& a, const IconSquare& b) {
  // Two equal squares need their own test: all the points tried below would lie on the frame's
  // edge, and none strictly inside it.
  if (a.left == b.left && a.top == b.top && a.size == b.size) return true;
  // The points of the smaller square are tried against the larger one, because a small icon lying
  // wholly inside a large one would be missed the other way round.
  const IconSquare& frame = a.size > b.size ? a : b;
  const IconSquare& small = a.size > b.size ? b : a;
  const float l = small.left, t = small.top, s = small.size;
  const float xs[] = {l, l + s / 2, l + s}, ys[] = {t, t + s / 2, t + s};
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 3; ++k) {
      // The centre adds nothing: if it lies inside the frame, a corner or edge middle does too,
      // unless the squares are the same.
      if (i == 1 && k == 1) continue;
      // The limits are strict, so icons that only touch, such as 0 to 40 beside 40 to 80, do not
      // overlap.
      if (xs[i] > frame.left && xs[i] < frame.left + frame.size && ys[k] > frame.top && ys[k] < frame.top + frame.size) return true;
    }
  return false;
}

// Tries a shift on paper: the offsets are added to the selected icons for the test, and nothing is
// moved.
bool SelectionOverlapsOthers(float dx, float dy) {
  for (std::int32_t i = 1; i <= GLOBAL::NumSelectedJcts && static_cast<std::size_t>(i) < GLOBAL::SelectedJcts.size(); ++i) {
    const CJctCommon& mine = *JctAt(GLOBAL::SelectedJcts[static_cast<std::size_t>(i)]);
    const IconSquare moved{mine.ImageLeft() + dx, mine.ImageTop() + dy, mine.JctIconSize()};
    for (std::int16_t j = GLOBAL::NumJcts; j >= 1; --j) {
      const CJctCommon* other = JctAt(j);
      // Selected junctions move together and can't get in each other's way through a shift.
      if (!other || other->Selected) continue;
      if (IconsOverlap(moved, IconSquare{other->ImageLeft(), other->ImageTop(), other->JctIconSize()})) return true;
    }
  }
  return false;
}

// Moves the selection clear of the other junction icons by the shortest of a shift right, down
// or diagonally that stays on the workspace. True when it moved.
bool ResolveDuplicateOverlap() {
  if (!SelectionOverlapsOthers(0, 0)) return false;
  // One step is at least the size of an icon and at least the grid spacing.
  const float g = std::max(GetJctIconSize(0, 1, false), static_cast<float>(GetGridSpacing()));
  float left = 0, right = 0, top = 0, bottom = 0;
  GetSelectionExtent(true, left, right, top, bottom);
  const PasteView view = CurrentPasteView();
  const float maxW = view.known ? view.fullWidth : MaxWorkspaceExtent(), maxH = view.known ? view.fullHeight : MaxWorkspaceExtent();
  const auto smallest = [&](float ux, float uy) -> int {
    // Gives the first number of steps that is clear of all other icons, or 0 if there is none
    // within 200. Once a step passes the right or bottom limit the search ends, since more steps
    // only go further out.
    for (int k = 1; k <= 200; ++k) {
      if (right + ux * g * static_cast<float>(k) > maxW || bottom + uy * g * static_cast<float>(k) > maxH) return 0;
      if (!SelectionOverlapsOthers(ux * g * static_cast<float>(k), uy * g * static_cast<float>(k))) return k;
    }
    return 0;
  };
  const int l = smallest(1, 0), m = smallest(0, 1), o = smallest(1, 1);
  // Diagonal steps are longer by the square root of 2, so they are made comparable: 2 steps count
  // as about 2.83. With 3 steps right, 5 down and 2 diagonal, the diagonal is shortest and is
  // taken.
  const float d = static_cast<float>(o) * 1.41421356f;
  float dx = 0, dy = 0;
  if (l > 0 && d > static_cast<float>(l) && (m == 0 || l < m)) dx = g * static_cast<float>(l);
  else if (m > 0 && (l == 0 || m < l) && d > static_cast<float>(m)) dy = g * static_cast<float>(m);
  else if (o > 0) dx = dy = g * static_cast<float>(o);
  else return false;
  for (std::int32_t i = 1; i <= GLOBAL::NumSelectedJcts && static_cast<std::size_t>(i) < GLOBAL::SelectedJcts.size(); ++i) {
    CJctCommon& jct = *JctAt(GLOBAL::SelectedJcts[static_cast<std::size_t>(i)]);
    // The same shift goes to every icon, point and annotation, so the copies keep their
    // arrangement.
    jct.SetImageLeft(jct.ImageLeft() + dx);
    jct.SetImageTop(jct.ImageTop() + dy);
  }
  for (std::int32_t i = 1; i <= GLOBAL::NumSelectedPipes && static_cast<std::size_t>(i) < GLOBAL::SelectedPipes.size(); ++i) {
    CPipe& pipe = *PipeAt(GLOBAL::SelectedPipes[static_cast<std::size_t>(i)]);
    for (std::int16_t v = 1; v <= pipe.NumVerticies(); ++v) {
      pipe.SetXwksp(v, pipe.Xwksp(v) + dx);
      pipe.SetYwksp(v, pipe.Ywksp(v) + dy);
    }
  }
  for (std::int16_t a : SelectedAnnotationList()) {
    CAnnotation& note = *COMPDATA::AnnotateMgr.Annotation(a);
    note.X1 += dx, note.X2 += dx, note.LineX1 += dx, note.LineX2 += dx;
    note.Y1 += dy, note.Y2 += dy, note.LineY1 += dy, note.LineY2 += dy;
  }
  return true;
}

}  // namespace

void DuplicateSelection() {
  bool failed = false;
  // No source numbers are recorded, and increment 0 leaves the choice of numbers to the rules for
  // copies.
  DuplicateSpecial(false, 0, failed);
  // The next refresh of the Edit entries gives the entry its plain caption back.
  if (!failed) PRIMARY::SetToolCaption(1106, "D&uplicate Again");
}

namespace {
void DuplicateSelected(bool recordSource, std::int16_t increment, bool& failed);
}  // namespace

void DuplicateSpecial(bool recordSource, std::int16_t increment, bool& failed) {
  // Set first, so that each early return reports a failure; DuplicateSelected clears it as its
  // last step.
  failed = true;
  // The limits are tested before the model is changed. With a limit of 1000 and 990 junctions
  // present, 10 more are allowed and 20 are refused.
  if (GLOBAL::NumSelectedJcts + GLOBAL::NumJcts > GLOBAL::MaxJcts) {
    COMMON::Beep();
    COMMON::ShowMessageBox("This duplication cannot be performed because it will result in more than the maximum allowed junctions on the Workspace (Max = " +
                               std::to_string(GLOBAL::MaxJcts) + ").",
                           COMMON::kMsgInformation);
    return;
  }
  if (GLOBAL::NumSelectedPipes + GLOBAL::NumPipes > GLOBAL::MaxPipes) {
    COMMON::Beep();
    COMMON::ShowMessageBox("This duplication cannot be performed because it will result in more than the maximum allowed pipes on the Workspace (Max = " +
                               std::to_string(GLOBAL::MaxPipes) + ").",
                           COMMON::kMsgInformation);
    return;
  }
  if (GLOBAL::NumSelectedJcts + GLOBAL::NumJcts > GLOBAL::MaxJctIcons) {
    // Every copy counts as an icon because DuplicateSelected shows it as one. The junctions are
    // counted one by one only when the total could pass the limit at all.
    std::int32_t icons = GLOBAL::NumSelectedJcts;
    for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j)
      if (const CJctCommon* jct = JctAt(j); jct && jct->ShowOnWorkspace == 5) ++icons;
    if (icons > GLOBAL::MaxJctIcons) {
      COMMON::Beep();
      COMMON::ShowMessageBox("This duplication cannot be performed because it will result in more than the maximum allowed junction icons on the Workspace.\r\n"
                             "Change some of the junctions to not be icons and then retry the operation.",
                             COMMON::kMsgInformation);
      return;
    }
  }
  if (!IsAnythingSelected()) return;
  std::string description;
  bool noMemory = false;
  try {
    DuplicateSelected(recordSource, increment, failed);
    return;
  } catch (const std::bad_alloc&) {
    noMemory = true;
  } catch (const std::exception& e) {
    description = e.what();
  }
  failed = true;
  UndoText().clear();
  UndoFlag() = 0;
  RedoFlag() = 0;
  COMMON::Beep();
  COMMON::ShowMessageBox(noMemory ? std::string("The current operation exceeds available memory and cannot be performed. You may have to perform the operation in steps with smaller selections.")
                                  : "The following error occurred performing this operation:\r\n\r\n      " + description,
                         COMMON::kMsgInformation);
  UpdateEditMenus();
}

namespace {

// Makes the copies by writing the selection as text and reading it back, through a local string,
// so what is on the clipboard is not changed. Then the copies are numbered, shifted, moved clear
// of other icons and linked, and at the end they are written out again for Undo.
void DuplicateSelected(bool recordSource, std::int16_t increment, bool& failed) {
  bool cancelled = false;
  GRAPHICS::ClearScenarioResults(0, false, false, cancelled, false);
  const std::int16_t jctsBefore = GLOBAL::NumJcts, pipesBefore = GLOBAL::NumPipes;
  const std::int16_t notesBefore = COMPDATA::AnnotateMgr.NumAnnotations();
  std::string text;
  if (BuildClipboardData(text) != 0) return;
  // The old selection may be dropped only now, because the text was built from it.
  UnselectAll();
  std::int16_t status = 0;
  std::string problem;
  ParseClipboardData(text, status, &problem);
  if (status != 0) {
    UndoFlag() = 0;
    RedoFlag() = 0;
    ReportEditError("The following error occurred performing this operation:", problem);
    return;
  }
  std::vector<std::int16_t> sourceJcts, sourcePipes;
  NumberPastedObjects(jctsBefore, pipesBefore, false, sourceJcts, sourcePipes, increment);
  // Without recording, the source is set to 0, so a copy does not keep one that came along from
  // its original.
  for (std::int16_t j = static_cast<std::int16_t>(jctsBefore + 1); j <= GLOBAL::NumJcts; ++j)
    JctAt(j)->SourceJctNumber = recordSource ? sourceJcts[static_cast<std::size_t>(j)] : 0;
  for (std::int16_t p = static_cast<std::int16_t>(pipesBefore + 1); p <= GLOBAL::NumPipes; ++p)
    PipeAt(p)->SourcePipeNumber = recordSource ? sourcePipes[static_cast<std::size_t>(p)] : 0;
  // A short step right and down: the base icon and twelve pixels.
  const float pixel = static_cast<float>(ui::kTwipsPerPixel);
  const float step = GetJctIconSize(0, 1, false) + 12 * pixel;
  const PasteView view = CurrentPasteView();
  const float maxW = view.known ? view.fullWidth : MaxWorkspaceExtent(), maxH = view.known ? view.fullHeight : MaxWorkspaceExtent();
  const float base = GetJctIconSize(0, 1, false);
  for (std::int16_t j = static_cast<std::int16_t>(jctsBefore + 1); j <= GLOBAL::NumJcts; ++j) {
    CJctCommon& jct = *JctAt(j);
    float left = jct.ImageLeft() + step, top = jct.ImageTop() + step;
    // An icon that would pass the right or bottom edge is held so that it ends on it.
    if (left + base > maxW) left = maxW - base;
    if (top + base > maxH) top = maxH - base;
    const float h = jct.JctIconSize() / 2;
    jct.SetImageLeft(SnapXToGrid(left, h));
    jct.SetImageTop(SnapYToGrid(top, h));
    ShowJctAsIcon(jct, false);
    jct.Locked = false;
    jct.Selected = true;
    jct.UpdateJctLabel(true);
    AddObjectLabel(j);
  }
  for (std::int16_t p = static_cast<std::int16_t>(pipesBefore + 1); p <= GLOBAL::NumPipes; ++p) {
    CPipe& pipe = *PipeAt(p);
    for (std::int16_t v = 1; v <= pipe.NumVerticies(); ++v) {
      // Points held at the edge can fall together: with a limit of 10000 and a step of 600, points
      // at 9800 and 9900 both end at 10000. The calls after this loop deal with points that are
      // too close or the same.
      pipe.SetXwksp(v, SnapXToGrid(std::min(pipe.Xwksp(v) + step, maxW), 0));
      pipe.SetYwksp(v, SnapYToGrid(std::min(pipe.Ywksp(v) + step, maxH), 0));
    }
    SeparateCloseVertices(p, 0, true);
    RemoveCoincidentVertices(p, true);
    pipe.Locked = false;
    pipe.Selected = true;
    pipe.UpdateLabel(true);
    AddObjectLabel(static_cast<std::int16_t>(-p));
  }
  for (std::int16_t i = static_cast<std::int16_t>(notesBefore + 1); i <= COMPDATA::AnnotateMgr.NumAnnotations(); ++i) {
    CAnnotation& note = *COMPDATA::AnnotateMgr.Annotation(i);
    // Annotations move by the twelve pixels alone, without the icon size that is part of the step
    // for pipes and junctions.
    note.X1 += 12 * pixel, note.X2 += 12 * pixel, note.Y1 += 12 * pixel, note.Y2 += 12 * pixel;
    // A copy kept on the workspace: moved back by what it passes the right or bottom edge.
    if (const float over = note.TrueX2() - maxW; over > 0) note.X1 -= over, note.X2 -= over;
    if (const float over = note.TrueY2() - maxH; over > 0) note.Y1 -= over, note.Y2 -= over;
  }
  SelectAllShownObjects();
  // The overlap test works from the selection lists, so the copies have to be selected before it.
  // The view is changed only if they were moved a second time.
  if (ResolveDuplicateOverlap()) ZoomToObjects(1);
  RelinkPastedObjects(sourceJcts, jctsBefore, sourcePipes, pipesBefore);
  // The undo data: the copies' text without curve data sets, so that a redo brings them back
  // with these numbers.
  std::string copies;
  // The selection now consists of the copies, so this text has their new numbers and places,
  // unlike the first one.
  BuildClipboardData(copies);
  const std::size_t raw = copies.find("NumberOfRawDataSets");
  if (raw != std::string::npos) copies.erase(raw);
  UndoText() = copies;
  UndoFlag() = kUndoDuplicate;
  RedoFlag() = 0;
  RefreshAfterEdit(true);
  failed = false;
}

}  // namespace

void PasteFromClipboard() {
  // Paste is offered only for network pieces on the clipboard.
  if (!BeginsWithNoCase(GetClipboardText(), "NumberOfJunctions")) return;
  // Objects count as cut right after a Cut, or after the paste of a cut was undone, when they are
  // out of the model again. Once they are pasted and that stands, the undo flag is kUndoPasteCut
  // with no redo, and a further paste brings copies with numbers of their own.
  const bool cutObjects = (UndoFlag() == kUndoCut && RedoFlag() == 0) || (UndoFlag() == kUndoPasteCut && RedoFlag() != 0);
  if (cutObjects) PasteCutObjects();
  else PasteCopiedObjects();
}

}  // namespace WORKMOD
