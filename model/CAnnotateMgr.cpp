/*
 * Owns the annotations of the model and gives the rest of the program numbered access to them for
 * saving, loading, hit testing, moving, reshaping and deleting. Callers count from 1 and 0 means
 * none, while the vector behind it counts from 0. The selection is held twice, as flags on the
 * annotations and as a global list of numbers with an unused element 0, so code that removes or
 * renumbers annotations must keep that list in step. Deleting moves the last annotation into the
 * gap, so a number is not a lasting identity.
 */
#include "model/CAnnotateMgr.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/READMOD_Fields.h"
#include "common/GLOBAL.h"
#include "common/READMOD_KeywordFile.h"
#include "model/WORKMOD_Model.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"

namespace COMPDATA {
CAnnotateMgr AnnotateMgr;
}  // namespace COMPDATA

// Gives null for a number outside 1 to the count. The manager keeps ownership, so the pointer is
// good only until that annotation is deleted or all are cleared.
CAnnotation* CAnnotateMgr::Annotation(int index) const {
  if (index < 1 || index > NumAnnotations()) return nullptr;
  return annotations_[static_cast<std::size_t>(index) - 1].get();
}

std::int16_t CAnnotateMgr::NumSelectedAnnotations() const {
  std::int16_t n = 0;
  for (const auto& annotation : annotations_)
    if (annotation && annotation->Selected) ++n;
  return n;
}

void CAnnotateMgr::ChangeScenarioName(const std::string& oldPath, const std::string& newPath) {
  for (const auto& annotation : annotations_) annotation->ChangeScenarioName(oldPath, newPath);
}

void CAnnotateMgr::RemoveAllReferenceToScenario(const std::string& path) {
  for (const auto& annotation : annotations_) annotation->RemoveScenario(path);
}

void CAnnotateMgr::SetShownAnnotSameAsScenario(const std::string& fromPath, const std::string& toPath) {
  for (const auto& annotation : annotations_) annotation->DupShowInScenario(fromPath, toPath);
}

// The annotation lives on the heap, so the returned reference stays valid when the vector grows
// later.
CAnnotation& CAnnotateMgr::CreateNew() {
  annotations_.push_back(std::make_unique<CAnnotation>());
  return *annotations_.back();
}

// Appends to the text and writes no section at all when there are no annotations. The numbered
// keys must match those that ReadAllAnnotations builds, for example "Annotation 1" and "Annotation
// 2" after a count of 2.
void CAnnotateMgr::SaveAllAnnotations(std::string& out) const {
  if (annotations_.empty()) return;
  out += " \r\n[ANNOTATIONS]\r\nNumberOfAnnotations =" + std::to_string(annotations_.size()) + "\r\n";
  for (std::size_t i = 0; i < annotations_.size(); ++i) {
    out += "Annotation " + std::to_string(i + 1) + " =" + annotations_[i]->BuildData() + "\r\n";
  }
}

// Replaces the current annotations and the selection. A missing count reads as 0. A missing entry
// does not stop the loop: with a count of 3 and no entry 2, entry 3 becomes annotation 2, and
// message keeps the text of the last entry not found.
void CAnnotateMgr::ReadAllAnnotations(std::string& message) {
  message.clear();
  ClearAllAnnotations();
  int position = 0;
  std::string value;
  std::string text;
  READMOD::GetSectionValue("NumberOfAnnotations", position, value, text);
  const std::int16_t count = position >= 1 ? CommonNumbers::ParseIntegerValue(value) : 0;
  // Entries may be missing, so a line's number can lie beyond the number of lines loaded; the
  // count itself is bounded by its 16-bit reading.
  for (std::int32_t i = 1; i <= count; ++i) {
    const std::string key = "Annotation " + std::to_string(i);
    READMOD::GetSectionValue(key, position, value, text);
    if (position < 1) {
      message = text;
      continue;
    }
    CreateNew().ParseData(value);
  }
}

// Tests lines only and returns the lowest number within tolerance, or 0.
std::int16_t CAnnotateMgr::FindAnnotationClick(std::int16_t window, float x, float y, float tolerance) const {
  for (std::int16_t i = 1; i <= NumAnnotations(); ++i) {
    const CAnnotation& a = *annotations_[static_cast<std::size_t>(i) - 1];
    if (a.OwnerForm != window || a.Hidden || !a.ShowLine) continue;
    if (COMMON::IsPointNearLine(x, y, a.TrueLineX1(), a.TrueLineY1(), a.TrueLineX2(), a.TrueLineY2(), tolerance)) return i;
  }
  return 0;
}

std::int16_t CAnnotateMgr::FindAnnotationBoxAt(std::int16_t window, const std::string& scenarioPath, float x,
                                               float y) const {
  // Runs from the highest number down, so where boxes overlap the one with the higher number is
  // found.
  for (std::int16_t i = NumAnnotations(); i >= 1; --i) {
    const CAnnotation& a = *annotations_[static_cast<std::size_t>(i) - 1];
    if (!a.ShowsBox() || !a.IsAnnotationInScenario(window, scenarioPath)) continue;
    const float x1 = a.TrueX1(), x2 = a.TrueX2(), y1 = a.TrueY1(), y2 = a.TrueY2();
    // The true corners may come in either order, hence the minimum and maximum. Points on the edge
    // count as inside.
    if (std::min(x1, x2) <= x && x <= std::max(x1, x2) && std::min(y1, y2) <= y && y <= std::max(y1, y2)) return i;
  }
  return 0;
}

// Moves box and line together, or the line alone if the line was what the user clicked. An
// annotation anchored to a junction (type 1) or pipe (type 2) that is itself selected is left
// alone; an anchor that cannot be found does not prevent the move.
void CAnnotateMgr::MoveAnnotation(int index, float dx, float dy) {
  CAnnotation* a = Annotation(index);
  if (!a) return;
  if ((a->AnchorType == 1 || a->AnchorType == 2) && a->AnchorObjTag > 0) {
    bool anchorSelected = false;
    if (a->AnchorType == 1) {
      const std::int16_t j = WORKMOD::GetJctIndex(a->AnchorObjTag);
      if (j > 0 && static_cast<std::size_t>(j) < GLOBAL::JctList.size() && GLOBAL::JctList[static_cast<std::size_t>(j)])
        anchorSelected = GLOBAL::JctList[static_cast<std::size_t>(j)]->Selected;
    } else {
      const std::int16_t p = WORKMOD::GetPipeIndex(a->AnchorObjTag);
      if (p > 0 && static_cast<std::size_t>(p) < GLOBAL::PipeList.size() && GLOBAL::PipeList[static_cast<std::size_t>(p)])
        anchorSelected = GLOBAL::PipeList[static_cast<std::size_t>(p)]->Selected;
    }
    if (anchorSelected) return;
  }
  if (!a->LineClicked) {
    a->X1 += dx;
    a->X2 += dx;
    a->Y1 += dy;
    a->Y2 += dy;
    a->CheckLocationProblems(1);
  }
  a->LineX1 += dx;
  a->LineX2 += dx;
  a->LineY1 += dy;
  a->LineY2 += dy;
  a->CheckLocationProblems(2);
}

// Handles 0 to 3 are the box corners, going round from X1, Y1 by way of X2, Y1; 4 and 5 are the
// line ends. Any other handle changes nothing.
void CAnnotateMgr::Stretch(int index, int handle, float dx, float dy) {
  CAnnotation* a = Annotation(index);
  if (!a) return;
  switch (handle) {
    case 0: a->X1 += dx; a->Y1 += dy; break;
    case 1: a->X2 += dx; a->Y1 += dy; break;
    case 2: a->X2 += dx; a->Y2 += dy; break;
    case 3: a->X1 += dx; a->Y2 += dy; break;
    case 4: a->LineX1 += dx; a->LineY1 += dy; break;
    case 5: a->LineX2 += dx; a->LineY2 += dy; break;
    default: return;
  }
  // A corner dragged past the opposite one: the corners change places.
  if (a->X1 > a->X2) {
    const float old = a->X1;
    a->X1 = a->X2;
    a->X2 = std::nearbyint(old);
  }
  if (a->Y1 > a->Y2) {
    const float old = a->Y1;
    a->Y1 = a->Y2;
    a->Y2 = std::nearbyint(old);
  }
}

void CAnnotateMgr::ScaleFlipAnotation(std::int16_t window, int index, std::int16_t action, bool horizontal, bool vertical,
                                      float factorX, float factorY, float offsetX, float offsetY) {
  CAnnotation* a = Annotation(index);
  if (!a || a->OwnerForm != window || action < 0 || action > 2) return;
  // Action 0 scales about zero, 1 mirrors and 2 shifts. For the mirror, factor is the position of
  // the axis: with an axis at 50, 10 and 30 become 90 and 70.
  const auto map = [action](float& v, float factor, float offset) {
    if (action == 0) v *= factor;
    else if (action == 1) v = 2 * factor - v;
    else v += offset;
  };
  // Mirroring reverses the corners, so a box is put back in order (70, 90). Line ends are not
  // swapped, so each keeps its identity.
  const auto apply = [&](float& x1, float& x2, float& y1, float& y2, bool ordered) {
    if (horizontal) {
      map(x1, factorX, offsetX);
      map(x2, factorX, offsetX);
      if (ordered && x1 > x2) std::swap(x1, x2);
    }
    if (vertical) {
      map(y1, factorY, offsetY);
      map(y2, factorY, offsetY);
      if (ordered && y1 > y2) std::swap(y1, y2);
    }
  };
  if (a->ShowText || a->ShowTextBox) apply(a->X1, a->X2, a->Y1, a->Y2, true);
  if (a->ShowLine) apply(a->LineX1, a->LineX2, a->LineY1, a->LineY2, false);
}

// LineClicked is reset too, otherwise the next move would shift the line without its box.
void CAnnotateMgr::UnselectAll() {
  for (const auto& a : annotations_) {
    a->Selected = false;
    a->LineClicked = false;
  }
  GLOBAL::SelectedAnnotations.assign(1, 0);
  GLOBAL::NumSelectedAnnotations = 0;
}

void CAnnotateMgr::SwitchAndDeleteAnnotation(int index, bool imagesOnly) {
  if (index < 1 || index > NumAnnotations() || imagesOnly) return;
  const int last = NumAnnotations();
  std::vector<std::int16_t>& list = GLOBAL::SelectedAnnotations;
  std::int16_t& count = GLOBAL::NumSelectedAnnotations;
  std::int16_t kept = 0;
  // Compacts the selection in place and gives the last annotation its new number. With 5
  // annotations, deleting 2 turns the selection 2, 5 into just 2, the former 5. The deleted number
  // is tested first, so it is dropped even when it is also the last.
  for (std::int16_t i = 1; i <= count && static_cast<std::size_t>(i) < list.size(); ++i) {
    const std::int16_t entry = list[static_cast<std::size_t>(i)];
    if (entry == index) continue;
    list[static_cast<std::size_t>(++kept)] = entry == last ? static_cast<std::int16_t>(index) : entry;
  }
  count = kept;
  if (index < last) annotations_[static_cast<std::size_t>(index) - 1] = std::move(annotations_.back());
  annotations_.pop_back();
  // Called after the vector and selection are updated, with the freed number and the old last
  // number, so a listener can renumber its own references the same way.
  if (AnnotationDeleted) AnnotationDeleted(index, last);
}

// Resets the selection along with the annotations, since its numbers would point at nothing.
// AnnotationDeleted is not called here.
void CAnnotateMgr::ClearAllAnnotations() {
  annotations_.clear();
  GLOBAL::SelectedAnnotations.assign(1, 0);
  GLOBAL::NumSelectedAnnotations = 0;
}
