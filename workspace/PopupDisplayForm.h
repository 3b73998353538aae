#pragma once
// PopupDisplayForm: the information pop-up of a pipe or junction, a small window with a title (the
// word Pipe or Junction and the object's number) and text lines about the object. The fillers
// write the text and size the window; the caller places and shows it. It hides itself when it is
// clicked, when the right button is released over it and when it loses the focus.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Drawing.h"
#include "platform/ui/Form.h"

class PopupDisplayForm : public ui::Form {
 public:
  explicit PopupDisplayForm(ui::Backend& backend);

  ui::PictureBox PIC_Text{*this, "PIC_Text"};

  // Clears the window and writes the title and the lines, sized to the widest of them. Each line
  // is written trimmed after one blank, or as it stands when asFormatted is set.
  void ShowLines(const std::string& title, const std::vector<std::string>& lines, bool asFormatted = false);
  const std::string& Title() const { return title_; }
  const std::vector<std::string>& Lines() const { return lines_; }
  // True from a show until the window hides itself.
  bool PopupFlag = false;
  // Called when the window hides itself (a click on it, a right release over it, lost focus).
  std::function<void()> Hidden;

 private:
  void HidePopup();
  std::string title_;
  std::vector<std::string> lines_;
};

namespace WORKMOD {

// The general pop-up of the pipe or junction with that number: its summary lines under the
// title; false (window unchanged) when no object has the number.
bool FillPipePopup(PopupDisplayForm& window, std::int16_t number);
bool FillJctPopup(PopupDisplayForm& window, std::int16_t number);
// The results of a pipe as the Output window shows them, one line per column: kind 0 the output
// data, 1 the optimization data, 2 both. "No Output" before a run, "Pipe Output Hidden" for a
// pipe left out of the tables.
bool FillPipeOutputPopup(PopupDisplayForm& window, std::int16_t pipeIndex, std::int16_t kind);
bool FillJctOutputPopup(PopupDisplayForm& window, std::int16_t jctIndex);
// The items of the pipe or junction that are not defined yet ("All Items Defined" when none).
bool FillPipeUndefinedPopup(PopupDisplayForm& window, std::int16_t pipeIndex);
bool FillJctUndefinedPopup(PopupDisplayForm& window, std::int16_t jctIndex);
// Moves the pop-up to a point of the owner's client area (twips), kept on the screen.
void PositionFormNearObject(PopupDisplayForm& window, ui::Form& owner, ui::Twips x, ui::Twips y);

}  // namespace WORKMOD
