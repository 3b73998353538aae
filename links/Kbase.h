#pragma once
// Kbase: the link to the outside capital-cost estimating program. Each linked pipe or junction is
// one area of the program's project ("P" or "J" and its number) holding its component or
// components. Every run of the link (build, read, edit, delete, validation) opens the project
// named on the command line and closes it at its end. On this system the program cannot be
// reached (platform/links), so every run ends at its failed-open path.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/links/CostEstimator.h"

class CancelForm;

namespace Kbase {

// The project named on the command line (Kbase link mode: two or more arguments).
extern std::string KbaseProjectName;

// Opens the project into KbaseProject; false when it cannot be opened (InitError says why).
bool InitKbaseProject();
// Why the last open failed ("" after a successful open).
const std::string& InitError();
// The open project, null when none.
CostEstimator::Connection* KbaseProject();
// Closes the project and logs off; nothing when none is open.
void CloseKbaseProject();
// The message of a failed open: the link's own text and, on a second line, the reason.
std::string InitFailureMessage();

// ---- item names ----
std::string GetKbasePipeItemName(std::int16_t pipeIndex);
std::string GetKbaseJctItemName(std::int16_t jctIndex);
// With a range index above 0: " - R<index> - <text> in" (pipes) or " hp" (pumps, exchangers).
std::string GetKbasePipeRangeItemName(std::int16_t pipeIndex, std::int16_t rangeIndex, const std::string& sizeText);
std::string GetKbaseJctRangeItemName(std::int16_t jctIndex, std::int16_t rangeIndex, const std::string& valueText);
std::string GetKbaseExchangerItemName(std::int16_t jctIndex, std::int16_t rangeIndex, const std::string& valueText);
// The area name for range index 0, else the empty text.
std::string GetKbaseTankItemName(std::int16_t jctIndex, std::int16_t rangeIndex, const std::string& text);

// ---- fields ----
// Sets a field from a text; a text the program rejects leaves the field as it was. Always true.
bool SetKbaseFieldValue(const CostEstimator::Item& item, const std::string& field, const std::string& value);
bool SetKbaseFieldValueInUnits(const CostEstimator::Item& item, const std::string& field, double value,
                               const std::string& unitCode);
// Unit name and the program's unit code of families 0 (length), 4 (volumetric flow) and 10
// (diameter); other families leave both unchanged.
void GetKbaseUnitTexts(std::int16_t family, std::string& unitName, std::string& unitCode);
// Deletes every component of an area.
void DeleteKbaseAreaComponents(const CostEstimator::Item& area);

// ---- pipe sizes, schedules and materials ----
// The nominal size in inches of a library pipe, as text; "" when the library lacks it.
std::string GetKbasePipeSizeText(const std::string& material, const std::string& size, const std::string& type);
std::string GetKbaseScheduleCode(const std::string& typeName);
std::string GetKbaseScheduleList(std::int16_t pipeModel);
std::string GetKbaseMaterialList(std::int16_t pipeModel);
std::string GetKbaseMaterialCode(const std::string& materialName);

// ---- motor sizes (hp) ----
extern std::vector<float> MotorSizes;  // 1-based: slot 0 unused
extern std::int16_t NumMotorSizes;
extern bool MotorSizesLoaded;
void LoadMotorSizes();
std::string GetMotorSizeList();
// The first standard size at or (within 0.001 %) about the power; the largest above them all.
std::int16_t GetMotorSizeIndex(float power);
float GetMotorSize(float power);

// The design flow of a pump in the preferred volumetric-flow unit, -1 when it has none.
float GetPumpDesignFlowForKbase(std::int16_t jctIndex);

// Checks the linked pipes and pumps against the project while the progress window is shown in
// its validate mode and lists every disagreement of length, diameter or flow; a project that
// cannot be opened is reported and the progress window closed.
void ValidateKbase(CancelForm& progress);
// Compares one value of a linked pipe's or pump's component with the model's (unit family -1:
// a value without units). True when they agree; otherwise the two report lines.
bool CompareKbasePipeValue(std::int16_t pipeIndex, std::int16_t field, std::int16_t family, float modelValue,
                           const std::string& modelUnits, std::int16_t rangeIndex, const std::string& rangeText,
                           std::string& modelLine, std::string& kbaseLine);
bool CompareKbasePumpValue(std::int16_t jctIndex, std::int16_t field, std::int16_t family, float modelValue,
                           const std::string& modelUnits, std::int16_t rangeIndex, const std::string& rangeText,
                           std::string& modelLine, std::string& kbaseLine);

// Whether runs price linked objects from the Kbase cost items (off after start-up).
extern bool KbaseCostLinkOn;
// Marks the pipes and junctions that Kbase cost items of the cost model refer to (all marks
// cleared when KbaseCostLinkOn is off).
void LinkKbaseCostItems();

}  // namespace Kbase
