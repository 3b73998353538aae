#pragma once
// KbaseTables: the models of the cost-estimating program that the link builds components of
// (pipes, pumps, heat exchangers, tanks and vessels), the fields of each model, and the program's
// cost categories. A linked pipe or junction keeps its model as an index (KbaseComponentType).
#include <cstdint>
#include <string>

namespace Kbase {

// Model code and description by model index ("" outside the table).
std::string GetKbasePipeModelCode(std::int16_t model);
std::string GetKbasePumpModelCode(std::int16_t model);
std::string GetKbaseExchangerModelCode(std::int16_t model);
std::string GetKbaseVesselModelCode(std::int16_t model);
std::string GetKbasePipeDescription(std::int16_t model);
std::string GetKbasePumpDescription(std::int16_t model);
std::string GetKbaseExchangerDescription(std::int16_t model);
std::string GetKbaseVesselDescription(std::int16_t model);
// Every description of a kind, joined with "|" (the drop-down list of a model cell).
std::string GetKbasePipeDescriptionList();
std::string GetKbasePumpDescriptionList();
std::string GetKbaseExchangerDescriptionList();
std::string GetKbaseVesselDescriptionList();
// The index of a description; a text that is none of them gives the kind's default model
// (pipes 0, pumps 7, heat exchangers 13, tanks 7).
std::int16_t GetKbasePipeModelIndex(const std::string& description);
std::int16_t GetKbasePumpModelIndex(const std::string& description);
std::int16_t GetKbaseExchangerModelIndex(const std::string& description);
std::int16_t GetKbaseVesselModelIndex(const std::string& description);

// Field indices of a pipe's diameter and length and of a pump's flow (0 outside the tables).
std::int16_t GetKbasePipeDiameterField(std::int16_t model);
std::int16_t GetKbasePipeLengthField(std::int16_t model);
std::int16_t GetKbasePumpFlowField(std::int16_t model);
// The last field index of a model: kind 0 pipes, else the junction type code (17 pumps, 15 heat
// exchangers, 2, 3, 4 and 16 tanks); 0 for any other kind or model.
std::int16_t GetKbaseFieldCount(std::int16_t kind, std::int16_t model);

// Field names by model and field index ("" outside the lists); dropPrefix not 0 drops the
// first two characters ("CpRemarks1" shows as "Remarks1").
std::string GetKbasePipeFieldName(std::int16_t model, std::int16_t field, std::int16_t dropPrefix = 0);
std::string GetKbasePumpFieldName(std::int16_t model, std::int16_t field, std::int16_t dropPrefix = 0);
std::string GetKbaseExchangerFieldName(std::int16_t model, std::int16_t field, std::int16_t dropPrefix = 0);
std::string GetKbaseVesselFieldName(std::int16_t model, std::int16_t field, std::int16_t dropPrefix = 0);

// Cost categories 0 to 8 and the fields of a component's cost-adjustment record that take a
// category's labour or material out of its cost ("" where the category has none).
constexpr std::int16_t kNumCostCategories = 9;
std::string GetKbaseCostCategoryName(std::int16_t category);
std::string GetKbaseLaborAdjustKeys(std::int16_t category);
std::string GetKbaseMaterialAdjustKeys(std::int16_t category);

// True for the junction types built as tanks and vessels (reservoir, assigned flow, assigned
// pressure, spray discharge).
bool IsKbaseTankType(std::int16_t jctType);

}  // namespace Kbase
