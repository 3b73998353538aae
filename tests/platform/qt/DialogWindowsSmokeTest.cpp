// The shared dialogs and preference windows open as real windows under the offscreen platform
// and grab to readable pictures.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QWidget>
#include <filesystem>
#include <functional>

#include "common/units/Units.h"
#include "common/windows/CustomUnitForm.h"
#include "common/windows/DataFormatForm.h"
#include "common/windows/GeneralOptionsForm.h"
#include "common/windows/InfoForm.h"
#include "model/COMPDATA.h"
#include "model/windows/ApplyUnitsForm.h"
#include "platform/qt/QtBackend.h"
#include "windows/GeneralPreferenceForm.h"
#include "windows/ParameterPreferenceForm.h"

namespace {

namespace fs = std::filesystem;

// Shows the form modeless, grabs it and checks the picture has content.
void ShowAndGrab(ui::qt::QtBackend& q, ui::Form& f, const std::string& name) {
  f.show();
  // A failed ASSERT returns from this helper only, so the unload at its end is skipped and the
  // test goes on to the next window. The streamed name tells which window failed.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(q.windowOf(f))) << name;
  fs::path out = fs::path(RUREVUV_TEST_OUTPUT_DIR) / "dialogs";
  fs::create_directories(out);
  const std::string png = (out / (name + ".png")).string();
  ASSERT_TRUE(q.grabToFile(f, png)) << name;
  // The picture is read back from the saved PNG, so the checks below cover the file on disk and
  // not just the widget.
  QImage img(QString::fromStdString(png));
  ASSERT_FALSE(img.isNull()) << name;
  EXPECT_GT(img.width(), 100) << name;
  EXPECT_GT(img.height(), 80) << name;
  // Counts pixels with a grey value under 100 of 255: black text (0) counts, a white background
  // (255) does not. A blank white window gives 0 and fails the limit of 50.
  int dark = 0;  // text is drawn
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) dark += qGray(img.pixel(x, y)) < 100;
  EXPECT_GT(dark, 50) << name;
  f.unload();
}

}  // namespace

TEST(DialogWindowsUnderQt, EachWindowOpensAndGrabs) {
  Units::InitUnitFamilies();
  COMPDATA::ResetDefaultUnits();
  // Declared before the forms, which are built on it, so it is destroyed after them.
  ui::qt::QtBackend q;

  InfoForm info(q);
  info.load();
  info.LBL_Header.setCaption("Missing data:");
  for (const char* line : {"Pipe 1: no size", "Pipe 7: no material", "Junction 3: no elevation"})
    info.LST_Info.addItem(line);
  info.FRM_QuestionControls.setVisible(false);
  ShowAndGrab(q, info, "InfoForm");

  GeneralOptionsForm options(q);
  options.load();
  options.LBL_GeneralOptions.setCaption("Which scenario should the model open with?");
  // Matches the three captions set below, indices 0 to 2.
  options.NumOptions = 3;
  options.OPT_GeneralOptions[0].setCaption("Most Recent Active Scenario");
  options.OPT_GeneralOptions[1].setCaption("The Base Scenario");
  options.OPT_GeneralOptions[2].setCaption("Open Scenario Manager");
  options.OPT_GeneralOptions[0].setValue(true);
  // Called once the count, captions and selection are in place, and before the window is shown.
  options.ArrangeForm(false);
  ShowAndGrab(q, options, "GeneralOptionsForm");

  // Shown without any content set by the test, unlike the two windows before it.
  GeneralPreferenceForm general(q);
  ShowAndGrab(q, general, "GeneralPreferenceForm");

  DataFormatForm format(q);
  format.load();
  format.LST_FileContents.addItem("Flow,Head");
  format.LBL_Contents.setCaption("Contents: Flow, Head");
  ShowAndGrab(q, format, "DataFormatForm");

  ParameterPreferenceForm parameters(q);
  ShowAndGrab(q, parameters, "ParameterPreferenceForm");

  CustomUnitForm custom(q);
  custom.load();
  // Set between load and show, so the family is already chosen when the window appears.
  custom.FamilyType = Units::kMonetary;
  ShowAndGrab(q, custom, "CustomUnitForm");

  ApplyUnitsForm apply(q);
  apply.load();
  apply.LoadPreferredUnits();
  ShowAndGrab(q, apply, "ApplyUnitsForm");
}
