#pragma once
// SearchResultsForm ("Search Results"): a plain chooser. The caller loads it, fills LST_Results
// (each line with its item data), shows it modally, then reads Cancelled and the chosen line's
// item data, and unloads it.
#include <cstdint>

#include "platform/ui/Form.h"

class SearchResultsForm : public ui::Form {
 public:
  explicit SearchResultsForm(ui::Backend& backend);

  bool Cancelled = false;

  ui::ListBox LST_Results{*this, "LST_Results"};
  ui::CommandButton BTN_Select{*this, "BTN_Select", "&Select", ui::IsDefault};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "&Cancel", ui::IsCancel};

  // The item data of the chosen line; -1 when none is chosen.
  std::int32_t ChosenData() const;
};
