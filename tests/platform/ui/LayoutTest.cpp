// Arranged windows placed headless from the deterministic font metrics (a character is half the
// font size wide: 80 twips at 8 points; a line is 184 twips high).
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Form.h"
#include "platform/ui/Harness.h"
#include "platform/ui/Layout.h"

namespace {

using ui::lay::Buttons;
using ui::lay::Column;
using ui::lay::Grid;
using ui::lay::Row;

constexpr ui::Twips kChar = 80;

ui::Twips Right(const ui::Control& c) { return c.left() + c.width(); }
ui::Twips Bottom(const ui::Control& c) { return c.top() + c.height(); }
ui::Twips MiddleY(const ui::Control& c) { return c.top() + c.height() / 2; }

class UnitForm : public ui::Form {
 public:
  ui::Label LBL_Name{*this, "LBL_Name", "Custom Unit &Name:"};
  ui::TextBox TXT_Name{*this, "TXT_Name"};
  ui::Label LBL_Factor{*this, "LBL_Factor", "Multiply By:"};
  ui::TextBox TXT_Factor{*this, "TXT_Factor"};
  ui::Label LBL_Unit{*this, "LBL_Unit", "feet"};
  ui::LineControl LIN_Separator{*this, "LIN_Separator"};
  ui::ListBox LST_Families{*this, "LST_Families"};
  ui::ListBox LST_Units{*this, "LST_Units"};
  ui::Frame FRM_System{*this, "FRM_System", "Unit System"};
  ui::OptionButton OPT_English{FRM_System, "OPT_English", "&English"};
  ui::OptionButton OPT_SI{FRM_System, "OPT_SI", "&SI"};
  ui::CheckBox CHK_Apply{*this, "CHK_Apply", "Apply to Every Open Model"};
  ui::CommandButton BTN_OK{*this, "BTN_OK", "&OK", ui::IsDefault};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "Cancel", ui::IsCancel};
  ui::CommandButton BTN_Defaults{*this, "BTN_Defaults", "Restore the Program's Defaults"};
  explicit UnitForm(ui::Backend& b) : Form(b, "UnitForm", "Units") {
    FRM_System.setLayout(Row({OPT_English, OPT_SI}));
    setLayout(Column({
        Grid({{LBL_Name, TXT_Name}, {LBL_Factor, TXT_Factor, LBL_Unit}}),
        LIN_Separator,
        Row({LST_Families, LST_Units}).grow(),
        FRM_System,
        CHK_Apply,
        Buttons({BTN_OK, BTN_Cancel, BTN_Defaults}),
    }));
  }
};

TEST(ArrangedForm, LabelsStandBesideTheirOwnInputsAndListsSideBySide) {
  ui::test::Harness h;
  UnitForm f(h);
  f.show();
  // Each label on its input's line, left of it; the unit after its box.
  EXPECT_EQ(MiddleY(f.LBL_Name), MiddleY(f.TXT_Name));
  EXPECT_LT(Right(f.LBL_Name), f.TXT_Name.left());
  EXPECT_EQ(MiddleY(f.LBL_Factor), MiddleY(f.TXT_Factor));
  EXPECT_EQ(MiddleY(f.LBL_Unit), MiddleY(f.TXT_Factor));
  EXPECT_GT(f.LBL_Unit.left(), Right(f.TXT_Factor));
  EXPECT_EQ(f.TXT_Name.left(), f.TXT_Factor.left()) << "inputs share a column";
  EXPECT_GT(f.TXT_Factor.top(), Bottom(f.TXT_Name));
  // The two lists share a line.
  EXPECT_EQ(f.LST_Families.top(), f.LST_Units.top());
  EXPECT_GT(f.LST_Units.left(), Right(f.LST_Families));
  // The separator runs across the window between the fields and the lists.
  EXPECT_GT(f.LIN_Separator.y1, Bottom(f.TXT_Factor));
  EXPECT_LT(f.LIN_Separator.y1, f.LST_Families.top());
  EXPECT_EQ(f.LIN_Separator.x1, ui::kLayoutMargin);
  EXPECT_EQ(f.LIN_Separator.x2, f.scaleWidth() - ui::kLayoutMargin);
  // Controls in a frame stand inside it, side by side, below its caption.
  EXPECT_GT(f.OPT_English.top(), 0);
  EXPECT_LE(Bottom(f.OPT_English), f.FRM_System.height());
  EXPECT_GT(f.OPT_SI.left(), Right(f.OPT_English));
  // Buttons of one width at the right end of their row, the window's commands last in their
  // one order (OK, Cancel) whatever order the row names them in.
  EXPECT_EQ(f.BTN_OK.width(), f.BTN_Defaults.width());
  EXPECT_EQ(Right(f.BTN_Cancel), f.scaleWidth() - ui::kLayoutMargin);
  EXPECT_LT(f.BTN_Defaults.left(), f.BTN_OK.left());
  EXPECT_LT(f.BTN_OK.left(), f.BTN_Cancel.left());
  EXPECT_EQ(f.BTN_OK.top(), f.BTN_Defaults.top());
}

TEST(ArrangedForm, NoControlIsNarrowerThanItsCaption) {
  ui::test::Harness h;
  UnitForm f(h);
  f.show();
  auto captionWidth = [](const std::string& s) { return kChar * static_cast<double>(s.size()); };
  // "&" marks the accelerator and takes no room.
  EXPECT_GE(f.LBL_Name.width(), captionWidth("Custom Unit Name:"));
  EXPECT_GE(f.CHK_Apply.width(), captionWidth("Apply to Every Open Model") + 240);
  EXPECT_GE(f.BTN_Defaults.width(), captionWidth("Restore the Program's Defaults"));
  EXPECT_GE(f.FRM_System.width(), captionWidth("Unit System"));
  // The window holds all of it and fits a 1024 x 768 screen.
  EXPECT_GE(f.scaleWidth(), Right(f.BTN_Defaults) + ui::kLayoutMargin);
  EXPECT_GE(f.scaleHeight(), Bottom(f.BTN_OK));
  EXPECT_LE(f.width(), ui::kMaxWindowWidth);
  EXPECT_LE(f.height(), ui::kMaxWindowHeight);
}

TEST(ArrangedForm, HiddenControlsTakeNoRoomAndResizingGivesTheRoomToWhatGrows) {
  ui::test::Harness h;
  UnitForm f(h);
  f.CHK_Apply.setVisible(false);
  f.show();
  EXPECT_EQ(f.BTN_OK.top(), Bottom(f.FRM_System) + ui::kLayoutSpacing) << "no gap where the check box was";
  const ui::Twips listHeight = f.LST_Units.height(), width = f.width(), height = f.height();
  // The user makes the window larger: the lists take the extra height, the buttons stay at the end.
  f.move(f.left(), f.top(), width + 1500, height + 900);
  EXPECT_EQ(f.LST_Units.height(), listHeight + 900);
  EXPECT_EQ(Right(f.BTN_Cancel), f.scaleWidth() - ui::kLayoutMargin);
  // Showing a control again while the window is open keeps the window's size.
  f.CHK_Apply.setVisible(true);
  f.relayout();
  EXPECT_EQ(f.width(), width + 1500);
  EXPECT_EQ(f.BTN_OK.top(), Bottom(f.CHK_Apply) + ui::kLayoutSpacing);
}

class ManyButtonsForm : public ui::Form {
 public:
  ui::ControlArray<ui::CommandButton> BTN{*this, "BTN", 12};
  explicit ManyButtonsForm(ui::Backend& b) : Form(b, "ManyButtonsForm") {
    for (int i = 0; i < 12; ++i) BTN[i].setCaption("A Rather Long Button Caption " + std::to_string(i));
    setLayout(Column({Buttons({BTN[0], BTN[1], BTN[2], BTN[3], BTN[4], BTN[5], BTN[6], BTN[7], BTN[8],
                               BTN[9], BTN[10], BTN[11]})}));
  }
};

TEST(ArrangedForm, AButtonRowTooWideForTheScreenWraps) {
  ui::test::Harness h;
  ManyButtonsForm f(h);
  f.show();
  EXPECT_LE(f.width(), ui::kMaxWindowWidth);
  EXPECT_GT(f.BTN[11].top(), f.BTN[0].top()) << "the row goes on in a second line";
  for (int i = 0; i < 12; ++i) {
    EXPECT_GE(f.BTN[i].width(), kChar * 30) << i;
    EXPECT_LE(Right(f.BTN[i]), f.scaleWidth()) << i;
    for (int j = 0; j < i; ++j) {
      bool apart = Right(f.BTN[j]) <= f.BTN[i].left() || Right(f.BTN[i]) <= f.BTN[j].left() ||
                   Bottom(f.BTN[j]) <= f.BTN[i].top() || Bottom(f.BTN[i]) <= f.BTN[j].top();
      EXPECT_TRUE(apart) << j << " overlaps " << i;
    }
  }
}

class SpanForm : public ui::Form {
 public:
  ui::Label LBL_Header{*this, "LBL_Header", "To Convert Custom Units To Base Units:"};
  ui::Label LBL_A{*this, "LBL_A", "A:"};
  ui::TextBox TXT_A{*this, "TXT_A"};
  ui::Label LBL_B{*this, "LBL_B", "B:"};
  ui::TextBox TXT_B{*this, "TXT_B"};
  explicit SpanForm(ui::Backend& b) : Form(b, "SpanForm") {
    setLayout(Grid({{ui::Layout(LBL_Header).span(4)}, {LBL_A, TXT_A, LBL_B, TXT_B}}));
  }
};

TEST(ArrangedForm, ACellSpanningColumnsGetsTheirWidthAndTheRowBelowKeepsItsOrder) {
  ui::test::Harness h;
  SpanForm f(h);
  f.show();
  EXPECT_GE(f.LBL_Header.width(), kChar * 38);
  EXPECT_EQ(f.LBL_Header.left(), f.LBL_A.left());
  EXPECT_LT(Right(f.LBL_A), f.TXT_A.left());
  EXPECT_LT(Right(f.TXT_A), f.LBL_B.left());
  EXPECT_LT(Right(f.LBL_B), f.TXT_B.left());
  EXPECT_GE(Right(f.TXT_B), Right(f.LBL_Header));
}

}  // namespace

namespace {

// A frame whose code places its controls, in an arranged window: a picture with a list that the
// code moves around it and hides while it moves.
class PlacedByCodeForm : public ui::Form {
 public:
  ui::ListBox LST_Items{*this, "LST_Items"};
  ui::Frame FRM_Placed{*this, "FRM_Placed"};
  ui::Image IMG_Picture{FRM_Placed, "IMG_Picture"};
  ui::ComboBox CMB_Leg{FRM_Placed, "CMB_Leg"};
  explicit PlacedByCodeForm(ui::Backend& b) : Form(b, "PlacedByCodeForm") {
    FRM_Placed.border = false;
    FRM_Placed.layoutPolicy = ui::LayoutPolicy::Absolute;
    FRM_Placed.move(0, 0, 3000, 1200);
    IMG_Picture.move(1000, 300, 600, 600);
    CMB_Leg.move(2400, 1500, 1200, 315);
    setLayout(Column({ui::Layout(LST_Items).grow(), FRM_Placed}));
  }
};

}  // namespace

TEST(ArrangedForm, AFramePlacedByCodeKeepsItsSizeAndItsControlsWhereTheCodePutsThem) {
  ui::test::Harness h;
  PlacedByCodeForm f(h);
  // Hidden while it moves, the list still has its room: the frame is the box around all its
  // controls (and at least the size its code gave it).
  f.CMB_Leg.setVisible(false);
  f.show();
  EXPECT_EQ(f.FRM_Placed.width(), 3600);
  EXPECT_EQ(f.FRM_Placed.height(), 1815);
  EXPECT_EQ(f.IMG_Picture.left(), 1000);
  EXPECT_EQ(f.IMG_Picture.top(), 300);
  // A wider window: the frame keeps its size in the middle of its room, the list takes the room.
  f.move(f.left(), f.top(), f.width() + 3000, f.height() + 900);
  f.CMB_Leg.setVisible(true);
  f.CMB_Leg.move(0, 600);
  f.relayout();
  EXPECT_EQ(f.FRM_Placed.width(), 3600);
  EXPECT_EQ(f.FRM_Placed.height(), 1815);
  EXPECT_EQ(f.FRM_Placed.left(), ui::kLayoutMargin + (f.LST_Items.width() - 3600) / 2);
  EXPECT_EQ(f.CMB_Leg.left(), 0);
  EXPECT_EQ(f.CMB_Leg.top(), 600);
}
