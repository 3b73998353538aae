// Copy levels, the definition check and its check list, parameter changes, renumbering through
// the number register and pipe links.
#include <string>

#include "model/optimization/PipeSizeRanges.h"
#include "model/pipes/CPipeAddLoss.h"
#include "tests/model/PipeFixture.h"

TEST_F(PipeTest, CopyLevelFiveKeepsPlaceNumberAndConnections) {
  CPipe& target = AddPipe(1);
  CPipe& source = AddPipe(2);
  MakeSimple(source);
  source.SetNumVerticies(2);
  source.SetXwksp(2, 500.0f);
  source.UpstreamJctLabel = 8;
  source.LabelX = 40.0f;
  source.HeatTransferModel = 1;
  source.Notes = "n";
  target.SetNumVerticies(2);
  target.SetXwksp(2, 70.0f);
  target.UpstreamJctLabel = 3;

  // Level 5 splits the data in two. Place, number and junctions stay the target's own (vertex 70,
  // junction 3), while length, diameter, heat transfer model and notes come from the source. The
  // two pipes start with different values so that a field on the wrong side shows up.
  target.CopyMeFrom(source, 5);
  EXPECT_EQ(target.Number(), 1);
  EXPECT_FLOAT_EQ(target.Xwksp(2), 70.0f);
  EXPECT_EQ(target.UpstreamJctLabel, 3);
  EXPECT_FLOAT_EQ(target.LabelX, -999999.0f);
  EXPECT_NEAR(target.IDFeet(0), 0.5, 1e-7);
  EXPECT_NEAR(target.LengthTotalFeet(), 100.0, 1e-5);
  EXPECT_EQ(target.HeatTransferModel, 1);
  EXPECT_EQ(target.Notes, "n");

  // Level 0 takes everything, the number included (outside the register while copying).
  CPipe window;
  // The flag has to be set before the copy. The copy then takes number 2 while the register still
  // maps 2 to the source pipe, as the last check of this block confirms.
  window.ThisIsATempObj = true;
  window.CopyMeFrom(source, 0);
  EXPECT_EQ(window.Number(), 2);
  EXPECT_FLOAT_EQ(window.Xwksp(2), 500.0f);
  EXPECT_EQ(window.UpstreamJctLabel, 8);
  EXPECT_EQ(COMPDATA::PipeTagRegister->GetObjIndexFromTag(2), source.PipeIndex);

  // Level 2 leaves out the end junctions and keeps the workspace data.
  CPipe level2;
  level2.CopyMeFrom(source, 2);
  EXPECT_EQ(level2.UpstreamJctLabel, 0);
  EXPECT_FLOAT_EQ(level2.LabelX, 40.0f);
}

TEST_F(PipeTest, CopySetsTheLayerKindsOfBothPipes) {
  CPipe source, target;
  // The source is reset to kind 0 so that the kinds found after the copy can only come from the
  // copy itself.
  source.ClearHTResistance(0);  // fresh layers have kind 0
  source.HTResistance(6).ConvectionCoeff = 3.0f;
  source.HTResistance(6).Applied = true;
  target.CopyMeFrom(source, 2);
  // CopyMeFrom also writes to its source here: layers 1 to 6 of both pipes end with a kind equal
  // to their index. Code that copies from a pipe must not assume that the source stays untouched.
  for (std::int16_t i = 1; i <= 6; ++i) {
    EXPECT_EQ(source.HTResistance(i).ResistanceType, i);
    EXPECT_EQ(target.HTResistance(i).ResistanceType, i);
  }
  EXPECT_FLOAT_EQ(target.HTResistance(6).ConvectionCoeff, 3.0f);
}

TEST_F(PipeTest, DefinitionCheckAndItsList) {
  CPipe pipe;
  MakeSimple(pipe);
  EXPECT_TRUE(pipe.IsPipeDefined(true));
  EXPECT_TRUE(pipe.Defined);

  CPipe duct;
  duct.SetGeometry(4);
  duct.SetLengthUnits("feet");
  EXPECT_FALSE(duct.IsPipeDefined(false));
  // The line argument is a cursor that is read and written. Starting at 0 yields the first
  // undefined item and leaves 2, so passing the same variable again yields the second item.
  std::int16_t line = 0;
  std::string text;
  duct.GetPropertyDefinedString(line, 0, false, text);
  EXPECT_EQ(text, "Pipe Inner Diameter = Undefined");
  EXPECT_EQ(line, 2);
  // With true as the third argument the text is the bare item name, without the " = Undefined"
  // ending.
  duct.GetPropertyDefinedString(line, 0, true, text);
  EXPECT_EQ(text, "Upstream Junction");
  // Counting: inner diameter, both junctions, friction (model 0 without units).
  line = -1;
  duct.GetPropertyDefinedString(line, 0, true, text);
  EXPECT_EQ(line, 4);
  EXPECT_EQ(text, "");
  // Position 5 lies past the four items, so the cursor returns to 0. A loop over the list can stop
  // on that value.
  line = 5;
  duct.GetPropertyDefinedString(line, 0, true, text);
  EXPECT_EQ(line, 0);
  EXPECT_EQ(text, "");

  // A heat-transfer model asks for its own items; optimized pipes for their size range.
  COMPDATA::SysProps.PropertyVariation = 2;
  // This pipe passed the check above, so the two items listed below come from these new settings
  // alone.
  pipe.HeatTransferModel = 3;
  pipe.OptimizeFlag = 5;
  EXPECT_FALSE(pipe.IsPipeDefined(false));
  line = 0;
  pipe.GetPropertyDefinedString(line, 0, true, text);
  EXPECT_EQ(text, "Heat Flux");
  pipe.GetPropertyDefinedString(line, 0, true, text);
  EXPECT_EQ(text, "Pipe Size Range");
}

TEST_F(PipeTest, ParameterChangesOfLengthAndLosses) {
  struct Case {
    float newTotal;
    std::int16_t segments;
    float last;
  } cases[] = {{50.0f, 3, 10.0f}, {40.0f, 3, 0.0f}, {75.0f, 3, 35.0f}, {10.0f, 1, 10.0f}};
  // Each pipe starts with three 20 ft segments, 60 ft in all, and the difference is taken from the
  // end. For 50 the last segment shrinks to 10, and for 75 it grows to 35. For 40 it stays in the
  // list with length 0. For 10 the last two segments are dropped and the first is cut to 10.
  for (const Case& c : cases) {
    CPipe pipe;
    pipe.SetLengthUnits("feet");
    for (int i = 0; i < 3; ++i) pipe.AddLengthSegment(20.0f, 5.0f);
    // The first argument picks the parameter, the second the operation: 1 sets, 2 adds, 3 scales
    // by percent. The result is 0 or a code for the reason of refusal.
    EXPECT_EQ(pipe.ChangePipeParams(10, 1, c.newTotal, 0, ""), 0);
    EXPECT_EQ(pipe.NumLengthSegments(), c.segments) << c.newTotal;
    EXPECT_FLOAT_EQ(pipe.LengthSegmentLength(c.segments), c.last) << c.newTotal;
    EXPECT_FLOAT_EQ(pipe.LengthSegmentEndElev(c.segments), 0.0f);
    EXPECT_NEAR(pipe.LengthTotalFeet(), c.newTotal, 1e-4);
  }
  CPipe empty;
  // Without a segment there is nothing to stretch or cut, so the length change is refused with its
  // own code, 7.
  EXPECT_EQ(empty.ChangePipeParams(10, 1, 5.0f, 0, ""), 7);

  CPipe pipe;
  pipe.SetPipeLossString("800:1:2:-1");
  // Operation 2 adds to the third field of the loss string, 2 + 0.5 = 2.5, and leaves the other
  // fields alone. Losses must follow, because the total is held apart from the string.
  EXPECT_EQ(pipe.ChangePipeParams(20, 2, 0.5f, 0, ""), 0);
  EXPECT_EQ(pipe.PipeLossString(), "800:1:2.5:-1");
  EXPECT_FLOAT_EQ(pipe.Losses, 2.5f);
  // Three refusals with different codes: 4 for a negative value, 5 for an unknown operation and,
  // below, 3 for a loss string of a kind that cannot be changed this way.
  EXPECT_EQ(pipe.ChangePipeParams(20, 1, -1.0f, 0, ""), 4);
  EXPECT_EQ(pipe.ChangePipeParams(20, 9, 1.0f, 0, ""), 5);
  pipe.SetPipeLossString("212345:1");
  EXPECT_EQ(pipe.ChangePipeParams(20, 1, 1.0f, 0, ""), 3);
}

TEST_F(PipeTest, ParameterChangeRules) {
  CPipe pipe;
  EXPECT_EQ(pipe.ChangePipeParams(3, 3, 10.0f, 0, ""), 0);  // scale by 1.1
  EXPECT_FLOAT_EQ(pipe.DesignFactor, 1.1f);
  EXPECT_EQ(pipe.ChangePipeParams(1, 1, 0.0f, 0, ""), 4);
  // Operations 11 and 12 are the whole-number forms of set and add, and take their value from the
  // fourth argument instead of the third. The next change would make 1 + 1 = 2.
  EXPECT_EQ(pipe.ChangePipeParams(4, 11, 0, 1, ""), 0);
  EXPECT_EQ(pipe.SpecialConditionSolver, 1);
  EXPECT_EQ(pipe.ChangePipeParams(4, 12, 0, 1, ""), 4);  // 2 is not allowed
  EXPECT_EQ(pipe.ChangePipeParams(5, 11, 0, 5, ""), 4);
  EXPECT_EQ(pipe.ChangePipeParams(6, 1, 100.0f, 0, ""), 4);
  EXPECT_EQ(pipe.ChangePipeParams(16, 1, 2.0f, 0, ""), 3);  // not a duct
  EXPECT_EQ(pipe.ChangePipeParams(15, 1, 3.0f, 0, ""), 0);
  EXPECT_FLOAT_EQ(pipe.ID(), 3.0f);
  // The diameter can be set directly while no material is named. Once one is, the same change is
  // refused with 3.
  pipe.Material = "Steel";
  EXPECT_EQ(pipe.ChangePipeParams(15, 1, 4.0f, 0, ""), 3);
  // An unknown parameter number also returns 0, so a result of 0 does not prove that anything was
  // changed.
  EXPECT_EQ(pipe.ChangePipeParams(999, 1, 4.0f, 0, ""), 0);
  // Whether roughness can be changed depends on its type: type 2 refuses the parameter itself (3),
  // type 0 refuses the value (4) and type 10 accepts it.
  pipe.SetRoughnessType(2);
  EXPECT_EQ(pipe.ChangePipeParams(30, 1, 4.0f, 0, ""), 3);
  pipe.SetRoughnessType(0);
  EXPECT_EQ(pipe.ChangePipeParams(30, 1, 4.0f, 0, ""), 4);  // no units
  pipe.SetRoughnessType(10);
  EXPECT_EQ(pipe.ChangePipeParams(30, 1, 4.0f, 0, ""), 0);
}

TEST_F(PipeTest, RenumberingThroughTheRegister) {
  CPipe& a = AddPipe(1);
  CPipe& b = AddPipe(2);
  CPipe& linked = AddPipe(3);
  linked.SetLinkData(1);
  EXPECT_EQ(COMPDATA::PipeTagRegister->GetObjIndexFromTag(2), b.PipeIndex);

  // The last of these, 2, is refused because pipe b already holds it.
  for (std::int16_t refused : {std::int16_t{30001}, std::int16_t{0}, std::int16_t{2}}) {
    // Both lists are emptied in each round, so the size check below counts the messages of this
    // attempt alone.
    Messages().clear();
    MessageTitles().clear();
    a.SetNumber(refused);
    EXPECT_EQ(a.Number(), 1) << refused;
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], "Pipe P1 cannot be changed to P" + std::to_string(refused));
    EXPECT_EQ(MessageTitles()[0], "Pipe Renumber Error");
  }
  EXPECT_EQ(linked.LinkData(), 1);

  a.SetNumVerticies(2);
  a.SetXwksp(2, 100.0f);
  // The label is built with the old number first, so finding P10 later shows that SetNumber itself
  // rebuilt the text.
  a.UpdateLabel(true);
  a.SetNumber(10);
  EXPECT_EQ(a.Number(), 10);
  EXPECT_NE(a.LabelText.find("P10"), std::string::npos) << a.LabelText;  // the label follows
  EXPECT_EQ(COMPDATA::PipeTagRegister->GetObjIndexFromTag(10), a.PipeIndex);
  EXPECT_FALSE(COMPDATA::PipeTagRegister->IsTagOKToUse(10));
  // A link stores the number of the other pipe, not its index, so renumbering has to rewrite each
  // pipe that points to the old number.
  EXPECT_EQ(linked.LinkData(), 10);
  EXPECT_TRUE(GLOBAL::LabelsChanged);
  a.SetNumber(32767);  // always passes the check
  EXPECT_EQ(a.Number(), 32767);

  // A new pipe taking its first number links no unlinked pipe to itself.
  GLOBAL::PipeList.push_back(std::make_unique<CPipe>());
  // NumPipes is the last index in use, one less than the size of the list, since element 0 is not
  // counted as a pipe.
  GLOBAL::NumPipes = static_cast<std::int16_t>(GLOBAL::PipeList.size() - 1);
  CPipe& fresh = *GLOBAL::PipeList.back();
  // The register answers with a pipe index, so the index is filled in before the number is set.
  fresh.PipeIndex = GLOBAL::NumPipes;
  fresh.SetNumber(20);
  EXPECT_EQ(fresh.Number(), 20);
  // An unlinked pipe holds 0. If 0 were treated as an old number like any other, this link would
  // be rewritten to 20.
  EXPECT_EQ(b.LinkData(), 0);
  EXPECT_EQ(linked.LinkData(), 32767);
}

TEST_F(PipeTest, LinksToOtherPipes) {
  CPipe& basis = AddPipe(1);
  CPipe& middle = AddPipe(2);
  CPipe& follower = AddPipe(3);
  basis.SetPipeSizeRangeName("Set A");
  basis.Material = "PVC";
  basis.SetLinkData(-1);
  middle.SetLinkData(1);
  // Setting the link is enough to bring over the size range name and the material; no separate
  // copy call is made.
  EXPECT_EQ(middle.PipeSizeRangeName(), "Set A");
  EXPECT_EQ(middle.Material, "PVC");
  follower.SetLinkData(2);

  // A pipe linked into a range set that holds its own size keeps it; one that does not takes the
  // linked pipe's material, size and type.
  Optimization::PipeSizeRangeSet steel;
  steel.Name = "Steel Set";
  steel.MaterialName = "Steel";
  steel.Sizes = {{"6 inch", "STD"}, {"8 inch", "STD"}};
  Optimization::AddPipeSizeSet(steel);
  basis.SetPipeSizeRangeName("Steel Set");
  basis.Material = "Steel";
  basis.Size = "6 inch";
  basis.MaterialType = "STD";
  // The set holds 6 and 8 inch. A pipe of 8 inch keeps its size, while one of 10 inch is not in
  // the set and falls back to the 6 inch of pipe 1.
  for (const auto& [size, kept] : {std::pair<const char*, const char*>{"8 inch", "8 inch"}, {"10 inch", "6 inch"}}) {
    CPipe& linked = AddPipe(static_cast<std::int16_t>(GLOBAL::NumPipes + 1));
    linked.Material = "Steel";
    linked.Size = size;
    linked.MaterialType = "STD";
    linked.SetLinkData(1);
    EXPECT_EQ(linked.PipeSizeRangeName(), "Steel Set");
    EXPECT_EQ(linked.Size, kept) << size;
  }
  // The sets are registered outside the pipes, so they are cleared by hand before pipe 1 goes back
  // to its first range name.
  Optimization::ClearPipeSizeSets();
  basis.SetPipeSizeRangeName("Set A");

  // The chain is 3 to 2 to 1. Flag 1 moves on from the directly linked pipe 2 and reaches pipe 1,
  // flag 5 stops at pipe 2, and flag 2 gives -1 for no result.
  follower.OptimizeFlag = 1;  // one step along the chain, no further
  EXPECT_EQ(follower.GetUltimateLinkPipeIndex(false), basis.PipeIndex);
  follower.OptimizeFlag = 5;
  EXPECT_EQ(follower.GetUltimateLinkPipeIndex(false), middle.PipeIndex);
  follower.OptimizeFlag = 2;
  EXPECT_EQ(follower.GetUltimateLinkPipeIndex(false), -1);
  basis.OptimizeFlag = 5;
  // The argument decides whether a pipe may be its own answer: with true pipe 1 returns itself,
  // with false it returns -1.
  EXPECT_EQ(basis.GetUltimateLinkPipeIndex(true), basis.PipeIndex);
  EXPECT_EQ(basis.GetUltimateLinkPipeIndex(false), -1);
}

TEST_F(PipeTest, NumberAndNameTexts) {
  CPipe pipe;
  // This pipe is a local object outside GLOBAL::PipeList, so the load flag is set before it is
  // given a number.
  pipe.SetLoadFlagForObj(true);
  pipe.SetNumber(12);
  EXPECT_EQ(pipe.NumberAndName(true, 1, true), "P12");
  EXPECT_EQ(pipe.NumberAndName(false, 3, false), "12   (Pipe)");
  pipe.SetName("");
  EXPECT_EQ(pipe.NumberAndName(false, 3, false), "12");
  pipe.Size = "8 inches, nominal";
  pipe.MaterialType = "schedule 40 (STD)";
  // The text is shortened on the way: "inches" becomes an inch mark, "schedule" becomes "sch" and
  // the part in brackets is dropped. The second argument includes the size, the third the
  // schedule.
  EXPECT_EQ(pipe.GetSizeSchedText(true, true, true), "8 \", nominal sch 40");
  EXPECT_EQ(pipe.GetSizeSchedText(true, false, true), "sch 40");
  EXPECT_EQ(pipe.GetSizeSchedText(true, false, false), "");
  pipe.ShowNameNum = 1 + 4;
  // With false as the first argument the other two are ignored and ShowNameNum decides, which is
  // why the size appears although both are false.
  EXPECT_EQ(pipe.GetSizeSchedText(false, false, false), "8 \", nominal");
  EXPECT_TRUE(pipe.IsTextShownOnWksp(1));
  EXPECT_FALSE(pipe.IsTextShownOnWksp(2));
  // ShowNameNum is 5 here. Asking for 3 gives false even though 3 and 5 share bit 1.
  EXPECT_FALSE(pipe.IsTextShownOnWksp(3));
}

TEST_F(PipeTest, DataOrigins) {
  CPipe pipe;
  pipe.SetDataOrigin(18, "Base/Case A");
  // One call for index 18 also fills 55, 57 and 59, so these entries share a single origin.
  EXPECT_EQ(pipe.DataOrigin(55), "Base/Case A");
  EXPECT_EQ(pipe.DataOrigin(57), "Base/Case A");
  EXPECT_EQ(pipe.DataOrigin(59), "Base/Case A");
  pipe.SetDataOrigin(60, "Ignored");
  EXPECT_EQ(pipe.DataOrigin(1), "");
}

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Harness.h"

namespace {

// A form holding the global pipe edit grid and a list of undefined items.
class EditForm : public ui::Form {
 public:
  ui::FlexGrid GRD_Edit{*this, "GRD_Edit"};
  ui::ListBox LST_Status{*this, "LST_Status"};
  EditForm(ui::Backend& b, const std::vector<std::int32_t>& params) : Form(b, "EditForm", "Edit") {
    GRD_Edit.setCols(2);
    // Row 0 is left for the heading, so parameter r sits in row r + 1. The row data carries the
    // parameter number, which lets the walk recognise a row wherever it stands.
    GRD_Edit.setRows(static_cast<int>(params.size()) + 1);
    for (std::size_t r = 0; r < params.size(); ++r)
      GRD_Edit.setRowData(static_cast<int>(r + 1), params[r]);
  }
};

// The rows the dependents walk returns for an edited parameter.
std::vector<std::int16_t> Walk(const CPipe& pipe, const EditForm& form, std::int16_t editedRow) {
  std::vector<std::int16_t> rows;
  std::int16_t start = 0;
  // Each returned row is passed back as the next start until 0 ends the walk. The limit of 20
  // turns a walk that never returns 0 into a failed comparison instead of a hang.
  for (int guard = 0; guard < 20; ++guard) {
    const std::int16_t next = pipe.GetGlobalEditGridDependents(form.GRD_Edit, editedRow, start);
    if (next == 0) break;
    rows.push_back(next);
    start = next;
  }
  return rows;
}

}  // namespace

TEST_F(PipeTest, DependentRowsOfTheGlobalEdit) {
  ui::test::Harness harness;
  // Rows 1..: Name, Material, Size, Type, Geometry, Hydraulic Diameter, Flow Area, Duct Height,
  // Ambient Temperature, HT Model.
  EditForm form(harness, {1, 4, 5, 6, 8, 9, 57, 67, 26, 25});
  CPipe pipe;
  // Results are grid rows, not parameter numbers. Editing Material returns its own row 2 along
  // with the rows up to Duct Height.
  EXPECT_EQ(Walk(pipe, form, 2), (std::vector<std::int16_t>{2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(Walk(pipe, form, 8), (std::vector<std::int16_t>{2, 5, 8}));
  // Ambient Temperature returns just the HT Model row. The edited row is not part of the result
  // here, unlike in the two cases above.
  EXPECT_EQ(Walk(pipe, form, 9), (std::vector<std::int16_t>{10}));
  EXPECT_EQ(Walk(pipe, form, 1), (std::vector<std::int16_t>{}));
}

TEST_F(PipeTest, UndefinedItemsInTheStatusList) {
  ui::test::Harness harness;
  EditForm form(harness, {});
  CPipe pipe;
  pipe.ShowSpecWindowStatus(form.LST_Status);
  ASSERT_EQ(form.LST_Status.listCount(), 5);
  EXPECT_EQ(form.LST_Status.list(0), " 1)   Pipe Length");
  EXPECT_EQ(form.LST_Status.list(4), " 5)   Roughness/Friction");
  MakeSimple(pipe);
  pipe.ShowSpecWindowStatus(form.LST_Status);
  // One entry rather than six shows that the list is emptied before each filling.
  ASSERT_EQ(form.LST_Status.listCount(), 1);
  EXPECT_EQ(form.LST_Status.list(0), "   All Items Defined");
}

TEST_F(PipeTest, LabelTextShowsNumberAndDirection) {
  CPipe pipe;
  pipe.SetLoadFlagForObj(true);
  pipe.SetNumber(7);
  pipe.SetNumVerticies(2);
  pipe.SetXwksp(2, 100.0f);
  pipe.UpdateLabel(true);
  EXPECT_EQ(pipe.LabelText, " P7 ");  // drawn arrows: no marker in the text
  // With this preference at 0 the direction goes into the text. The marker stands on the side the
  // pipe points to: after the number for right, before it for left.
  COMPDATA::WorkspacePrefs.PipeArrow = 0;
  pipe.UpdateLabel(true);
  EXPECT_EQ(pipe.LabelText, " P7> ");
  pipe.SetXwksp(2, -100.0f);
  pipe.UpdateLabel(true);
  EXPECT_EQ(pipe.LabelText, " <P7 ");
  pipe.SetXwksp(2, 0.0f);
  // A positive Y gives "v", since workspace Y grows downwards.
  pipe.SetYwksp(2, 50.0f);
  pipe.UpdateLabel(true);
  EXPECT_EQ(pipe.LabelText, " P7v ");
  pipe.SetYwksp(2, 0.0f);  // zero length
  pipe.UpdateLabel(true);
  // A pipe without length has no direction, so both the marker and the surrounding spaces are left
  // out.
  EXPECT_EQ(pipe.LabelText, "P7");
  EXPECT_EQ(pipe.LabelX, 0.0f);
}

#include "model/pipes/PIPEMod.h"
#include "workspace/WORKMOD.h"

TEST_F(PipeTest, PipeListsAndCombos) {
  ui::test::Harness harness;
  EditForm form(harness, {});
  ui::ComboBox combo{form, "CMB_Pipes"};
  AddPipe(9).SetName("Return");
  AddPipe(3);
  // Entry 0 is a filler and the selection counts from 1, so the selected pipe is index 1, which is
  // number 9.
  GLOBAL::SelectedPipes = {0, 1};
  GLOBAL::NumSelectedPipes = 1;
  form.LST_Status.multiSelect = ui::MultiSelect::Extended;
  PIPEMod::FillPipeList(form.LST_Status, true, true);
  ASSERT_EQ(form.LST_Status.listCount(), 2);
  // Rows are sorted by pipe number: 3 comes first although it was added second, and the selected
  // pipe 9 is found in row 1.
  EXPECT_EQ(form.LST_Status.list(0), "3\tPipe");
  EXPECT_EQ(form.LST_Status.itemData(1), 9);
  EXPECT_TRUE(form.LST_Status.selected(1));
  EXPECT_EQ(PIPEMod::GetListItemTrailingNumber(form.LST_Status, 0), 0);  // "Pipe" is no number
  PIPEMod::FillPipeList(combo, false, false);
  EXPECT_EQ(combo.list(1), "9   (Return)");
  // The item data depends on the flags passed to FillPipeList. The first call stored the pipe
  // number 9 for this pipe, this one stores 1, so a reader must know how the list was filled.
  EXPECT_EQ(combo.itemData(1), 1);  // the pipe index
  EXPECT_EQ(combo.listIndex(), 0);

  COMPDATA::InputPrefs.LossModel = 10;
  PIPEMod::FillFrictionModelCombo(combo);
  EXPECT_EQ(combo.listCount(), 9);
  EXPECT_EQ(combo.list(combo.listIndex()), "Resistance");
  // The item data holds the model number, which differs from the row: row 6 stands for model 7.
  EXPECT_EQ(combo.itemData(6), 7);

  WORKMOD::SlurryModulesAccess = 2;
  PIPEMod::FillViscosityModelCombo(combo, false);
  ASSERT_EQ(combo.listCount(), 2);
  EXPECT_EQ(combo.list(1), "Settling Slurry - Wilson, Addie, Clift");
  WORKMOD::SlurryModulesAccess = 0;
  PIPEMod::FillViscosityModelCombo(combo, false);
  EXPECT_EQ(combo.listCount(), 5);
  PIPEMod::FillViscosityModelCombo(combo, true);
  EXPECT_EQ(combo.listCount(), 1);
  // Slurry calculations switched on by the settings outside the settling mode offer the
  // settling model after the four others.
  WORKMOD::EnableZavuzFeatures = true;
  PIPEMod::FillViscosityModelCombo(combo, false);
  // The switch is global and is reset before the ASSERT, because a failing ASSERT leaves the test
  // at once and would keep it on for later tests.
  WORKMOD::EnableZavuzFeatures = false;
  ASSERT_EQ(combo.listCount(), 6);
  EXPECT_EQ(combo.list(5), "Settling Slurry - Wilson, Addie, Clift");
  EXPECT_EQ(combo.itemData(5), 5);
}

TEST_F(PipeTest, LibraryDimensionsOfAnUnknownSize) {
  CPipe pipe;
  pipe.SetLoadFlagForObj(true);
  pipe.SetNumber(4);
  // Both outputs start with leftover values, so the checks below prove that the call clears them
  // even when it has nothing to do.
  std::int16_t flag = 5;
  std::string text = "x";
  pipe.ChkPipeMSTConsistancy(0, 0, flag, text);  // nothing named: nothing to do
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(text, "");
  pipe.Material = "Unobtainium";
  pipe.Size = "3 inch";
  pipe.MaterialType = "40";
  pipe.ChkPipeMSTConsistancy(0, 0, flag, text);
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(text, "Pipe 4, error setting 'Unobtainium 3 inch 40");
}
