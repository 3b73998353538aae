#pragma once
// HistoryForm: the Iteration History window. Shows the run's iteration history records as a
// table, copies it to the clipboard and writes it to "History.txt" in the current folder.
#include <string>

#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"

class HistoryForm : public ui::Form {
 public:
  explicit HistoryForm(ui::Backend& backend);

  ui::FlexGrid GRD_History{*this, "GRD_History"};
  ui::CommandButton BTN_Copy{*this, "BTN_Copy", "Copy &All"};
  ui::CommandButton BTN_File{*this, "BTN_File", "&Send To File"};
  ui::CommandButton BTN_Close{*this, "BTN_Close", "&Close", ui::IsCancel};

  // The table as text: the header line without its line breaks, then one line per record,
  // cells separated by tabs and lines by CR LF.
  std::string TableText() const;

 private:
  void LoadGrid();
  void OnCopy();
  void OnFile();
};
