#pragma once
// CAnnotateMgr: every annotation of the model, 1-based, and the model file's "[ANNOTATIONS]"
// section.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/CAnnotation.h"

class CAnnotateMgr {
 public:
  std::int16_t NumAnnotations() const { return static_cast<std::int16_t>(annotations_.size()); }
  // The annotation at the index (1 to NumAnnotations), or null.
  CAnnotation* Annotation(int index) const;
  // How many annotations are selected on the Workspace.
  std::int16_t NumSelectedAnnotations() const;
  // A new annotation with the defaults, appended.
  CAnnotation& CreateNew();
  // Replaces the annotation at the index (1 to NumAnnotations; nothing outside) by the given one.
  void Annotation(int index, std::unique_ptr<CAnnotation> annotation) {
    if (index >= 1 && index <= NumAnnotations() && annotation)
      annotations_[static_cast<std::size_t>(index) - 1] = std::move(annotation);
  }
  // Every annotation goes, and with them the workspace's annotation selection.
  void ClearAllAnnotations();
  // Deletes the annotation at the index: the last one moves into its place, so that indices stay
  // dense at the price of one move. With `imagesOnly` the annotation stays and only its drawing is
  // dropped, which here is drawn afresh from the list each time, so nothing is left to drop.
  // Nothing outside 1 to NumAnnotations. The Workspace's annotation selection follows: the
  // deleted annotation leaves it and the moved one keeps its place in it.
  void SwitchAndDeleteAnnotation(int index, bool imagesOnly = false);
  // Called by SwitchAndDeleteAnnotation once an annotation is deleted, with its index and the
  // index the annotation that took its place had (equal when the last one was deleted), so that
  // lists of annotation indices kept above the model follow as the selection list does.
  using AnnotationDeletedHook = void (*)(int index, int last);
  static inline AnnotationDeletedHook AnnotationDeleted = nullptr;

  // The annotations that name a scenario path follow its new path, drop it, or (shown in one
  // scenario) become shown in another as well.
  void ChangeScenarioName(const std::string& oldPath, const std::string& newPath);
  void RemoveAllReferenceToScenario(const std::string& path);
  void SetShownAnnotSameAsScenario(const std::string& fromPath, const std::string& toPath);

  // The lowest index of an annotation of the window (1 Workspace, 2 Visual Report) whose line
  // passes within half the tolerance of the point; 0 for none. Boxes and texts are not tested.
  std::int16_t FindAnnotationClick(std::int16_t window, float x, float y, float tolerance) const;
  // The topmost annotation (highest index) shown on the window in the scenario of the path whose
  // box holds the point; 0 for none. Only annotations that show a text or a box have one.
  std::int16_t FindAnnotationBoxAt(std::int16_t window, const std::string& scenarioPath, float x, float y) const;
  // Moves an annotation by (dx, dy): box and line, or the line alone while it is dragged by its
  // line, each kept in the positive quadrant. An annotation anchored to a selected junction or
  // pipe stays: it moves with its anchor.
  void MoveAnnotation(int index, float dx, float dy);
  // Applies the drag of a handle (0 to 3 the box corners, 4 and 5 the line's ends) and puts the
  // box back in order.
  void Stretch(int index, int handle, float dx, float dy);
  // Scales (action 0: each coordinate times the factor), mirrors (action 1: about the coordinate
  // given as the factor, the box's corners kept in order) or shifts (action 2: plus the offset)
  // the box (when its text or box is shown) and the line (when shown) of an annotation of the
  // window (1 Workspace, 2 Visual Report), in the chosen directions. Nothing for an annotation of
  // another window or an index outside 1 to NumAnnotations.
  void ScaleFlipAnotation(std::int16_t window, int index, std::int16_t action, bool horizontal, bool vertical,
                          float factorX, float factorY, float offsetX, float offsetY);
  // The selected annotations lose their mark, and the workspace's annotation selection list is
  // emptied.
  void UnselectAll();

  // Nothing is written without annotations.
  void SaveAllAnnotations(std::string& out) const;
  // Rebuilds the annotations from the loaded section; message keeps the last missing key.
  void ReadAllAnnotations(std::string& message);

 private:
  std::vector<std::unique_ptr<CAnnotation>> annotations_;
};

namespace COMPDATA {
// The model's annotations.
extern CAnnotateMgr AnnotateMgr;
}  // namespace COMPDATA
