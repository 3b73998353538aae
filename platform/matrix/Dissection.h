#pragma once
// A nested dissection ordering for the supernodal factor, for meshed networks (grids), where it
// takes fewer operations than minimum degree: each connected part is split in two by a small set
// of unknowns, the two sides are ordered first, each the same way, and the set that splits them
// last, so that the fill of either side stays within it.
#include <vector>

namespace matrixlib {

// The unknowns of the symmetric pattern of n unknowns (column j of outer/inner lists the rows
// coupled to j, its own diagonal allowed) in their order of elimination: sequence[k] is the
// unknown eliminated k-th. Each part is split by one level of its level structure from a far end:
// the smallest level leaving at least three tenths of the part on either side (the middle one
// where there is none), only its unknowns coupled to the next level; a part of fewer than three
// levels keeps the order its level structure reaches it in.
void DissectionOrdering(int n, const int* outer, const int* inner, std::vector<int>& sequence);

}  // namespace matrixlib
