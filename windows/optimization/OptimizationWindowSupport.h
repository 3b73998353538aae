#pragma once
// Small pieces the optimization windows share: F1 and Ctrl+K, the enabled frame of the shown
// page, and the working model's pipes and junctions by index.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

class CJctCommon;
class CPipe;
namespace ui {
class Backend;
class Frame;
}

namespace OptimizationWindows {

// F1 opens the help topic (none when it is 0), Ctrl+K the calculator; either key is then consumed.
void HandleWindowKeys(int& key, int shift, int helpTopic);
// Only the frame of the page shown is enabled (frames in page order).
void EnableShownPage(std::initializer_list<ui::Frame*> frames, int previous, int shown);
// The pipe or junction at an index of the working model; null outside the lists.
CPipe* PipeAt(std::int16_t index);
CJctCommon* JctAt(std::int16_t index);
// Asks in the information window, with OK and Cancel, whether a set that objects use is deleted:
// the question, then the lines (the objects that lose the set); true on OK.
bool AskToDeleteUsedSet(ui::Backend& backend, const std::string& caption, const std::string& header,
                        const std::string& question, const std::vector<std::string>& lines, int helpTopic);

}  // namespace OptimizationWindows
