// The Qt backend: layout, text encoding, drawing, printing, modal loops, boxes and timers, all under
// the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QMenu>
#include <QPointer>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <set>
#include <type_traits>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/CommonControls.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtPaint.h"
#include "platform/ui/BarModel.h"
#include "platform/ui/Drawing.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Layout.h"
#include "tests/platform/qt/WindowCheck.h"
#include "tests/support/TestOutput.h"

namespace {

namespace fs = std::filesystem;

fs::path OutputDir() {
  fs::path p = test_support::TestOutputFolder();
  fs::create_directories(p);
  return p;
}

QRect GeometryIn(QWidget* w, QWidget* top) { return QRect(w->mapTo(top, QPoint(0, 0)), w->size()); }

// Runs `fn` on the modal dialog of type T (or the pop-up menu) as soon as it is up.
template <class T>
void WhenUp(std::function<void(T*)> fn) {
  auto* poll = new QTimer();
  QObject::connect(poll, &QTimer::timeout, poll, [poll, fn] {
    QWidget* up = std::is_same_v<T, QMenu> ? QApplication::activePopupWidget() : QApplication::activeModalWidget();
    auto* w = qobject_cast<T*>(up);
    if (!w || !w->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    fn(w);
  });
  poll->start(5);
}

// Every control kind on one form.
class GalleryForm : public ui::Form {
 public:
  ui::ToolBar BAR{*this, "BAR"};
  ui::TabbedDialog TAB_Main{*this, "TAB_Main", {"  &General  ", "  &Drawing  ", "  &Lists  "}};
  // General page.
  ui::Frame FRM_Pipe{TAB_Main.page(0), "FRM_Pipe", "Pipe Data"};
  ui::Label LBL_Name{FRM_Pipe, "LBL_Name", "Pipe &Name:"};
  ui::TextBox TXT_Name{FRM_Pipe, "TXT_Name"};
  ui::Label LBL_Length{FRM_Pipe, "LBL_Length", "&Length:"};
  ui::TextBox TXT_Length{FRM_Pipe, "TXT_Length"};
  ui::Label LBL_LengthUnit{FRM_Pipe, "LBL_LengthUnit", "feet"};
  ui::Label LBL_Material{FRM_Pipe, "LBL_Material", "&Material:"};
  ui::ComboBox CBO_Material{FRM_Pipe, "CBO_Material"};
  ui::CheckBox CHK_Special{FRM_Pipe, "CHK_Special", "&Special Condition"};
  ui::Frame FRM_Units{TAB_Main.page(0), "FRM_Units", "Units"};
  ui::ControlArray<ui::OptionButton> OPT_Units{FRM_Units, "OPT_Units", {"&US Customary", "S&I Metric"}};
  ui::Label LBL_Level{TAB_Main.page(0), "LBL_Level", "Detail:"};
  ui::Slider SLD_Level{TAB_Main.page(0), "SLD_Level"};
  ui::Label LBL_Progress{TAB_Main.page(0), "LBL_Progress", "Progress:"};
  ui::ProgressBar PRG_Run{TAB_Main.page(0), "PRG_Run"};
  ui::FlexGrid GRD_Table{TAB_Main.page(0), "GRD_Table"};
  // Drawing page.
  ui::PictureBox PIC_Canvas{TAB_Main.page(1), "PIC_Canvas"};
  ui::Graph GPH_Curve{TAB_Main.page(1), "GPH_Curve"};
  ui::PrintPreview PRV_Page{TAB_Main.page(1), "PRV_Page"};
  // Lists page.
  ui::ListBox LST_Items{TAB_Main.page(2), "LST_Items"};
  ui::TreeView TRV_Model{TAB_Main.page(2), "TRV_Model"};
  ui::ListView LVW_Report{TAB_Main.page(2), "LVW_Report"};
  ui::TabStrip TBS_View{TAB_Main.page(2), "TBS_View"};
  ui::ScrollBar SCR_Pos{TAB_Main.page(2), "SCR_Pos"};
  ui::Image IMG_Logo{TAB_Main.page(2), "IMG_Logo"};
  ui::Timer TMR_Poll{*this, "TMR_Poll"};
  ui::StatusBar STB_Status{*this, "STB_Status"};
  ui::CommandButton BTN_OK{*this, "BTN_OK", "OK", ui::IsDefault};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "Cancel", ui::IsCancel};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};

  explicit GalleryForm(ui::Backend& b) : Form(b, "GalleryForm", "Gallery of Controls") {
    BAR.addTool(1, "&File", ui::ToolStyle::SubMenu).subBand = "FileMenu";
    BAR.addTool(2, "&Edit", ui::ToolStyle::SubMenu).subBand = "EditMenu";
    BAR.addTool(11, "&Open...");
    BAR.addTool(12, "&Save");
    BAR.addTool(21, "&Copy");
    BAR.addBand("FileMenu", ui::BandType::Popup).tools = {11, 12};
    BAR.addBand("EditMenu", ui::BandType::Popup).tools = {21};
    BAR.addBand("MainMenu", ui::BandType::Menu).tools = {1, 2};
    BAR.addBand("Standard", ui::BandType::Normal).tools = {11, 12, 0, 21};
    TXT_Name.setText("P-101 Caf\xE9 \x80 line");
    TXT_Length.setText("125.5");
    CBO_Material.addItem("Steel");
    CBO_Material.addItem("Copper");
    CBO_Material.setListIndex(0);
    CHK_Special.setValue(1);
    OPT_Units[0].setValue(true);
    SLD_Level.setValue(4);
    PRG_Run.setValue(60);
    GRD_Table.setRows(4);
    GRD_Table.setCols(3);
    GRD_Table.setTextMatrix(0, 1, "Flow");
    GRD_Table.setTextMatrix(0, 2, "Head");
    GRD_Table.addItem("\t12.5\t30", 1);
    for (int r = 1; r < 4; ++r) GRD_Table.setTextMatrix(r, 0, "Pump " + std::to_string(r));
    PIC_Canvas.move(0, 0, 3000, 2000);
    PIC_Canvas.canvas.autoRedraw = true;
    LST_Items.addItem("Pipe 1");
    LST_Items.addItem("Pipe 2");
    LST_Items.setListIndex(1);
    TRV_Model.add("", ui::NodeRelation::Last, "sys", "System");
    TRV_Model.add("sys", ui::NodeRelation::Child, "p1", "Pipe 1");
    LVW_Report.columns = {{"Name", 1200}, {"Value", 1200}};
    LVW_Report.item(LVW_Report.addItem("a", "Flow")).subItems = {"12.5"};
    TBS_View.add("t", "Table");
    TBS_View.add("g", "Graph");
    STB_Status.addPanel("Ready", 3000);
    STB_Status.addPanel("Steady", 1500);
  }
};

int CountDistinctColors(const QImage& img) {
  std::set<QRgb> colors;
  for (int y = 0; y < img.height(); y += 2)
    for (int x = 0; x < img.width(); x += 2) colors.insert(img.pixel(x, y));
  return static_cast<int>(colors.size());
}

int CountDark(const QImage& img) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += qGray(img.pixel(x, y)) < 80;
  return n;
}

TEST(QtGallery, EveryControlKindShowsAndGrabsToAReadablePng) {
  ui::qt::QtBackend q;
  GalleryForm f(q);
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(q.windowOf(f)));
  f.PIC_Canvas.canvas.box(100, 100, 2000, 1500, ui::kBlue, true);
  f.PIC_Canvas.canvas.currentX = 150;
  f.PIC_Canvas.canvas.currentY = 1600;
  f.PIC_Canvas.canvas.print("Canvas");
  f.GPH_Curve.model.series.push_back({{{0, 1}, {1, 3}, {2, 2}}, "Head", 4, 2});
  f.GPH_Curve.model.title = "Pump Curve";
  f.GPH_Curve.drawGraph();
  f.PRV_Page.document.startDoc();
  f.PRV_Page.document.paragraph("Preview page");
  f.PRV_Page.document.endDoc();
  f.PRV_Page.showPage(1);
  fs::path out = OutputDir();
  ASSERT_TRUE(q.grabToFile(f, (out / "gallery.png").string()));
  for (int tab : {1, 2}) {
    f.TAB_Main.setTab(tab);
    ASSERT_TRUE(q.grabToFile(f, (out / ("gallery-" + std::to_string(tab + 1) + ".png")).string()));
  }
  QImage img((out / "gallery.png").c_str());
  ASSERT_FALSE(img.isNull());
  EXPECT_GT(img.width(), 200);
  EXPECT_GT(img.height(), 200);
  EXPECT_GT(CountDistinctColors(img), 8);  // not blank
  EXPECT_GT(CountDark(img), 500);          // text was drawn
  // Status panels are kept, not added again, when their text changes.
  f.STB_Status.setPanelText(1, "Solving");
  q.flush();
  auto panels = q.widgetOf(f.STB_Status)->findChildren<QLabel*>(QRegularExpression(QStringLiteral("^panel")));
  ASSERT_EQ(panels.size(), 2);
  EXPECT_EQ(q.widgetOf(f.STB_Status)->findChild<QLabel*>(QStringLiteral("panel1"))->text(), "Solving");
  // Windows-1252 text shows as the characters it stands for.
  EXPECT_EQ(static_cast<QLineEdit*>(q.widgetOf(f.TXT_Name))->text(), QString::fromUtf8("P-101 Café € line"));
  f.unload();
}

TEST(QtLayout, AutomaticLayoutPutsLabelsBesideInputsFramesAroundAndButtonsAtTheBottom) {
  ui::qt::QtBackend q;
  GalleryForm f(q);
  f.show();
  QWidget* win = q.windowOf(f);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(win));
  QRect label = GeometryIn(q.widgetOf(f.LBL_Length), win), input = GeometryIn(q.widgetOf(f.TXT_Length), win);
  QRect unit = GeometryIn(q.widgetOf(f.LBL_LengthUnit), win);
  EXPECT_LT(label.right(), input.left());
  EXPECT_LT(input.right(), unit.left());
  EXPECT_NEAR(label.center().y(), input.center().y(), 3);
  // Inputs of one frame line up.
  EXPECT_EQ(input.left(), GeometryIn(q.widgetOf(f.TXT_Name), win).left());
  EXPECT_EQ(input.left(), GeometryIn(q.widgetOf(f.CBO_Material), win).left());
  // Frames group their controls; option buttons stack.
  EXPECT_EQ(q.widgetOf(f.TXT_Length)->parentWidget(), q.widgetOf(f.FRM_Pipe));
  EXPECT_LT(GeometryIn(q.widgetOf(f.FRM_Pipe), win).bottom(), GeometryIn(q.widgetOf(f.FRM_Units), win).top());
  EXPECT_LT(GeometryIn(q.widgetOf(f.OPT_Units[0]), win).bottom(), GeometryIn(q.widgetOf(f.OPT_Units[1]), win).top());
  // The closing buttons share the bottom row, right-aligned, below the tabs.
  QRect ok = GeometryIn(q.widgetOf(f.BTN_OK), win), cancel = GeometryIn(q.widgetOf(f.BTN_Cancel), win);
  QRect help = GeometryIn(q.widgetOf(f.BTN_Help), win), tabs = GeometryIn(q.widgetOf(f.TAB_Main), win);
  EXPECT_EQ(ok.top(), cancel.top());
  EXPECT_EQ(ok.top(), help.top());
  EXPECT_LT(ok.right(), cancel.left());
  EXPECT_GT(ok.top(), tabs.bottom());
  EXPECT_GT(help.right(), win->width() - 30);
  // A hidden control gives its room away; showing it takes it back.
  int before = GeometryIn(q.widgetOf(f.FRM_Units), win).top();
  f.FRM_Pipe.setVisible(false);
  q.flush();
  QApplication::processEvents();
  EXPECT_LT(GeometryIn(q.widgetOf(f.FRM_Units), win).top(), before);
  f.unload();
}

class ArrangedForm : public ui::Form {
 public:
  ui::Label LBL_Name{*this, "LBL_Name", "Custom Unit &Name:"};
  ui::TextBox TXT_Name{*this, "TXT_Name"};
  ui::Label LBL_Example{*this, "LBL_Example", "Example:"};
  ui::ListBox LST_Families{*this, "LST_Families"};
  ui::ListBox LST_Units{*this, "LST_Units"};
  ui::LineControl LIN_Separator{*this, "LIN_Separator"};
  ui::ControlArray<ui::CommandButton> BTN{*this, "BTN", 10};
  explicit ArrangedForm(ui::Backend& b) : Form(b, "ArrangedForm", "Arranged") {
    using namespace ui::lay;
    for (int i = 0; i < 10; ++i) BTN[i].setCaption("Restore the Defaults of Set " + std::to_string(i));
    LBL_Example.wordWrap = true;
    setLayout(Column({Grid({{LBL_Name, TXT_Name}, {ui::Layout(LBL_Example).span(2)}}), LIN_Separator,
                      Row({LST_Families, LST_Units}).grow(),
                      Buttons({BTN[0], BTN[1], BTN[2], BTN[3], BTN[4], BTN[5], BTN[6], BTN[7], BTN[8], BTN[9]})}));
  }
};

// A button with its drop-down picture in a row of buttons: both on the screen, the picture right
// of its button, the button as wide as the others.
class MenuButtonForm : public ui::Form {
 public:
  ui::CommandButton BTN_Setup{*this, "BTN_Setup", "Print &Setup..."};
  ui::CommandButton BTN_Print{*this, "BTN_Print", "&Print     "};
  ui::Image PIC_ButtonImage{*this, "PIC_ButtonImage"};
  ui::CommandButton BTN_Close{*this, "BTN_Close", "&Close"};
  explicit MenuButtonForm(ui::Backend& b) : Form(b, "MenuButtonForm", "Menu Button") {
    using namespace ui::lay;
    PIC_ButtonImage.picture = "dropdown";
    PIC_ButtonImage.move(0, 0, 180, 180);
    setLayout(Column({Buttons({BTN_Setup, Row({BTN_Print, PIC_ButtonImage}), BTN_Close})}));
  }
};

TEST(QtLayout, ButtonWithItsDropDownPictureStandsInTheButtonRow) {
  ui::qt::QtBackend q;
  MenuButtonForm f(q);
  f.show();
  QWidget* win = q.windowOf(f);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(win));
  QWidget* print = q.widgetOf(f.BTN_Print);
  QWidget* picture = q.widgetOf(f.PIC_ButtonImage);
  ASSERT_NE(print, nullptr);
  ASSERT_NE(picture, nullptr);
  EXPECT_TRUE(print->isVisible());
  EXPECT_TRUE(picture->isVisible());
  const QRect button = GeometryIn(print, win), arrow = GeometryIn(picture, win);
  EXPECT_GT(button.width(), 0);
  EXPECT_GE(arrow.left(), button.right());
  EXPECT_NEAR(arrow.center().y(), button.center().y(), 4);
  EXPECT_LT(GeometryIn(q.widgetOf(f.BTN_Setup), win).right(), button.left());
  EXPECT_LT(arrow.right(), GeometryIn(q.widgetOf(f.BTN_Close), win).left());
  EXPECT_EQ(print->width(), q.widgetOf(f.BTN_Setup)->width());
  f.unload();
}

TEST(QtLayout, ArrangedWindowTakesItsSizeFromItsTextsOnceAndKeepsIt) {
  ui::qt::QtBackend q;
  ArrangedForm f(q);
  f.show();
  QWidget* win = q.windowOf(f);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(win));
  const std::string png = (OutputDir() / "ArrangedForm.png").string();
  for (const std::string& fault : CheckShownWindow(q, f, png)) ADD_FAILURE() << fault;
  // The label beside its own input, tied to it; the lists side by side.
  QRect label = GeometryIn(q.widgetOf(f.LBL_Name), win), input = GeometryIn(q.widgetOf(f.TXT_Name), win);
  EXPECT_LT(label.right(), input.left());
  EXPECT_NEAR(label.center().y(), input.center().y(), 2);
  EXPECT_EQ(static_cast<QLabel*>(q.widgetOf(f.LBL_Name))->buddy(), q.widgetOf(f.TXT_Name));
  EXPECT_EQ(GeometryIn(q.widgetOf(f.LST_Families), win).top(), GeometryIn(q.widgetOf(f.LST_Units), win).top());
  EXPECT_TRUE(q.widgetOf(f.LIN_Separator)->isVisible()) << "the separator line is drawn";
  // The models know the geometry on the screen.
  EXPECT_EQ(f.TXT_Name.left(), q.widgetOf(f.TXT_Name)->x() * 15);
  EXPECT_EQ(f.LST_Units.width(), q.widgetOf(f.LST_Units)->width() * 15);
  // Ten wide buttons wrap into lines of one width inside a window that fits the screen.
  EXPECT_GT(GeometryIn(q.widgetOf(f.BTN[9]), win).top(), GeometryIn(q.widgetOf(f.BTN[0]), win).top());
  EXPECT_EQ(q.widgetOf(f.BTN[0])->width(), q.widgetOf(f.BTN[9])->width());
  // While the user edits, texts that grow do not resize the window.
  const QSize size = win->size();
  f.LBL_Example.setCaption("Example: " + std::string(300, 'x'));
  f.TXT_Name.setText(std::string(200, 'n'));
  q.flush();
  QApplication::processEvents();
  EXPECT_EQ(win->size(), size);
  f.unload();
}

// The window check finds each fault it is there for.
TEST(QtLayout, WindowCheckReportsClippedTextOverlapsControlsOutsideAndOversizedWindows) {
  ui::qt::QtBackend q;
  ui::Form f(q, "FaultyForm", "Faulty");
  f.layoutPolicy = ui::LayoutPolicy::Absolute;
  ui::CommandButton narrow(f, "BTN_Narrow", "A Caption Far Too Long for Its Button");
  ui::Label first(f, "LBL_First", "First");
  ui::Label second(f, "LBL_Second", "Second");
  ui::CheckBox outside(f, "CHK_Outside", "Out");
  ui::Image picture(f, "IMG_Missing");
  picture.picture = "no-such-picture";
  picture.move(150, 1800, 480, 480);
  narrow.move(150, 150, 900, 375);
  first.move(150, 900, 1500, 300);
  second.move(900, 900, 1500, 300);
  outside.move(20000, 150, 1200, 300);
  f.move(0, 0, 18000, 13000);
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(q.windowOf(f)));
  const std::vector<std::string> faults = CheckShownWindow(q, f, (OutputDir() / "FaultyForm.png").string());
  auto found = [&](const std::string& a, const std::string& b) {
    return std::any_of(faults.begin(), faults.end(), [&](const std::string& s) {
      return s.find(a) != std::string::npos && s.find(b) != std::string::npos;
    });
  };
  EXPECT_TRUE(found("BTN_Narrow", "needs")) << "clipped caption";
  EXPECT_TRUE(found("LBL_First", "overlaps LBL_Second")) << "overlap";
  EXPECT_TRUE(found("CHK_Outside", "outside its window")) << "outside";
  EXPECT_TRUE(found("larger than a 1024 x 768 screen", "")) << "oversized";
  EXPECT_TRUE(found("IMG_Missing", "does not show")) << "missing picture";
  EXPECT_EQ(faults.size(), 5u);
  f.unload();
}

class AbsoluteForm : public ui::Form {
 public:
  ui::Label LBL_Title{*this, "LBL_Title", "Placed by code"};
  ui::PictureBox PIC_Area{*this, "PIC_Area"};
  ui::CommandButton BTN_Inner{PIC_Area, "BTN_Inner", "Inner"};
  explicit AbsoluteForm(ui::Backend& b) : Form(b, "AbsoluteForm", "Absolute") {
    layoutPolicy = ui::LayoutPolicy::Absolute;
    LBL_Title.move(150, 75, 1500, 300);
    PIC_Area.move(300, 600, 3000, 1500);
    BTN_Inner.move(150, 150, 1200, 375);
  }
};

TEST(QtLayout, AbsoluteLayoutAppliesGeometryWrittenByCodeScaledByTheFont) {
  ui::qt::QtBackend q;
  AbsoluteForm f(q);
  f.show();
  // Design geometry grows by the real font's ratio to the design font, so texts fit.
  const auto s = q.designScale(f);
  EXPECT_GE(s.x, 1.0);
  EXPECT_GE(s.y, 1.0);
  auto scaled = [&](double l, double t, double w, double h) {
    int x = qRound(l * s.x / 15), y = qRound(t * s.y / 15);
    return QRect(x, y, qRound((l + w) * s.x / 15) - x, qRound((t + h) * s.y / 15) - y);
  };
  EXPECT_EQ(q.widgetOf(f.LBL_Title)->geometry(), scaled(150, 75, 1500, 300));
  EXPECT_EQ(q.widgetOf(f.PIC_Area)->geometry(), scaled(300, 600, 3000, 1500));
  EXPECT_EQ(q.widgetOf(f.BTN_Inner)->geometry(), scaled(150, 150, 1200, 375));
  // The client area of 6000 x 4500 twips.
  EXPECT_EQ(q.windowOf(f)->size(), QSize(qRound(5880 * s.x / 15), qRound(4050 * s.y / 15)));
  f.move(0, 0, 7620, 5250);
  EXPECT_EQ(q.windowOf(f)->size(), QSize(qRound(7500 * s.x / 15), qRound(4800 * s.y / 15)));
  f.LBL_Title.move(1500, 1500, 750, 300);
  q.flush();
  EXPECT_EQ(q.widgetOf(f.LBL_Title)->geometry(), scaled(1500, 1500, 750, 300));
  f.unload();
}

// A dialog laid out taller and wider than the screen shrinks to the screen's free area and
// scrolls: its last button is still reached, and clicks on its empty area still reach the form.
TEST(QtLayout, DialogLargerThanTheScreenShrinksToItAndScrollsToWhatNoLongerFits) {
  ui::qt::QtBackend q;
  ui::Form f(q, "HugeForm", "Huge");
  f.layoutPolicy = ui::LayoutPolicy::Absolute;
  f.move(0, 0, 24000, 22000);
  ui::CommandButton first(f, "BTN_First", "First");
  first.move(120, 120, 1200, 375);
  ui::CommandButton last(f, "BTN_Last", "Last");
  last.move(22000, 20500, 1200, 375);
  int presses = 0;
  f.MouseDown = [&](int, int, ui::Twips, ui::Twips) { ++presses; };
  f.show(ui::Modeless);
  QWidget* win = q.windowOf(f);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(win));
  QTest::qWait(200);  // the frame a window manager draws
  const QRect free = win->screen()->availableGeometry();
  EXPECT_TRUE(free.contains(win->frameGeometry())) << win->frameGeometry().x() << "," << win->frameGeometry().y() << " " << win->frameGeometry().width() << "x" << win->frameGeometry().height() << " in " << free.width() << "x" << free.height();
  auto* scroll = win->findChild<QScrollArea*>(QStringLiteral("FormScrollArea"));
  ASSERT_NE(scroll, nullptr);
  EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
  EXPECT_GT(scroll->horizontalScrollBar()->maximum(), 0);
  QWidget* button = q.widgetOf(last);
  ASSERT_TRUE(scroll->isAncestorOf(button));
  scroll->ensureWidgetVisible(button);
  QApplication::processEvents();
  EXPECT_TRUE(scroll->viewport()->rect().contains(QRect(button->mapTo(scroll->viewport(), QPoint(0, 0)), button->size())));
  QTest::mouseClick(button->parentWidget(), Qt::LeftButton, {}, button->geometry().topLeft() - QPoint(20, 20));
  EXPECT_EQ(presses, 1);
  f.unload();
}

// A check box of the design's 13 pixels keeps the whole of its box and text: it grows about its
// middle to the height its font needs.
TEST(QtLayout, AbsoluteOneLineControlsAreNeverLowerThanTheirText) {
  ui::qt::QtBackend q;
  ui::Form f(q, "LowForm", "Low");
  f.layoutPolicy = ui::LayoutPolicy::Absolute;
  ui::CheckBox check(f, "CHK_Low", "Don't Show This Again");
  check.move(240, 900, 4410, 195);
  f.show();
  QWidget* w = q.widgetOf(check);
  EXPECT_GE(w->height(), w->minimumSizeHint().height());
  const int designMiddle = qRound((900 + 195 / 2.0) * q.designScale(f).y / 15);
  EXPECT_NEAR(w->geometry().center().y(), designMiddle, 1);
  f.unload();
}

// A grid column is as wide as the widest line of its texts: a header of several lines does not
// count as one long line.
TEST(QtLayout, GridColumnTakesTheWidthOfItsWidestLine) {
  ui::qt::QtBackend q;
  ui::Form f(q, "GridForm", "Grid");
  ui::FlexGrid grid(f, "GRD_Lines");
  grid.setRows(2);
  grid.setCols(2);
  grid.setTextMatrix(0, 0, "Velocity\r\n\r\n(feet/sec)");
  grid.setTextMatrix(0, 1, "(feet/sec)");
  grid.autoSize(0, 1);
  EXPECT_EQ(grid.colWidth(0), grid.colWidth(1));
  EXPECT_EQ(grid.widthForText("P Static\r\nIn"), grid.widthForText("P Static"));
  f.unload();
}

TEST(QtText, Windows1252CrossesTheBoundaryBothWays) {
  // Every byte survives the round trip; the special range maps to its proper characters.
  std::string all;
  for (int i = 1; i < 256; ++i) all.push_back(static_cast<char>(i));
  EXPECT_EQ(ui::qt::ToCp1252(ui::qt::FromCp1252(all)), all);
  EXPECT_EQ(ui::qt::FromCp1252("\x80\x93\x94\xE9"), QString::fromUtf8("€“”é"));
  EXPECT_EQ(ui::qt::ToCp1252(QString::fromUtf8("Ω")), "?");

  ui::qt::QtBackend q;
  GalleryForm f(q);
  f.show();
  auto* edit = static_cast<QLineEdit*>(q.widgetOf(f.TXT_Length));
  QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(3, 3));
  edit->selectAll();
  // Characters without a key of their own arrive as text (as from an input method or a layout).
  for (QChar ch : QString::fromUtf8("3°é€")) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(edit, &press);
  }
  EXPECT_EQ(f.TXT_Length.text(), "3\xB0\xE9\x80");
  EXPECT_EQ(edit->text(), QString::fromUtf8("3°é€"));
  f.unload();
}

class CanvasForm : public ui::Form {
 public:
  ui::PictureBox PIC{*this, "PIC"};
  explicit CanvasForm(ui::Backend& b) : Form(b, "CanvasForm", "Canvas") {
    layoutPolicy = ui::LayoutPolicy::Absolute;
    PIC.move(0, 0, 1500, 1500);
  }
};

TEST(QtCanvas, XorOverlayDrawnTwiceLeavesTheSurfaceAsItWas) {
  ui::qt::QtBackend q;
  CanvasForm f(q);
  f.show();
  auto& c = f.PIC.canvas;
  c.autoRedraw = true;
  c.box(0, 0, 1500, 750, ui::kWhite, true);
  c.autoRedraw = false;
  c.drawMode = ui::DrawXorPen;
  c.drawWidth = 3;
  c.foreColor = ui::kWhite;
  auto grab = [&] {
    q.flush();
    return q.widgetOf(f.PIC)->grab().toImage();
  };
  QImage before = grab();
  c.line(0, 300, 1500, 300);  // a rubber band over the white half
  QImage drawn = grab();
  EXPECT_NE(drawn.pixel(50, 20), before.pixel(50, 20));
  EXPECT_EQ(qGray(drawn.pixel(50, 20)), 0);  // white xor white
  c.line(0, 300, 1500, 300);
  EXPECT_TRUE(c.overlay().empty());
  EXPECT_EQ(grab(), before);
  f.unload();
}

// A picture's tip follows the point under the pointer (in its scale units); a press on the
// form's empty area raises the form's own mouse event, a press on the picture does not.
TEST(QtCanvas, TipAtThePointerAndTheFormsOwnMouse) {
  ui::qt::QtBackend q;
  CanvasForm f(q);
  f.PIC.canvas.setScale(0, 0, 100, 100);
  f.PIC.toolTipAt = [](ui::Twips x, ui::Twips) { return x < 50 ? std::string("west") : std::string(); };
  std::vector<std::pair<int, ui::Twips>> formPresses;
  f.MouseDown = [&](int button, int, ui::Twips x, ui::Twips) { formPresses.emplace_back(button, x); };
  f.show();
  q.flush();
  QWidget* pic = q.widgetOf(f.PIC);
  ASSERT_NE(pic, nullptr);
  QHelpEvent west(QEvent::ToolTip, QPoint(10, 10), pic->mapToGlobal(QPoint(10, 10)));
  QApplication::sendEvent(pic, &west);
  EXPECT_EQ(QToolTip::text(), QStringLiteral("west"));
  QHelpEvent east(QEvent::ToolTip, QPoint(90, 10), pic->mapToGlobal(QPoint(90, 10)));
  QApplication::sendEvent(pic, &east);
  for (int i = 0; i < 100 && QToolTip::isVisible(); ++i) QTest::qWait(20);  // the tip fades out
  EXPECT_FALSE(QToolTip::isVisible());

  QWidget* area = pic->parentWidget();
  ASSERT_NE(area, nullptr);
  const QPoint beside(pic->geometry().right() + 40, 20);
  ASSERT_EQ(area->childAt(beside), nullptr);
  QTest::mouseClick(area, Qt::RightButton, Qt::NoModifier, beside);
  QTest::mouseClick(pic, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  ASSERT_EQ(formPresses.size(), 1u);
  EXPECT_EQ(formPresses[0].first, ui::RightButton);
  EXPECT_GT(formPresses[0].second, f.PIC.left() + f.PIC.width());
  f.unload();
}

TEST(QtPrint, TwoPageDocumentGoesToAPdfAtTwipResolution) {
  ui::qt::QtBackend q;
  ui::PrintDocument doc;
  doc.title = "Pipe Report";
  doc.startDoc();
  doc.paragraph("First page");
  doc.rectangle(1440, 2880, 5760, 4320);
  doc.newPage();
  doc.paragraph("Second page");
  doc.endDoc();
  ASSERT_EQ(doc.pageCount(), 2);
  fs::path pdf = OutputDir() / "two-pages.pdf";
  fs::remove(pdf);
  ASSERT_TRUE(q.exportPdf(doc, pdf.string()));
  std::ifstream in(pdf, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  std::string data = ss.str();
  ASSERT_EQ(data.rfind("%PDF", 0), 0u);
  int pages = 0;
  for (std::size_t at = data.find("/Type /Page"); at != std::string::npos; at = data.find("/Type /Page", at + 1))
    if (data.compare(at, 12, "/Type /Pages") != 0) ++pages;
  EXPECT_EQ(pages, 2);
  EXPECT_NE(data.find("/MediaBox [0 0 612 792]"), std::string::npos);  // letter paper
  // One page of a range.
  fs::path one = OutputDir() / "one-page.pdf";
  ASSERT_TRUE(q.exportPdf(doc, one.string(), 2, 2));
  // An empty document writes nothing and says so.
  ui::PrintDocument empty;
  EXPECT_FALSE(q.exportPdf(empty, (OutputDir() / "empty.pdf").string()));
}

TEST(QtPrint, PngPictureReachesThePdfAsCompressedSamplesOnWhite) {
  ui::qt::QtBackend q;
  // Two pixels: blue, and a transparent one that prints as the white paper.
  QImage png(2, 1, QImage::Format_ARGB32);
  png.setPixel(0, 0, qRgba(0, 0, 255, 255));
  png.setPixel(1, 0, qRgba(255, 0, 0, 0));
  const fs::path file = OutputDir() / "pdf-picture.png";
  ASSERT_TRUE(png.save(QString::fromStdString(file.string()), "PNG"));
  const fs::path damaged = OutputDir() / "pdf-damaged.png";
  std::ofstream(damaged, std::ios::binary) << std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
  ui::PictureRegistry::instance().add("pdf-plan", ui::PictureInfo{file.string(), 30, 15, nullptr});
  ui::PictureRegistry::instance().add("pdf-damaged", ui::PictureInfo{damaged.string(), 30, 15, nullptr});
  ui::PrintDocument doc;
  doc.startDoc();
  doc.picture("pdf-damaged", 1440, 1440, 300, 150);
  doc.picture("pdf-plan", 1440, 1440, 300, 150);
  doc.endDoc();
  const fs::path pdf = OutputDir() / "png-picture.pdf";
  ASSERT_TRUE(q.exportPdf(doc, pdf.string()));
  std::ifstream in(pdf, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string data = ss.str();
  const std::string head = "/Subtype /Image /Width 2 /Height 1 /ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /FlateDecode /Length ";
  const std::size_t at = data.find(head);
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(data.find("/Subtype /Image", at + 1), std::string::npos) << "the damaged file is left out";
  const std::size_t length = std::stoul(data.substr(at + head.size()));
  const std::size_t stream = data.find(">>\nstream\n", at) + 10;
  // Inflate the stream (qUncompress wants the expected size in front).
  QByteArray packed("\0\0\0\x06", 4);
  packed.append(data.data() + stream, static_cast<qsizetype>(length));
  EXPECT_EQ(qUncompress(packed), QByteArray("\x00\x00\xFF\xFF\xFF\xFF", 6));
  EXPECT_EQ(data.find("/Im2"), std::string::npos);
  EXPECT_NE(data.find("/Im1 Do"), std::string::npos);
  ui::PictureRegistry::instance().add("pdf-plan", ui::PictureInfo{});
  ui::PictureRegistry::instance().add("pdf-damaged", ui::PictureInfo{});
}

TEST(QtPicture, SavedPictureTakesTheKindOfItsExtension) {
  ui::qt::QtBackend q;
  auto drawing = std::make_shared<ui::DisplayList>();
  ui::DrawOp box;
  box.kind = ui::DrawOp::FilledBox;
  box.points = {{0, 0}, {1440, 720}};
  box.filled = true;
  drawing->add(box);
  const ui::ClipboardPicture picture{drawing, ui::Rect{0, 0, 1440, 720}, "box"};
  struct Case {
    const char* name;
    std::string magic;  // first bytes of the file; empty: refused
  } cases[] = {{"graph.jpg", "\xFF\xD8"}, {"graph.bmp", "BM"}, {"graph.png", "\x89PNG"}, {"graph.wmf", ""},
               {"graph.gif", ""}};
  for (const Case& c : cases) {
    const fs::path path = OutputDir() / c.name;
    fs::remove(path);
    std::string error;
    EXPECT_EQ(q.savePicture(picture, path.string(), &error), !c.magic.empty()) << c.name;
    if (c.magic.empty()) {
      EXPECT_NE(error.find("cannot be written"), std::string::npos) << error;
      continue;
    }
    std::ifstream in(path, std::ios::binary);
    std::string head(c.magic.size(), '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    EXPECT_EQ(head, c.magic) << c.name;
  }
}

class DialogForm : public ui::Form {
 public:
  bool Cancelled = true;
  int ticks = 0;
  ui::TextBox TXT_Value{*this, "TXT_Value"};
  ui::CommandButton BTN_OK{*this, "BTN_OK", "OK", ui::IsDefault};
  ui::Timer TMR{*this, "TMR"};
  explicit DialogForm(ui::Backend& b) : Form(b, "DialogForm", "Dialog") {
    BTN_OK.Click = [this] {
      Cancelled = false;
      hide();
    };
    TMR.Tick = [this] { ++ticks; };
  }
};

// Pages are laid out with the widths their text has in the real font, not a per-character
// estimate: a narrow and a wide text of one length differ, and a right-aligned number's measured
// width is where the painter puts it.
TEST(QtPrint, TextWidthsComeFromTheRealFont) {
  ui::PrintDocument doc;
  doc.font = ui::Font{"Sans", 10.0f};
  const double estimate = doc.textWidth("WWWW");
  {
    ui::qt::QtBackend q;
    const double narrow = doc.textWidth("iiii"), wide = doc.textWidth("WWWW");
    EXPECT_LT(narrow * 2, wide);
    doc.font.size = 20.0f;
    EXPECT_NEAR(doc.textWidth("WWWW"), 2 * wide, 0.02 * wide) << "the width follows the size";
    doc.font.size = 10.0f;
    // The painted text of a right-aligned number ends at its point.
    QImage page(4000, 600, QImage::Format_ARGB32);
    page.fill(Qt::white);
    QPainter p(&page);
    ui::DrawOp op;
    op.kind = ui::DrawOp::Text;
    op.text = "12345.67";
    op.font = doc.font;
    op.align = ui::TextRight;
    op.points = {{3000, 100}};
    ui::qt::PaintOp(p, op);
    p.end();
    int left = page.width(), right = 0;
    for (int y = 0; y < page.height(); ++y)
      for (int x = 0; x < page.width(); ++x)
        if (qGray(page.pixel(x, y)) < 128) {
          left = std::min(left, x);
          right = std::max(right, x);
        }
    EXPECT_NEAR(right - left, doc.textWidth("12345.67"), 0.1 * doc.textWidth("12345.67"));
    EXPECT_LE(right, 3000);
    EXPECT_GT(right, 3000 - 60);
  }
  EXPECT_EQ(doc.textWidth("WWWW"), estimate) << "without real fonts the estimate applies again";
}

TEST(QtModal, ModalLoopRunsTimersAndEndsWhenTheFormHides) {
  ui::qt::QtBackend q;
  DialogForm f(q);
  f.load();
  f.TMR.setInterval(20);
  QTimer::singleShot(150, [&] {
    QTest::keyClicks(q.widgetOf(f.TXT_Value), "42");
    QTest::keyClick(q.widgetOf(f.TXT_Value), Qt::Key_Return);  // the default button
  });
  f.show(ui::Modal);
  EXPECT_FALSE(f.visible());
  EXPECT_FALSE(f.Cancelled);
  EXPECT_EQ(f.TXT_Value.text(), "42");
  EXPECT_GE(f.ticks, 2);
  // Closing from the title bar counts as unloading from the control menu.
  DialogForm g(q);
  int mode = -1;
  g.QueryUnload = [&](int m, bool&) { mode = m; };
  QTimer::singleShot(20, [&] { q.windowOf(g)->close(); });
  g.show(ui::Modal);
  EXPECT_FALSE(g.loaded());
  EXPECT_EQ(mode, ui::FromControlMenu);
  f.unload();
}

TEST(QtServices, MessageBoxAnswersAndHelpKeepsItOpen) {
  ui::qt::QtBackend q;
  std::string helpDir = (OutputDir() / "nohelp").string();
  QString seenTitle;
  QString helpNote;
  WhenUp<QMessageBox>([&](QMessageBox* box) {
    seenTitle = box->windowTitle();
    // No help pages in the help folder: Help says so in a box of its own, over this one.
    q.helpFolder = helpDir;
    QTimer::singleShot(50, [&] {
      auto* note = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!note || note == box) return;
      helpNote = note->text();
      note->accept();
    });
    QTest::mouseClick(box->button(QMessageBox::Help), Qt::LeftButton);
    EXPECT_TRUE(helpNote.startsWith(QStringLiteral("Help is not available"))) << helpNote.toStdString();
    EXPECT_TRUE(box->isVisible());  // Help did not close it
    QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
  });
  ui::SetApplicationTitle("Pipe Design");
  int answer = q.messageBox("Save changes?", ui::MbYesNoCancel | ui::MbQuestion | ui::MbHelpButton, {}, 7);
  EXPECT_EQ(answer, ui::MsgNo);
  EXPECT_EQ(seenTitle, "Pipe Design");
  WhenUp<QMessageBox>([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
  EXPECT_EQ(q.messageBox("Retry?", ui::MbRetryCancel), ui::MsgCancel);
  q.setClipboardText("Caf\xE9");
  EXPECT_EQ(q.clipboardText(), "Caf\xE9");
}

class FrameWindow : public ui::MdiFrame {
 public:
  using MdiFrame::MdiFrame;
};
class ChildWindow : public ui::Form {
 public:
  ui::Label LBL{*this, "LBL", "Child"};
  using Form::Form;
};

// A maximized main window hidden while another window stands in for it (Print Preview) and given
// a normal state and a place meanwhile comes back in that state and at that place (under a window
// manager the hidden window kept its old state).
TEST(QtMdi, HiddenMainWindowComesBackInTheStateAndPlaceGivenWhileHidden) {
  ui::qt::QtBackend q;
  FrameWindow main(q, "MainFrame", "Main");
  main.show();
  QWidget* win = q.windowOf(main);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(win));
  const QSize normal = win->size();
  main.setWindowState(ui::WindowState::Maximized);
  // Maximized on the screen (a window manager takes a moment) before it is hidden.
  ASSERT_TRUE(QTest::qWaitFor([&] { return win->isMaximized() && win->size() != normal; }, 10000));
  main.hide();
  main.setWindowState(ui::WindowState::Normal);
  main.move(1500, 1200, 12675, 8580);
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(win));
  // Under a window manager: once it framed the window again at the size and place given.
  static_cast<void>(QTest::qWaitFor(
      [&] {
        return win->width() == ui::qt::ToPixels(12675 - 2 * 60) && std::abs(win->frameGeometry().x() - 100) <= 2 &&
               std::abs(win->frameGeometry().y() - 80) <= 2;
      },
      2000));
  EXPECT_FALSE(win->isMaximized());
  EXPECT_EQ(main.windowState(), ui::WindowState::Normal);
  EXPECT_EQ(win->width(), ui::qt::ToPixels(12675 - 2 * 60));
  // Where the form put it (a window manager may draw its frame a pixel over).
  EXPECT_NEAR(win->frameGeometry().x(), 100, 2);
  EXPECT_NEAR(win->frameGeometry().y(), 80, 2);
  // Maximized again while hidden, it comes back maximized.
  main.hide();
  main.setWindowState(ui::WindowState::Maximized);
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(win));
  static_cast<void>(QTest::qWaitFor([&] { return win->isMaximized(); }, 2000));
  EXPECT_TRUE(win->isMaximized());
  main.unload();
}

// A child window with a box that holds the focus.
class TypingChildWindow : public ui::Form {
 public:
  ui::TextBox TXT{*this, "TXT"};
  using Form::Form;
};

// What waits for the main window's activation runs at once while the main window is active; while
// another window is active it waits until the window system activates the main window and the
// main window has given the focus back to its child, and the child it brings forward stays on top.
TEST(QtMdi, WhatWaitsForTheMainWindowsActivationRunsAfterIt) {
  ui::qt::QtBackend q;
  FrameWindow main(q, "MainFrame", "Main");
  TypingChildWindow typing(q, "Typing", "Typing");
  ChildWindow other(q, "Other", "Other");
  main.addChild(typing, true);
  main.addChild(other, true);
  main.show();
  typing.show();
  other.show();
  QWidget* top = q.windowOf(main);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(top));
  auto* typingSub = qobject_cast<QMdiSubWindow*>(q.windowOf(typing)->parentWidget());
  auto* otherSub = qobject_cast<QMdiSubWindow*>(q.windowOf(other)->parentWidget());
  ASSERT_TRUE(typingSub && otherSub);
  QMdiArea* area = typingSub->mdiArea();
  int raised = 0;
  const auto raise = [&] {
    ++raised;
    q.bringToFront(other);
  };
  for (const bool otherWindowActive : {false, true}) {
    SCOPED_TRACE(otherWindowActive ? "another window active" : "the main window active");
    raised = 0;
    q.bringToFront(typing);
    typing.TXT.setFocus();
    top->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(top));
    ASSERT_EQ(area->activeSubWindow(), typingSub);
    DialogForm dialog(q);
    if (otherWindowActive) {
      dialog.show();
      QWidget* dialogWindow = q.windowOf(dialog);
      dialogWindow->activateWindow();
      ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == dialogWindow; }, 10000));
    }
    q.whenActive(main, raise);
    EXPECT_EQ(raised, otherWindowActive ? 0 : 1);
    if (otherWindowActive) {
      dialog.unload();
      top->activateWindow();
      ASSERT_TRUE(QTest::qWaitFor([&] { return raised == 1; }, 10000));
    }
    QTest::qWait(50);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(area->activeSubWindow(), otherSub);
  }
  main.unload();
}

TEST(QtMdi, PermanentChildMinimizesWhenClosedFromItsBox) {
  ui::qt::QtBackend q;
  FrameWindow main(q, "MainFrame", "Main");
  ChildWindow child(q, "Child", "Child");
  main.addChild(child, true);
  main.show();
  child.show();
  auto* sub = qobject_cast<QMdiSubWindow*>(q.windowOf(child)->parentWidget());
  ASSERT_NE(sub, nullptr);
  sub->close();
  EXPECT_TRUE(child.loaded());
  EXPECT_EQ(child.windowState(), ui::WindowState::Minimized);
  main.unload();
  EXPECT_FALSE(child.loaded());
}

// A main window with a band of tools that a command shows and hides (as the bands of the main
// window's primary windows come and go).
class BarFrameWindow : public ui::MdiFrame {
 public:
  ui::ToolBar BAR{*this, "BAR"};
  explicit BarFrameWindow(ui::Backend& b) : MdiFrame(b, "BarFrame", "Main") {
    BAR.addTool(1, "&File", ui::ToolStyle::SubMenu).subBand = "FileMenu";
    BAR.addTool(11, "&New");
    BAR.addTool(21, "Run");
    BAR.addTool(22, "Stop");
    BAR.addBand("FileMenu", ui::BandType::Popup).tools = {11};
    BAR.addBand("MainMenu", ui::BandType::Menu).tools = {1};
    BAR.addBand("Common").tools = {11};
    ui::Band& results = BAR.addBand("Results");
    results.tools = {21, 22};
    results.visible = false;
  }
};

// A child window that fills the main window's child area follows the area when the main window's
// bars take room from it or give it back, and its form learns each size (the window laid out by
// its code must not end below the area); a child given a size of its own keeps it.
TEST(QtMdi, ChildFillingTheChildAreaFollowsItWhenTheBarsChange) {
  ui::qt::QtBackend q;
  BarFrameWindow main(q);
  ChildWindow filling(q, "Filling", "Filling");
  ChildWindow own(q, "Own", "Own");
  main.addChild(filling, false);
  main.addChild(own, false);
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(q.windowOf(main)));
  own.show();
  filling.show();
  main.fillChildArea(filling);
  own.move(300, 150, 4500, 3000);
  q.flush();
  QApplication::processEvents();
  auto* mdi = q.windowOf(main)->findChild<QMdiArea*>();
  ASSERT_NE(mdi, nullptr);
  auto frameOf = [&](ui::Form& f) { return qobject_cast<QMdiSubWindow*>(q.windowOf(f)->parentWidget()); };
  ASSERT_NE(frameOf(filling), nullptr);
  ASSERT_NE(frameOf(own), nullptr);
  const QSize before = mdi->viewport()->size();
  ASSERT_EQ(frameOf(filling)->geometry(), QRect(QPoint(0, 0), before));
  const QRect given = frameOf(own)->geometry();
  for (bool shown : {true, false}) {
    SCOPED_TRACE(shown ? "the band shown" : "the band hidden again");
    main.BAR.band("Results")->visible = shown;
    main.BAR.recalcLayout();
    q.flush();
    QApplication::processEvents();
    const QSize area = mdi->viewport()->size();
    if (shown) ASSERT_LT(area.height(), before.height()) << "the band took no room";
    else EXPECT_EQ(area, before);
    EXPECT_EQ(frameOf(filling)->geometry(), QRect(QPoint(0, 0), area));
    EXPECT_EQ(filling.width(), area.width() * ui::kTwipsPerPixel);
    EXPECT_EQ(filling.height(), area.height() * ui::kTwipsPerPixel);
    EXPECT_EQ(frameOf(own)->geometry(), given);
  }
  main.unload();
}

}  // namespace

namespace {

class MenuForm : public ui::Form {
 public:
  std::vector<int> clicked;
  ui::ToolBar BAR{*this, "BAR"};
  ui::Label LBL{*this, "LBL", "Menus"};
  explicit MenuForm(ui::Backend& b) : Form(b, "MenuForm", "Menus") {
    BAR.addTool(1, "&Edit", ui::ToolStyle::SubMenu).subBand = "EditMenu";
    BAR.addTool(11, "&Copy");
    BAR.addTool(12, "&Paste");
    BAR.addBand("EditMenu", ui::BandType::Popup).tools = {11, 12};
    BAR.addBand("MainMenu", ui::BandType::Menu).tools = {1};
    BAR.Click = [this](ui::Tool& t) { clicked.push_back(t.id); };
  }
};

QAction* FindAction(QWidget* w, int id) {
  for (QAction* a : w->findChildren<QAction*>())
    if (a->data().toInt() == id && a->isVisible()) return a;
  return nullptr;
}

TEST(QtMenus, ToolStateReachesTheMenusAndPopupsReturnTheChosenTool) {
  ui::qt::QtBackend q;
  MenuForm f(q);
  f.show();
  QApplication::processEvents();
  ASSERT_NE(FindAction(q.widgetOf(f.BAR), 12), nullptr);
  EXPECT_TRUE(FindAction(q.widgetOf(f.BAR), 12)->isEnabled());
  f.BAR.setEnabled(12, false);
  f.BAR.setCaption(11, "&Copy Pipe");
  q.flush();
  QApplication::processEvents();  // the old menus go
  EXPECT_FALSE(FindAction(q.widgetOf(f.BAR), 12)->isEnabled());
  EXPECT_EQ(FindAction(q.widgetOf(f.BAR), 11)->text(), "&Copy Pipe");
  // A context menu at a screen point: the chosen tool is returned and clicked.
  WhenUp<QMenu>([](QMenu* menu) {
    for (QAction* a : menu->actions())
      if (a->data().toInt() == 11) a->trigger();
    menu->close();
  });
  EXPECT_EQ(f.BAR.popupMenu("EditMenu", 1500, 1500), 11);
  EXPECT_EQ(f.clicked, (std::vector<int>{11}));
  f.unload();
}

TEST(QtForms, FormDestroyedWhileLoadedTakesItsWindowAlong) {
  ui::qt::QtBackend q;
  auto f = std::make_unique<MenuForm>(q);
  f->show();
  QPointer<QWidget> win = q.windowOf(*f);
  f->LBL.setCaption("changed");  // a pending change of a control that is about to go
  f.reset();
  q.doEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(win.isNull());
}

// The backend knows a form's window by the form's address, and the allocator is free to put a new
// form where a destroyed one was: a form made in the place of one destroyed while loaded gets a
// window of its own (not the one left behind), and so does a form loaded again inside the modal
// loop its unload ended.
TEST(QtForms, FormGetsAWindowOfItsOwnWhereAnEarlierOneWent) {
  ui::qt::QtBackend q;
  {
    auto place = std::make_unique<std::max_align_t[]>(
        std::max(sizeof(MenuForm), sizeof(DialogForm)) / sizeof(std::max_align_t) + 1);
    auto* gone = new (place.get()) MenuForm(q);
    const void* at = static_cast<ui::Form*>(gone);
    gone->load();
    QPointer<QWidget> left = q.windowOf(*gone);
    gone->~MenuForm();
    auto* f = new (place.get()) DialogForm(q);
    ASSERT_EQ(static_cast<const void*>(static_cast<ui::Form*>(f)), at);
    f->show();
    QWidget* win = q.windowOf(*f);
    QWidget* box = q.widgetOf(f->TXT_Value);
    EXPECT_TRUE(win && win != left.data() && win->windowTitle() == QStringLiteral("Dialog"));
    EXPECT_TRUE(box && box->window() == win) << "the form's controls stand in its window";
    EXPECT_TRUE(win && QTest::qWaitForWindowExposed(win));
    f->~DialogForm();
  }
  DialogForm g(q);
  QPointer<QWidget> again;
  bool boxShown = false;
  QTimer::singleShot(20, [&] {
    g.unload();
    g.show();
    again = q.windowOf(g);
    boxShown = q.widgetOf(g.TXT_Value) && q.widgetOf(g.TXT_Value)->isVisible();
    g.hide();
  });
  g.show(ui::Modal);
  EXPECT_TRUE(again) << "loaded again inside its own modal loop, the form has a window";
  EXPECT_TRUE(boxShown);
  g.unload();
}

class TableForm : public ui::Form {
 public:
  ui::FlexGrid GRD{*this, "GRD"};
  explicit TableForm(ui::Backend& b) : Form(b, "TableForm", "Table") {
    move(0, 0, 9000, 6000);
    GRD.move(0, 0, 8800, 5600);
  }
};

// A table of many rows: the view reads each cell from the grid as it is drawn, so what code writes
// after the window is shown appears, styles come through, and a view outliving its grid reads
// nothing.
TEST(QtGrid, TableShowsWhatItsGridHoldsAsTheGridChanges) {
  ui::qt::QtBackend q;
  auto f = std::make_unique<TableForm>(q);
  ui::FlexGrid& g = f->GRD;
  constexpr int kRows = 20001;
  g.setCols(4);
  g.setRows(kRows);
  for (int r = 1; r < kRows; ++r)
    for (int c = 0; c < 4; ++c) g.setTextMatrix(r, c, std::to_string(r * 10 + c));
  g.setTextMatrix(0, 1, "Flow\r\n(gal/min)");
  f->show();
  q.flush();
  auto* view = qobject_cast<QAbstractItemView*>(q.widgetOf(g));
  ASSERT_NE(view, nullptr);
  QAbstractItemModel* m = view->model();
  auto cell = [&](int r, int c, int role = Qt::DisplayRole) { return m->index(r, c).data(role); };
  ASSERT_EQ(m->rowCount(), kRows);
  ASSERT_EQ(m->columnCount(), 4);
  EXPECT_EQ(cell(kRows - 1, 3).toString(), QString::number((kRows - 1) * 10 + 3));
  EXPECT_EQ(cell(0, 1).toString(), QStringLiteral("Flow\r\n(gal/min)"));
  // Numbers stand to the right, texts and headings to the left.
  EXPECT_TRUE(cell(5, 2, Qt::TextAlignmentRole).toInt() & Qt::AlignRight);
  g.setTextMatrix(5, 2, "Closed");
  g.setCell(ui::CellProp::FontBold, 7, 1, ui::Value(1));
  g.setCell(ui::CellProp::BackColor, 8, 1, ui::Value(static_cast<std::int32_t>(0x0000FF)));
  g.setCell(ui::CellProp::Checked, 9, 1, ui::Value(ui::CheckChecked));
  g.setRowHidden(10, true);
  q.flush();
  EXPECT_EQ(cell(5, 2).toString(), QStringLiteral("Closed"));
  EXPECT_TRUE(cell(5, 2, Qt::TextAlignmentRole).toInt() & Qt::AlignLeft);
  EXPECT_TRUE(cell(7, 1, Qt::FontRole).value<QFont>().bold());
  EXPECT_FALSE(cell(7, 2, Qt::FontRole).value<QFont>().bold());
  const QColor marked = cell(8, 1, Qt::BackgroundRole).value<QBrush>().color();
  EXPECT_EQ(marked.hue(), 0) << "a red fill keeps its hue";
  EXPECT_GT(marked.saturation(), 0);
  EXPECT_EQ(cell(9, 1, Qt::CheckStateRole).toInt(), Qt::Checked);
  EXPECT_FALSE(cell(9, 2, Qt::CheckStateRole).isValid());
  auto* table = qobject_cast<QTableView*>(view);
  ASSERT_NE(table, nullptr);
  EXPECT_TRUE(table->isRowHidden(10));
  EXPECT_FALSE(table->isRowHidden(11));
  // A row added at the end leaves the table where the user scrolled it, its hidden row hidden.
  table->scrollTo(m->index(15000, 0));
  const int scrolled = table->verticalScrollBar()->value();
  ASSERT_GT(scrolled, 0);
  g.addItem("200010\t1\t2\t3");
  q.flush();
  EXPECT_EQ(m->rowCount(), kRows + 1);
  EXPECT_EQ(cell(kRows, 0).toString(), QStringLiteral("200010"));
  EXPECT_EQ(table->verticalScrollBar()->value(), scrolled);
  EXPECT_TRUE(table->isRowHidden(10));
  // A shorter table: the view takes the new shape, and the rows that went are not read.
  g.setRows(3);
  q.flush();
  EXPECT_EQ(m->rowCount(), 3);
  EXPECT_EQ(cell(2, 0).toString(), QStringLiteral("20"));
  const QImage shown = q.grab(*f);
  EXPECT_FALSE(shown.isNull());
  // The grid goes before its table is deleted: the table reads nothing from it.
  QPointer<QAbstractItemView> kept = view;
  f.reset();
  ASSERT_FALSE(kept.isNull());
  EXPECT_FALSE(cell(1, 1).isValid());
  EXPECT_FALSE(kept->grab().isNull());
  q.flush();
  ASSERT_FALSE(kept.isNull());
  EXPECT_EQ(m->rowCount(), 0);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(kept.isNull());
}

// The columns of a cell that hold something drawn on it: pixels well away from the colour of the
// cell's top left corner.
std::vector<int> InkColumns(const QImage& img, const QRect& cell) {
  const QColor back = img.pixelColor(cell.left() + 1, cell.top() + 1);
  std::vector<int> xs;
  for (int x = cell.left(); x <= cell.right(); ++x) {
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
      const QColor c = img.pixelColor(x, y);
      if (std::abs(c.red() - back.red()) + std::abs(c.green() - back.green()) + std::abs(c.blue() - back.blue()) > 96) {
        xs.push_back(x);
        break;
      }
    }
  }
  return xs;
}

// A list cell shows its drop-down arrow at its right with the text before it, and a check box
// alone in its cell stands in the middle, as the rows of a global edit grid are made.
class EditGridForm : public ui::Form {
 public:
  ui::FlexGrid GRD{*this, "GRD"};
  explicit EditGridForm(ui::Backend& b) : Form(b, "EditGridForm", "Edit grid") {
    layoutPolicy = ui::LayoutPolicy::Absolute;
    move(0, 0, 9600, 3000);
    GRD.move(150, 150, 9000, 2400);
  }
};

TEST(QtGrid, DropDownArrowsStandAtTheRightAndCheckBoxesInTheMiddle) {
  ui::qt::QtBackend q;
  EditGridForm f(q);
  ui::FlexGrid& g = f.GRD;
  g.setCols(5);
  g.setRows(1);
  g.setFixedRows(1);
  g.setFixedCols(0);
  for (int c = 0; c < 5; ++c) g.setColWidth(c, 1700);
  CommonControls::AddGridDataRow(g, "Length", "12.5", std::int32_t{1}, std::int32_t{12}, "Replace With");
  CommonControls::AddGridDataRow(g, "Size", "2 inch", std::int32_t{1}, std::int32_t{13});
  CommonControls::ShowGridComboArrows(g);
  g.select(1, 0);
  f.show();
  q.flush();
  auto* view = qobject_cast<QTableView*>(q.widgetOf(g));
  ASSERT_NE(view, nullptr);
  const QImage img = view->viewport()->grab().toImage();
  ASSERT_TRUE(q.grabToFile(f, (OutputDir() / "grid-cell-pictures.png").string()));
  for (const int row : {1, 2}) {
    SCOPED_TRACE(row);
    const QRect check = view->visualRect(view->model()->index(row, 1));
    const std::vector<int> box = InkColumns(img, check);
    ASSERT_FALSE(box.empty());
    EXPECT_NEAR((box.front() + box.back()) / 2.0, check.center().x(), 2.0);
  }
  // The second row's list cell has no text: the arrow alone, at the cell's right.
  const QRect bare = view->visualRect(view->model()->index(2, 2));
  const std::vector<int> arrow = InkColumns(img, bare);
  ASSERT_FALSE(arrow.empty());
  EXPECT_GE(arrow.front(), bare.right() - 16);
  EXPECT_GE(arrow.back(), bare.right() - 8);
  // The first row's text begins at the left and keeps clear of its arrow.
  const QRect list = view->visualRect(view->model()->index(1, 2));
  const std::vector<int> ink = InkColumns(img, list);
  ASSERT_FALSE(ink.empty());
  EXPECT_LE(ink.front(), list.left() + 8);
  EXPECT_GE(ink.back(), list.right() - 8);
  int gap = 0;
  for (std::size_t i = 1; i < ink.size(); ++i) gap = std::max(gap, ink[i] - ink[i - 1]);
  EXPECT_GT(gap, 4) << "text and arrow are apart";
}

// Cell rules are drawn in black along the cells' edges, as wide as they are set; cells without
// rules show none.
TEST(QtGrid, CellRulesAreDrawnAlongTheTopAndBottomOfTheirCells) {
  ui::qt::QtBackend q;
  EditGridForm f(q);
  ui::FlexGrid& g = f.GRD;
  g.setCols(3);
  g.setRows(4);
  g.setFixedRows(1);
  g.setFixedCols(0);
  for (int r = 1; r < 4; ++r) g.setRowHeight(r, 300);
  g.setTextMatrix(1, 0, "Pipe Subtotal");
  g.setCell(ui::CellProp::Border, 1, 0, 1, 2, std::int32_t{ui::CellRules(2, 1)});
  g.setCell(ui::CellProp::Border, 2, 0, 2, 2, std::int32_t{ui::CellRules(0, 2)});
  f.show();
  q.flush();
  auto* view = qobject_cast<QTableView*>(q.widgetOf(g));
  ASSERT_NE(view, nullptr);
  const QImage img = view->viewport()->grab().toImage();
  ASSERT_TRUE(q.grabToFile(f, (OutputDir() / "grid-cell-rules.png").string()));
  const auto black = [&](int x, int y) {
    const QColor c = img.pixelColor(x, y);
    return c.red() < 60 && c.green() < 60 && c.blue() < 60;
  };
  // The count of black pixel rows from the cell's top and from its bottom, in its last column
  // (away from any text).
  const auto rules = [&](int row) {
    const QRect cell = view->visualRect(view->model()->index(row, 2));
    const int x = cell.center().x();
    int top = 0, bottom = 0;
    while (top < cell.height() && black(x, cell.top() + top)) ++top;
    while (bottom < cell.height() && black(x, cell.bottom() - bottom)) ++bottom;
    return std::pair<int, int>{top, bottom};
  };
  EXPECT_EQ(rules(1), (std::pair<int, int>{2, 1}));
  EXPECT_EQ(rules(2), (std::pair<int, int>{0, 2}));
  EXPECT_EQ(rules(3), (std::pair<int, int>{0, 0}));
}

class PlacedTablesForm : public ui::Form {
 public:
  ui::ControlArray<ui::FlexGrid> GRD_Table{*this, "GRD_Table", 1};
  ui::Label LBL_Over{*this, "LBL_Over", "Over the tables"};
  ui::ListBox LST_Notes{*this, "LST_Notes"};
  explicit PlacedTablesForm(ui::Backend& b) : Form(b, "PlacedTablesForm", "Placed tables") {
    layoutPolicy = ui::LayoutPolicy::Absolute;
    move(0, 0, 9000, 6000);
    GRD_Table[0].move(150, 150, 6000, 3000);
    LBL_Over.move(300, 300, 2400, 300);
    LST_Notes.move(150, 3300, 6000, 1500);
  }
};

// The tables and lists of a window placed by code are made when first shown: a window of many
// tables pays for those the user sees. A table loaded at run time beside one that waits still
// gets its place, and a table made late stays under the controls declared after it.
TEST(QtGrid, PlacedTablesAndListsAreMadeWhenFirstShownInTheirPlaceAndOrder) {
  ui::qt::QtBackend q;
  PlacedTablesForm f(q);
  f.load();
  f.GRD_Table[0].setVisible(false);
  f.LST_Notes.setVisible(false);
  f.LST_Notes.addItem("Filled while hidden");
  ui::FlexGrid& later = f.GRD_Table.load(1);
  later.move(150, 150, 6000, 3000);
  f.show();
  q.flush();
  QWidget* win = q.windowOf(f);
  ASSERT_NE(win, nullptr);
  auto views = [&] { return win->findChildren<QTableView*>().size(); };
  EXPECT_EQ(views(), 0);
  EXPECT_TRUE(win->findChildren<QListWidget*>().isEmpty());
  f.LST_Notes.setVisible(true);
  q.flush();
  auto* notes = qobject_cast<QListWidget*>(q.widgetOf(f.LST_Notes));
  ASSERT_NE(notes, nullptr);
  EXPECT_TRUE(notes->isVisible());
  ASSERT_EQ(notes->count(), 1);
  EXPECT_EQ(notes->item(0)->text(), QStringLiteral("Filled while hidden"));

  later.setCols(2);
  later.setRows(3);
  later.setTextMatrix(2, 1, "448.8");
  later.setVisible(true);
  q.flush();
  EXPECT_EQ(views(), 1);
  auto* table = qobject_cast<QTableView*>(q.widgetOf(later));
  ASSERT_NE(table, nullptr);
  EXPECT_TRUE(table->isVisible());
  EXPECT_EQ(table->model()->index(2, 1).data().toString(), QStringLiteral("448.8"));
  const auto s = q.designScale(f);
  const int x = qRound(150 * s.x / 15), y = qRound(150 * s.y / 15);
  EXPECT_EQ(table->geometry(), QRect(x, y, qRound(6150 * s.x / 15) - x, qRound(3150 * s.y / 15) - y));
  later.setVisible(false);
  q.flush();
  EXPECT_FALSE(table->isVisible());

  // The table never shown is made when its widget is asked for, hidden, and when shown it lies
  // under the label declared after it.
  QWidget* first = q.widgetOf(f.GRD_Table[0]);
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->isVisible());
  EXPECT_EQ(views(), 2);
  f.GRD_Table[0].setVisible(true);
  q.flush();
  EXPECT_TRUE(first->isVisible());
  QWidget* label = q.widgetOf(f.LBL_Over);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(first->parentWidget()->childAt(label->geometry().center()), label);
  f.unload();
}

}  // namespace

namespace {

TEST(QtKeys, CaptionAcceleratorsGoThroughTheModels) {
  ui::qt::QtBackend q;
  GalleryForm f(q);
  std::vector<std::string> ev;
  f.TAB_Main.Click = [&](int prev) { ev.push_back("TAB_Main.Click(" + std::to_string(prev) + ")"); };
  f.BTN_Help.Click = [&] { ev.push_back("BTN_Help.Click"); };
  f.TXT_Name.GotFocus = [&] { ev.push_back("TXT_Name.GotFocus"); };
  f.show();
  QWidget* win = q.windowOf(f);
  win->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(win));
  QTest::keyClick(win, Qt::Key_N, Qt::AltModifier);  // "Pipe &Name:" labels the name field
  QTest::keyClick(win, Qt::Key_D, Qt::AltModifier);  // the "&Drawing" tab
  QTest::keyClick(win, Qt::Key_H, Qt::AltModifier);  // the "&Help" button
  EXPECT_EQ(ev, (std::vector<std::string>{"TXT_Name.GotFocus", "TAB_Main.Click(0)", "BTN_Help.Click"}));
  EXPECT_EQ(f.TAB_Main.tab(), 1);
  EXPECT_EQ(static_cast<QTabWidget*>(q.widgetOf(f.TAB_Main))->currentIndex(), 1);
  f.unload();
}

// Qt opens the closed branch above a node it scrolls to (as it does for a node reached with the
// keys): the tree's model learns the branch is open, and the tree's items are made again from the
// model only once the view is done with them, never while it still works on them.
TEST(QtTree, BranchOpenedByTheViewReachesTheModelAndTheItemsAreMadeAgainAfterwards) {
  ui::qt::QtBackend q;
  GalleryForm f(q);
  f.TAB_Main.setTab(2);
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(q.windowOf(f)));
  q.flush();
  auto* tree = qobject_cast<QTreeWidget*>(q.widgetOf(f.TRV_Model));
  ASSERT_NE(tree, nullptr);
  ASSERT_EQ(tree->topLevelItemCount(), 1);
  QTreeWidgetItem* system = tree->topLevelItem(0);
  ASSERT_FALSE(system->isExpanded());
  ASSERT_EQ(system->childCount(), 1);
  // The items the view works on, marked to tell them from items made again in their place.
  system->setData(0, Qt::UserRole + 1, QStringLiteral("before"));
  tree->scrollToItem(system->child(0));
  EXPECT_EQ(tree->topLevelItem(0)->data(0, Qt::UserRole + 1).toString(), QStringLiteral("before"))
      << "the items were made again while the view was opening the branch";
  ASSERT_NE(f.TRV_Model.node("sys"), nullptr);
  EXPECT_TRUE(f.TRV_Model.node("sys")->expanded);
  QCoreApplication::processEvents();
  ASSERT_EQ(tree->topLevelItemCount(), 1);
  EXPECT_TRUE(tree->topLevelItem(0)->isExpanded());
  f.unload();
}

}  // namespace

namespace {

class PreviewForm : public ui::Form {
 public:
  ui::PrintPreview PRV{*this, "PRV"};
  ui::CommandButton BTN_Close{*this, "BTN_Close", "Close", ui::IsCancel};
  explicit PreviewForm(ui::Backend& b) : Form(b, "PreviewForm", "Print Preview") {}
};

TEST(QtPrint, PreviewShowsTheChosenPageAndZooms) {
  ui::qt::QtBackend q;
  PreviewForm f(q);
  auto& doc = f.PRV.document;
  doc.startDoc();
  doc.brushStyle = ui::FillSolid;
  doc.brushColor = ui::kBlack;
  doc.rectangle(1440, 1440, 10800, 7200);  // page 1: a large black block
  doc.newPage();
  doc.paragraph("Second");
  doc.endDoc();
  f.show();
  auto* area = static_cast<QScrollArea*>(q.widgetOf(f.PRV));
  auto shot = [&] {
    q.flush();
    return area->widget()->grab().toImage();
  };
  f.PRV.showPage(1);
  int darkFirst = CountDark(shot());
  f.PRV.showPage(2);
  int darkSecond = CountDark(shot());
  EXPECT_GT(darkFirst, 4 * darkSecond);
  // 100 % is the page at its real size: a page of 8.5 inches is some 800 pixels across.
  QSize fitted = area->widget()->size();
  EXPECT_GE(fitted.width(), static_cast<int>(doc.pageWidth() / ui::kTwipsPerPixel));
  f.PRV.setZoom(200);
  q.flush();
  EXPECT_GT(area->widget()->width(), fitted.width() * 3 / 2);
  f.unload();
}

}  // namespace

namespace {

TEST(QtServices, FileDialogTakesTheFilterAndReportsCancel) {
  ui::qt::QtBackend q;
  fs::path dir = OutputDir() / "files";
  fs::create_directories(dir);
  ui::FileDialogRequest req;
  req.kind = ui::SaveDialog;
  req.title = "Save Model As";
  req.filter = "Models (*.qrl)|*.qrl|All Files (*.*)|*.*";
  req.filterIndex = 2;
  req.defaultExt = "qrl";
  req.initialDir = dir.string();
  QStringList seenFilters;
  QString seenFilter;
  WhenUp<QFileDialog>([&](QFileDialog* dlg) {
    seenFilters = dlg->nameFilters();
    seenFilter = dlg->selectedNameFilter();
    dlg->selectFile("pump");
    QMetaObject::invokeMethod(dlg, "accept");
  });
  ui::FileDialogResult r = q.fileDialog(req);
  EXPECT_EQ(seenFilters, (QStringList{"Models (*.qrl)", "All Files (*.*)"}));
  EXPECT_EQ(seenFilter, "All Files (*.*)");
  EXPECT_FALSE(r.cancelled);
  EXPECT_EQ(r.fileTitle, "pump.qrl");  // the default extension was added
  EXPECT_EQ(r.fileName, (dir / "pump.qrl").string());
  EXPECT_EQ(r.filterIndex, 2);
  WhenUp<QFileDialog>([](QFileDialog* dlg) { QMetaObject::invokeMethod(dlg, "reject"); });
  EXPECT_TRUE(q.fileDialog(req).cancelled);
}

}  // namespace
