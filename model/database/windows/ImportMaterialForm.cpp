/*
 * Reads a delimited text file and turns its rows into comma-separated entries of the pipe material
 * library. The chosen geometry decides what fields four to six mean, and so steers the
 * instructions shown, the checks on each row and the diameter computed from it. OnImport checks
 * the roughness and asks for the file; ImportFile then takes the choices from the controls and
 * works through the rows. The lists are filled in Load, so the window must be loaded before a file
 * is imported.
 */
#include "model/database/windows/ImportMaterialForm.h"

#include <string>
#include <vector>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/WORKMOD_Common.h"
#include "common/units/Units.h"
#include "model/database/CUSTOM.h"
#include "model/database/DBText.h"
#include "model/pipes/PIPEMod.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Services.h"

namespace {

constexpr int kImportMaterialHelpTopic = 529;
// The mark is compared with ==, which works because 999999 is below 2^24 and so exact in a float.
constexpr float kImportAbsent = 999999.0f;
constexpr int kImportMaxFields = 6;

// Up to six fields of a trimmed line; fields the line does not reach hold the absence mark.
std::vector<std::string> ImportFields(const std::string& line, const std::string& delimiter) {
  // "Steel,2,,2.067" split at commas gives "Steel", "2", "", "2.067" and two marks: an empty field
  // stays empty and is not an absent one. A seventh field and those after it are dropped.
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (static_cast<int>(fields.size()) < kImportMaxFields) {
    const std::size_t at = line.find(delimiter, start);
    if (at == std::string::npos) {
      fields.push_back(line.substr(start));
      break;
    }
    fields.push_back(line.substr(start, at - start));
    start = at + delimiter.size();
  }
  while (static_cast<int>(fields.size()) < kImportMaxFields) fields.push_back("999999");
  return fields;
}

float ImportNumber(const std::string& field) {
  if (field == "999999") return kImportAbsent;
  return CommonNumbers::ParseSingleValue(field);
}

bool ImportPresentPositive(float v) { return v != kImportAbsent && v > 0.0f; }

std::string ImportNum(double v) { return CommonNumbers::FileNumberText(static_cast<float>(v)); }

}  // namespace

ImportMaterialForm::ImportMaterialForm(ui::Backend& backend)
    : Form(backend, "ImportMaterialForm", "Import Material Data File") {
  keyPreview = true;
  helpContextId = kImportMaterialHelpTopic;
  Arrange();
  CMB_Geometry.Click = [this] { OnGeometryChosen(); };
  Load = [this] {
    CommonControls::CenterFormInMainWindow(*this);
    PIPEMod::FillPipeGeometryCombo(CMB_Geometry);
    Units::FillDiameterUnitsList(CMB_DiameterUnits);
    Units::FillDiameterUnitsList(CMB_WallThicknessUnits);
    Units::FillDiameterUnitsList(CMB_RoughnessUnits);
    Units::FillAreaUnitsList(CMB_NonCylinder1Units);
    TXT_Description.setText("Standard");
    PIPEMod::FillFrictionModelCombo(CMB_FrictionModel);
    CMB_SeparationType.clear();
    const char* delimiters[] = {"Comma", "Space", "Tab"};
    for (int i = 0; i < 3; ++i) CMB_SeparationType.setItemData(CMB_SeparationType.addItem(delimiters[i]), i);
    CMB_SeparationType.setListIndex(0);
    // Called directly so that the labels and the area units fit the starting geometry even if
    // filling the list raised no Click.
    OnGeometryChosen();
  };
  Activate = [this] {
    if (BTN_Close.enabled() && BTN_Close.visible()) BTN_Close.setFocus();
  };
  BTN_Import.Click = [this] { OnImport(); };
  BTN_Close.Click = [this] {
    if (CanClose()) unload();
  };
  // An unload from code skips the check, as BTN_Close has already made it and a finished import
  // needs none; closing by other means is refused while the roughness is not valid.
  QueryUnload = [this](int mode, bool& cancel) {
    if (mode != ui::FromCode && !CanClose()) cancel = true;
  };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
  KeyDown = [](int& key, int shift) {
    if (key == ui::Key::Letter('K') && shift == ui::CtrlMask) {
      WORKMOD::RunWindowsCalculator();
      key = 0;
    }
  };
}

void ImportMaterialForm::Arrange() {
  LBL_Instructions.wordWrap = true;
  setLayout(ui::lay::Column({
      ui::lay::Grid({
          {LBL_Geometry, ui::Layout(CMB_Geometry).minWidth(2600)},
          {ui::Layout(LBL_Instructions).minWidth(6000).span(2)},
          {LBL_DiameterUnits, ui::Layout(CMB_DiameterUnits).minWidth(2600)},
          {LBL_WallThicknessUnits, ui::Layout(CMB_WallThicknessUnits).minWidth(2600)},
          {LBL_NonCylinder1, ui::Layout(CMB_NonCylinder1Units).minWidth(2600)},
          {LBL_Description, ui::Layout(TXT_Description).minWidth(2600)},
          {LBL_FrictionModel, ui::Layout(CMB_FrictionModel).minWidth(2600)},
          {LBL_Roughness, ui::lay::Row({ui::Layout(TXT_Roughness).minWidth(1200), CMB_RoughnessUnits})},
          {LBL_SeparationType, ui::Layout(CMB_SeparationType).minWidth(2600)},
      }),
      ui::lay::Buttons({BTN_Import, BTN_Close}),
  }));
}

// The field order spelled out here must match the checks and the switch in ImportFile, so a change
// to one needs the other. No selection counts as geometry 0.
void ImportMaterialForm::OnGeometryChosen() {
  const int i = CMB_Geometry.listIndex();
  const std::int32_t geometry = i >= 0 ? CMB_Geometry.itemData(i) : 0;
  std::string text = "Pipe material must be in the following order, with all elements in the same row:\r\n"
                     "1) Material Name\r\n2) Nominal Size\r\n3) Type, Class or Schedule\r\n";
  switch (geometry) {
    case 1: text += "4) Outer Pipe ID\r\n5) Inner Pipe OD\r\n6) Wall Thickness (optional)"; break;
    case 2: text += "4) Flow Area\r\n5) Wetted Perimeter\r\n6) Wall Thickness (optional)"; break;
    case 3: text += "4) Inner Diameter\r\n5) Coil Diameter\r\n6) Wall Thickness (optional)"; break;
    case 4: text += "4) Duct Width\r\n5) Duct Height\r\n6) Wall Thickness (optional)"; break;
    default: text += "4) Inner Diameter\r\n5) Wall Thickness (optional)"; break;
  }
  LBL_Instructions.setCaption(text);
  // One units list serves the lengths in fields four and five, so its label follows the geometry.
  // Geometry 2 alone has an area, with units of its own.
  LBL_DiameterUnits.setCaption(geometry == 2   ? "Wetted Perimeter Units:"
                               : geometry == 4 ? "Duct Width Units:"
                                               : "&Pipe Diameter Units:");
  LBL_NonCylinder1.setEnabled(geometry == 2);
  CMB_NonCylinder1Units.setEnabled(geometry == 2);
}

bool ImportMaterialForm::CanClose() {
  bool error = false;
  CommonControls::ValidateNumericEntry(TXT_Roughness, "Roughness", 0.0f, CommonControls::kLimitAllowed, 0.0f,
                                       CommonControls::kNoMaximum, error);
  return !error;
}

void ImportMaterialForm::OnImport() {
  // Written as a negated comparison so that a value that is not a number is refused as well as
  // zero and negative ones.
  if (!(CommonNumbers::ParseSingleValue(TXT_Roughness.text()) > 0.0f)) {
    COMMON::ShowMessage("A negative or zero roughness height is not accepted.", COMMON::kMsgExclamation);
    if (TXT_Roughness.effectivelyEnabled() && TXT_Roughness.effectivelyVisible()) TXT_Roughness.setFocus();
    return;
  }
  ui::FileDialogRequest request;
  request.kind = ui::FileDialogKind::Open;
  request.title = "Import File";
  request.filter = "All (*.*)|*.*|Text (*.txt)|*.txt|Data (*.dat)|*.dat|CSV (*.csv)|*.csv";
  request.filterIndex = 1;
  request.fileName = "*.*";
  request.fileMustExist = true;
  const ui::FileDialogResult result = backend().services().fileDialog(request);
  if (result.cancelled) return;
  ImportFile(result.fileName);
  COMMON::ShowMessage("Pipe material data file import complete.", COMMON::kMsgInformation);
  unload();
}

// Also returns false when the file cannot be read. Entries added before the user stops stay in the
// library, as nothing here takes them back.
bool ImportMaterialForm::ImportFile(const std::string& path) {
  std::vector<std::string> lines;
  if (!DBText::ReadFileLines(path, lines)) {
    COMMON::Beep();
    COMMON::ShowMessage("The following error occurred while opening file:\r\n\r\n      " + path,
                        COMMON::kMsgExclamation);
    return false;
  }
  const int g = CMB_Geometry.listIndex();
  const std::int32_t geometry = g >= 0 ? CMB_Geometry.itemData(g) : 0;
  const int d = CMB_SeparationType.listIndex();
  const std::int32_t kind = d >= 0 ? CMB_SeparationType.itemData(d) : 0;
  const std::string delimiter = kind == 1 ? " " : kind == 2 ? "\t" : ",";
  const std::string units = CMB_DiameterUnits.text();
  // Computed diameters are worked out in feet and turned back into the chosen unit; with inches
  // the factors are 1/12 and 12.
  const double toFeet = Units::LengthToFeetFactor(units);
  const double fromFeet = Units::FeetToLengthFactor(units);
  const std::string count = std::to_string(PIPEMod::GetMaterialPropertyCount(static_cast<std::int16_t>(geometry)));
  const int m = CMB_FrictionModel.listIndex();
  const std::int32_t model = m >= 0 ? CMB_FrictionModel.itemData(m) : 0;
  static const char* const firstItems[] = {"diameter", "outer pipe ID", "flow area", "diameter", "duct width"};
  static const char* const secondItems[] = {"wall thickness", "inner pipe OD", "wetted perimeter", "coil diameter",
                                            "duct height"};
  const int gi = geometry >= 0 && geometry <= 4 ? static_cast<int>(geometry) : 0;

  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::int64_t lineNumber = static_cast<std::int64_t>(n) + 1;
    const std::vector<std::string> f = ImportFields(CommonStrings::TrimBlanks(lines[n]), delimiter);
    const float v4 = ImportNumber(f[3]), v5 = ImportNumber(f[4]), v6 = ImportNumber(f[5]);
    const char* failed = nullptr;
    // The first failing field is the one named in the message. For geometry 0 field five is the
    // optional wall thickness, so an absent one passes but 0 fails; for geometries 1 to 4 it is a
    // required dimension.
    if (!ImportPresentPositive(v4)) failed = firstItems[gi];
    else if (geometry == 0 ? (v5 != kImportAbsent && !(v5 > 0.0f)) : !ImportPresentPositive(v5)) failed = secondItems[gi];
    else if (v6 != kImportAbsent && !(v6 > 0.0f)) failed = "wall thickness";
    if (failed != nullptr) {
      COMMON::Beep();
      const int answer = COMMON::ShowMessageBox(
          std::string("A negative or zero ") + failed + " was detected in your input file on line " +
              std::to_string(lineNumber) + "." + " This entry will be discarded. Do you want " + GLOBAL::AppTitle +
              " to continue " + " reading the file?",
          4 + COMMON::kMsgQuestion);
      // Answer 6 is Yes and skips just this row; any other answer ends the import.
      if (answer != 6) return false;
      continue;
    }
    // The text goes into a one-line entry, which a line break inside a field would split in two.
    const std::string material = CommonStrings::RemoveLineBreaks(f[0]);
    const std::string size = CommonStrings::RemoveLineBreaks(f[1]);
    const std::string type = CommonStrings::RemoveLineBreaks(f[2]);
    double diameter = v4;
    float wall = geometry == 0 ? v5 : v6;
    std::string dimensions;
    switch (geometry) {
      case 1: {
        const double outer = v4 * toFeet, inner = v5 * toFeet;
        // The hydraulic diameter of an annulus is the difference of its diameters: outer 4 in and
        // inner 2 in give 2 in.
        diameter = (inner < outer ? outer - inner : -1.0) * fromFeet;
        dimensions = "," + ImportNum(v4) + "," + units + "," + ImportNum(v5) + "," + units;
        break;
      }
      case 2: {
        const std::string areaUnits = CMB_NonCylinder1Units.text();
        // The hydraulic diameter is four times the area over the wetted perimeter. With 4 square
        // inches and 8 inches that is 4 * (4 / 144) / (8 / 12) = 1/6 ft, or 2 in.
        diameter = 4.0 * v4 * Units::AreaToSqFeetFactor(areaUnits) / (v5 * toFeet) * fromFeet;
        dimensions = "," + ImportNum(v4) + "," + areaUnits + "," + ImportNum(v5) + "," + units;
        break;
      }
      case 3:
        // The inner diameter stays the entry's diameter. The coil diameter fills the first value
        // and unit pair and "0," the second, so the entry has four dimension fields, as with
        // geometries 1, 2 and 4.
        dimensions = "," + ImportNum(v5) + "," + units + ",0,";
        break;
      case 4: {
        const double w = v4 * toFeet, h = v5 * toFeet;
        // A duct of 12 by 6 in gives 2 * 1 * 0.5 / 1.5 = 2/3 ft, or 8 in.
        diameter = 2.0 * w * h / (w + h) * fromFeet;
        dimensions = "," + ImportNum(v4) + "," + units + "," + ImportNum(v5) + "," + units;
        break;
      }
      default:
        break;
    }
    if (wall == kImportAbsent) wall = 0.0f;
    const std::string prefix = std::to_string(geometry) + "," + material + ",";
    if (n == 0) {
      // This entry carries the material's friction data. Six empty fields stand where a size row
      // has its size, type, diameter, wall thickness and units, so count is the ninth field in
      // both; the four extra commas match the dimension fields. The roughness has its decimal
      // point normalized, as a decimal comma would split the field.
      const std::string description = TXT_Description.text();
      std::string line = prefix + ",,,,,," + count + (geometry != 0 ? ",,,," : "") + "," + description + ",1," +
                         description + "," + std::to_string(model) + "," +
                         CommonNumbers::NormalizeDecimalPoint(TXT_Roughness.text()) + "," + CMB_RoughnessUnits.text() +
                         ",1,,0";
      CUSTOM::AddCustomPipeMaterial(line, 2);
    }
    // Without a thickness the lone comma still yields two empty fields, so the fields after it do
    // not shift.
    const std::string wallFields = wall > 0.0f ? ImportNum(wall) + "," + CMB_WallThicknessUnits.text() : ",";
    const std::string line = prefix + size + "," + type + "," + ImportNum(diameter) + "," + units + "," + wallFields +
                             "," + count + dimensions + ",,0,1,,0";
    CUSTOM::AddCustomPipeMaterial(line, 2);
  }
  return true;
}
