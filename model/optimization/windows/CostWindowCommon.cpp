#include "model/optimization/windows/CostWindowCommon.h"

#include "common/WORKMOD_Common.h"

void InstallCostWindowKeys(ui::Form& form, ui::CommandButton& help) {
  form.keyPreview = true;
  form.KeyDown = [&help](int& key, int shift) {
    if (key == ui::Key::Letter('K') && shift == ui::CtrlMask) {
      WORKMOD::RunWindowsCalculator();
      key = 0;
    } else if (key == ui::Key::F1) {
      help.Click();
      key = 0;
    }
  };
}

ui::FileDialogResult AskTextFileToSave(ui::Services& services, const std::string& title) {
  ui::FileDialogRequest request;
  request.kind = ui::FileDialogKind::Save;
  request.title = title;
  request.filter = "Text (*.txt)|*.txt|Data (*.dat)|*.dat";
  request.defaultExt = "txt";
  request.fileName = "*.txt";
  request.overwritePrompt = true;
  return services.fileDialog(request);
}
