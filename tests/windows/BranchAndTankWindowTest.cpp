// The branch, volume balance and reservoir windows on the road a user takes: junctions dropped
// on the Workspace and joined by pipes, the window opened by a double click on the icon, its
// pages and buttons used, OK pressed, the window opened again to see what it kept.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "common/AppFolders.h"
#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/WORKMOD_Model.h"
#include "model/curves/CRawDataSet.h"
#include "model/database/CUSTOM.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctReservoir.h"
#include "model/junctions/JunctionWindowCommon.h"
#include "platform/ui/Harness.h"
#include "tests/support/WorkspaceFixture.h"
#include "windows/junctions/BranchForm.h"
#include "windows/junctions/JctTransientPage.h"
#include "windows/junctions/ReservoirForm.h"
#include "windows/junctions/VolumeBalanceForm.h"
#include "windows/pipe/PipeForm.h"
#include "windows/pipe/PipeSameAsForm.h"
#include "workspace/PopupDisplayForm.h"
#include "workspace/WORKMOD.h"
#include "workspace/WorkspaceForm.h"

using ui::test::User;

namespace {

CJctCommon& TestJct(std::int16_t number) { return *GLOBAL::JctList[static_cast<std::size_t>(WORKMOD::GetJctIndex(number))]; }

class BranchAndTankWindowTest : public WorkspaceFixture {
 protected:
  static float X(std::size_t k) { return 1000.0f + 2400.0f * static_cast<float>(k); }

  // The junctions of `types` dropped in a row from left to right (numbered 1, 2, ...) and joined
  // in that order by pipes drawn from left to right (numbered 1, 2, ...).
  void DrawLine(const std::vector<std::int16_t>& types) {
    for (std::size_t k = 0; k < types.size(); ++k) Drop(types[k], X(k), 1000);
    for (std::size_t k = 0; k + 1 < types.size(); ++k) DrawPipe(X(k), 1000, X(k + 1) - 100, 1000);
    ASSERT_EQ(GLOBAL::NumJcts, static_cast<std::int16_t>(types.size()));
  }
  // Junction `number`'s window opened by a double click on its icon.
  void Open(std::int16_t number) { h.router().dblClick(ws->PIC_Workspace, X(static_cast<std::size_t>(number - 1)), 1000); }

  // The branch component "Splitter" in the user database.
  static void AddSplitterComponent() {
    ASSERT_GE(COMPDATA::DatabaseConnections.size(), 3u);
    CJctCommon model;
    model.ThisIsATempObj = true;
    model.InitializeJctType(1);
    model.TypedSlot<CJctBranch>(1)->SetElevationDeltaUnits("feet");
    {
      std::ofstream out(COMPDATA::DatabaseConnections[2]->FileName, std::ios::binary | std::ios::app);
      out << "\r\n[Branch List]\r\nNumber= 1\r\nSplitter,11070008,3,1,None"
          << model.SpecificJunctionType()->BuildJctTypeData(true) << "\r\n";
    }
    CUSTOM::ReadUserDataFile();
  }

  // The Same As window's row of the item, ticked.
  static void Tick(PipeSameAsForm& s, User& u, const std::string& item) {
    ui::FlexGrid& grid = s.GRD_SpecificPipeChanges;
    for (int r = 1; r < grid.rows(); ++r)
      if (grid.textMatrix(r, 3) == item) {
        EXPECT_TRUE(u.toggleCell(grid, r, 1));
        return;
      }
    ADD_FAILURE() << item << " is not listed";
  }
};

// ---- branch ---------------------------------------------------------------------------------------

// The loss factors typed for one branch's pipes are copied into another branch's pipes by Same
// As when the user ticks them, and they are the other branch's after OK.
TEST_F(BranchAndTankWindowTest, SameAsCopiesTheLossFactorsOfTheOtherBranchsPipes) {
  DrawLine({4, 1, 1, 4});
  h.onModal<BranchForm>([](BranchForm& f, User& u) {
    ui::FlexGrid& g = f.Losses.GRD_PipeData;
    ASSERT_EQ(g.rows(), 3);
    EXPECT_TRUE(u.editCell(g, 1, 2, "5"));
    EXPECT_TRUE(u.editCell(g, 2, 3, "7"));
    u.click(f.BTN_OK);
  });
  Open(2);
  h.verifyAllConsumed();
  h.onModal<BranchForm>([&](BranchForm& f, User& u) {
    h.onModal<PipeSameAsForm>([](PipeSameAsForm& s, User& su) {
      Tick(s, su, "K Factor Data");
      su.click(s.BTN_OK);
    });
    u.select(f.CMB_SameAs, 0);
    ui::FlexGrid& g = f.Losses.GRD_PipeData;
    EXPECT_EQ(g.textMatrix(1, 0), "2");
    EXPECT_EQ(g.textMatrix(1, 2), "5");
    EXPECT_EQ(g.textMatrix(2, 3), "7");
    u.click(f.BTN_OK);
  });
  Open(3);
  h.verifyAllConsumed();
  const CJctBranch& b = *TestJct(3).TypedSlot<CJctBranch>(1);
  EXPECT_FLOAT_EQ(b.K_In(1), 5.0f);
  EXPECT_FLOAT_EQ(b.K_Out(2), 7.0f);
  EXPECT_EQ(TestJct(3).NumberOfPipes(), 2);
}

// A branch's source flow is shown only beside its own unit: a unit the list does not hold leaves
// the box empty rather than reading the flow in the preferred unit.
TEST_F(BranchAndTankWindowTest, BranchSourceFlowIsShownOnlyInItsOwnUnit) {
  DrawLine({4, 1, 4});
  std::string unit;
  h.onModal<BranchForm>([&](BranchForm& f, User& u) {
    u.selectTab(f.TAB_Specs, 2);
    u.click(f.CHK_ImposedFlow);
    u.type(f.TXT_Flow, "5");
    unit = f.CMB_FlowUnits.text();
    u.click(f.BTN_OK);
  });
  Open(2);
  h.verifyAllConsumed();
  CJctBranch& b = *TestJct(2).TypedSlot<CJctBranch>(1);
  ASSERT_FLOAT_EQ(b.BoundaryFlow(), 5.0f);
  h.onModal<BranchForm>([&](BranchForm& f, User& u) {
    EXPECT_EQ(f.TXT_Flow.text(), "5");
    EXPECT_EQ(f.CMB_FlowUnits.text(), unit);
    // A source flow marks the Optional tab, its picture before the two leading blanks.
    EXPECT_NE(f.TAB_Specs.tabPicture(2), "");
    EXPECT_EQ(f.TAB_Specs.tabCaption(2), "  O&ptional");
    u.click(f.BTN_Cancel);
  });
  Open(2);
  h.verifyAllConsumed();
  b.BoundaryFlowUnits = std::string("barrels/fortnight");
  h.onModal<BranchForm>([&](BranchForm& f, User& u) {
    EXPECT_EQ(f.CHK_ImposedFlow.value(), 1);
    EXPECT_EQ(f.TXT_Flow.text(), "");
    u.click(f.BTN_Cancel);
  });
  Open(2);
  h.verifyAllConsumed();
}

// The action cells of the Same As window show their arrows, and one click opens the list.
TEST_F(BranchAndTankWindowTest, SameAsActionCellOpensItsListOnOneClick) {
  DrawLine({4, 1, 1, 4});
  h.onModal<BranchForm>([&](BranchForm& f, User& u) {
    h.onModal<PipeSameAsForm>([](PipeSameAsForm& s, User& su) {
      ui::FlexGrid& g = s.GRD_SpecificPipeChanges;
      int row = 0;
      for (int r = 1; r < g.rows(); ++r)
        if (g.textMatrix(r, 3) == "Show on Workspace") row = r;
      ASSERT_GT(row, 0);
      EXPECT_EQ(ui::ToText(g.cell(ui::CellProp::Picture, row, 2)), CommonControls::kComboPicture);
      su.clickCell(g, row, 2);
      ASSERT_TRUE(g.editing());
      EXPECT_EQ(g.comboItem(0), "Replace With");
      g.cancelEdit();
      su.click(s.BTN_Cancel);
    });
    u.select(f.CMB_SameAs, 0);
    u.click(f.BTN_Cancel);
  });
  Open(2);
  h.verifyAllConsumed();
}

// The right button on a pipe number of the branch's table shows that pipe's data until it is
// released.
TEST_F(BranchAndTankWindowTest, RightButtonOnABranchPipeShowsThePipesData) {
  DrawLine({4, 1, 4});
  h.onModal<BranchForm>([&](BranchForm& f, User& u) {
    ui::FlexGrid& g = f.Losses.GRD_PipeData;
    const ui::Twips y = g.rowHeight(0) + g.rowHeight(1) + g.rowHeight(2) / 2;
    h.onModal<PopupDisplayForm>([](PopupDisplayForm& p, User& v) {
      EXPECT_EQ(p.Title(), " Pipe 2");
      v.click(p.PIC_Text);
    });
    u.mouseDown(g, ui::RightButton, 100, y);
    u.mouseUp(g, ui::RightButton, 100, y);
    u.click(f.BTN_Cancel);
  });
  Open(2);
  h.verifyAllConsumed();
}

// Switching the branch's start between the two dual kinds starts the second event again from
// its type list; the first event keeps what it shows.
TEST_F(BranchAndTankWindowTest, SwitchingBetweenDualStartsResetsTheSecondEvent) {
  DrawLine({4, 1, 4});
  h.onModal<BranchForm>([](BranchForm& f, User& u) {
    u.selectTab(f.TAB_Specs, 1);
    JctTransientPage& t = f.Transient;
    u.click(t.OPT_StartTransient[2]);
    JctTransientPage::EventPage& first = *t.Events[0];
    JctTransientPage::EventPage& second = *t.Events[1];
    // Each event on a parameter other than the one a fresh list offers, with a value.
    const auto pickOther = [&u](JctTransientPage::EventPage& e) {
      for (int k = 0; k < e.CMB_EventParameter.listCount(); ++k)
        if (e.CMB_EventParameter.itemData(k) != 1) {
          u.select(e.CMB_EventParameter, k);
          break;
        }
      ASSERT_TRUE(e.TXT_EventValue.visible());
      u.type(e.TXT_EventValue, "30");
    };
    pickOther(first);
    u.selectTab(t.TAB_Event, 1);
    pickOther(second);
    u.click(t.OPT_StartTransient[3]);
    ASSERT_GE(second.CMB_EventParameter.listIndex(), 0);
    EXPECT_EQ(second.CMB_EventParameter.itemData(second.CMB_EventParameter.listIndex()), 1);
    EXPECT_EQ(second.TXT_EventValue.text(), "");
    EXPECT_NE(first.CMB_EventParameter.itemData(first.CMB_EventParameter.listIndex()), 1);
    EXPECT_EQ(first.TXT_EventValue.text(), "30");
    EXPECT_EQ(t.TAB_TransientData.tabCaption(1), "  Second Transient  ");
    u.click(f.BTN_Cancel);
  });
  Open(2);
  h.verifyAllConsumed();
}

// A database component chosen in the branch's list takes the branch's data, but the cost
// choice and the transient table the user gave stay; OK keeps the component's name as the link.
TEST_F(BranchAndTankWindowTest, DatabaseComponentLeavesTheBranchsTransientAndCostChoice) {
  AddSplitterComponent();
  if (HasFatalFailure()) return;
  DrawLine({4, 1, 4});
  h.onModal<BranchForm>([](BranchForm& f, User& u) {
    u.selectTab(f.TAB_Specs, 1);
    ui::FlexGrid& table = f.Transient.Transients[0]->GRD_TransientData;
    EXPECT_TRUE(u.editCell(table, 1, 1, "0"));
    EXPECT_TRUE(u.editCell(table, 1, 2, "100"));
    EXPECT_TRUE(u.editCell(table, 2, 1, "10"));
    EXPECT_TRUE(u.editCell(table, 2, 2, "50"));
    u.click(f.Transient.OPT_AbsoluteTransient[1]);
    u.selectTab(f.TAB_Specs, 3);
    u.click(f.Cost.OPT_IncludeCost[1]);
    u.select(f.CMB_CustomList, "Splitter");
    EXPECT_TRUE(f.Cost.OPT_IncludeCost[1].value());
    EXPECT_EQ(table.textMatrix(2, 2), "50");
    u.click(f.BTN_OK);
  });
  Open(2);
  h.verifyAllConsumed();
  EXPECT_EQ(TestJct(2).CustomName, "Splitter");
  CJctBranch& b = *TestJct(2).TypedSlot<CJctBranch>(1);
  EXPECT_EQ(b.OptimizeFlag(), 2);
  ASSERT_NE(b.TransientData(0), nullptr);
  EXPECT_EQ(b.TransientData(0)->NumDataPoints(), 2);
}

// The branch window writes none of the frame's own trace lines (OK, checks, acceptance,
// unloading), only those of the common transfer; the reservoir window writes none at all.
TEST_F(BranchAndTankWindowTest, BranchAndReservoirWindowsKeepTheirTraceLinesToThemselves) {
  DrawLine({2, 1, 4});
  const std::filesystem::path log = std::filesystem::path(AppFolders::UserDataFolder()) / "GeneralDebugFile.txt";
  const auto logLines = [&log] {
    std::vector<std::string> lines;
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  };
  const auto contains = [](const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& line : lines)
      if (line.find(text) != std::string::npos) return true;
    return false;
  };
  const std::vector<std::string> frameLines = {"Closing",       "Calling DataOK", "Setting flags", "Calling Data Transfer",
                                               "Calling common data transfer", "QueryUnload", "Form_Unload", "Terminate",
                                               "Checking Jct", "Checking Initial"};
  for (int level : {1, 2}) {
    SCOPED_TRACE(level);
    std::filesystem::remove(log);
    GLOBAL::DebugLevel = level;
    h.onModal<BranchForm>([](BranchForm& f, User& u) {
      u.type(f.TXT_Elevation, "0");
      u.click(f.BTN_OK);
    });
    Open(2);
    h.onModal<BranchForm>([](BranchForm& f, User& u) { u.close(f); });
    Open(2);
    h.onModal<ReservoirForm>([](ReservoirForm& f, User& u) { u.click(f.BTN_OK); });
    Open(1);
    h.verifyAllConsumed();
    GLOBAL::DebugLevel = 0;
    const std::vector<std::string> lines = logLines();
    for (const std::string& text : frameLines) {
      EXPECT_FALSE(contains(lines, text)) << text;
    }
    if (level == 1) {
      EXPECT_TRUE(contains(lines, "  Starting common transfer"));
    }
  }
}

// ---- volume balance ---------------------------------------------------------------------------------

// One pipe ends at the volume balance: it is shown upstream and "None" downstream; a pipe
// leaving it is shown downstream. With highlighting on, the pipe labels are coloured only while
// both read "None".
TEST_F(BranchAndTankWindowTest, VolumeBalanceShowsItsPipesByDirection) {
  DrawLine({4, 19, 4});
  h.onModal<VolumeBalanceForm>([](VolumeBalanceForm& f, User& u) {
    if (!f.HighlightOn()) u.pressKey(f, ui::Key::F2);
    ASSERT_TRUE(f.HighlightOn());
    EXPECT_EQ(f.LBL_ConnectedPipe[0].caption(), "1");
    EXPECT_EQ(f.LBL_ConnectedPipe[1].caption(), "2");
    EXPECT_EQ(f.LBL_ConnectedPipe[0].backColor(), ui::kButtonFace);
    EXPECT_EQ(f.LBL_ConnectedPipe[1].backColor(), ui::kButtonFace);
    EXPECT_FALSE(f.CMB_SameAs.visible());
    EXPECT_FALSE(f.CMB_CustomList.visible());
    u.pressKey(f, ui::Key::F2);
    u.click(f.BTN_Cancel);
  });
  Open(2);
  h.verifyAllConsumed();
}

// ---- reservoir ------------------------------------------------------------------------------------

// Under regional settings with a decimal comma, a height typed as "2,5" in the volume table of a
// variable tank is taken as a number.
TEST_F(BranchAndTankWindowTest, VolumeTableTakesADecimalComma) {
  DrawLine({2, 4});
  struct DecimalComma {
    DecimalComma() { COMMON::SetRegionalSettings(",", "."); }
    ~DecimalComma() { COMMON::SetRegionalSettings(".", ","); }
  } regional;
  h.onModal<ReservoirForm>([](ReservoirForm& f, User& u) {
    u.click(f.OPT_ReservoirModel[1]);
    u.click(f.OPT_TankArea[1]);
    EXPECT_EQ(f.TXT_TankHeight.text(), "See Table");
    EXPECT_TRUE(u.editCell(f.GRD_TankVolume, 1, 1, "0"));
    EXPECT_TRUE(u.editCell(f.GRD_TankVolume, 1, 2, "0"));
    EXPECT_TRUE(u.editCell(f.GRD_TankVolume, 2, 1, "2,5"));
    EXPECT_TRUE(u.editCell(f.GRD_TankVolume, 2, 2, "10"));
    EXPECT_EQ(f.GRD_TankVolume.textMatrix(2, 1), "2,5");
    u.click(f.BTN_Cancel);
  });
  Open(1);
  h.verifyAllConsumed();
}

// A closed tank: with "Variable" the table button's arrow shows and opens the table's menu, and
// Enter in the table moves down; with "Constant" the arrow hides. F2 with both pressure limits
// checked marks the gas and geometry boxes; F2 again gives the limit boxes the window's
// background. The Optional tab carries its picture while the design factor does not read "1"
// (also "1.0").
TEST_F(BranchAndTankWindowTest, ClosedTankHighlightAndOptionalTabMark) {
  DrawLine({2, 4});
  h.onModal<ReservoirForm>([this](ReservoirForm& f, User& u) {
    u.click(f.OPT_ReservoirModel[2]);
    u.click(f.OPT_TankArea[1]);
    EXPECT_TRUE(f.PIC_AreaTableButtonImage.visible());
    EXPECT_TRUE(u.editCell(f.GRD_TankVolume, 1, 1, "0"));
    EXPECT_EQ(f.GRD_TankVolume.row(), 2) << "Enter moves to the cell below";
    // The arrow on the table button opens the table's menu: "Clear All Data".
    h.onPopup("Table").choose(2);
    u.click(f.PIC_AreaTableButtonImage);
    EXPECT_EQ(f.GRD_TankVolume.textMatrix(1, 1), "");
    u.click(f.OPT_TankArea[0]);
    EXPECT_FALSE(f.PIC_AreaTableButtonImage.visible());
    u.click(f.CHK_MaxPressure);
    u.click(f.CHK_MinPressure);
    if (f.HighlightOn()) u.pressKey(f, ui::Key::F2);
    u.pressKey(f, ui::Key::F2);
    ASSERT_TRUE(f.HighlightOn());
    for (ui::TextBox* box : {&f.TXT_Polytropic, &f.TXT_TankBottom, &f.TXT_TankHeight, &f.TXT_TankArea, &f.TXT_MaxPressure, &f.TXT_MinPressure})
      EXPECT_EQ(box->backColor(), Junction::GetHighlightColor()) << box->name();
    u.pressKey(f, ui::Key::F2);
    EXPECT_EQ(f.TXT_MaxPressure.backColor(), ui::kWindowBackground);
    EXPECT_EQ(f.TXT_MinPressure.backColor(), ui::kWindowBackground);
    EXPECT_EQ(f.TAB_Specs.tabPicture(3), "");
    EXPECT_EQ(f.TAB_Specs.tabCaption(3), "  O&ptional  ");
    u.selectTab(f.TAB_Specs, 3);
    u.type(f.TXT_DesignFactorJct, "1.0");
    u.selectTab(f.TAB_Specs, 0);
    EXPECT_NE(f.TAB_Specs.tabPicture(3), "");
    EXPECT_EQ(f.TAB_Specs.tabCaption(3), "  O&ptional");
    u.click(f.BTN_Cancel);
  });
  Open(1);
  h.verifyAllConsumed();
}

// A closed tank's relief pressure in time: "None" disables the page, "Relief Pressure" enables it
// and heads the values by the relative choice; the values typed relative to the steady state are
// stored in "Percent", and the Transient tab carries its picture with the two leading blanks.
// Emptied tables store no transient at all.
TEST_F(BranchAndTankWindowTest, ClosedTankReliefPressureInTime) {
  DrawLine({2, 4});
  h.onModal<ReservoirForm>([](ReservoirForm& f, User& u) {
    u.click(f.OPT_ReservoirModel[2]);
    u.click(f.CHK_MaxPressure);
    u.type(f.TXT_MaxPressure, "50");
    u.selectTab(f.TAB_Specs, 2);
    u.select(f.CMB_TransientModel, "None");
    EXPECT_FALSE(f.Transient.OPT_AbsoluteTransient[1].enabled());
    u.select(f.CMB_TransientModel, "Relief Pressure");
    ASSERT_TRUE(f.Transient.OPT_AbsoluteTransient[1].enabled());
    u.click(f.Transient.OPT_AbsoluteTransient[1]);
    ui::FlexGrid& g = f.Transient.Transients[0]->GRD_TransientData;
    EXPECT_EQ(g.textMatrix(0, 2), "% Relief Pressure\r\nof Steady State");
    const char* rows[][2] = {{"0", "100"}, {"10", "90"}};
    for (int r = 0; r < 2; ++r)
      for (int c = 0; c < 2; ++c) EXPECT_TRUE(u.editCell(g, r + 1, c + 1, rows[r][c]));
    u.selectTab(f.TAB_Specs, 0);
    EXPECT_NE(f.TAB_Specs.tabPicture(2), "");
    EXPECT_EQ(f.TAB_Specs.tabCaption(2), "  &Transient");
    u.click(f.BTN_OK);
  });
  Open(1);
  h.verifyAllConsumed();
  CJctReservoir& tank = *TestJct(1).TypedSlot<CJctReservoir>(2);
  EXPECT_EQ(tank.TransientModel, 3);
  ASSERT_NE(tank.TransientData(0), nullptr);
  EXPECT_EQ(tank.TransientData(0)->NumDataPoints(), 2);
  EXPECT_EQ(tank.TransientData(0)->YUnits(1), "Percent");
  h.onModal<ReservoirForm>([](ReservoirForm& f, User& u) {
    u.selectTab(f.TAB_Specs, 2);
    EXPECT_EQ(f.CMB_TransientModel.text(), "Relief Pressure");
    ui::FlexGrid& g = f.Transient.Transients[0]->GRD_TransientData;
    EXPECT_EQ(g.textMatrix(2, 2), "90");
    for (int r = 1; r <= 2; ++r)
      for (int c = 1; c <= 2; ++c) EXPECT_TRUE(u.editCell(g, r, c, ""));
    u.click(f.BTN_OK);
  });
  Open(1);
  h.verifyAllConsumed();
  EXPECT_EQ(tank.TransientModel, 0);
}

// A reservoir's entrance kinds in its pipe table: "Round" works out K from the stored r/D and
// moves to the r/D cell; going back to "Custom" shows the factors last stored for the pipe; an
// emptied depth is stored as 0, and with every depth 0 the zero-depth note shows.
TEST_F(BranchAndTankWindowTest, ReservoirPipeTableEntranceKinds) {
  DrawLine({4, 2, 4});
  h.onModal<ReservoirForm>([](ReservoirForm& f, User& u) {
    u.selectTab(f.TAB_Specs, 1);
    ui::FlexGrid& g = f.GRD_PipeData;
    ASSERT_EQ(g.rows(), 3);
    EXPECT_TRUE(u.editCell(g, 1, 4, "0.7"));
    EXPECT_EQ(g.row(), 2) << "Enter moves to the cell below";
    EXPECT_TRUE(u.editCell(g, 1, 5, "0.9"));
    EXPECT_TRUE(u.editCell(g, 1, 6, "2"));
    EXPECT_TRUE(u.editCell(g, 2, 6, "0"));
    EXPECT_FALSE(f.LBL_ZeroDepthMessage.visible());
    u.click(f.BTN_OK);
  });
  Open(2);
  h.verifyAllConsumed();
  const CJctReservoir& stored = *TestJct(2).TypedSlot<CJctReservoir>(2);
  EXPECT_FLOAT_EQ(stored.K_In(1), 0.7f);
  EXPECT_FLOAT_EQ(stored.PipeDepthElev(1), 2.0f);
  h.onModal<ReservoirForm>([](ReservoirForm& f, User& u) {
    u.selectTab(f.TAB_Specs, 1);
    ui::FlexGrid& g = f.GRD_PipeData;
    EXPECT_EQ(g.textMatrix(1, 4), "0.7");
    EXPECT_TRUE(u.pickCell(g, 1, 2, "Sharp"));
    EXPECT_EQ(g.textMatrix(1, 4), "0.5");
    EXPECT_EQ(g.textMatrix(1, 3), "N/A");
    EXPECT_TRUE(u.pickCell(g, 1, 2, "Custom"));
    EXPECT_EQ(g.textMatrix(1, 4), "0.7");
    EXPECT_EQ(g.textMatrix(1, 5), "0.9");
    EXPECT_TRUE(u.pickCell(g, 1, 2, "Round"));
    EXPECT_EQ(g.col(), 3);
    EXPECT_EQ(g.textMatrix(1, 4), "0.5");
    EXPECT_TRUE(u.editCell(g, 1, 3, "0.05"));
    EXPECT_EQ(g.textMatrix(1, 4), "0.195");
    EXPECT_TRUE(u.editCell(g, 1, 6, ""));
    EXPECT_TRUE(f.LBL_ZeroDepthMessage.visible());
    u.click(f.BTN_OK);
  });
  Open(2);
  h.verifyAllConsumed();
  EXPECT_EQ(stored.LossType(1), 2);
  EXPECT_FLOAT_EQ(stored.R_D(1), 0.05f);
  EXPECT_FLOAT_EQ(stored.PipeDepthElev(1), 0.0f);
}

}  // namespace

namespace {

// A new number typed and the Status page looked at, then Cancel: the model keeps the junction
// under its number everywhere, so the number typed is free for the next visit.
TEST_F(BranchAndTankWindowTest, NumberTypedThenCancelledLeavesTheNumberFree) {
  DrawLine({4, 1, 4});
  h.onModal<BranchForm>([](BranchForm& f, User& u) {
    u.type(f.TXT_JctNumber, "9");
    u.selectTab(f.TAB_Specs, 5);
    u.click(f.BTN_Cancel);
  });
  Open(2);
  h.verifyAllConsumed();
  EXPECT_EQ(TestJct(2).Number(), 2);
  h.onModal<BranchForm>([](BranchForm& f, User& u) {
    EXPECT_EQ(f.TXT_JctNumber.text(), "2");
    u.type(f.TXT_JctNumber, "9");
    u.click(f.BTN_OK);
  });
  Open(2);
  h.verifyAllConsumed();
  EXPECT_EQ(GLOBAL::JctList[2]->Number(), 9);
}

}  // namespace

// A source turned into a sink changes the branch's label on the Workspace, also when the Status
// page was looked at before OK.
TEST_F(BranchAndTankWindowTest, SourceTurnedSinkRelabelsTheBranchAfterAStatusLook) {
  DrawLine({4, 1, 4});
  h.onModal<BranchForm>([&](BranchForm& f, User& u) {
    u.selectTab(f.TAB_Specs, 2);
    u.click(f.CHK_ImposedFlow);
    u.type(f.TXT_Flow, "5");
    u.click(f.BTN_OK);
  });
  Open(2);
  h.verifyAllConsumed();
  const std::string source = TestJct(2).LabelText;
  h.onModal<BranchForm>([&](BranchForm& f, User& u) {
    u.selectTab(f.TAB_Specs, 2);
    u.type(f.TXT_Flow, "-5");
    u.selectTab(f.TAB_Specs, 5);
    u.click(f.BTN_OK);
  });
  Open(2);
  h.verifyAllConsumed();
  EXPECT_NE(TestJct(2).LabelText, source);
  EXPECT_EQ(TestJct(2).LabelText, TestJct(2).JctLabelText());
}

// The Workspace label follows the display boxes of a reservoir, also when the Status page was
// looked at before OK.
TEST_F(BranchAndTankWindowTest, ReservoirLabelFollowsTheDisplayBoxesAfterAStatusLook) {
  DrawLine({2, 4});
  ASSERT_FALSE(TestJct(1).LabelText.empty());
  h.onModal<ReservoirForm>([](ReservoirForm& f, User& u) {
    u.selectTab(f.TAB_Specs, 3);
    if (f.CHK_DisplayName.value() == 0) u.click(f.CHK_DisplayName);
    if (f.CHK_DisplayNumber.value() == 1) u.click(f.CHK_DisplayNumber);
    u.selectTab(f.TAB_Specs, 6);
    u.click(f.BTN_OK);
  });
  Open(1);
  h.verifyAllConsumed();
  EXPECT_EQ(TestJct(1).ShowNameNum, 2);
  EXPECT_EQ(TestJct(1).LabelText, "");
}

// A reservoir's "Repeat Transient" choice is shown again when the window is opened again, and so
// survives an OK that changed nothing.
TEST_F(BranchAndTankWindowTest, ReservoirKeepsItsRepeatTransientChoice) {
  DrawLine({2, 4});
  h.onModal<ReservoirForm>([](ReservoirForm& f, User& u) {
    u.selectTab(f.TAB_Specs, 2);
    u.select(f.CMB_TransientModel, "Surface Pressure");
    ui::FlexGrid& g = f.Transient.Transients[0]->GRD_TransientData;
    const char* rows[][2] = {{"0", "20"}, {"10", "30"}, {"20", "20"}};
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 2; ++c) EXPECT_TRUE(u.editCell(g, r + 1, c + 1, rows[r][c]));
    u.click(f.Transient.Transients[0]->CHK_RepeatTransient);
    u.click(f.BTN_OK);
  });
  Open(1);
  h.verifyAllConsumed();
  CJctReservoir& tank = *TestJct(1).TypedSlot<CJctReservoir>(2);
  ASSERT_TRUE(tank.RepeatTransient(0));
  h.onModal<ReservoirForm>([](ReservoirForm& f, User& u) {
    EXPECT_EQ(f.Transient.Transients[0]->CHK_RepeatTransient.value(), 1);
    u.click(f.BTN_OK);
  });
  Open(1);
  h.verifyAllConsumed();
  EXPECT_TRUE(tank.RepeatTransient(0));
}

// A branch keeps its database link through an OK that changed nothing (a Status look included)
// and through a change of its own loss factors; a source flow, which the component defines,
// breaks it.
TEST_F(BranchAndTankWindowTest, BranchKeepsItsDatabaseLinkUntilTheComponentsDataChange) {
  AddSplitterComponent();
  if (HasFatalFailure()) return;
  DrawLine({4, 1, 4});
  h.onModal<BranchForm>([](BranchForm& f, User& u) {
    u.select(f.CMB_CustomList, "Splitter");
    u.click(f.BTN_OK);
  });
  Open(2);
  h.verifyAllConsumed();
  EXPECT_EQ(TestJct(2).CustomName, "Splitter");
  h.onModal<BranchForm>([](BranchForm& f, User& u) {
    EXPECT_EQ(f.CMB_CustomList.text(), "Splitter");
    u.selectTab(f.TAB_Specs, 5);
    u.click(f.BTN_OK);
  });
  Open(2);
  h.verifyAllConsumed();
  EXPECT_EQ(TestJct(2).CustomName, "Splitter");
  h.onModal<BranchForm>([](BranchForm& f, User& u) {
    // The loss factors are the branch's own, not the component's: the link stays.
    EXPECT_TRUE(u.editCell(f.Losses.GRD_PipeData, 1, 2, "3"));
    u.click(f.BTN_OK);
  });
  Open(2);
  h.verifyAllConsumed();
  EXPECT_EQ(TestJct(2).CustomName, "Splitter");
  h.onModal<BranchForm>([](BranchForm& f, User& u) {
    u.selectTab(f.TAB_Specs, 2);
    u.click(f.CHK_ImposedFlow);
    u.type(f.TXT_Flow, "5");
    u.click(f.BTN_OK);
  });
  Open(2);
  h.verifyAllConsumed();
  EXPECT_EQ(TestJct(2).CustomName, "None");
}

// The known-initial boxes keep one of the two checked; checking "Surface Pressure" fills in the
// atmospheric pressure for an open tank but not for a closed one; "Infinite Reservoir" checks and
// locks both, hides the tank's frames and goes back to an absolute surface elevation.
TEST_F(BranchAndTankWindowTest, KnownInitialParametersFollowTheTankModel) {
  DrawLine({2, 4});
  h.onModal<ReservoirForm>([](ReservoirForm& f, User& u) {
    u.click(f.OPT_ReservoirModel[1]);
    EXPECT_TRUE(f.CHK_KnownInitial[0].enabled());
    u.click(f.CHK_KnownInitial[1]);
    EXPECT_EQ(f.CHK_KnownInitial[1].value(), 0);
    EXPECT_EQ(f.TXT_SurfacePressure.text(), "");
    u.click(f.CHK_KnownInitial[0]);
    EXPECT_EQ(f.CHK_KnownInitial[0].value(), 0);
    EXPECT_EQ(f.CHK_KnownInitial[1].value(), 1);
    EXPECT_NE(f.TXT_SurfacePressure.text(), "");
    EXPECT_EQ(f.CMB_SurfacePressureUnits.text(), COMPDATA::SysProps.AtmPressureUnits);
    u.click(f.OPT_ReservoirModel[2]);
    u.click(f.CHK_KnownInitial[0]);
    u.click(f.CHK_KnownInitial[1]);
    u.click(f.CHK_KnownInitial[1]);
    EXPECT_EQ(f.TXT_SurfacePressure.text(), "");
    u.click(f.OPT_LiquidSurfaceType[1]);
    EXPECT_EQ(f.LBL_LiquidElevation.caption(), "Li&quid Height:");
    u.click(f.OPT_ReservoirModel[0]);
    EXPECT_TRUE(f.OPT_LiquidSurfaceType[0].value());
    EXPECT_FALSE(f.CHK_KnownInitial[0].enabled());
    EXPECT_EQ(f.CHK_KnownInitial[0].value(), 1);
    EXPECT_EQ(f.CHK_KnownInitial[1].value(), 1);
    EXPECT_FALSE(f.FRM_TankGeometry.visible());
    EXPECT_FALSE(f.FRM_Polytropic.visible());
    EXPECT_EQ(f.FRM_ReservoirConditions.caption(), "Reservoir Conditions");
    EXPECT_EQ(f.CMB_TransientModel.listCount(), 3);
    u.click(f.BTN_Cancel);
  });
  Open(1);
  h.verifyAllConsumed();
}

// A double-click on a pipe number of the branch's table accepts the window and opens that pipe's
// window; one on the direction column does not.
TEST_F(BranchAndTankWindowTest, DoubleClickOnAPipeNumberOpensThePipe) {
  DrawLine({4, 1, 4});
  h.onModal<BranchForm>([&](BranchForm& f, User& u) {
    ui::FlexGrid& g = f.Losses.GRD_PipeData;
    EXPECT_TRUE(u.editCell(g, 1, 2, "2.5"));
    u.dblClickCell(g, 1, 1);
    ASSERT_TRUE(f.visible());
    h.onModal<PipeForm>([](PipeForm& p, User& pu) {
      EXPECT_EQ(p.TXT_PipeNumber.text(), "1");
      pu.click(p.BTN_Cancel);
    });
    u.dblClickCell(g, 1, 0);
  });
  Open(2);
  h.verifyAllConsumed();
  EXPECT_FLOAT_EQ(TestJct(2).TypedSlot<CJctBranch>(1)->K_In(1), 2.5f);
}
