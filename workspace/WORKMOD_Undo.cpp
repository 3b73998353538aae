// The one-level undo of the Workspace's edits: the undo store, the Undo command with its undo
// and redo routines, the Edit entries that follow it, and moving the selection with the position
// records that make up the undo data of a move or rotation.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "common/CMainWindow.h"
#include "common/COMMON.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/PRIMARY.h"
#include "model/CAnnotateMgr.h"
#include "model/CAnnotation.h"
#include "model/COMPDATA.h"
#include "model/GRAPHICS_Clear.h"
#include "model/WORKMOD_Model.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "workspace/WORKMOD.h"
#include "workspace/WORKMOD_Edit.h"
#include "workspace/WORKMOD_EditSupport.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceForm.h"
#include "workspace/WorkspaceObjects.h"

namespace WORKMOD {

namespace {

// Keeps one undo step as a text and two flags: UndoFlag gives the kind of edit, and a nonzero
// RedoFlag says the step has been undone. MoveSelection writes position records of the junctions,
// pipes and annotations into the text before it moves them. UndoMove reads them back after storing
// the present places in the same text, so one routine serves both undo and redo. UndoLastEdit
// picks the routine by kind and switches RedoFlag over.
std::string Plain(double value) {
  char buffer[64];
  // Nine significant digits are enough for a float to read back as the same value, so an undone
  // move lands exactly where it began.
  std::snprintf(buffer, sizeof buffer, "%.9g", value);
  return buffer;
}

// The comma-separated fields of a record, blanks trimmed (a record of a whole network's move is
// read field by field, so no stream is made for it).
std::vector<std::string> Fields(const std::string& record) {
  // Empty fields in the middle are kept, but a comma at the end adds none: "a,,b" gives three
  // fields and "a," gives one. An empty record gives no fields.
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (start < record.size()) {
    std::size_t end = record.find(',', start);
    if (end == std::string::npos) end = record.size();
    fields.push_back(CommonStrings::TrimBlanks(record.substr(start, end - start)));
    start = end + 1;
  }
  return fields;
}

// The whole text has to be a number within low and high, which must themselves fit 16 bits for the
// cast to hold. Empty or overflowing text makes std::stol throw, which counts as false; value is
// then unchanged.
bool ToInt(const std::string& text, std::int32_t low, std::int32_t high, std::int16_t& value) {
  try {
    std::size_t used = 0;
    const long v = std::stol(text, &used);
    if (used != text.size() || v < low || v > high) return false;
    value = static_cast<std::int16_t>(v);
    return true;
  } catch (...) {
    return false;
  }
}

// Unlike ToInt, this can write value and still return false: "12x" stores 12 but fails on the
// leftover character. Infinity and NaN are refused too.
bool ToFloat(const std::string& text, float& value) {
  try {
    std::size_t used = 0;
    value = std::stof(text, &used);
    return used == text.size() && std::isfinite(value);
  } catch (...) {
    return false;
  }
}

}  // namespace

// ---- the store ----

namespace {
// Used as long as no Workspace form exists. Nothing is carried over between these and the form's
// own fields when a form appears.
std::string gUndoText;
std::int16_t gUndoFlag = 0, gRedoFlag = 0;
}  // namespace

// Returns a reference so that callers can assign to it. It may point into the form, so fetch it
// anew each time instead of holding on to it.
std::string& UndoText() {
  WorkspaceForm* form = WorkspaceForm::Instance();
  return form ? form->UndoString : gUndoText;
}
std::int16_t& UndoFlag() {
  WorkspaceForm* form = WorkspaceForm::Instance();
  return form ? form->UndoFlag : gUndoFlag;
}
std::int16_t& RedoFlag() {
  WorkspaceForm* form = WorkspaceForm::Instance();
  return form ? form->RedoFlag : gRedoFlag;
}

// The text itself stays; with UndoFlag at 0 UndoLastEdit does not use it.
void ClearUndo() {
  UndoFlag() = 0;
  RedoFlag() = 0;
  UpdateEditMenus();
}

// The kind is the index into the table, so the table has to keep the order of the kind constants:
// kind 7 with a redo of -1 gives "&Redo Move". A kind out of range gives an empty caption, on
// which UpdateEditMenus leaves the Undo entry as it is.
std::string UndoCaption(std::int16_t kind, std::int16_t redo) {
  static const char* const kEdits[] = {"", "Cut", "", "Paste", "Paste", "Delete", "Duplicate", "Move", "Rotation"};
  if (kind < 0 || kind > kUndoRotation) return std::string();
  if (kind == kUndoNone || kind == kUndoCopy) return "&Undo";
  return std::string(redo != 0 ? "&Redo " : "&Undo ") + kEdits[kind];
}

void UpdateEditMenus() {
  const std::int16_t front = PRIMARY::ActivePrimaryWindow();
  if (front == CMainWindow::kModelDataWindow) {
    // The Model Data window copies from the control that has the focus; minimized (its close
    // box only minimizes it) it has nothing to copy.
    CMainWindow* main = CMainWindow::Current();
    const ui::Form* form = main ? main->PrimaryForm(CMainWindow::kModelDataWindow) : nullptr;
    PRIMARY::SetToolEnabled(1103, form && form->windowState() != ui::WindowState::Minimized && form->activeControl());
  }
  if (front <= CMainWindow::kWorkspaceWindow) {
    UpdateWindowToolStates(CMainWindow::kWorkspaceWindow);
    PRIMARY::SetToolCaption(1106, "Dupl&icate");
    // While a duplicate stands undone, the entry offers its redo, and the two tools below are held
    // off even if something is selected.
    const bool undoneDuplicate = UndoFlag() == kUndoDuplicate && RedoFlag() != 0;
    const bool any = IsAnythingSelected() && !undoneDuplicate;
    // Has to follow UpdateWindowToolStates, which sets the same two tools from the selection
    // alone.
    PRIMARY::SetToolEnabled(1106, any);
    PRIMARY::SetToolEnabled(1118, any);
  }
  const std::string caption = UndoCaption(UndoFlag(), RedoFlag());
  if (caption.empty()) return;
  PRIMARY::SetToolCaption(1101, caption);
  PRIMARY::SetToolEnabled(1101, UndoFlag() != kUndoNone && UndoFlag() != kUndoCopy);
}

// ---- position records ----


std::string BuildJctPositionRecord(std::int16_t jctIndex) {
  // The order of the fields is a contract: ParseJctPositionRecord reads the first five, and
  // UndoMove reads the rotation as the ninth. New fields belong at the end. A missing junction
  // gives an empty record.
  const CJctCommon* j = JctAt(jctIndex);
  if (!j) return std::string();
  return std::to_string(jctIndex) + "," + std::to_string(j->Number()) + "," + Plain(j->ImageLeft()) + "," + Plain(j->ImageTop()) +
         "," + std::to_string(j->JctType) + "," + (j->Locked ? "True" : "False") + "," + Plain(j->Elevation()) + "," +
         j->ElevationUnits() + "," + std::to_string(j->IconRotation);
}

std::string BuildPipePositionRecord(std::int16_t pipeIndex) {
  const CPipe* p = PipeAt(pipeIndex);
  if (!p) return std::string();
  // The leading blank is trimmed again by Fields. A pipe in slot 4 with number 12 and two vertices
  // gives " 4,12,2" followed by x1, y1, x2, y2.
  std::string out = " " + std::to_string(pipeIndex) + "," + std::to_string(p->Number()) + "," + std::to_string(p->NumVerticies());
  for (std::int16_t v = 1; v <= p->NumVerticies(); ++v) out += "," + Plain(p->Xwksp(v)) + "," + Plain(p->Ywksp(v));
  return out;
}

bool ParseJctPositionRecord(const std::string& record, std::int16_t& index, std::int16_t& number, float& left, float& top,
                            std::int16_t& type) {
  // Fields past the fifth are ignored here. The tests run from left to right, so after a failure
  // some of the outputs may already be written.
  const std::vector<std::string> f = Fields(record);
  return f.size() >= 5 && ToInt(f[0], 1, 32767, index) && ToInt(f[1], 1, 32767, number) && ToFloat(f[2], left) &&
         ToFloat(f[3], top) && ToInt(f[4], 0, 99, type);
}

bool ParsePipePositionRecord(const std::string& record, std::int16_t& index, std::int16_t& number, std::int16_t& count,
                             std::vector<float>& xs, std::vector<float>& ys) {
  const std::vector<std::string> f = Fields(record);
  if (f.size() < 3 || !ToInt(f[0], 1, 32767, index) || !ToInt(f[1], 1, 32767, number) || !ToInt(f[2], 2, 32767, count)) return false;
  // Checked before the coordinates are read, so a cut-off record cannot index past the end: a
  // count of 2 needs at least 3 + 4 = 7 fields.
  if (f.size() < 3 + 2 * static_cast<std::size_t>(count)) return false;
  // The entry at 0 is a filler, so that xs[v] and ys[v] match vertex numbers, which start at 1.
  xs.assign(1, 0.0f);
  ys.assign(1, 0.0f);
  for (std::int16_t v = 0; v < count; ++v) {
    float x = 0, y = 0;
    if (!ToFloat(f[3 + 2 * static_cast<std::size_t>(v)], x) || !ToFloat(f[4 + 2 * static_cast<std::size_t>(v)], y)) return false;
    xs.push_back(x);
    ys.push_back(y);
  }
  return true;
}

// ---- moving the selection ----

namespace {

float MaxWidth() {
  WorkspaceForm* form = WorkspaceForm::Instance();
  return form ? form->MaxWorkspaceWidth : MaxWorkspaceExtent();
}
float MaxHeight() {
  WorkspaceForm* form = WorkspaceForm::Instance();
  return form ? form->MaxWorkspaceHeight : MaxWorkspaceExtent();
}

// Turns a list that starts at slot 1 into one that starts at 0, and stops at the end of the list
// if count is larger.
std::vector<std::int16_t> ListOf(const std::vector<std::int16_t>& list, std::int16_t count) {
  std::vector<std::int16_t> out;
  for (std::int32_t i = 1; i <= count && static_cast<std::size_t>(i) < list.size(); ++i) out.push_back(list[static_cast<std::size_t>(i)]);
  return out;
}

}  // namespace

namespace {

// The annotations whose records a position record text holds, in the order of its records, kept
// with the text they were written into: the selection may change between the move and its undo
// (Select Last Selection does), and the records go back to the annotations they were taken from.
struct RecordedAnnotations {
  std::string text;
  std::vector<std::int16_t> notes;
};
// Holds the latest record text; the next RecordText call replaces it, in step with the single undo
// level.
RecordedAnnotations gRecordedAnnotations;

// An annotation deleted leaves the records (its entry stays, naming none, so that the entries
// keep their records' order) and the last annotation, moved into its place, is followed there.
void FollowDeletedAnnotation(int index, int last) {
  // With entries {2, 5}, deleting annotation 2 while 5 is the last gives {0, 2}. Testing index
  // first matters when the last annotation is the one deleted: it must become 0.
  for (std::int16_t& a : gRecordedAnnotations.notes) {
    if (a == index)
      a = 0;
    else if (a == last)
      a = static_cast<std::int16_t>(index);
  }
}

std::string RecordText(const std::vector<std::int16_t>& jcts, const std::vector<std::int16_t>& pipes,
                       const std::vector<std::int16_t>& notes) {
  // Three blocks, each a header with its count and then one line per record. UndoMove finds the
  // later headers from the earlier counts, so a missing junction or pipe still adds its blank line
  // to keep them in step.
  std::string text = "NumberOfJunctions= " + std::to_string(jcts.size()) + "\r\n";
  for (std::int16_t j : jcts) text += BuildJctPositionRecord(j) + "\r\n";
  text += "NumberOfPipes= " + std::to_string(pipes.size()) + "\r\n";
  for (std::int16_t p : pipes) text += BuildPipePositionRecord(p) + "\r\n";
  std::vector<std::int16_t> kept;
  // Missing annotations are dropped before the count is written, so header, records and the
  // remembered list agree.
  for (std::int16_t a : notes)
    if (COMPDATA::AnnotateMgr.Annotation(a)) kept.push_back(a);
  text += "NumberOfAnnotations= " + std::to_string(kept.size()) + "\r\n";
  for (std::int16_t a : kept) text += COMPDATA::AnnotateMgr.Annotation(a)->BuildData() + "\r\n";
  gRecordedAnnotations = {text, kept};
  CAnnotateMgr::AnnotationDeleted = FollowDeletedAnnotation;
  return text;
}

}  // namespace

std::string PositionRecordText(const std::vector<std::int16_t>& jcts, const std::vector<std::int16_t>& pipes) {
  return RecordText(jcts, pipes, SelectedAnnotationList());
}

// Starts with the selected pipes and adds those connected to selected junctions. A pipe between
// two selected junctions turns up twice, and the search keeps it to one entry.
std::vector<std::int16_t> PipesMovingWithSelection() {
  std::vector<std::int16_t> pipes = ListOf(GLOBAL::SelectedPipes, GLOBAL::NumSelectedPipes);
  for (std::int32_t i = 1; i <= GLOBAL::NumSelectedJcts && static_cast<std::size_t>(i) < GLOBAL::SelectedJcts.size(); ++i) {
    CJctCommon* jct = JctAt(GLOBAL::SelectedJcts[static_cast<std::size_t>(i)]);
    if (!jct) continue;
    jct->SetConnectedPipes(true);
    for (std::int16_t k = 1; k <= jct->NumberOfPipes(); ++k) {
      // Junctions name their pipes by number, while the lists hold slots, hence the lookup.
      const std::int16_t p = GetPipeIndex(jct->PipeNumber(k));
      if (p > 0 && std::find(pipes.begin(), pipes.end(), p) == pipes.end()) pipes.push_back(p);
    }
  }
  return pipes;
}

void GetSelectionExtent(bool selectionOnly, float& left, float& right, float& top, float& bottom) {
  // The limits start the wrong way round, so the first object found replaces them. If nothing is
  // found, right stays 0 and below left, which is how MoveSelection detects an empty selection.
  left = top = 9999999.0f;
  right = bottom = 0.0f;
  for (std::int16_t i = 1; i <= GLOBAL::NumJcts; ++i) {
    const CJctCommon* j = JctAt(i);
    if (!j || (selectionOnly && !j->Selected)) continue;
    const float s = GetJctIconSize(i, 1, false);
    left = std::min(left, j->ImageLeft());
    right = std::max(right, j->ImageLeft() + s);
    top = std::min(top, j->ImageTop());
    bottom = std::max(bottom, j->ImageTop() + s);
  }
  for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i) {
    const CPipe* p = PipeAt(i);
    if (!p || (selectionOnly && !p->Selected)) continue;
    for (std::int16_t v = 1; v <= p->NumVerticies(); ++v) {
      left = std::min(left, p->Xwksp(v));
      right = std::max(right, p->Xwksp(v));
      top = std::min(top, p->Ywksp(v));
      bottom = std::max(bottom, p->Ywksp(v));
    }
  }
  for (std::int16_t i = 1; i <= COMPDATA::AnnotateMgr.NumAnnotations(); ++i) {
    const CAnnotation* a = COMPDATA::AnnotateMgr.Annotation(i);
    if (!a || (selectionOnly && !a->Selected)) continue;
    // Text and line of an annotation have separate coordinates, so each part counts just when it
    // is shown.
    if (a->ShowText || a->ShowTextBox) {
      left = std::min({left, a->X1, a->X2});
      right = std::max({right, a->X1, a->X2});
      top = std::min({top, a->Y1, a->Y2});
      bottom = std::max({bottom, a->Y1, a->Y2});
    }
    if (a->ShowLine) {
      left = std::min({left, a->LineX1, a->LineX2});
      right = std::max({right, a->LineX1, a->LineX2});
      top = std::min({top, a->LineY1, a->LineY2});
      bottom = std::max({bottom, a->LineY1, a->LineY2});
    }
  }
}

// Returns false, with the undo data untouched, when nothing is selected or no movement is left.
// The move is shortened, not refused, at the edges: with left at 200, a dx of -500 becomes -200.
bool MoveSelection(float dx, float dy, bool withPipes) {
  float left = 0, right = 0, top = 0, bottom = 0;
  GetSelectionExtent(true, left, right, top, bottom);
  if (right < left) return false;
  // The whole extent stays on the workspace.
  if (left + dx < 0) dx = -left;
  if (right + dx > MaxWidth()) dx = MaxWidth() - right;
  if (top + dy < 0) dy = -top;
  if (bottom + dy > MaxHeight()) dy = MaxHeight() - bottom;
  // The limits can use up the whole move, for example dx -300 with the selection already at the
  // left edge.
  if (dx == 0 && dy == 0) return false;
  const std::vector<std::int16_t> jcts = ListOf(GLOBAL::SelectedJcts, GLOBAL::NumSelectedJcts);
  std::vector<std::int16_t> pipes = ListOf(GLOBAL::SelectedPipes, GLOBAL::NumSelectedPipes);
  // Marks the border in the list: entries before it are selected and move as a whole, those added
  // after it are pulled along by their junctions.
  const std::size_t selectedPipes = pipes.size();
  if (withPipes) {
    for (std::int16_t j : jcts) {
      CJctCommon* jct = JctAt(j);
      jct->SetConnectedPipes(true);
      for (std::int16_t k = 1; k <= jct->NumberOfPipes(); ++k) {
        const std::int16_t p = GetPipeIndex(jct->PipeNumber(k));
        if (p > 0 && !PipeAt(p)->Selected && std::find(pipes.begin(), pipes.end(), p) == pipes.end()) pipes.push_back(p);
      }
    }
  }
  // Must come before the first object is moved, since the records are built from the present
  // positions.
  UndoText() = PositionRecordText(jcts, pipes);
  // Called before the junctions move and undone by ForgetJunctionPlaces after the pipes have
  // followed, so the remembered places span both loops.
  RememberJunctionPlaces(jcts);
  for (std::int16_t j : jcts) {
    CJctCommon& jct = *JctAt(j);
    const float h = GetJctIconSize(j, 1, false) / 2;
    jct.SetImageLeft(SnapXToGrid(jct.ImageLeft() + dx, h));
    jct.SetImageTop(SnapYToGrid(jct.ImageTop() + dy, h));
    // Only unselected junctions can stand in the way; with everything selected there are none.
    if (GLOBAL::NumSelectedJcts < GLOBAL::NumJcts) SeparateOverlappingJunction(j, true, true);
    jct.UpdateJctLabel(true);
  }
  // Pipes come after the junctions because their ends are set from the junctions' final places,
  // which snapping and separation may have changed.
  for (std::size_t k = 0; k < pipes.size(); ++k) {
    CPipe& pipe = *PipeAt(pipes[k]);
    if (k < selectedPipes) {
      for (std::int16_t v = 1; v <= pipe.NumVerticies(); ++v) {
        pipe.SetXwksp(v, SnapXToGrid(pipe.Xwksp(v) + dx, 0));
        pipe.SetYwksp(v, SnapYToGrid(pipe.Ywksp(v) + dy, 0));
      }
      // Snapping a vertex by itself can leave it off its junction, so the end is put on the icon's
      // centre: ImageLeft 1000 and a size of 300 give x 1150. An end at an unselected junction, or
      // at none, keeps its snapped place.
      const auto onCentre = [&](std::int16_t jctIndex, std::int16_t v) {
        const CJctCommon* jct = JctAt(jctIndex);
        if (!jct || !jct->Selected) return;
        const float s = GetJctIconSize(jctIndex, 1, false);
        pipe.SetXwksp(v, jct->ImageLeft() + s / 2);
        pipe.SetYwksp(v, jct->ImageTop() + s / 2);
      };
      onCentre(pipe.UpstreamJctIndex, 1);
      onCentre(pipe.DownstreamJctIndex, pipe.NumVerticies());
      RemoveCoincidentVertices(pipes[k], true);
    } else {
      bool locked = false;
      MovePipeEndsWithJunctions(pipes[k], locked, true, 0, 0, 0);
    }
    pipe.UpdateLabel(true);
  }
  ForgetJunctionPlaces();
  // Annotations get the shortened dx and dy, the same as the other objects.
  for (std::int16_t a : SelectedAnnotationList()) COMPDATA::AnnotateMgr.MoveAnnotation(a, dx, dy);
  UndoFlag() = kUndoMove;
  RedoFlag() = 0;
  // Reconnecting every pipe brings the junctions' pipe lists along; the closed state follows.
  RefreshAfterEdit(true);
  return true;
}

// ---- the undo routines ----

void UndoMove(std::int16_t kind) {
  const std::vector<std::string> lines = SplitTextLines(UndoText());
  std::size_t at = 0;
  std::int32_t jctCount = 0, pipeCount = 0, noteCount = 0;
  if (lines.empty() || !ReadCountHeader(lines[0], "NumberOfJunctions", 30000, jctCount)) return;
  at = 1 + static_cast<std::size_t>(jctCount);
  if (at >= lines.size() || !ReadCountHeader(lines[at], "NumberOfPipes", 30000, pipeCount)) return;
  const std::size_t pipeStart = at + 1;
  const std::size_t noteAt = pipeStart + static_cast<std::size_t>(pipeCount);
  if (noteAt >= lines.size() || !ReadCountHeader(lines[noteAt], "NumberOfAnnotations", 30000, noteCount)) return;
  // Each record is read once; the junctions recorded become the selection, and so do the pipes.
  struct JctRecord {
    // A rotation of -1 means the record had none, and the icon is then left alone.
    std::int16_t index = 0, rotation = -1;
    float left = 0, top = 0;
  };
  struct PipeRecord {
    std::int16_t index = 0, count = 0;
    std::vector<float> xs, ys;
  };
  std::vector<JctRecord> jctRecords;
  std::vector<PipeRecord> pipeRecords;
  std::vector<std::int16_t> jcts, pipes;
  for (std::int32_t i = 0; i < jctCount; ++i) {
    const std::string& line = lines[1 + static_cast<std::size_t>(i)];
    JctRecord r;
    std::int16_t number = 0, type = 0;
    // An unreadable record, or one whose junction no longer exists, is skipped and the others are
    // still restored.
    if (!ParseJctPositionRecord(line, r.index, number, r.left, r.top, type) || !JctAt(r.index)) continue;
    // The icon turns back with the junction (a record without its rotation leaves it).
    const std::vector<std::string> f = Fields(line);
    std::int16_t rotation = 0;
    if (f.size() >= 9 && ToInt(f[8], 0, 3, rotation)) r.rotation = rotation;
    jcts.push_back(r.index);
    jctRecords.push_back(r);
  }
  for (std::int32_t i = 0; i < pipeCount; ++i) {
    PipeRecord r;
    std::int16_t number = 0;
    if (!ParsePipePositionRecord(lines[pipeStart + static_cast<std::size_t>(i)], r.index, number, r.count, r.xs, r.ys) ||
        !PipeAt(r.index))
      continue;
    pipes.push_back(r.index);
    pipeRecords.push_back(std::move(r));
  }
  // The annotations the records were taken from; a text this session did not write (one taken
  // from the clipboard) is read into the selected annotations in their order.
  const std::vector<std::int16_t> notes =
      gRecordedAnnotations.text == UndoText() ? gRecordedAnnotations.notes : SelectedAnnotationList();
  UndoFlag() = kind;
  // Stores the present places of the same objects before they are put back, so the next call
  // returns them: this is what makes redo work. The old text must be fully parsed and compared by
  // now, because it is overwritten here.
  UndoText() = RecordText(jcts, pipes, notes);
  for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i) PipeAt(i)->Selected = false;
  for (std::int16_t i = 1; i <= GLOBAL::NumJcts; ++i) JctAt(i)->Selected = false;
  for (const JctRecord& r : jctRecords) {
    CJctCommon* jct = JctAt(r.index);
    jct->SetImageLeft(r.left);
    jct->SetImageTop(r.top);
    if (r.rotation >= 0) {
      // Turns until the recorded rotation is reached, but at most four times, so it ends even if
      // the values never meet; the assignment then settles the value.
      for (int turn = 0; turn < 4 && jct->IconRotation != r.rotation; ++turn) RotateJctIcon(*jct, 1, true);
      jct->IconRotation = r.rotation;
    }
    jct->UpdateJctLabel(true);
  }
  for (const PipeRecord& r : pipeRecords) {
    CPipe* pipe = PipeAt(r.index);
    // The move may have removed coinciding vertices, so the recorded count is set before the
    // coordinates are written.
    if (pipe->NumVerticies() != r.count) pipe->SetNumVerticies(r.count);
    for (std::int16_t v = 1; v <= r.count; ++v) {
      pipe->SetXwksp(v, r.xs[static_cast<std::size_t>(v)]);
      pipe->SetYwksp(v, r.ys[static_cast<std::size_t>(v)]);
    }
    pipe->Selected = true;
    pipe->UpdateLabel(true);
  }
  // The annotations moved back become the selection, as the junctions do; a record that moved
  // none (an alignment moves only pipes and junctions) leaves the annotation selection as it is.
  const std::size_t noteRecords = std::min(static_cast<std::size_t>(noteCount), notes.size());
  const bool movedNotes = std::any_of(notes.begin(), notes.begin() + static_cast<std::ptrdiff_t>(noteRecords),
                                      [](std::int16_t a) { return COMPDATA::AnnotateMgr.Annotation(a) != nullptr; });
  if (movedNotes)
    for (std::int16_t i = 1; i <= COMPDATA::AnnotateMgr.NumAnnotations(); ++i) COMPDATA::AnnotateMgr.Annotation(i)->Selected = false;
  for (std::size_t i = 0; i < noteRecords; ++i) {
    const std::size_t line = noteAt + 1 + i;
    CAnnotation* note = COMPDATA::AnnotateMgr.Annotation(notes[i]);
    if (!note) continue;
    if (line < lines.size()) note->ParseData(lines[line]);
    // Set after ParseData, so the annotation ends up selected whatever the record held.
    note->Selected = true;
  }
  // The flags must stand before SelectAllShownObjects is called.
  for (std::int16_t j : jcts) JctAt(j)->Selected = true;
  SelectAllShownObjects();
  RefreshAfterEdit(true);
}

void UndoCut() {
  // The cut objects are read back from the clipboard, which is emptied either way. After a failure
  // both flags are cleared, so the step cannot be tried again.
  std::string problem;
  if (!RestoreNetworkPiece(GetClipboardText(), &problem)) {
    UndoFlag() = 0;
    RedoFlag() = 0;
    SetClipboardText(std::string());
    COMMON::Beep();
    COMMON::ShowMessageBox("Could not undo cut operation. Data on clipboard is in error.", COMMON::kMsgInformation);
    return;
  }
  SetClipboardText(std::string());
  UndoText() = " ";
  UndoFlag() = kUndoCut;
  RefreshAfterEdit(true);
}

void UndoDelete() {
  // Reads the undo text but does not change it. UndoLastEdit also uses this routine to redo a
  // duplicate.
  std::string problem;
  if (!RestoreNetworkPiece(UndoText(), &problem)) {
    UndoFlag() = 0;
    RedoFlag() = 0;
    COMMON::Beep();
    COMMON::ShowMessageBox("Could not undo delete operation.", COMMON::kMsgInformation);
    return;
  }
  UndoFlag() = kUndoDelete;
  RefreshAfterEdit(true);
}

void UndoPaste() {
  // Takes the current selection to be the pasted objects. The kind is saved now and set again at
  // the end, which keeps cut and copy pastes apart for the redo.
  const std::int16_t kind = UndoFlag();
  std::vector<std::int16_t> jcts = ListOf(GLOBAL::SelectedJcts, GLOBAL::NumSelectedJcts);
  std::vector<std::int16_t> pipes = ListOf(GLOBAL::SelectedPipes, GLOBAL::NumSelectedPipes);
  // Sorted so that the loops below can delete from the highest slot down, keeping the lower slots
  // still to be deleted from shifting.
  std::sort(jcts.begin(), jcts.end());
  std::sort(pipes.begin(), pipes.end());
  const std::vector<std::int16_t> notes = SelectedAnnotationList();
  bool closedChanged = false;
  // The pasted objects' numbers are given up, so that the redo pastes them under the same ones.
  for (auto it = jcts.rbegin(); it != jcts.rend(); ++it) DeleteJunction(*it, closedChanged, true);
  for (auto it = pipes.rbegin(); it != pipes.rend(); ++it) DeletePipe(*it, closedChanged, true);
  for (auto it = notes.rbegin(); it != notes.rend(); ++it) COMPDATA::AnnotateMgr.SwitchAndDeleteAnnotation(*it);
  UnselectAll();
  // The deletions may have changed slots, so each remaining pipe looks up its junctions again.
  for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i) PipeAt(i)->SetConnectedJcts(true);
  UndoFlag() = kind;
  RedoFlag() = -1;
  RefreshAfterEdit(true);
}

void UndoDuplicate() {
  // The text is saved around UndoPaste because the redo restores the duplicated objects from it.
  const std::string kept = UndoText();
  UndoPaste();
  UndoFlag() = kUndoDuplicate;
  UndoText() = kept;
  RedoFlag() = -1;
  UpdateEditMenus();
}

void UndoLastEdit() {
  if (GRAPHICS::ConfirmClearResults(false)) return;
  // Read before a routine runs, since the routines set UndoFlag themselves.
  const std::int16_t kind = UndoFlag();
  // A redo of cut, paste or delete runs the edit command again; a move or rotation swaps its
  // records once more.
  if (RedoFlag() != 0) {
    switch (kind) {
      case kUndoCut: CutSelection(); break;
      case kUndoPasteCut: PasteCutObjects(); break;
      case kUndoPasteCopy: PasteCopiedObjects(); break;
      case kUndoDelete: DeleteSelection(); break;
      case kUndoDuplicate:
        UndoDelete();
        // UndoDelete has marked the step as a delete, so its kind is set back to duplicate.
        UndoFlag() = kUndoDuplicate;
        break;
      case kUndoMove:
      case kUndoRotation: UndoMove(kind); break;
      default: break;
    }
    RedoFlag() = 0;
  } else {
    switch (kind) {
      case kUndoCut: UndoCut(); break;
      case kUndoPasteCut:
      case kUndoPasteCopy: UndoPaste(); break;
      case kUndoDelete: UndoDelete(); break;
      case kUndoDuplicate: UndoDuplicate(); break;
      case kUndoMove:
      case kUndoRotation: UndoMove(kind); break;
      default: break;
    }
    // A routine that failed has set UndoFlag to 0, and then no redo is offered.
    if (UndoFlag() != 0) RedoFlag() = -1;
  }
  UpdateEditMenus();
}

}  // namespace WORKMOD
