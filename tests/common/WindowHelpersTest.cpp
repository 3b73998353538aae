// Window placement, unloading, the inactive look of whole containers, option buttons, fonts and
// the line count of word-wrapped labels.
#include <gtest/gtest.h>

#include <memory>

#include "common/CommonControls.h"
#include "common/GLOBAL.h"
#include "platform/ui/BarModel.h"
#include "platform/ui/Drawing.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Harness.h"

namespace {

namespace CC = CommonControls;

// The nesting matters: FRM_Inner and TAB_Pages sit inside FRM_Outer, while TXT_Outside and
// OPT_Kind hang on the form itself, so a test can tell what a container helper reaches from what
// it must leave alone. Each control takes its parent in its constructor, so a parent has to be
// declared before its children.
class OptionsForm : public ui::Form {
 public:
  // UnloadIfCancelled decides by this flag: false leaves the form loaded and the pointer set.
  bool Cancelled = false;
  ui::Frame FRM_Outer{*this, "FRM_Outer", "Outer"};
  ui::TextBox TXT_Outer{FRM_Outer, "TXT_Outer"};
  ui::CheckBox CHK_Outer{FRM_Outer, "CHK_Outer", "Check"};
  ui::Frame FRM_Inner{FRM_Outer, "FRM_Inner", "Inner"};
  ui::TextBox TXT_Inner{FRM_Inner, "TXT_Inner"};
  ui::ComboBox CBO_Inner{FRM_Inner, "CBO_Inner"};
  ui::FlexGrid GRD_Inner{FRM_Inner, "GRD_Inner"};
  ui::TabbedDialog TAB_Pages{FRM_Outer, "TAB_Pages", {"One", "Two"}};
  ui::TextBox TXT_OnPage{TAB_Pages.page(1), "TXT_OnPage"};
  ui::TextBox TXT_Outside{*this, "TXT_Outside"};
  ui::ControlArray<ui::OptionButton> OPT_Kind{*this, "OPT_Kind", {"A", "B", "C"}};
  ui::Label LBL_Note{*this, "LBL_Note"};
  explicit OptionsForm(ui::Backend& b) : Form(b, "OptionsForm", "Options") {}
};

class WindowHelpersTest : public ::testing::Test {
 protected:
  // The flag is global and outlives a test, so it is reset here even when a failed assertion ends
  // the centring test early.
  void TearDown() override { GLOBAL::AlwaysCenterOwner = false; }
  // As a fixture member the harness outlives the forms that the test bodies build on it.
  ui::test::Harness h;
};

TEST_F(WindowHelpersTest, CentredOnTheMainWindowAndKeptOnTheScreen) {
  ui::MdiFrame main(h, "MDI_Form", "Main");
  main.load();
  main.move(1500, 1500, 9000, 6000);
  OptionsForm f(h);
  f.move(0, 0, 3000, 1500);
  // The main window's middle is at 6000, 4500. Half the form's size (1500 and 750) is taken off,
  // which gives left 4500 and top 3750.
  CC::CenterForm(f);
  EXPECT_EQ(f.left(), 1500 + 3000);
  EXPECT_EQ(f.top(), 1500 + 2250);

  // Wider than the screen (15360 twips): left 0 first, then the right edge wins.
  f.move(0, 0, 20000, 1500);
  // With left at 0 the right edge would lie 4640 twips beyond the screen, so the form is shifted
  // to -4640.
  CC::CenterFormOnMainWindowClamped(f);
  EXPECT_EQ(f.left(), 15360 - 20000);

  // Upper third: the window's middle at a third of the main window's height.
  f.move(0, 0, 3000, 1500);
  // A third of 6000 is 2000, so the middle goes to 3500 and the top to 2750. Horizontally the form
  // is centred as before.
  CC::CenterFormInMainWindow(f);
  EXPECT_EQ(f.left(), 4500);
  EXPECT_EQ(f.top(), 1500 + 2000 - 750);
  GLOBAL::AlwaysCenterOwner = true;
  CC::CenterFormInMainWindow(f);
  EXPECT_EQ(f.top(), 1500 + 2250);

  // A window taller than the main window is centred and clamped.
  GLOBAL::AlwaysCenterOwner = false;
  // Centring gives 1500 + (6000 - 7000) / 2 = 1000, whereas the one-third rule would give 0, so
  // the result shows which rule was applied.
  f.move(0, 0, 3000, 7000);
  CC::CenterFormInMainWindow(f);
  EXPECT_EQ(f.top(), 1000);

  OptionsForm child(h);
  child.move(0, 0, 1000, 1000);
  CC::CenterFormOnParent(main, child);
  EXPECT_EQ(child.left(), 1500 + 4000);
  EXPECT_EQ(child.top(), 1500 + 2500);
}

TEST_F(WindowHelpersTest, ContainerSwitchReachesInnerFramesAndTabPages) {
  OptionsForm f(h);
  f.TXT_Inner.setText("12");
  f.TXT_OnPage.setText("3");
  f.CHK_Outer.setValue(1);
  f.GRD_Inner.setRows(3);
  f.GRD_Inner.setCols(3);
  // The last argument decides whether text is emptied: it is false here, so "12" survives, and
  // true in the closing call, which clears it.
  CC::EnableContainerControls(f, f.FRM_Outer, false, true, false);
  EXPECT_FALSE(f.FRM_Outer.enabled());
  EXPECT_FALSE(f.FRM_Inner.enabled());
  EXPECT_FALSE(f.TXT_Inner.enabled());
  EXPECT_TRUE(f.TXT_Inner.readOnly);
  EXPECT_EQ(f.TXT_Inner.backColor(), ui::kButtonFace);
  EXPECT_EQ(f.TXT_Inner.text(), "12");
  EXPECT_EQ(f.CBO_Inner.backColor(), ui::kButtonFace);
  EXPECT_EQ(f.GRD_Inner.backColor(), ui::kButtonFace);
  EXPECT_TRUE(f.TXT_OnPage.readOnly);
  // The check box loses its mark although the texts are kept.
  EXPECT_EQ(f.CHK_Outer.value(), 0);
  EXPECT_TRUE(f.TXT_Outside.enabled());
  EXPECT_FALSE(f.TXT_Outside.readOnly);

  // Unchanged: skipped when asked.
  f.TXT_Inner.setBackColor(ui::kWhite);
  CC::EnableContainerControls(f, f.FRM_Outer, false, true, false);
  EXPECT_EQ(f.TXT_Inner.backColor(), ui::kWhite);

  CC::EnableContainerControls(f, f.FRM_Outer, true, true, true);
  EXPECT_TRUE(f.FRM_Inner.enabled());
  EXPECT_TRUE(f.TXT_Inner.enabled());
  EXPECT_FALSE(f.TXT_Inner.readOnly);
  EXPECT_EQ(f.TXT_Inner.backColor(), ui::kWindowBackground);
  EXPECT_EQ(f.TXT_Inner.text(), "");  // cleared on the way
}

TEST_F(WindowHelpersTest, InactiveLookOfSingleControls) {
  OptionsForm f(h);
  f.TXT_Outside.setText("7");
  CC::SetTextBoxEnabled(f.TXT_Outside, false);
  EXPECT_TRUE(f.TXT_Outside.enabled());  // not really disabled
  EXPECT_TRUE(f.TXT_Outside.readOnly);
  EXPECT_EQ(f.TXT_Outside.backColor(), ui::kButtonFace);
  // With both extra flags set the box is truly disabled and its "7" is emptied; without them only
  // the look and the read-only state change.
  CC::SetTextBoxEnabled(f.TXT_Outside, false, true, true);
  EXPECT_FALSE(f.TXT_Outside.enabled());
  EXPECT_EQ(f.TXT_Outside.text(), "");

  f.CBO_Inner.addItem("x");
  CC::SetComboEnabled(f.CBO_Inner, false, true);
  EXPECT_FALSE(f.CBO_Inner.enabled());
  // No extra flag is needed to switch back on, even after the combo box was truly disabled.
  CC::SetComboEnabled(f.CBO_Inner, true);
  EXPECT_TRUE(f.CBO_Inner.enabled());
  EXPECT_EQ(f.CBO_Inner.backColor(), ui::kWindowBackground);
}

TEST_F(WindowHelpersTest, OptionButtonsAndCheckBoxes) {
  OptionsForm f(h);
  // With no button selected the given number is returned. Without a number, or with a text that is
  // not one, the result is 0, which is also the index of the first button.
  EXPECT_EQ(CC::GetSelectedOptionIndex(f.OPT_Kind, std::int32_t{2}), 2);
  EXPECT_EQ(CC::GetSelectedOptionIndex(f.OPT_Kind), 0);
  EXPECT_EQ(CC::GetSelectedOptionIndex(f.OPT_Kind, std::string("abc")), 0);
  f.OPT_Kind[1].setValue(true);
  // A selected button takes precedence over the fallback 2.
  EXPECT_EQ(CC::GetSelectedOptionIndex(f.OPT_Kind, std::int32_t{2}), 1);
  CC::ClearOptionButtons(f.OPT_Kind);
  EXPECT_FALSE(f.OPT_Kind[1].value());
  CC::SetOptionButtonsEnabled(f.OPT_Kind, false);
  EXPECT_FALSE(f.OPT_Kind[2].enabled());
  f.OPT_Kind[0].setValue(true);
  // The buttons are still disabled from the step above, and clearing works on them all the same.
  CC::ClearFormOptionButtons(f);
  EXPECT_FALSE(f.OPT_Kind[0].value());

  CC::SetCheckBox(f.CHK_Outer, -1);
  EXPECT_TRUE(CC::IsCheckBoxChecked(f.CHK_Outer));
  CC::SetCheckBox(f.CHK_Outer, 0);
  EXPECT_FALSE(CC::IsCheckBoxChecked(f.CHK_Outer));
}

TEST_F(WindowHelpersTest, UnloadingByReference) {
  auto f = std::make_unique<OptionsForm>(h);
  f->load();
  // The lookup goes by the caption "Options", not by the form's name "OptionsForm".
  EXPECT_TRUE(CC::IsFormLoaded("Options"));
  EXPECT_FALSE(CC::UnloadIfCancelled(f));
  ASSERT_TRUE(f);
  EXPECT_TRUE(f->loaded());
  f->Cancelled = true;
  // The helper takes the owning pointer by reference, so it can unload the form and also leave the
  // caller's pointer empty.
  EXPECT_TRUE(CC::UnloadIfCancelled(f));
  EXPECT_FALSE(f);
  EXPECT_FALSE(CC::IsFormLoaded("Options"));

  auto g = std::make_unique<OptionsForm>(h);
  g->load();
  CC::UnloadFormAndSetNothing(g);
  EXPECT_FALSE(g);
  EXPECT_FALSE(CC::IsFormLoaded("Options"));
  CC::UnloadFormAndSetNothing(g);  // nothing left: nothing happens
}

TEST_F(WindowHelpersTest, HidingControls) {
  OptionsForm f(h);
  // Only the contents of the given frame are hidden; TXT_Outer, in the frame around it, stays
  // visible.
  CC::HideContainerControls(f, f.FRM_Inner);
  EXPECT_FALSE(f.TXT_Inner.visible());
  EXPECT_TRUE(f.TXT_Outer.visible());
  CC::HideAllControls(f);
  EXPECT_FALSE(f.TXT_Outside.visible());
}

TEST_F(WindowHelpersTest, FontDescriptions) {
  EXPECT_EQ(CC::GetFontDescription(ui::Font{"Arial", 9.5f, false, true}), "Arial 9.5 pt. Italic");
  // 12.25 is exact in binary, so this pins a half being rounded up to 12.3; rounding halves to
  // even would give 12.2.
  EXPECT_EQ(CC::GetFontDescription(ui::Font{"Arial", 12.25f, true, true}), "Arial 12.3 pt. Bold Italic");
}

TEST_F(WindowHelpersTest, WrappedLabelLines) {
  // Headless metrics: a character of the form's 8-point font is 80 twips wide, so a label of
  // 800 twips takes ten characters a line.
  OptionsForm f(h);
  f.LBL_Note.move(0, 0, 800, 300);
  f.LBL_Note.setCaption("aaaa bbbb cccc dddd eeee");
  EXPECT_EQ(CC::CountWrappedLabelLines(f, f.LBL_Note), 1);  // no word wrap
  f.LBL_Note.wordWrap = true;
  // "aaaa bbbb" and "cccc dddd" take nine characters each, and a third word would pass ten, so
  // "eeee" falls on line three.
  EXPECT_EQ(CC::CountWrappedLabelLines(f, f.LBL_Note), 3);
  f.LBL_Note.setCaption("short");
  EXPECT_EQ(CC::CountWrappedLabelLines(f, f.LBL_Note), 1);
  f.LBL_Note.setCaption("");
  EXPECT_EQ(CC::CountWrappedLabelLines(f, f.LBL_Note), 1);
  f.LBL_Note.setCaption("abcdefghijklmnop qr st");  // a word wider than the label: a line of its own
  EXPECT_EQ(CC::CountWrappedLabelLines(f, f.LBL_Note), 2);
  // A word too long for the label is never split, so 26 characters still count as one line.
  f.LBL_Note.setCaption("abcdefghijklmnopqrstuvwxyz");
  EXPECT_EQ(CC::CountWrappedLabelLines(f, f.LBL_Note), 1);
}

TEST_F(WindowHelpersTest, GraphLook) {
  OptionsForm f(h);
  ui::Graph graph(f, "GRA_Curve");
  CC::SetGraphEnabled(graph, false);
  EXPECT_FALSE(graph.enabled());
  EXPECT_EQ(graph.model.background, ui::GraphPaletteColor(7));
  CC::SetGraphEnabled(graph, true);
  EXPECT_EQ(graph.model.background, ui::GraphPaletteColor(15));
  EXPECT_FALSE(CC::HasNonZeroGraphValues(graph));
  // The x values are not zero but the y values are, so only y counts.
  graph.model.overlayCurve.points = {{1, 0}, {2, 0}};
  EXPECT_FALSE(CC::HasNonZeroGraphValues(graph));
  graph.model.overlayCurve.points.push_back({3, 0.5});
  EXPECT_TRUE(CC::HasNonZeroGraphValues(graph));
}

TEST_F(WindowHelpersTest, PopupMenuBelowAButton) {
  OptionsForm f(h);
  ui::ToolBar bar(f, "ABR_Local");
  bar.addBand("SameAsParent", ui::BandType::Popup);
  bar.addTool(501, "Same As Parent");
  bar.band("SameAsParent")->tools.push_back(501);
  int clicked = 0;
  bar.Click = [&](ui::Tool& t) { clicked = t.id; };
  // The choice is set up beforehand because the call below returns the chosen tool's id.
  h.onPopup("SameAsParent").choose(501);
  EXPECT_EQ(CC::ShowPopupMenuAtPoint(f, bar, 120, 480, 0), 501);
  EXPECT_EQ(clicked, 501);
  EXPECT_EQ(CC::ShowPopupMenuAtPoint(f, bar, 120, 480, 3), 0);  // no such band: nothing shown
  // One entry in the log shows that the call with band 3 opened no menu.
  EXPECT_EQ(h.logOf("popup"), std::vector<std::string>{"SameAsParent"});
  h.verifyAllConsumed();
}

}  // namespace
