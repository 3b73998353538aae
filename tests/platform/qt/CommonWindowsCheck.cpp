// The shared dialogs and preference windows, in their main states, for the check every window
// passes (WindowCheck.h).
#include <memory>
#include <string>
#include <vector>

#include "common/units/Units.h"
#include "common/windows/CustomUnitForm.h"
#include "common/windows/DataFormatForm.h"
#include "common/windows/GeneralOptionsForm.h"
#include "common/windows/InfoForm.h"
#include "model/COMPDATA.h"
#include "model/windows/ApplyUnitsForm.h"
#include "scenarios/UndefinedItemsReport.h"
#include "tests/platform/qt/WindowCheck.h"
#include "windows/GeneralPreferenceForm.h"
#include "windows/ParameterPreferenceForm.h"

namespace {

// Called before a window that shows units is built, so that it starts from the default units and
// not from what an earlier window chose. The families are set up first, then the defaults.
void UnitsReady() {
  Units::InitUnitFamilies();
  COMPDATA::ResetDefaultUnits();
}

// Fills in the texts but does not choose the buttons. That is left to the second function of each
// registration, which calls ShowData, ShowOKCancel or ShowYesNoCancel on the finished form, so one
// filling serves several states.
std::unique_ptr<ui::Form> Info(ui::Backend& b, bool withHelp) {
  auto f = std::make_unique<InfoForm>(b);
  f->load();
  f->setCaption("Missing Data");
  f->LBL_Header.setCaption("The following pipes and junctions are missing data:");
  for (const char* line : {"Pipe 1: no size", "Pipe 7 (Suction Line): no material, no size and no length",
                           "Junction 3 (Storage Tank): no elevation"})
    f->LST_Info.addItem(line);
  f->LBL_Question.setCaption("Do you want to run the model anyway? Pipes without data are left out of the run.");
  if (withHelp) f->HelpTopic = 100;
  return f;
}

// The reports of a loading scenario's undefined fittings and handbook valves.
std::unique_ptr<ui::Form> UndefinedItems(ui::Backend& b, bool valves) {
  // The wording around the items comes from UndefinedItemsReport::Prepare, the program's own code,
  // so the picture follows it when it changes. `valves` selects both the report and the sample
  // lines that suit it.
  auto f = std::make_unique<InfoForm>(b);
  f->load();
  UndefinedItemsReport::Prepare(*f, valves,
                                valves ? std::vector<std::string>{"Junction J4 (Hand Valve) - ID=299998"}
                                       : std::vector<std::string>{"Pipe P3 - Loss Type= Valve, ID=299999, Quantity=2",
                                                                  "Pipe P7 (Return) - Loss Type= Area Change, ID=7, Quantity=1"});
  return f;
}

std::unique_ptr<ui::Form> Options(ui::Backend& b, bool dontShowAgainOnly) {
  auto f = std::make_unique<GeneralOptionsForm>(b);
  f->load();
  f->LBL_GeneralOptions.setCaption("The model was saved with scenarios. Which scenario should the model open with?");
  // Three captions are set to match this count; the two have to be changed together.
  f->NumOptions = 3;
  f->OPT_GeneralOptions[0].setCaption("Most Recent Active Scenario");
  f->OPT_GeneralOptions[1].setCaption("The Base Scenario");
  f->OPT_GeneralOptions[2].setCaption("Open the Scenario Manager and Choose");
  f->OPT_GeneralOptions[0].setValue(true);
  if (dontShowAgainOnly) {
    // -1 is passed for true and 0 for false, as the setters take numbers here.
    f->SetShowOnlyDontShowAgain(-1);
    f->SetShowHelp(0);
  }
  // Comes last, once the count, captions and switches are in place, so the arrangement is made
  // from their final values.
  f->ArrangeForm(false);
  return f;
}

// The tab is chosen after load(), so that loading cannot put another one in front.
std::unique_ptr<ui::Form> GeneralPreferences(ui::Backend& b, int tab) {
  auto f = std::make_unique<GeneralPreferenceForm>(b);
  f->load();
  f->TAB_Main.setTab(tab);
  return f;
}

std::unique_ptr<ui::Form> ParameterPreferences(ui::Backend& b, int tab) {
  // The units must be ready before the form is built and loaded, since its lists are filled from
  // them.
  UnitsReady();
  auto f = std::make_unique<ParameterPreferenceForm>(b);
  f->load();
  // The monetary family is found by the number stored with each entry rather than by its position,
  // so the order of the list does not matter. If no entry matches, the selection stays as load()
  // left it.
  f->TAB_ParamPreferences.setTab(tab);
  // The units of the monetary family (custom units and their drop-down arrow available).
  for (int i = 0; i < f->LST_UnitFamily.listCount(); ++i)
    if (f->LST_UnitFamily.itemData(i) == Units::kMonetary) f->LST_UnitFamily.setListIndex(i);
  return f;
}

// The registrations use index 0 for a new unit and 1 for editing an existing one. Unlike the
// junction windows, this form gets its family and index after load().
std::unique_ptr<ui::Form> CustomUnit(ui::Backend& b, int unitIndex) {
  UnitsReady();
  auto f = std::make_unique<CustomUnitForm>(b);
  f->load();
  f->FamilyType = Units::kMonetary;
  f->UnitIndex = static_cast<std::int16_t>(unitIndex);
  return f;
}

// An entry may carry a second function that receives the form its factory made. The static_cast to
// InfoForm holds only because the factory in the same entry builds an InfoForm.
const WindowRegistration kCommonWindows{{
    {"InfoForm-Information", [](ui::Backend& b) { return Info(b, false); },
     [](ui::Form& f) { static_cast<InfoForm&>(f).ShowData(); }},
    {"InfoForm-OKCancel", [](ui::Backend& b) { return Info(b, false); },
     [](ui::Form& f) { static_cast<InfoForm&>(f).ShowOKCancel(); }},
    {"InfoForm-YesNoCancel-Help", [](ui::Backend& b) { return Info(b, true); },
     [](ui::Form& f) { static_cast<InfoForm&>(f).ShowYesNoCancel(); }},
    {"InfoForm-UndefinedFittings", [](ui::Backend& b) { return UndefinedItems(b, false); },
     [](ui::Form& f) { static_cast<InfoForm&>(f).ShowYesNoCancel(); }},
    {"InfoForm-UndefinedValves", [](ui::Backend& b) { return UndefinedItems(b, true); },
     [](ui::Form& f) { static_cast<InfoForm&>(f).ShowYesNoCancel(); }},
    {"GeneralOptionsForm", [](ui::Backend& b) { return Options(b, false); }},
    {"GeneralOptionsForm-DontShowAgain", [](ui::Backend& b) { return Options(b, true); }},
    {"GeneralPreferenceForm-Environment", [](ui::Backend& b) { return GeneralPreferences(b, 0); }},
    {"GeneralPreferenceForm-ModelFolder", [](ui::Backend& b) { return GeneralPreferences(b, 1); }},
    {"GeneralPreferenceForm-Databases", [](ui::Backend& b) { return GeneralPreferences(b, 2); }},
    {"GeneralPreferenceForm-Backups", [](ui::Backend& b) { return GeneralPreferences(b, 3); }},
    {"DataFormatForm",
     [](ui::Backend& b) {
       // The conversion in the return statement gives the lambda the base pointer as its return
       // type; otherwise it would be deduced as a pointer to DataFormatForm. The sample has a
       // heading line and three rows of three values, matching the contents caption.
       auto f = std::make_unique<DataFormatForm>(b);
       f->load();
       for (const char* line : {"Flow,Head,Efficiency", "0,120.5,0", "100,118.2,54.5", "200,110.9,71.0"})
         f->LST_FileContents.addItem(line);
       f->LBL_Contents.setCaption("Contents: Flow, Head, Efficiency");
       return std::unique_ptr<ui::Form>(std::move(f));
     }},
    {"ParameterPreferenceForm-Parameters", [](ui::Backend& b) { return ParameterPreferences(b, 0); }},
    {"ParameterPreferenceForm-Units", [](ui::Backend& b) { return ParameterPreferences(b, 1); }},
    {"CustomUnitForm-New", [](ui::Backend& b) { return CustomUnit(b, 0); }},
    {"CustomUnitForm-Edit", [](ui::Backend& b) { return CustomUnit(b, 1); }},
    {"ApplyUnitsForm",
     [](ui::Backend& b) {
       // The defaults are reset first, so the preferred units loaded below do not depend on the
       // windows shown before.
       UnitsReady();
       auto f = std::make_unique<ApplyUnitsForm>(b);
       f->load();
       f->LoadPreferredUnits();
       return std::unique_ptr<ui::Form>(std::move(f));
     }},
}};

}  // namespace
