#pragma once
// KbaseDelete: ending the link of chosen pipes and junctions. Disconnecting only forgets the
// link in the model; deleting also removes their areas and components from the project.
#include <cstdint>
#include <vector>

namespace Kbase {

// The chosen objects: indices in the pipe list and in the junction list.
struct LinkedSelection {
  std::vector<std::int16_t> Pipes, Jcts;
};

// The linked objects of the model, pipes by number, then pumps, heat exchangers and tanks
// (reservoirs, assigned pressures, assigned flows, spray discharges), each group by number.
LinkedSelection LinkedObjects();
// Sets KbaseComponentType back to -1; the model is marked changed when anything was chosen.
void DisconnectKbaseObjects(const LinkedSelection& chosen);
// Opens the project, deletes each object's area with its components and disconnects the object;
// false (after saying why) when the project cannot be opened, and nothing changes then.
bool DeleteKbaseObjects(const LinkedSelection& chosen);

}  // namespace Kbase
