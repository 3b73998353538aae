#pragma once
// The Arrange menu's commands on object labels, pipe bends and the positions of the parent
// scenario, and the annotation window of the one selected annotation.
#include <cstdint>

namespace WORKMOD {

// Reset Label Locations: asks whether every label or only those of the selected objects go back
// to their default places, and puts them there. False when the question was cancelled.
bool ResetLabelLocations();
// Set Pipe and Junction Locations to Parent: asks whether every object or only the selected ones
// take their places from the parent scenario (the pipes' points and label places, the junctions'
// icon places, sizes and label places). Objects the parent does not hold keep theirs. False when
// the question was cancelled.
bool SetLocationsToParent();
// Flip Vertex: flips every bend of each selected orthogonal pipe; true when any bend flipped.
bool FlipSelectedPipeBends();

// The one selected annotation when exactly one annotation and no pipe or junction is selected;
// 0 otherwise.
std::int16_t SingleSelectedAnnotation();
// The annotation window for an annotation of the Workspace (parentType 1) or of the Visual Report
// (2); unless cancelled the window it belongs to is redrawn. Index 0 or below does nothing.
void EditAnnotation(std::int16_t parentType, std::int16_t index);

}  // namespace WORKMOD
