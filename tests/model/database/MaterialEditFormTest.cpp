// The pipe material editor over the shipped database: what a read-only material offers, a new
// material and a new size entered through the name window and saved by OK, the discard question of
// Cancel, and the refusals of the name window.
#include "model/database/CPipeMaterial.h"
#include "model/database/windows/DatabaseIcons.h"
#include "model/database/windows/ImportMaterialForm.h"
#include "model/database/windows/MatNameForm.h"
#include "model/database/windows/MaterialEditForm.h"
#include "model/windows/QuickGraphForm.h"
#include "tests/model/LibraryWindowFixture.h"

namespace {

using ui::test::StartsWith;
using ui::test::User;

// Works on the shipped materials, which are read-only, and on materials that a test adds through
// the name window. The two helpers fill that window and find items in the tree.
class MaterialEditFormTest : public LibraryWindowTest {
 protected:
  // Enters a cylindrical type with an absolute roughness data set when the window asks for one.
  static void EnterType(MatNameForm& f, User& u, const char* size, const char* type, const char* diameter) {
    // When the size is fixed by the window, its box is disabled or read-only and must be left
    // alone; the type and the diameter are still entered.
    if (f.TXT_Size.effectivelyEnabled() && !f.TXT_Size.readOnly) u.type(f.TXT_Size, size);
    u.type(f.TXT_Type, type);
    u.type(f.TXT_InnerDiameter, diameter);
    u.select(f.CMB_InnerDiameterUnits, "inches");
  }
  // Returns the first node with this text, or null when there is none. Nodes count from 1 and
  // belong to the tree, so the tests look a node up again after a change instead of keeping the
  // pointer. A type name such as "Sch 40" can occur under several sizes and is no good search
  // text.
  ui::TreeView::Node* Node(MaterialEditForm& f, const std::string& text) {
    for (int i = 1; i <= f.TVW_Materials.count(); ++i) {
      if (f.TVW_Materials.node(i)->text == text) return f.TVW_Materials.node(i);
    }
    return nullptr;
  }
};

TEST_F(MaterialEditFormTest, OpensOnTheRootAndOffersNothingForAReadOnlyMaterial) {
  MaterialEditForm f(h);
  f.show();
  EXPECT_EQ(f.TVW_Materials.selected()->key, "PipeMaster");
  ASSERT_EQ(f.LST_Summary.listCount(), 2);
  EXPECT_EQ(f.LST_Summary.list(0), "All Sizes");
  // The root can neither be renamed nor deleted, but a new material can be started from it.
  EXPECT_TRUE(f.BTN_New.enabled());
  EXPECT_FALSE(f.BTN_Edit.enabled());
  EXPECT_FALSE(f.BTN_Delete.enabled());
  EXPECT_EQ(f.LVW_FrictionDataSets.count(), 0);
  h.user().clickNode(f.TVW_Materials, "m1");
  // The buttons follow the level of the selected node: on a material, New makes a size and Edit
  // renames the material.
  EXPECT_EQ(f.BTN_New.caption(), "&New Size...");
  EXPECT_EQ(f.BTN_Edit.caption(), "R&ename Material...");
  EXPECT_FALSE(f.BTN_Edit.enabled());
  EXPECT_FALSE(f.BTN_Delete.enabled());
  EXPECT_GT(f.LVW_FrictionDataSets.count(), 0);
  // A read-only material cannot be renamed or deleted, yet new friction data sets may still be
  // added to it.
  EXPECT_TRUE(f.BTN_NewFrictionDataSet.enabled());
  // Closing the import window without importing still counts as a change.
  EXPECT_FALSE(f.DataChanged());
  h.onModal<ImportMaterialForm>([](ImportMaterialForm& i, User& u) {
    u.type(i.TXT_Roughness, "0");
    u.click(i.BTN_Close);
  });
  h.user().click(f.BTN_ImportFile);
  EXPECT_TRUE(f.DataChanged());
  // The tree goes back to its root once the import window has closed, so an earlier selection
  // cannot be relied on.
  EXPECT_EQ(f.TVW_Materials.selected()->key, "PipeMaster");
  h.verifyAllConsumed();
  f.unload(ui::FromCode);
}

// A click on a column heading of a data-set list orders the list by that column.
TEST_F(MaterialEditFormTest, DataSetListsSortOnTheClickedColumn) {
  MaterialEditForm f(h);
  f.show();
  User& u = h.user();
  u.clickNode(f.TVW_Materials, "m1");
  ASSERT_EQ(f.TVW_Materials.selected()->text, "Steel");
  // The second set is Hazen-Williams. Sorting by description puts it first, H before S; sorting by
  // model brings Standard back to the top, as its model begins with A.
  ASSERT_EQ(f.LVW_FrictionDataSets.count(), 2);
  EXPECT_EQ(f.LVW_FrictionDataSets.item(1).text, "Standard");
  u.clickColumnHeading(f.LVW_FrictionDataSets, "Description");
  EXPECT_EQ(f.LVW_FrictionDataSets.item(1).text, "Hazen-Williams");
  EXPECT_EQ(f.LVW_FrictionDataSets.item(2).subItems.at(0), "Absolute Roughness");
  u.clickColumnHeading(f.LVW_FrictionDataSets, "Model");
  EXPECT_EQ(f.LVW_FrictionDataSets.item(1).text, "Standard");
  // The sorted rows still name their own data sets.
  u.clickColumnHeading(f.LVW_FrictionDataSets, "Description");
  u.clickItem(f.LVW_FrictionDataSets, "Hazen-Williams");
  EXPECT_FALSE(f.BTN_EditFrictionDataSet.enabled());  // the shipped database is read-only
  EXPECT_TRUE(f.BTN_SetAsDefaultFrictionDataSet.enabled());
  u.click(f.BTN_SetAsDefaultFrictionDataSet);
  // Hazen-Williams is now row 1 but was the second set before sorting. Choosing by row number
  // would have made Standard the default. The default can be set even though the data set itself
  // is read-only.
  EXPECT_EQ(COMPDATA::PipeMaterials[1]->FrictionDataSetDefault(), "Hazen-Williams");
  f.unload(ui::FromCode);
}

TEST_F(MaterialEditFormTest, NewMaterialAndSizeAreSavedByOK) {
  const std::int16_t before = COMPDATA::NumPipeMaterials;
  MaterialEditForm f(h);
  f.show();
  User& u = h.user();
  // The window is modal, so its input is prepared first and runs inside the click on New below.
  h.onModal<MatNameForm>([](MatNameForm& n, User& u) {
    u.type(n.TXT_Material, "Mine");
    EnterType(n, u, "1 inch", "Sch 40", "1.049");
    u.select(n.CMB_RoughnessType, "Absolute Roughness");
    u.type(n.TXT_Roughness, "0.0018");
    u.select(n.CMB_RoughnessUnits, "inches");
    u.type(n.TXT_FrictionDescription, "Clean");
    u.click(n.BTN_OK);
  });
  u.click(f.BTN_New);
  // The new material is in the shared list at once, before OK saves it to the file.
  ASSERT_EQ(COMPDATA::NumPipeMaterials, before + 1);
  EXPECT_TRUE(f.DataChanged());
  ASSERT_NE(Node(f, "Mine"), nullptr);
  // The selection moves to the new type, the lowest level, whose parent is its size.
  EXPECT_EQ(f.TVW_Materials.selected()->text, "Sch 40");
  EXPECT_EQ(f.TVW_Materials.selected()->parent->text, "1 inch");

  // A new size of it: material and geometry come from the material.
  u.clickNode(f.TVW_Materials, Node(f, "Mine")->key);
  EXPECT_TRUE(f.BTN_Edit.enabled());
  h.onModal<MatNameForm>([](MatNameForm& n, User& u) {
    EXPECT_EQ(n.TXT_Material.text(), "Mine");
    // A size takes its geometry from the material, so there is just one to choose from.
    EXPECT_EQ(n.CMB_Geometry.listCount(), 1);
    // No friction values are entered for this size; it gets those of the material, which is
    // checked at the end.
    EnterType(n, u, "2 inch", "Sch 40", "2.067");
    u.click(n.BTN_OK);
  });
  u.click(f.BTN_New);

  // The material's own friction data set is changed through the name window.
  u.clickNode(f.TVW_Materials, Node(f, "Mine")->key);
  ASSERT_EQ(f.LVW_FrictionDataSets.count(), 1);
  // The item is marked as selected and the click event is raised directly, since the window
  // enables its Edit button from that event.
  f.LVW_FrictionDataSets.item(1).selected = true;
  f.LVW_FrictionDataSets.ItemClick(f.LVW_FrictionDataSets.item(1));
  ASSERT_TRUE(f.BTN_EditFrictionDataSet.enabled());
  h.onModal<MatNameForm>([](MatNameForm& n, User& u) {
    EXPECT_EQ(n.TXT_FrictionDescription.text(), "Clean");
    // The value must come back as it was typed, not as a rounded or converted number.
    EXPECT_EQ(n.TXT_Roughness.text(), "0.0018");
    u.type(n.TXT_Roughness, "0.002");
    u.type(n.TXT_FrictionDescription, "Clean pipe");
    u.click(n.BTN_OK);
  });
  u.click(f.BTN_EditFrictionDataSet);
  EXPECT_EQ(f.LVW_FrictionDataSets.item(1).text, "Clean pipe");
  u.click(f.BTN_OK);
  EXPECT_FALSE(f.loaded());

  // Reads the user's file again, so that the checks below see what was saved and not what the
  // window left in memory. The count shows that Mine is there once and not twice.
  CUSTOM::ReadUserDataFile();
  ASSERT_EQ(COMPDATA::NumPipeMaterials, before + 1);
  // Diameters are entered in inches and returned in feet, hence the division by 12.
  EXPECT_NEAR(CUSTOM::GetPipeTypeIDFeet("Mine", "2 inch", "Sch 40"), 2.067 / 12.0, 1e-6);
  EXPECT_NEAR(CUSTOM::GetPipeTypeIDFeet("Mine", "1 inch", "Sch 40"), 1.049 / 12.0, 1e-6);
  // The index counts from 1, and 0 means not found. The reference points into the shared list, so
  // it is taken after the file has been read again.
  const CPipeMaterial& mine = *COMPDATA::PipeMaterials[static_cast<std::size_t>(CUSTOM::FindPipeMaterialIndex("Mine"))];
  ASSERT_EQ(mine.NumFrictionDataSets(), 1);
  EXPECT_EQ(mine.FrictionDescription(1), "Clean pipe");
  EXPECT_FLOAT_EQ(mine.FrictionValue(1), 0.002f);
  // The size received the material's data set.
  EXPECT_EQ(mine.PipeSize(2)->NumFrictionDataSets(), 1);
  h.verifyAllConsumed();
}

TEST_F(MaterialEditFormTest, CancelAsksAndDiscardsTheChanges) {
  const std::int16_t before = COMPDATA::NumPipeMaterials;
  // Kept for comparison at the end: neither the new material nor the discarded change may leave a
  // trace in the file.
  const auto fileBefore = ReadLines(LocalUserDatabase());
  MaterialEditForm f(h);
  f.show();
  User& u = h.user();
  h.onModal<MatNameForm>([](MatNameForm& n, User& u) {
    u.type(n.TXT_Material, "Temp");
    EnterType(n, u, "1", "A", "1");
    // This model needs no roughness value, so a description is enough.
    u.select(n.CMB_RoughnessType, "Hydraulically Smooth");
    u.type(n.TXT_FrictionDescription, "Smooth");
    u.click(n.BTN_OK);
  });
  u.click(f.BTN_New);
  ASSERT_EQ(COMPDATA::NumPipeMaterials, before + 1);
  // No to the question keeps the window open with the new material still in the tree.
  h.expectMessage(StartsWith("You have made changes to the database"), ui::MsgNo);
  u.click(f.BTN_Cancel);
  EXPECT_TRUE(f.loaded());
  EXPECT_NE(Node(f, "Temp"), nullptr);
  h.expectMessage(StartsWith("You have made changes to the database"), ui::MsgYes);
  // Closing the window as a user asks the same question as Cancel, and Yes discards the changes.
  u.close(f);
  EXPECT_FALSE(f.loaded());
  // Temp was already in the shared list, so discarding has to take it out of memory again as well
  // as leave the file unchanged.
  EXPECT_EQ(COMPDATA::NumPipeMaterials, before);
  EXPECT_EQ(CUSTOM::FindPipeMaterialIndex("Temp"), 0);
  EXPECT_EQ(ReadLines(LocalUserDatabase()), fileBefore);
  h.verifyAllConsumed();
}

TEST_F(MaterialEditFormTest, NameWindowRefusesIncompleteEntries) {
  // Each row spoils one entry and leaves the others usable, so the message can be traced to that
  // entry.
  struct Case {
    const char* material;
    const char* diameter;
    const char* roughness;
    const char* description;
    const char* message;
  };
  // Held in a variable because the table below keeps a bare pointer to its characters; the string
  // has to live as long as the table.
  const std::string used = COMPDATA::PipeMaterials[1]->Name();
  const Case cases[] = {
      {"", "1", "0.1", "D", "No Material name was entered."},
      {"New", "0", "0.1", "D", "Valid Diameter was not entered."},
      {"New", "1", "-1", "D", "Valid Roughness was not entered."},
      {"New", "1", "0.1", "", "No Friction Data Set Description was entered."},
      {"New", "1", "", "D", "No Friction Value data was entered."},
      {used.c_str(), "1", "0", "D", "is already in use as a Pipe Material Name."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // A new window for each case, so no entry of the case before is left in its boxes.
    MatNameForm n(h);
    n.load();
    h.onModal<MatNameForm>([&](MatNameForm& n, User& u) {
      u.type(n.TXT_Material, c.material);
      EnterType(n, u, "S", "T", c.diameter);
      u.select(n.CMB_RoughnessType, "Absolute Roughness");
      u.type(n.TXT_Roughness, c.roughness);
      u.type(n.TXT_FrictionDescription, c.description);
      // Expected just before the click on OK that brings it up, with the text of this case.
      h.expectMessage(ui::test::Contains(c.message), ui::MsgOK);
      u.click(n.BTN_OK);
      // A refusal leaves the window open, so Cancel is needed to end the modal call.
      EXPECT_TRUE(n.visible());
      u.click(n.BTN_Cancel);
    });
    // Does not return until the window is closed, so the handler has to be in place before it.
    // Cancelled is read afterwards and before the window is unloaded.
    n.ShowMSTEdit(7);
    EXPECT_TRUE(n.Cancelled);
    n.unload();
  }
  h.verifyAllConsumed();
}

TEST_F(MaterialEditFormTest, HydraulicDiameterOfDuctAndAnnulus) {
  struct Case {
    const char* geometry;
    const char* first;
    const char* second;
    const char* units;
    const char* expected;
  };
  // Annulus 2 in / 1 in: 2 - 1 = 1 in. Duct 1 ft x 1 ft: 2 x 1 x 1 / 2 = 1 ft. Duct 0.001 x 0.001 in.
  const Case cases[] = {{"Cylindrical Annulus", "2", "1", "inches", "1"},
                        {"Rectangular Duct", "1", "1", "feet", "1"},
                        {"Rectangular Duct", "0.0005", "0.0005", "inches", "5.000E-04"}};
  // The third duct gives 2 x 0.0005 x 0.0005 / 0.001 = 0.0005, a value small enough to be shown
  // with an exponent.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.geometry);
    MatNameForm n(h);
    n.load();
    n.show();
    User& u = h.user();
    u.select(n.CMB_Geometry, c.geometry);
    // The three boxes get the same unit, so the expected diameter needs no conversion.
    u.select(n.CMB_InnerDiameterUnits, c.units);
    u.select(n.CMB_NonCylinder1Units, c.units);
    u.select(n.CMB_NonCylinder2Units, c.units);
    u.type(n.TXT_NonCylinder1, c.first);
    u.type(n.TXT_NonCylinder2, c.second);
    // Moving the focus away ends the entry in the last dimension box before the computed diameter
    // is read.
    u.focus(n.TXT_Material);
    EXPECT_EQ(n.TXT_InnerDiameter.text(), c.expected);
    n.unload();
  }
}

// The tree and the data-set lists show each item's level in the colour of its database, with the
// legend of those colours under the tree.
TEST_F(MaterialEditFormTest, IconsShowLevelAndDatabase) {
  // Images 1 to 9 of the material list: per level internal, external, local user; 10 the root.
  EXPECT_EQ(DatabaseIcons::MaterialListIcon(1), "mst-material-internal");
  EXPECT_EQ(DatabaseIcons::MaterialListIcon(2), "mst-material-external");
  // Three images per level: 6 is the third of the second level, so size and local user; 7 begins
  // the types.
  EXPECT_EQ(DatabaseIcons::MaterialListIcon(6), "mst-size-local");
  EXPECT_EQ(DatabaseIcons::MaterialListIcon(7), "mst-type-internal");
  EXPECT_EQ(DatabaseIcons::MaterialListIcon(10), "mst-root");
  // A number past the last image gives an empty name.
  EXPECT_EQ(DatabaseIcons::MaterialListIcon(11), "");
  MaterialEditForm f(h);
  f.show();
  EXPECT_EQ(f.TVW_Materials.node(1)->image, "mst-root");
  h.user().clickNode(f.TVW_Materials, "m1");
  EXPECT_EQ(f.TVW_Materials.selected()->image, "mst-material-internal");
  // Checked first, because the next line takes the first child.
  ASSERT_FALSE(f.TVW_Materials.selected()->children.empty());
  EXPECT_EQ(f.TVW_Materials.selected()->children[0]->image, "mst-size-internal");
  ASSERT_GT(f.LVW_FrictionDataSets.count(), 0);
  EXPECT_EQ(f.LVW_FrictionDataSets.item(1).smallIcon.rfind("mst-", 0), 0u);
  EXPECT_EQ(f.IMG_DBLocalUserColor.picture, "mst-material-local");
  EXPECT_EQ(f.LBL_DBLocalUserColor.foreColor(), DatabaseIcons::LocalUserColor());
  EXPECT_EQ(f.LBL_DBInternalColor.foreColor(), DatabaseIcons::InternalColor());
  f.unload(ui::FromCode);
}

// Show Graph draws the thermal conductivity polynomial over the temperature range with one point
// more than the table size, and refuses a property without units.
TEST_F(MaterialEditFormTest, ShowGraphDrawsThePropertyOverTheTemperatureRange) {
  // The first material of the shared list, the one that node "m1" stands for. The window reads its
  // properties from there, so they are changed in place.
  CPipeMaterial& material = *COMPDATA::PipeMaterials[1];
  CPhysicalProperties& props = material.Properties;
  props.TemperatureUnits = "deg. C";
  props.MinTemp = 0.0f;
  props.MaxTemp = 100.0f;
  props.SetPropertyUnits(1, "W/m-K");
  props.SetCurveFitType(1, 1);
  // Three constants, a = 10, b = 0.5 and c = 0.01; the terms with d and e drop out.
  props.SetNumCurveFitConsts(1, 3);
  props.SetCurveFitConstant(1, 0, 10.0f);
  props.SetCurveFitConstant(1, 1, 0.5f);
  props.SetCurveFitConstant(1, 2, 0.01f);
  const auto savedPoints = COMPDATA::GeneralPrefs.MaxDataPointsInTables;
  // 10 intervals over 100 degrees give 11 points, 10 degrees apart. The setting is shared by the
  // program, so the old value is put back at the end.
  COMPDATA::GeneralPrefs.MaxDataPointsInTables = 10;

  MaterialEditForm f(h);
  f.show();
  h.user().clickNode(f.TVW_Materials, "m1");
  h.user().selectTab(f.TAB_Specs, 2);
  h.onModal<QuickGraphForm>([&](QuickGraphForm& g, User& u) {
    EXPECT_EQ(g.LBL_Text[0].caption(), material.Name());
    // Checked in pieces, as the symbol of the property between them is not part of this test.
    EXPECT_EQ(g.LBL_Text[1].caption().rfind("Polynomial, ", 0), 0u);
    EXPECT_NE(g.LBL_Text[1].caption().find(" (W/m-K) vs. Temperature (deg. C)"), std::string::npos);
    EXPECT_NE(g.LBL_Text[2].caption().find("(T) = a + bT + cT^2 + dT^3 + eT^4"), std::string::npos);
    EXPECT_EQ(g.LBL_Text[3].caption(), "a: 10");
    // The constants start at label 3, so c is found at label 5.
    EXPECT_EQ(g.LBL_Text[5].caption(), "c: 0.01");
    EXPECT_EQ(g.GRA_Curve.model.bottomTitle, "Temperature (deg. C)");
    ASSERT_EQ(g.GRA_Curve.model.series.size(), 1u);
    const auto& points = g.GRA_Curve.model.series[0].points;
    ASSERT_EQ(points.size(), 11u);
    for (std::size_t i = 0; i < points.size(); ++i) {
      const double t = 10.0 * static_cast<double>(i);
      EXPECT_NEAR(points[i].x, t, 1e-4);
      // At t = 50, for example, 10 + 25 + 25 = 60.
      EXPECT_NEAR(points[i].y, 10.0 + 0.5 * t + 0.01 * t * t, 1e-3);  // by hand
    }
    u.click(g.BTN_Close);
  });
  h.user().click(f.BTN_Graph);

  // Changed while the window is open with the same material selected. The next click must see it,
  // so the units are looked up at the time of the click.
  props.SetPropertyUnits(1, "None");
  h.expectMessage("Thermal Conductivity not specified. Cannot show graph.", ui::MsgOK);
  h.user().click(f.BTN_Graph);
  h.verifyAllConsumed();
  f.unload(ui::FromCode);
  COMPDATA::GeneralPrefs.MaxDataPointsInTables = savedPoints;
}

}  // namespace
