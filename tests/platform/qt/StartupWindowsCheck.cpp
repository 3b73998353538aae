// The start window, the About and support windows and the tip of the day, for the check every
// window passes (WindowCheck.h).
#include <memory>

#include "app/AboutForm.h"
#include "app/RurevuvIconForm.h"
#include "app/StartForm_Splash.h"
#include "app/SupportForm.h"
#include "app/TipForm.h"
#include "common/windows/CancelForm.h"
#include "files/VERSION.h"
#include "tests/platform/qt/WindowCheck.h"

namespace {

// Each name is also the file name of the saved picture, so it has to differ from every other
// registered name, or the later picture replaces the earlier one. That is why the second support
// window carries a suffix.
const WindowRegistration kStartupWindows{{
    {"StartForm", [](ui::Backend& b) -> std::unique_ptr<ui::Form> {
       // Set before the window exists, so that anything it reads of the version while it is built,
       // loaded or given its texts is already there.
       VERSION::SetVersionInfo();
       auto f = std::make_unique<StartForm::SplashWindow>(b);
       f->load();
       f->SetTexts();
       f->MoveLogo(100);
       return f;
     }},
    {"AboutForm", [](ui::Backend& b) -> std::unique_ptr<ui::Form> {
       VERSION::SetVersionInfo();
       auto f = std::make_unique<AboutForm>(b);
       f->load();
       return f;
     }},
    {"SupportForm", [](ui::Backend& b) -> std::unique_ptr<ui::Form> {
       auto f = std::make_unique<SupportForm>(b);
       f->load();
       return f;
     }},
    {"SupportForm-LocalSupport", [](ui::Backend& b) -> std::unique_ptr<ui::Form> {
       auto f = std::make_unique<SupportForm>(b);
       f->load();
       // Shown after load(), so that load() cannot hide them again. The three-line caption makes
       // the check measure the label with more than one line in it.
       f->LBL_2.setVisible(true);
       f->LBL_Dist.setVisible(true);
       f->LBL_Dist.setCaption("Acme Pumps Ltd, Unit 4, Canal Street\nLeeds LS1 4AB\nTelephone +44 113 555 0100");
       return f;
     }},
    {"CancelForm", [](ui::Backend& b) -> std::unique_ptr<ui::Form> {
       auto f = std::make_unique<CancelForm>(b);
       f->load();
       // The check compares the label's text with its room; the window's title is not measured.
       f->setCaption("Validating Kbase Scenario...");
       f->SetLabel("Please wait. Validating Kbase scenario.");
       return f;
     }},
    {"RurevuvIconForm", [](ui::Backend& b) -> std::unique_ptr<ui::Form> {
       auto f = std::make_unique<RurevuvIconForm>(b);
       f->load();
       return f;
     }},
    {"TipForm", [](ui::Backend& b) -> std::unique_ptr<ui::Form> {
       auto f = std::make_unique<TipForm>(b);
       f->load();
       // The two literals join into one long sentence without a line break, so fitting it into the
       // label is left to the label itself.
       f->lblTipText.setCaption(
           "Database, Pipe Material Database holds the pipe sizes, friction data and insulation of every "
           "connected database.");
       return f;
     }},
}};

}  // namespace
