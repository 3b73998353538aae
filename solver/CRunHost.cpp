/*
 * Keeps one shared pointer to the installed host, with a lazily built default behind it.
 */
#include "solver/CRunHost.h"

namespace SOLVMOD {

namespace {
CRunHost* current = nullptr;
}  // namespace

CRunHost& RunHost() {
  static CRunHost defaultHost;
  return current ? *current : defaultHost;
}

void SetRunHost(CRunHost* host) { current = host; }

}  // namespace SOLVMOD
