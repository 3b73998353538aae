// Model-wide edits: the scope of a shared curve data edit, the least-squares polynomial of the
// solver and the mark of a changed model.
#include <cmath>

#include "common/CMainWindow.h"
#include "common/COMMON.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/windows/GeneralOptionsForm.h"
#include "model/COMPDATA.h"
#include "model/CScenarioHost.h"
#include "model/GRAPHICS_Clear.h"
#include "model/curves/CRawDataManager.h"
#include "model/curves/CRawDataSet.h"
#include "platform/ui/Form.h"

namespace COMPDATA {

void AskRawDataChangeScope(const CRawDataSet& working, const std::string& objectText, std::int16_t& mode,
                           std::int16_t objectNumber) {
  mode = 0;
  CRawDataManager& reg = RawDataManager();
  const CRawDataSet* set = reg.RawDataSet(working.TempObjIndex);
  if (!set) {
    mode = working.NumDataPoints() > 0 ? 1 : 0;
    return;
  }
  if (!set->HasDataChanged(working)) return;
  const bool referenced = objectNumber < 1 || !CommonStrings::IsTextSpecified(working.RefKey) ||
                          reg.IsObjectReferenced(working.RefKey, objectNumber);
  if (set->NumRefObjects() == 1 && set->RefObject(1) == objectNumber) {
    mode = 2;
    return;
  }
  if (set->NumRefObjects() == 0 && referenced) {
    mode = 2;
    return;
  }
  const std::int16_t current = ScenarioHost().HasScenarioManager() ? ScenarioHost().CurrentNumber() : 1;
  if (referenced && set->NumRefObjsFromScenario(current) == 1) {
    mode = 1;
    return;
  }
  if (objectNumber == 0) {
    mode = 1;
    return;
  }
  ui::Backend* backend = ui::CurrentBackend();
  if (!backend) {
    mode = 1;  // without windows the preselected choice stands
    return;
  }
  GeneralOptionsForm box(*backend);
  box.load();
  box.setCaption("Raw Data Change Options");
  std::string text = "More than one object is using this " + objectText + ".";
  if (ScenarioHost().HasScenarioManager() && ScenarioHost().NumScenarios() > 1) {
    text += " Any changes made will affect the current scenario and any children but not ancestors.";
  }
  box.LBL_GeneralOptions.setCaption(text);
  box.NumOptions = 3;
  box.OPT_GeneralOptions[0].setCaption("Update This One Only");
  box.OPT_GeneralOptions[1].setCaption("Update Each One Using This New Data");
  box.OPT_GeneralOptions[2].setCaption("Don't Update Anything, Return To The Specifications Window");
  box.OPT_GeneralOptions[0].setValue(true);
  box.SetShowRemember(0);
  box.SetHelpID(587);
  box.ArrangeForm(true);
  COMMON::Beep();
  box.show(ui::Modal);
  if (box.CancelProp != 0 || box.OptChosen == 2) {
    mode = -1;
  } else {
    mode = box.OptChosen == 1 ? 3 : 1;
  }
  box.unload();
}

bool FitPolynomialLeastSquares(const std::vector<double>& x, const std::vector<double>& y, std::int32_t n,
                               std::int32_t& order, std::vector<double>& coefficients) {
  if (n < 1 || order < 0 || x.size() <= static_cast<std::size_t>(n) || y.size() <= static_cast<std::size_t>(n)) {
    return false;
  }
  if (order + 1 >= n) order = n - 1;
  const std::size_t size = static_cast<std::size_t>(order) + 1;
  std::vector<std::vector<double>> a(size, std::vector<double>(size, 0.0));
  std::vector<double> b(size, 0.0);
  for (std::int32_t i = 1; i <= n; ++i) {
    const double xi = x[static_cast<std::size_t>(i)];
    std::vector<double> powers(2 * size, 1.0);  // 0^0 counts as 1
    for (std::size_t p = 1; p < powers.size(); ++p) powers[p] = powers[p - 1] * xi;
    for (std::size_t j = 0; j < size; ++j) {
      for (std::size_t k = 0; k < size; ++k) a[j][k] += powers[j + k];
      b[j] += y[static_cast<std::size_t>(i)] * powers[j];
    }
  }
  // Gaussian elimination with partial pivoting.
  for (std::size_t col = 0; col < size; ++col) {
    std::size_t pivot = col;
    for (std::size_t r = col + 1; r < size; ++r) {
      if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
    }
    if (a[pivot][col] == 0.0 || !std::isfinite(a[pivot][col])) return false;
    std::swap(a[pivot], a[col]);
    std::swap(b[pivot], b[col]);
    for (std::size_t r = col + 1; r < size; ++r) {
      const double factor = a[r][col] / a[col][col];
      for (std::size_t k = col; k < size; ++k) a[r][k] -= factor * a[col][k];
      b[r] -= factor * b[col];
    }
  }
  coefficients.assign(size, 0.0);
  for (std::size_t r = size; r-- > 0;) {
    double sum = b[r];
    for (std::size_t k = r + 1; k < size; ++k) sum -= a[r][k] * coefficients[k];
    coefficients[r] = sum / a[r][r];
    if (!std::isfinite(coefficients[r])) return false;
  }
  return true;
}

void MarkModelChanged(bool resetStatus, bool ask, bool& cancelled) {
  cancelled = false;
  GRAPHICS::ClearScenarioResults(0, true, ask, cancelled, false);
  if (cancelled) return;
  GLOBAL::DataSaved = false;
  // The pipes and junctions are to be checked again before a run.
  if (resetStatus) {
    if (CMainWindow* main = CMainWindow::Current()) main->SetCheckList_Status(3, false);
  }
  GLOBAL::InputChanged = true;
}

}  // namespace COMPDATA
