/*
 * Holds the one ProjectHost of the program in a function-local static, which is built with its
 * do-nothing defaults on first use.
 */
#include "files/WORKMOD_ProjectHost.h"

#include <utility>

namespace WORKMOD {

namespace {

ProjectHost& InstalledProjectHost() {
  static ProjectHost host;
  return host;
}

}  // namespace

void SetProjectHost(ProjectHost host) { InstalledProjectHost() = std::move(host); }

const ProjectHost& GetProjectHost() { return InstalledProjectHost(); }

}  // namespace WORKMOD
