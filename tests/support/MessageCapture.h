#pragma once
// Message boxes and beeps of a test: recorded in g_messages, or silenced.
#include <string>
#include <vector>

namespace testsupport {

inline std::vector<std::string> g_messages;
inline int Record(const std::string& text, int, const std::string&, int) {
  g_messages.push_back(text);
  return 1;
}
inline int Quiet(const std::string&, int, const std::string&, int) { return 1; }
inline void Silent() {}

}  // namespace testsupport
