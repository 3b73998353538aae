#pragma once
// PRIMARY: state of the tools of the main window's menu and tool bars, by tool id.
// The window layer shows what is kept here.
#include <string>

namespace PRIMARY {

void SetToolEnabled(int toolId, bool enabled);
void SetToolCheck(int toolId, bool checked);
void SetToolCaption(int toolId, const std::string& caption);

bool IsToolEnabled(int toolId);   // true for a tool never set
bool IsToolChecked(int toolId);   // false for a tool never set
std::string GetToolCaption(int toolId);

}  // namespace PRIMARY

// ---- tool visibility ----
namespace PRIMARY {
void SetToolVisible(int toolId, bool visible);
bool IsToolVisible(int toolId);  // true for a tool never set
}  // namespace PRIMARY
