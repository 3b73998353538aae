// The pulp-stock friction data of the paper-stock viscosity models in use, for the general output.
#include <cstdint>
#include <string>
#include <vector>

#include "common/CommonNumbers.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/fluids/CViscosityModel.h"
#include "model/pipes/PIPEMod.h"
#include "output/values/ResultsAccess.h"
#include "output/values/SOLVMOD_Output.h"
#include "output/values/SOLVMOD_Results.h"
#include "output/windows/OutputForm.h"

namespace SOLVMOD {

namespace {

// The linear scan keeps the list free of duplicates and preserves the order in which the types
// were first met: 3, 1, 3 leaves 3, 1.
void PulpStockKeep(std::vector<std::int16_t>& list, std::int16_t pulpType) {
  for (const std::int16_t kept : list) {
    if (kept == pulpType) return;
  }
  list.push_back(pulpType);
}

// Model 1 goes to the first list and model 2 to the second; with another model neither list
// changes, so its pulp type is not looked at.
void PulpStockSort(const CViscosityModel& model, std::vector<std::int16_t>& duffy, std::vector<std::int16_t>& brecht) {
  if (model.ViscosityModel() == 1) PulpStockKeep(duffy, model.PulpType);
  if (model.ViscosityModel() == 2) PulpStockKeep(brecht, model.PulpType);
}

std::string PulpStockNumber(float value) { return CommonNumbers::NumberToText(value); }

}  // namespace

void WritePulpStockData() {
  OutputForm* form = OutputForm::Instance();
  if (!form) return;
  std::vector<std::int16_t> duffy;
  std::vector<std::int16_t> brecht;
  // With varying properties a pipe carries its own viscosity data, so the pipes are searched;
  // otherwise the single system model, if there is one, stands for the whole system.
  if (COMPDATA::SysProps.PropertyVariation != 0) {
    for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
      if (const CPipe* pipe = ResultsAccess::PipeOf(p)) PulpStockSort(pipe->ViscosityData(), duffy, brecht);
    }
  } else if (COMPDATA::SysProps.ViscosityModel) {
    PulpStockSort(*COMPDATA::SysProps.ViscosityModel, duffy, brecht);
  }
  // Leaving before the blank line is added keeps the output list untouched when neither model is
  // in use.
  if (duffy.empty() && brecht.empty()) return;
  ui::ListBox& list = form->LST_GeneralOutput;
  list.addItem("");
  // Because the list holds no duplicates, ten pipes with the same stock give one heading and one
  // data line.
  for (const std::int16_t stock : duffy) {
    float alpha = 0.0f, beta = 0.0f, gamma = 0.0f, k = 0.0f, sigma = 0.0f, kPrime = 0.0f;
    PIPEMod::GetPulpStockCoefficients(stock, alpha, beta, gamma, k, sigma, kPrime);
    list.addItem("Duffy Data Used:");
    list.addItem("     " + CViscosityModel::StockTextDuffy(stock) + ", alpha= " + PulpStockNumber(alpha) +
                 ", beta= " + PulpStockNumber(beta) + ", gamma= " + PulpStockNumber(gamma) + ", k= " +
                 PulpStockNumber(k) + ", sigma= " + PulpStockNumber(sigma) + ", K'= " + PulpStockNumber(kPrime));
  }
  for (const std::int16_t stock : brecht) {
    float factor = 0.0f;
    PIPEMod::GetPulpTypeFactor(stock, factor);
    list.addItem("Brecht & Heller " + OutputText(2, "Data Used") + ":");
    list.addItem("     " + CViscosityModel::StockTextBH(stock) + ", k= " + PulpStockNumber(factor));
  }
}

}  // namespace SOLVMOD
