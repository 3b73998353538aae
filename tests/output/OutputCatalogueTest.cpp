// The output parameter catalogue as built at start-up: table sizes, defined, hidden and
// undefined entries, the default selections, and the time-series tables built from the result
// tables.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "output/OUTPUT.h"

namespace {

// The tables are process-wide and built by InitOutputParams, so they are rebuilt ahead of each
// test. The reliability setting is read during that build and has to be set first.
class OutputCatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GLOBAL::EnableReliabilityFactor = false;
    OUTPUT::InitOutputParams();
  }
  // Dereferences the lookup result unchecked: use it only with a kind and id that exist, since
  // unknown ones give null.
  static const COutputParam& P(std::int32_t kind, int id) { return *OUTPUT::FindOutputParam(kind, id); }
  // Ids of the default selection, by place (the last id in id order holds a shared place).
  static std::vector<int> DefaultOrder(std::int32_t kind) {
    // The map sorts by place, and a later id overwrites an earlier one at the same place: if ids 3
    // and 7 both had place 2, 7 would remain. Entries without a place or with a negative display
    // status are skipped, as is the unused slot 0.
    std::map<int, int> byPlace;
    const std::vector<COutputParam>& table = *OUTPUT::OutputParamsOfKind(kind);
    for (std::size_t id = 1; id < table.size(); ++id) {
      if (table[id].AppDefault > 0 && table[id].DisplayStatus >= 0) byPlace[table[id].AppDefault] = static_cast<int>(id);
    }
    std::vector<int> order;
    // Only the order survives here. Places 1, 2 and 4 would give the same list as 1, 2 and 3, so
    // gaps need the separate check in DefaultSelections.
    for (const auto& [place, id] : byPlace) order.push_back(id);
    return order;
  }
};

TEST_F(OutputCatalogueTest, EveryTableHasItsSizeAndEveryIdItsEntry) {
  // Sizes count the usable ids, one less than the vector's length because of slot 0. The kinds
  // from 31 up are the time-series tables and match their result tables, for example 31 with 2 at
  // 155 and 33 with 21 at 41.
  const std::map<std::int32_t, int> sizes = {{1, 63},  {2, 155}, {12, 16}, {21, 41}, {22, 22}, {23, 21},
                                             {24, 23}, {25, 20}, {26, 12}, {27, 49}, {31, 155}, {32, 63},
                                             {33, 41}, {34, 22}, {35, 21}, {36, 12}, {38, 49}};
  for (const auto& [kind, size] : sizes) {
    const std::vector<COutputParam>* table = OUTPUT::OutputParamsOfKind(kind);
    // Fatal checks, because the loop below dereferences the table and indexes it up to the
    // expected size.
    ASSERT_NE(table, nullptr) << kind;
    ASSERT_EQ(static_cast<int>(table->size()) - 1, size) << kind;
    for (int id = 1; id <= size; ++id) {
      const COutputParam& e = (*table)[static_cast<std::size_t>(id)];
      EXPECT_EQ(e.ID, id) << kind;
      // Time-series entries carry object type 0 instead of their kind: an entry of table 2 has 2,
      // one of table 31 has 0.
      EXPECT_EQ(e.ObjType, kind < 30 ? kind : 0) << kind << " id " << id;
      // The English texts are those in use right after the build.
      EXPECT_EQ(e.OutputCtrlNameENGLISH, e.OutputCtrlName);
      EXPECT_EQ(e.HeaderTextENGLISH, e.HeaderNoUnits());
      EXPECT_EQ(e.DescriptionTextENGLISH, e.Description);
    }
  }
  // Kind 37 falls between the existing 36 and 38. Id 156 is one past the end of table 2, and id 0
  // is the unused slot; neither may return an entry.
  EXPECT_EQ(OUTPUT::OutputParamsOfKind(37), nullptr);
  EXPECT_EQ(OUTPUT::FindOutputParam(2, 156), nullptr);
  EXPECT_EQ(OUTPUT::FindOutputParam(2, 0), nullptr);
}

TEST_F(OutputCatalogueTest, DefinedHiddenAndUndefinedEntries) {
  struct Case {
    const char* what;
    std::int32_t kind;
    int id;
    const char* name;
    int displayStatus;
    int archive;
    bool text;
  };
  // A display status of -1 hides an entry, which is separate from whether it is defined: pipe id
  // 10 has a real name and is hidden. An entry that a time-series table does not keep turns into
  // "Undefined" with status -1 and archive 0, as junction or pump data do at ids that were defined
  // in the result table.
  const Case cases[] = {
      {"pipe 1 has no parameter", 2, 1, "Undefined", -1, 0, true},
      {"first defined pipe id", 2, 3, "Volumetric Flow Rate", 0, 1, false},
      {"pipe average, defined but hidden", 2, 10, "Pressure Static Average", -1, 1, false},
      {"pipe length, a constant of the run", 2, 102, "Length", 0, -1, false},
      {"pipe roughness: text, never stored", 2, 105, "Roughness Parameter", 0, 0, true},
      {"pipe heat rate, stored with heat transfer", 2, 69, "Heat Rate", 0, 3, false},
      {"pipe accumulated flow", 2, 138, "Volumetric Flow Rate Accumulated", 0, 4, false},
      {"pipe solution status, hidden and stored", 2, 144, "", -1, 1, true},
      {"junction 31 has no parameter", 1, 31, "Undefined", -1, 0, true},
      {"junction status: text, stored each step", 1, 41, "Status of Junction", 0, 1, true},
      {"junction design factor", 1, 54, "Design Factor", 0, -1, false},
      {"junction sub type", 1, 63, "", -1, -1, true},
      {"pump reliability factor without the setting", 21, 38, "Reliability Factor Speed", -1, 0, false},
      {"heat exchanger accumulated heat", 22, 13, "Heat Rate In Accumulated", -1, 0, false},
      {"valve state", 23, 11, "Valve State", 0, 0, true},
      {"downtime costs: never offered", 24, 14, "Downtime Costs", 0, 0, false},
      {"slurry id 21 keeps archive kind 1", 27, 21, "Undefined", -1, 1, true},
      {"pipe name in the time series", 31, 114, "Name of Pipe", 0, 0, true},
      {"fluid name is not kept in the time series", 31, 109, "Undefined", -1, 0, true},
      {"hidden pipe average stays hidden", 31, 10, "Pressure Static Average", -1, 1, false},
      {"pump model not kept", 33, 31, "Undefined", -1, 0, true},
      {"reliability factors undefined in the time series", 33, 40, "Undefined", -1, 0, true},
      {"valve type kept", 35, 1, "Valve Type", 0, 0, true},
  };
  for (const Case& c : cases) {
    const COutputParam& e = P(c.kind, c.id);
    EXPECT_EQ(e.OutputCtrlName, c.name) << c.what;
    EXPECT_EQ(e.DisplayStatus, c.displayStatus) << c.what;
    EXPECT_EQ(e.ArchiveTransient, c.archive) << c.what;
    EXPECT_EQ(e.TextOnlyOutput, c.text) << c.what;
  }
  // A hidden entry can have a name and still lack a header. The description of an undefined entry
  // differs by table: "Undefined" for pipes, empty for junctions.
  EXPECT_EQ(P(2, 10).HeaderNoUnits(), "Undefined");
  EXPECT_EQ(P(2, 1).Description, "Undefined");
  EXPECT_EQ(P(1, 31).Description, "");
  EXPECT_EQ(P(24, 14).OutputGroup, -1);
  EXPECT_EQ(P(24, 5).OutputGroup, -1);
  // The pipe time series has "N/A" where its result table has "Q=", so this text is not carried
  // over from there.
  EXPECT_EQ(P(31, 3).VRText, "N/A");
  EXPECT_EQ(P(32, 1).VRText, "");
  EXPECT_EQ(P(2, 3).VRText, "Q=");
}

TEST_F(OutputCatalogueTest, UnitFamiliesAndFlagsThatReadersRelyOn) {
  struct Case {
    std::int32_t kind;
    int id;
    int unitType;
    bool usesUnits;
    bool sortable;
    bool input;
  };
  // The unit family alone does not tell whether units apply: family 0 occurs with units (pipe id
  // 146) and without (slurry id 15), so readers must look at UsesUnits. Sortable and input are
  // independent as well, since slurry id 1 is both and pipe id 146 is neither.
  const Case cases[] = {
      {2, 16, 11, true, true, false},   // dynamic pressure in pressure-difference units
      {2, 26, 30, true, true, false},   // head gradient
      {2, 82, 1, true, false, true},    // heat transfer area: input, not sortable
      {2, 146, 0, true, false, false},  // submergence: a result, not sortable
      {2, 89, -1, false, true, false},  // Reynolds number
      {1, 38, -1, false, false, false}, // loss factor
      {21, 6, 22, true, true, false},   // pump speed in percent
      {21, 8, 4, true, true, false},    // best efficiency point as a flow
      {12, 14, -1, false, true, false}, // discrete sizes from the optimum: text yet sortable
      {27, 1, -1, false, true, true},   // slurry pipe name
      {27, 15, 0, false, true, false},  // slurry "M": no units, family left at 0
      {24, 10, 20, true, false, false}, // cost report: never sortable
  };
  for (const Case& c : cases) {
    const COutputParam& e = P(c.kind, c.id);
    EXPECT_EQ(e.UnitType, c.unitType) << c.kind << " id " << c.id;
    EXPECT_EQ(e.UsesUnits, c.usesUnits) << c.kind << " id " << c.id;
    EXPECT_EQ(e.CanBeSorted, c.sortable) << c.kind << " id " << c.id;
    EXPECT_EQ(e.InputType, c.input) << c.kind << " id " << c.id;
  }
  // The line break is part of the stored header text.
  EXPECT_EQ(P(2, 108).HeaderNoUnits(), "Heat Transfer\r\nModel");
  EXPECT_EQ(P(12, 11).OutputGroup, 11);
}

TEST_F(OutputCatalogueTest, DefaultSelections) {
  // Ids are listed by place, not by number, so id 114 leads the pipe list because it holds the
  // lowest place. Kinds 31, 32 and 35 must repeat the lists of 2, 1 and 23.
  const std::map<std::int32_t, std::vector<int>> expected = {
      {2, {114, 3, 7, 14, 15, 130, 131, 22, 17, 21, 31, 8, 9, 11, 12}},
      {1, {40, 1, 2, 3, 4, 30, 29, 38}},
      {21, {15, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
      {23, {12, 1, 2, 3, 4, 5, 6, 7, 8, 11}},
      {22, {8, 1, 2, 3, 4, 5, 7, 14, 6, 15, 10}},
      {26, {1, 2, 3, 4, 5, 7, 8, 9, 10}},
      {12, {8, 1, 2, 3, 4}},
      {25, {1, 2, 8, 3, 9, 4, 10, 14}},
      {27, {1, 8, 9, 23, 14, 38, 20, 22, 24, 27, 36}},
      // Time-series tables keep the places of their result tables, without gaps.
      {31, {114, 3, 7, 14, 15, 130, 131, 22, 17, 21, 31, 8, 9, 11, 12}},
      {32, {40, 1, 2, 3, 4, 30, 29, 38}},
      {35, {12, 1, 2, 3, 4, 5, 6, 7, 8, 11}},
  };
  for (const auto& [kind, order] : expected) EXPECT_EQ(DefaultOrder(kind), order) << "kind " << kind;
  for (const std::int32_t kind : {31, 32, 33, 34, 35, 36, 38}) {
    // Distinct places starting at 1 have no gap exactly when their number equals the largest.
    // Places 1, 2 and 4 fail with 3 against 4; a shared place counts once and does no harm. Unlike
    // DefaultOrder, this also counts hidden entries.
    std::set<int> places;
    int largest = 0;
    for (const COutputParam& e : *OUTPUT::OutputParamsOfKind(kind)) {
      if (e.AppDefault > 0) places.insert(e.AppDefault), largest = std::max<int>(largest, e.AppDefault);
    }
    EXPECT_EQ(static_cast<int>(places.size()), largest) << "gap in the places of kind " << kind;
  }
}

TEST_F(OutputCatalogueTest, ReliabilityFactorsFollowTheSettingAtBuildTime) {
  GLOBAL::EnableReliabilityFactor = true;
  // SetUp has already built the tables with the setting off, so a second build is needed for it to
  // take effect. The time-series entry stays hidden even then.
  OUTPUT::InitOutputParams();
  EXPECT_EQ(P(21, 38).DisplayStatus, 0);
  EXPECT_EQ(P(21, 41).DisplayStatus, 0);
  EXPECT_EQ(P(33, 38).DisplayStatus, -1);
  // Resets the flag only; the tables keep the offered factors until the next SetUp builds them
  // again.
  GLOBAL::EnableReliabilityFactor = false;
}

TEST_F(OutputCatalogueTest, SlurryWordingFollowsTheSlurryInputType) {
  const std::int32_t saved = COMPDATA::SysProps.SlurryType;
  struct Case {
    std::int32_t type;
    const char* name7;
    const char* header36;
    const char* name44;
    const char* word;
  };
  // Type 2 selects the Iw wording, type 3 the If wording, and 0 stands for any remaining value
  // tried here, which falls back to If.
  for (const Case& c : {Case{2, "Iw", "(Im - Iw) / (Sm - Sw)", "Velocity Standard (at Jm = Iw)", "Iw"},
                        Case{3, "If", "(Im - If) / (Sm - Sf)", "Velocity Standard (at Jm = If)", "If"},
                        Case{0, "If", "(Im - If) / (Sm - Sf)", "Velocity Standard (at Jm = If)", "If"}}) {
    COMPDATA::SysProps.SlurryType = c.type;
    // The headers are rewritten in place, without a rebuild, and both the result and the
    // time-series catalogue must accept it. Each pass starts from the wording of the previous
    // case, so the texts have to be replaced in full.
    for (std::vector<COutputParam>* catalogue : {&COMPDATA::SlurryParams, &COMPDATA::SlurryTransientParams}) {
      OUTPUT::SetSlurryParamHeaders(*catalogue);
      const std::vector<COutputParam>& t = *catalogue;
      EXPECT_EQ(t[7].OutputCtrlName, c.name7) << c.type;
      EXPECT_EQ(t[7].HeaderNoUnits(), c.name7) << c.type;
      EXPECT_EQ(t[36].HeaderNoUnits(), c.header36) << c.type;
      EXPECT_EQ(t[44].OutputCtrlName, c.name44) << c.type;
      EXPECT_NE(t[47].Description.find(std::string("Jm = ") + c.word), std::string::npos) << c.type;
      EXPECT_EQ(t[8].OutputCtrlName, COMPDATA::SlurryParams[8].OutputCtrlName);  // others untouched
    }
  }
  // The type goes back before the rebuild, so that the tables left behind are built with the saved
  // type.
  COMPDATA::SysProps.SlurryType = saved;
  OUTPUT::InitOutputParams();
}

}  // namespace
