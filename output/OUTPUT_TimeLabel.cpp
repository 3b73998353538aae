// Shared output procedures on the Output window: the tool tip and width of its time label and
// the width a grid column needs.
#include <algorithm>
#include <cmath>

#include "common/CLanguage.h"
#include "common/COMMON.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "output/OUTPUT.h"
#include "output/windows/OutputForm.h"
#include "output/windows/VisualForm.h"
#include "platform/ui/Grid.h"

namespace OUTPUT {

void SetTimeStepToolTip(std::int16_t window) {
  const OutputControlData& oc = COMPDATA::OutputControl;
  if (oc.TimeFormatCode < 0) return;
  const std::string unit = oc.TimeFormatCode == 0 ? oc.TimeUnits : COMMON::GetTimeFormat(oc.TimeFormatCode);
  const std::string tip = "Time (in " + unit + ") of Currently Displayed Output";
  if (window == 3) {
    if (OutputForm* form = OutputForm::Instance()) form->LBL_TimeStep.toolTip = tip;
  } else if (window == 5) {
    if (VisualForm* form = VisualForm::Instance()) form->LBL_TimeStep.toolTip = tip;
  }
}

namespace {

// Widens a time label to the widest time of the run.
void FitTimeLabel(ui::Form& form, ui::Label& label) {
  const TransientControlData& tc = COMPDATA::TransientControl;
  const std::string time = GLOBAL::Language ? GLOBAL::Language->GetLangString(2, "Time") : std::string("Time");
  const std::string prefix = time + ": ";
  // Text is measured in the label's font.
  const ui::Font saved = form.font;
  form.font = label.font();
  const std::int32_t frequency = std::max<std::int32_t>(tc.Frequency, 1);
  ui::Twips widest = form.textWidth(prefix + OutputForm::CurrentTimeText(0, true));
  for (std::int64_t step = frequency; step <= tc.TotalSteps; step += frequency) {
    widest = std::max(widest, form.textWidth(prefix + OutputForm::CurrentTimeText(static_cast<std::int32_t>(step), true)));
  }
  form.font = saved;
  const ui::Twips pixel = 15;
  label.move(label.left(), label.top(), widest + 10 * pixel);
}

}  // namespace

void ShowCurrentTimeLabel(std::int16_t window) {
  if (window == 3) {
    if (OutputForm* form = OutputForm::Instance()) FitTimeLabel(*form, form->LBL_TimeStep);
  } else if (window == 5) {
    if (VisualForm* form = VisualForm::Instance()) FitTimeLabel(*form, form->LBL_TimeStep);
  }
}

float MeasureGridColumnWidth(const ui::FlexGrid& grid, std::int32_t column, bool headerOnly) {
  OutputForm* form = OutputForm::Instance();
  if (form == nullptr || column < 0 || column >= grid.cols() || grid.rows() < 1) return 0.0f;
  const double margin = 2.0 * form->textWidth("A");
  const auto measure = [&](const std::string& text) {
    return std::max(0.0, std::nearbyint(form->textWidth(CommonStrings::TrimBlanks(text)) + margin));
  };
  const std::string header = CommonStrings::TrimBlanks(grid.textMatrix(0, column));
  double widest = 0.0;
  const std::size_t lineBreak = header.find("\r\n");
  if (lineBreak != std::string::npos) {
    widest = std::max(measure(header.substr(0, lineBreak)), measure(header.substr(lineBreak + 2)));
  } else {
    widest = measure(header);
  }
  if (headerOnly) return static_cast<float>(widest);
  for (int row = 1; row < grid.rows(); ++row) widest = std::max(widest, measure(grid.textMatrix(row, column)));
  return static_cast<float>(widest);
}

}  // namespace OUTPUT
