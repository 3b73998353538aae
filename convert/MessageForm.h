#pragma once
// MessageForm: after a conversion run, the messages the converters collected about single files,
// each pointing to an explanatory note; the messages and notes can be saved to a text file.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/Form.h"

namespace cvt {

class MessageForm : public ui::Form {
 public:
  explicit MessageForm(ui::Backend& backend);

  // The note lines of a note code (empty for an unknown code).
  static std::vector<std::string> NoteLines(std::int16_t code);

  ui::Label lblConversionInfo{*this, "lblConversionInfo", "Information About The Files Converted:"};
  ui::Label lblFileName{*this, "lblFileName", "File Name:"};
  ui::Label lblMessage{*this, "lblMessage", "Message:"};
  ui::ListBox lstMessages{*this, "lstMessages"};
  ui::Label lblNotes{*this, "lblNotes", "Notes:"};
  ui::ListBox lstNotes{*this, "lstNotes"};
  ui::CommandButton cmdSaveToFile{*this, "cmdSaveToFile", "&Save To File"};
  ui::CommandButton cmdClose{*this, "cmdClose", "&Close", ui::IsDefault | ui::IsCancel};

 private:
  void FormLoad();
  void MessagesClick();
  void SaveToFile();
};

}  // namespace cvt
