// CommonStrings: the scenario path fitted to the main window's status bar.
#include <string>

#include "common/CommonStrings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Services.h"

namespace CommonStrings {

std::string FitPathToWidth(const std::string& path, const std::string& prefix, float available,
                           const TextMeasure& measure) {
  std::string text = prefix + path;
  // A path of one part has nothing to drop ("..." would only make it longer): it stays whole.
  if (path.find('/') == std::string::npos) return text;
  int allowed = static_cast<int>(path.size());
  while (measure.TextWidth(text) > available && allowed > 1) {
    --allowed;
    text = prefix + ShortenSlashPath(path, allowed);
  }
  return text;
}

namespace {

// The status bar's room for the scenario panel, measured in the bar's font.
class StatusBarPanelMeasure : public TextMeasure {
 public:
  StatusBarPanelMeasure(ui::Backend& backend, ui::StatusBar& bar, float room)
      : backend_(backend), bar_(bar), room_(room) {}
  float Width() const override { return room_; }
  float TextWidth(const std::string& text) const override {
    return static_cast<float>(backend_.services().textWidth(bar_.font(), text));
  }

 private:
  ui::Backend& backend_;
  ui::StatusBar& bar_;
  float room_;
};

ui::StatusBar* MainStatusBar(ui::Form*& frame) {
  ui::Backend* backend = ui::CurrentBackend();
  if (!backend) return nullptr;
  for (ui::Form* f : backend->loadedForms()) {
    if (!dynamic_cast<ui::MdiFrame*>(f)) continue;
    for (ui::Control* c : f->children())
      if (auto* bar = dynamic_cast<ui::StatusBar*>(c)) {
        frame = f;
        return bar;
      }
  }
  return nullptr;
}

}  // namespace

std::string FitPathToStatusBar(const std::string& path, const std::string& prefix) {
  constexpr int kScenarioPanel = 9;
  constexpr float kBevel = 2 * 15.0f;  // two screen pixels a panel
  ui::Form* frame = nullptr;
  ui::StatusBar* bar = MainStatusBar(frame);
  if (!bar) return prefix + path;
  // The room the window system gave the panel where it lays the bar out itself; else the bar
  // spans the main window's inner width and the other panels keep their widths.
  float room = static_cast<float>(frame->backend().services().statusPanelTextWidth(*bar, kScenarioPanel));
  if (room < 0) {
    room = static_cast<float>(frame->scaleWidth());
    for (int i = 1; i <= bar->panelCount(); ++i) {
      if (i == kScenarioPanel || !bar->panel(i).visible) continue;
      room -= static_cast<float>(bar->panel(i).width) + kBevel;
    }
  }
  StatusBarPanelMeasure measure(frame->backend(), *bar, room);
  return FitPathToWidth(path, prefix, room, measure);
}

}  // namespace CommonStrings
