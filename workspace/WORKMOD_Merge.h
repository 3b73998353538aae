#pragma once
// File Merge: the pipes and junctions of another model file's base scenario added to the model.
#include <string>

namespace WORKMOD {

// Asks for a model file and merges the pipes and junctions of its base scenario, with the curve
// data sets they use, into the model at their places. A number the model already uses is
// replaced by a free one and the connections inside the merged network follow; the merged
// objects become the selection. A file that is not a model file of this program, an older one, a
// declined question or a file that does not read leaves the model as it was. True when objects
// were merged.
bool MergeModelFile();
// The merge of the file at path, without the file dialog.
bool MergeModelFileAt(const std::string& path);

}  // namespace WORKMOD
