#pragma once
// CModelFileHost: what the model's windows, the autosave and the solver ask of the model file:
// File Save and File Save As. The files layer installs the host that writes the model; the
// default host writes nothing and leaves the result as it was (tests, batch).
#include <cstdint>

class CModelFileHost {
 public:
  virtual ~CModelFileHost() = default;
  // File Save (Save As for an untitled model): result 0 written, -1 when Save As was cancelled.
  virtual void SaveModel(std::int16_t& /*result*/) {}
  // File Save As: -1 when cancelled or failed, otherwise unchanged.
  virtual void SaveModelAs(std::int16_t& /*result*/) {}
};

namespace ModelFile {

// The host installed last, or the default host.
CModelFileHost& Host();
// nullptr puts the default host back.
void SetHost(CModelFileHost* host);

}  // namespace ModelFile
