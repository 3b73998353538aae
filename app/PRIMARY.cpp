#include "app/PRIMARY.h"

#include <map>

namespace PRIMARY {

namespace {
struct ToolState {
  bool enabled = true;
  bool checked = false;
  std::string caption;
};
std::map<int, ToolState> g_tools;
}  // namespace

void SetToolEnabled(int toolId, bool enabled) { g_tools[toolId].enabled = enabled; }
void SetToolCheck(int toolId, bool checked) { g_tools[toolId].checked = checked; }
void SetToolCaption(int toolId, const std::string& caption) { g_tools[toolId].caption = caption; }

bool IsToolEnabled(int toolId) {
  auto it = g_tools.find(toolId);
  return it == g_tools.end() || it->second.enabled;
}

bool IsToolChecked(int toolId) {
  auto it = g_tools.find(toolId);
  return it != g_tools.end() && it->second.checked;
}

std::string GetToolCaption(int toolId) {
  auto it = g_tools.find(toolId);
  return it == g_tools.end() ? std::string() : it->second.caption;
}

}  // namespace PRIMARY

// ---- tool visibility ----
namespace PRIMARY {
namespace {
std::map<int, bool> g_visible;
}  // namespace
void SetToolVisible(int toolId, bool visible) { g_visible[toolId] = visible; }
bool IsToolVisible(int toolId) {
  auto it = g_visible.find(toolId);
  return it == g_visible.end() || it->second;
}
}  // namespace PRIMARY
