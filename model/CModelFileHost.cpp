/*
 * Gives callers the installed host, held by a pointer without ownership, or a built-in default.
 */
#include "model/CModelFileHost.h"

namespace ModelFile {

namespace {
CModelFileHost* current = nullptr;
}  // namespace

CModelFileHost& Host() {
  static CModelFileHost defaultHost;
  return current ? *current : defaultHost;
}

void SetHost(CModelFileHost* host) { current = host; }

}  // namespace ModelFile
