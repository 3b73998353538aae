#pragma once
// PopupDisplayForm: the information pop-up of a pipe or junction, a small window with a title (the
// word Pipe or Junction and the object's number) and text lines about the object. The fillers
// write the text and size the window; the caller places and shows it. It hides itself when it is
// clicked, when the right button is released over it and when it loses the focus.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/Drawing.h"
#include "platform/ui/Form.h"

class PopupDisplayForm : public ui::Form {
 public:
  explicit PopupDisplayForm(ui::Backend& backend);

  ui::PictureBox PIC_Text{*this, "PIC_Text"};

  // Clears the window and writes the title and the lines, sized to the widest of them.
  void ShowLines(const std::string& title, const std::vector<std::string>& lines);
  const std::string& Title() const { return title_; }
  const std::vector<std::string>& Lines() const { return lines_; }
  // True from a show until the window hides itself.
  bool PopupFlag = false;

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
// Moves the pop-up to a point of the owner's client area (twips), kept on the screen.
void PositionFormNearObject(PopupDisplayForm& window, ui::Form& owner, ui::Twips x, ui::Twips y);

}  // namespace WORKMOD
