// Pump suggestion: candidate values at a basis operating point, the proximity search and its
// ranking, and the import of catalogue transfer files (including damaged and hostile ones).
#include <filesystem>
#include <string>
#include <vector>

#include "common/AppFolders.h"

#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "model/curves/CRawDataSet.h"
#include "model/curves/PumpSuggestion.h"
#include "model/junctions/CCustomJct.h"
#include "tests/model/junctions/PumpTestSupport.h"

namespace {

using PumpSuggestion::CandidateValues;
using PumpSuggestion::Criteria;
using PumpSuggestion::OperatingPoint;

// Marks data a candidate or the operating point does not have. Special values lie far below real
// readings, so a missing value can be recognised with a plain "less than or equal" comparison.
const float kNA = static_cast<float>(COMMON::GetSpecialValue(COMMON::kSpecialNotApplicable));

// Turns index lists into names, in the order of the picks, so a test can state an expected ranking
// as text. The indices must refer to the same vector that is passed as the first argument; they
// are not range checked.
std::vector<std::string> Names(const std::vector<CandidateValues>& all, const std::vector<std::size_t>& picks) {
  std::vector<std::string> names;
  for (std::size_t i : picks) names.push_back(all[i].Name);
  return names;
}

// The factor widens the limit by one part in a million only when the text is exactly "100": upward
// for an upper limit (true), downward for a lower one (false). "100.0" stays at 1.0, so the choice
// goes by the text and not by the number. EXPECT_FLOAT_EQ allows about 4.8e-7 near 1, which still
// tells 1.000001 from 1.0.
TEST(PumpSuggestionSearch, CriterionFactorsTreatExactlyOneHundredAsInclusive) {
  EXPECT_FLOAT_EQ(PumpSuggestion::CriterionFactor("100", true), 1.000001f);
  EXPECT_FLOAT_EQ(PumpSuggestion::CriterionFactor("100", false), 0.999999f);
  EXPECT_FLOAT_EQ(PumpSuggestion::CriterionFactor("100.0", true), 1.0f);
  EXPECT_FLOAT_EQ(PumpSuggestion::CriterionFactor("125", true), 1.25f);
}

// Each candidate is built to fail or pass for one reason. C and D miss the head window of 100 to
// 125 % in each duty. E and G fall to the NPSH test, where an NPSHR equal to NPSHA is not enough.
// F passes NPSH for want of data, but the BEP test rejects it because it has no BEP flow. H shows
// that a missing NPSHR alone does not reject a pump.
TEST(PumpSuggestionSearch, DutiesGiveTheExpectedAcceptanceAndOrder) {
  // Candidates: head (ft), NPSHR (ft), BEP flow (ft3/s).
  const std::vector<CandidateValues> candidates = {
      {"A", 100.0f, 5.0f, 1.0f},   // exactly on the duty head
      {"B", 110.0f, 5.0f, 1.2f},   // 10 % above
      {"C", 99.0f, 5.0f, 1.0f},    // below the head
      {"D", 130.0f, 5.0f, 1.0f},   // above 125 %
      {"E", 120.0f, 12.0f, 1.0f},  // NPSHR above NPSHA
      {"F", 105.0f, kNA, kNA},     // no NPSHR and no efficiency data
      {"G", 105.0f, 10.0f, 2.0f},  // NPSHR equals NPSHA; BEP far away
      {"H", 115.0f, kNA, 0.95f},   // no NPSHR data
  };
  OperatingPoint op;
  op.HeadFeet = 100.0f;
  op.FlowCFS = 1.0f;
  op.NPSHAFeet = 10.0f;
  op.Density = 62.3f;

  struct Duty {
    const char* what;
    Criteria criteria;
    float npsha;
    int sort;
    std::vector<std::string> expected;  // display order
  };
  // Each set of criteria is copied from the one before and switches off one more test, so a
  // difference between two duties can be put down to that test. The head limits stay at their
  // defaults throughout.
  Criteria all;
  Criteria noBEP = all;
  noBEP.UseBEP = false;
  Criteria noChecks = noBEP;
  noChecks.UseNPSH = false;
  // Sort 0 ranks by closeness of head, taken as the smaller over the larger: A 1.0, F and G 0.952,
  // B 0.909, H 0.870, E 0.833. Sort 1 does the same with BEP flow against the duty flow of 1.0: A
  // 1.0, H 0.95, B 0.833, which is why H overtakes B.
  const std::vector<Duty> duties = {
      {"defaults, by operating point", all, 10.0f, 0, {"A", "B", "H"}},
      {"defaults, by BEP proximity", all, 10.0f, 1, {"A", "H", "B"}},
      {"defaults, by name", all, 10.0f, 2, {"A", "B", "H"}},
      {"no BEP test", noBEP, 10.0f, 0, {"A", "F", "B", "H"}},
      {"no BEP and no NPSH test", noChecks, 10.0f, 0, {"A", "F", "G", "B", "H", "E"}},
      {"NPSHA not available skips the NPSH test", noBEP, kNA, 0, {"A", "F", "G", "B", "H", "E"}},
      {"NPSHA missing skips the NPSH test", noBEP, static_cast<float>(COMMON::GetSpecialValue(COMMON::kSpecialMissing)),
       0, {"A", "F", "G", "B", "H", "E"}},
  };
  for (const Duty& duty : duties) {
    op.NPSHAFeet = duty.npsha;
    const std::vector<std::size_t> accepted = PumpSuggestion::Search(candidates, op, duty.criteria);
    std::vector<CandidateValues> kept;
    // Search returns indices into candidates, whereas DisplayOrder returns indices into the list
    // it is given. The accepted candidates are therefore copied to kept first, and the names must
    // be looked up there; using candidates would pair the indices with the wrong pumps.
    for (std::size_t i : accepted) kept.push_back(candidates[i]);
    EXPECT_EQ(Names(kept, PumpSuggestion::DisplayOrder(kept, op, duty.sort)), duty.expected) << duty.what;
  }
}

// Ordinal order compares character codes, so "B" (66) comes before "a" (97) and "b" (98); a sort
// that ignores case would put "a" first. The input order b, B, a differs from the expected result,
// so returning the list unsorted would fail both checks.
TEST(PumpSuggestionSearch, NameSortIsOrdinalAndTiesKeepOrder) {
  const std::vector<CandidateValues> kept = {{"b", 90.0f, 0, 1}, {"B", 110.0f, 0, 1}, {"a", 110.0f, 0, 1}};
  OperatingPoint op;
  op.HeadFeet = 100.0f;
  op.FlowCFS = 1.0f;
  EXPECT_EQ(Names(kept, PumpSuggestion::DisplayOrder(kept, op, 2)), (std::vector<std::string>{"B", "a", "b"}));
  // 110/100 and 100/110 both rank 0.909; 0.9 is last; ties keep acceptance order.
  EXPECT_EQ(Names(kept, PumpSuggestion::DisplayOrder(kept, op, 0)), (std::vector<std::string>{"B", "a", "b"}));
}

// The first row carries the column titles. Its database name and path are empty, which leaves the
// two separators at the end of the header line. Line breaks inside titles become spaces, so that
// each row stays on one line of text.
TEST(PumpSuggestionReport, HeaderLineEndsWithTwoSeparatorsAndRowsNameTheirDatabase) {
  PumpSuggestion::ReportHeading heading;
  heading.BasisPump = "J3   (Feed)";
  heading.HeadLabel = "100 feet";
  heading.FlowLabel = "200 gal/min";
  heading.NPSHALabel = "N/A";
  const std::vector<PumpSuggestion::ReportRow> rows = {
      {{"", "Pump Name", "RPM", "Impeller Diameter", "Head\r\n(feet)", "NPSHR\r\n(feet)", "NPSH Margin\r\n(feet)",
        "BEP\r\n(gal/min)", "Percent of BEP"}, "", ""},
      {{"1", "P-1", "1750", "10 inches", "100", "8", "N/A", "200", "100"}, "Standard", "/db/std.dat"}};
  const std::string text = PumpSuggestion::TextReport(heading, rows, ",");
  // rfind with position 0 can match only at the very start, so this is a "starts with" check.
  EXPECT_EQ(text.rfind("Suggested Pumps\r\n\r\nJ3   (Feed) Operating Data:\r\nOperating Point Head Rise:,100 feet\r\n", 0),
            0u);
  // Nothing in this test sets the limits, so 125, 100 and 100 are defaults. The labels keep their
  // ampersands in the report.
  EXPECT_NE(text.find("\r\nAt &Most (%):,125\r\nAt L&east (%):,100\r\nAt Least (&%):,100\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\n,Pump Name,RPM,Impeller Diameter,Head (feet),NPSHR (feet),NPSH Margin (feet),BEP (gal/min),"
                      "Percent of BEP,,\r\n"),
            std::string::npos)
      << text;
  // The expected text ends at the database path, so the report must not add a line break after its
  // last row. The size check comes first because the unsigned subtraction below would wrap around
  // for a shorter text.
  const std::string last = "\r\n1,P-1,1750,10 inches,100,8,N/A,200,100,Standard,/db/std.dat";
  ASSERT_GE(text.size(), last.size());
  EXPECT_EQ(text.substr(text.size() - last.size()), last);
}

// A transfer file, pretty-printed with CR LF or on one line.
std::string TransferText(bool oneLine, const std::string& npsh = "", const std::string& extraEff = "") {
  // The npsh argument is a whole curve element and extraEff a point inside the efficiency curve.
  // The efficiency flow 100.0001 deliberately differs a little from the head flow 100, to exercise
  // the merging of nearly equal flows into one row.
  const std::vector<std::string> lines = {
      "<?xml version=\"1.0\"?>",
      "<pumpSelection>",
      "<productSize>3x2.5-10</productSize>",
      "<diaRatedRounded>254</diaRatedRounded>",
      "<speedRated>1750</speedRated>",
      "<performanceCurve type=\"headCurveWater\">",
      "<section>0.1,0.2</section>",
      "<points>",
      "<point>", "<flow>0</flow>", "<value>40</value>", "</point>",
      "<point>", "<flow>100</flow>", "<value>30</value>", "</point>",
      "</points>",
      "</performanceCurve>",
      "<performanceCurve type=\"efficiencyCurveWater\">",
      "<points>",
      "<point>", "<flow>0</flow>", "<value>0</value>", "</point>",
      "<point>", "<flow>100.0001</flow>", "<value>70</value>", "</point>",
      extraEff,
      "</points>",
      "</performanceCurve>",
      npsh,
      "</pumpSelection>"};
  std::string text;
  for (const std::string& line : lines) {
    // The optional parts are empty by default. Skipping them keeps blank lines out of the
    // pretty-printed form.
    if (line.empty()) continue;
    text += line;
    // The damaged-file test searches for tags joined by exactly this CR LF, so another line ending
    // would make its replacement text impossible to find.
    if (!oneLine) text += "\r\n";
  }
  return text;
}

// A single point is enough for an NPSHR curve, whereas a head curve with one point is refused.
const std::string kNPSHCurve =
    "<performanceCurve type=\"npshCurveRated\"><points><point><flow>100</flow><value>3</value></point></points>"
    "</performanceCurve>";

// Sets metric preferences so that the numbers of the transfer file, in meters, m3/hr and mm, come
// through unconverted and can be compared directly. They are set after the base SetUp so that
// these values are the ones that stand; a test may still override one before it builds its pump.
class PumpTransferTest : public PumpFixture {
 protected:
  void SetUp() override {
    PumpFixture::SetUp();
    COMPDATA::InputPrefs.PreferredUnits[Units::kLength] = "meters";
    COMPDATA::InputPrefs.PreferredUnits[Units::kVolFlow] = "m3/hr";
    COMPDATA::InputPrefs.PreferredUnits[Units::kDiameter] = "mm";
  }
};

// Reading must not depend on line breaks. Name, diameter and speed are kept as the text of the
// file, while curve points are numbers. The pump is created anew in each round, so points from the
// first reading cannot add to the counts of the second.
TEST_F(PumpTransferTest, OneLineAndPrettyPrintedFilesGiveTheSamePump) {
  for (bool oneLine : {false, true}) {
    PumpSuggestion::TransferPump pump;
    std::string message;
    ASSERT_TRUE(PumpSuggestion::ReadTransferText(TransferText(oneLine, kNPSHCurve), pump, message)) << message;
    EXPECT_EQ(pump.Name, "3x2.5-10") << oneLine;
    EXPECT_EQ(pump.DiameterMM, "254");
    EXPECT_EQ(pump.Speed, "1750");
    ASSERT_EQ(pump.Head.size(), 2u);
    EXPECT_FLOAT_EQ(pump.Head[1].Flow, 100.0f);
    EXPECT_FLOAT_EQ(pump.Head[1].Value, 30.0f);
    EXPECT_EQ(pump.Efficiency.size(), 2u);
    EXPECT_EQ(pump.NPSHR.size(), 1u);
  }
}

// Follows a file through reading, building an item and rating it. The second argument of
// MakeTransferPumpItem ends up in the data set key, here "IQ2". The data set and the pump type are
// reached through item, which stays in scope for as long as they are used.
TEST_F(PumpTransferTest, ImportedPumpIsRatedAtTheOperatingPoint) {
  PumpSuggestion::TransferPump pump;
  std::string message;
  ASSERT_TRUE(PumpSuggestion::ReadTransferText(TransferText(false), pump, message)) << message;
  auto item = PumpSuggestion::MakeTransferPumpItem(pump, 2);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->CustomName, "3x2.5-10");
  CRawDataSet* set = item->RawDataSet(1);
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->RefKey, "IQ2");
  EXPECT_EQ(set->NumDataPoints(), 2);  // 100 and 100.0001 m3/hr share a row
  // The Y columns are numbered from 1: NPSHR is column 2 and efficiency column 3. A column without
  // a curve still exists but holds no valid points.
  EXPECT_EQ(set->NumValidYDataPoints(2), 0);  // no NPSHR curve in the file
  auto* pumpType = dynamic_cast<CJctPump*>(item->InternalJctObj());
  ASSERT_NE(pumpType, nullptr);
  const CPumpConfiguration& config = *pumpType->PumpConfig(1);
  EXPECT_FLOAT_EQ(config.RPM, 1750.0f);
  EXPECT_FLOAT_EQ(config.ImpellerDia, 254.0f);
  EXPECT_EQ(config.ImpellerDiaUnits, "mm");
  EXPECT_NEAR(config.MaxGraphX, 100.0f, 1e-3);

  // 50 m3/hr is 0.49054 ft3/s; the head there is 35 m = 114.829 ft by linear interpolation;
  // the efficiency peaks at 100 m3/hr = 0.98096 ft3/s.
  OperatingPoint op;
  // The operating point is in ft3/s and feet whatever the preferred units are; 101.9406 m3/hr make
  // one ft3/s.
  op.FlowCFS = 50.0f / 101.9406f;
  op.HeadFeet = 114.829f;
  op.NPSHAFeet = 20.0f;
  op.Density = 62.3f;
  const CandidateValues values = PumpSuggestion::EvaluateCandidate(*pumpType, 1, set, op, item->CustomName);
  EXPECT_NEAR(values.HeadFeet, 35.0 / 0.3048, 0.01);
  // The file had no NPSHR curve, so the result must be a special value. The comparison accepts the
  // not-applicable value or anything below it.
  EXPECT_LE(values.NPSHRFeet, kNA);
  // The efficiency is highest at its last point, so the BEP lies at the end of the curve. Whether
  // the shared row holds 100 or 100.0001 m3/hr makes a difference of only about 1e-6 ft3/s, well
  // inside the tolerance.
  EXPECT_NEAR(values.BEPFlowCFS, 100.0001 / 101.9406, 1e-4);
}

// The rated diameter of an imported pump keeps two decimals in the preferred unit, and the list
// shows it so: 314.452 mm is 12.38 inches, not 12.4.
TEST_F(PumpTransferTest, ImpellerDiameterKeepsTwoDecimals) {
  // Must be set before the item is made: the transfer pump still holds the diameter in mm as text,
  // and the configuration receives it already converted to the preferred unit.
  COMPDATA::InputPrefs.PreferredUnits[Units::kDiameter] = "inches";
  std::string text = TransferText(false, kNPSHCurve);
  const std::string rated = "<diaRatedRounded>254</diaRatedRounded>";
  // Without this check a changed template would make the replace below throw instead of giving a
  // readable failure.
  ASSERT_NE(text.find(rated), std::string::npos);
  text.replace(text.find(rated), rated.size(), "<diaRatedRounded>314.452</diaRatedRounded>");
  PumpSuggestion::TransferPump pump;
  std::string message;
  ASSERT_TRUE(PumpSuggestion::ReadTransferText(text, pump, message)) << message;
  auto item = PumpSuggestion::MakeTransferPumpItem(pump, 2);
  ASSERT_NE(item, nullptr);
  auto* pumpType = dynamic_cast<CJctPump*>(item->InternalJctObj());
  ASSERT_NE(pumpType, nullptr);
  const CPumpConfiguration& config = *pumpType->PumpConfig(1);
  EXPECT_NEAR(config.ImpellerDia, 12.38f, 1e-4f);
  OperatingPoint op;
  op.FlowCFS = 50.0f / 101.9406f;
  op.HeadFeet = 114.829f;
  op.NPSHAFeet = 20.0f;
  op.Density = 62.3f;
  const CandidateValues values = PumpSuggestion::EvaluateCandidate(*pumpType, 1, item->RawDataSet(1), op, item->CustomName);
  const std::vector<std::string> cells = PumpSuggestion::ListRowCells(1, values, &config, op);
  ASSERT_GT(cells.size(), 3u);
  EXPECT_EQ(cells[3], "12.38 inches");
}

// The reader keeps all three efficiency points, but the data set takes only as many as the head
// curve has. The point at 150 m3/hr is therefore dropped and adds no third row.
TEST_F(PumpTransferTest, LongerEfficiencyCurveContributesOnlyTheHeadCurvesCount) {
  PumpSuggestion::TransferPump pump;
  std::string message;
  const std::string extra = "<point><flow>150</flow><value>60</value></point>";
  ASSERT_TRUE(PumpSuggestion::ReadTransferText(TransferText(false, "", extra), pump, message)) << message;
  EXPECT_EQ(pump.Efficiency.size(), 3u);
  auto item = PumpSuggestion::MakeTransferPumpItem(pump, 1);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->RawDataSet(1)->NumDataPoints(), 2);
  EXPECT_EQ(item->RawDataSet(1)->NumValidYDataPoints(3), 2);
}

// Junctions are addressed by their position in the list, not by their number, so each position is
// read from NumJcts right after the junction is added. Junction 5 sits between the two targets and
// is left out of the list, so the targets are not neighbours.
TEST_F(PumpTransferTest, ApplyingTheImportedPumpGivesJunctionsItsCurves) {
  PumpSuggestion::TransferPump transfer;
  std::string message;
  ASSERT_TRUE(PumpSuggestion::ReadTransferText(TransferText(false, kNPSHCurve), transfer, message)) << message;
  auto item = PumpSuggestion::MakeTransferPumpItem(transfer, 1);
  ASSERT_NE(item, nullptr);
  CJctPump& first = AddPump(4);
  const std::int16_t firstIndex = GLOBAL::NumJcts;
  AddPump(5);
  CJctPump& third = AddPump(6);
  const std::int16_t thirdIndex = GLOBAL::NumJcts;
  // Position 99 does not exist; it is skipped and not counted, so the result is 2. The last
  // argument becomes the custom name of the junctions.
  EXPECT_EQ(PumpSuggestion::ApplyPumpItem(*item, {firstIndex, thirdIndex, 99}, "None"), 2);
  for (CJctPump* pump : {&first, &third}) {
    ASSERT_EQ(pump->NumConfigs(), 1);
    const CPumpConfiguration& config = *pump->PumpConfig(1);
    EXPECT_EQ(config.CurveFitType, 2);
    EXPECT_NE(config.RawDataFileName, "None");
    EXPECT_FLOAT_EQ(config.RPM, 1750.0f);
    // Halfway along the head curve: 35 m at 50 m3/hr.
    EXPECT_NEAR(pump->CalcHeadRise(1, 50.0f, 62.3f, 1.0f), 35.0f, 1e-4);
  }
  // Both junctions name the same key: the curves are stored once and shared, not copied for each
  // junction.
  EXPECT_EQ(first.PumpConfig(1)->RawDataFileName, third.PumpConfig(1)->RawDataFileName);
  EXPECT_EQ(GLOBAL::JctList[firstIndex]->CustomName, "None");
}

// Takes the shipped file from loading through rating and search to the cells of a list row. The
// path is relative to the folder of the executable, so the test needs the share folder beside that
// folder.
TEST_F(PumpFixture, ShippedDatabasePumpsAreRatedAtADutyPoint) {
  const auto shipped =
      std::filesystem::path(AppFolders::ExecutableFolder()) / ".." / "share" / "rurevuv" / "Rurevuv7.dat";
  PumpSuggestion::PumpItems items;
  ASSERT_EQ(PumpSuggestion::LoadPumpItems(shipped.string(), 2, items), 3);
  ASSERT_EQ(items.Candidates.size(), 3u);
  EXPECT_EQ(items.Items[0]->DBSourceNum, 2);
  // A missing file gives 0 and leaves the items loaded before in place; the evaluation below still
  // finds three.
  EXPECT_EQ(PumpSuggestion::LoadPumpItems((shipped.parent_path() / "missing.dat").string(), 2, items), 0);

  // 200 gal/min at 100 ft. The 200 gal/min pump: head 125 + 0.03125 Q - 0.00078125 Q^2 = 100 ft,
  // NPSHR 4.8 + 0.00008 Q^2 = 8 ft, efficiency 0.75 Q - 0.001875 Q^2 peaks at 200 gal/min. The
  // 500 gal/min pump: 187.5 + 0.01875 Q - 0.0001875 Q^2 = 183.75 ft.
  OperatingPoint op;
  // 448.8312 gal/min make one ft3/s. At Q = 200 the first head is 125 + 6.25 - 31.25 = 100 ft and
  // the second 187.5 + 3.75 - 7.5 = 183.75 ft.
  op.FlowCFS = 200.0f / 448.8312f;
  op.HeadFeet = 100.0f;
  op.NPSHAFeet = 20.0f;
  op.Density = 62.3f;
  const std::vector<CandidateValues> values = PumpSuggestion::EvaluateCandidates(items, op);
  ASSERT_EQ(values.size(), 3u);
  EXPECT_NEAR(values[0].HeadFeet, 100.0f, 1e-3);
  EXPECT_NEAR(values[0].NPSHRFeet, 8.0f, 1e-3);
  EXPECT_NEAR(values[0].BEPFlowCFS, op.FlowCFS, 1e-3);
  EXPECT_NEAR(values[1].HeadFeet, 183.75f, 1e-2);
  // The second pump delivers 183.75 % of the duty head, beyond the default limit of 125 %. The
  // first has exactly 100 % and is accepted because the lower limit is inclusive.
  const std::vector<std::size_t> accepted = PumpSuggestion::Search(values, op, Criteria{});
  ASSERT_EQ(accepted.size(), 1u);
  EXPECT_EQ(values[accepted[0]].Name, "Example Pump 200 gpm 100 ft 1750 rpm");

  // Its list row: margin 20 - 8 ft, BEP 200 gal/min, 100 % of BEP.
  COMPDATA::InputPrefs.PreferredUnits[Units::kLength] = "feet";
  COMPDATA::InputPrefs.PreferredUnits[Units::kVolFlow] = "gal/min";
  // Values and items run in parallel, so index 0 must be used for both or the row would mix two
  // pumps.
  const auto* pump = dynamic_cast<const CJctPump*>(items.Items[0]->InternalJctObj());
  const std::vector<std::string> cells = PumpSuggestion::ListRowCells(1, values[0], pump->PumpConfig(1), op);
  ASSERT_EQ(cells.size(), 9u);
  EXPECT_EQ(cells[1], "Example Pump 200 gpm 100 ft 1750 rpm");
  EXPECT_EQ(cells[2], "1750");
  EXPECT_EQ(CommonNumbers::ParseSingleValue(cells[4]), 100.0f);
  EXPECT_NEAR(CommonNumbers::ParseSingleValue(cells[6]), 12.0f, 1e-3);
  EXPECT_NEAR(CommonNumbers::ParseSingleValue(cells[7]), 200.0f, 0.01);
  EXPECT_NEAR(CommonNumbers::ParseSingleValue(cells[8]), 100.0f, 0.01);
  EXPECT_EQ(PumpSuggestion::ListHeaderCells()[4], "Head\r\n(feet)");

  // Without NPSHR, efficiency or a known NPSHA the cells read "N/A".
  const CandidateValues bare{"Bare", 90.0f, kNA, kNA};
  op.NPSHAFeet = kNA;
  // The null configuration accounts for cells 2 and 3, the missing NPSHR for 5 and 6, and the
  // missing BEP flow for 7 and 8. Cell 4 is not in the list because the head of 90 ft is known.
  const std::vector<std::string> na = PumpSuggestion::ListRowCells(2, bare, nullptr, op);
  for (int c : {2, 3, 5, 6, 7, 8}) EXPECT_EQ(na[static_cast<std::size_t>(c)], "N/A") << c;
}

// The pumps sit at positions 1, 2 and 3 in the order they were added. Junction 6 at position 3 has
// a special condition and is left out; the rest are sorted by number, so J4 at position 2 comes
// before J9 at position 1.
TEST_F(PumpFixture, BasisPumpsAreTheOpenPumpJunctionsByNumber) {
  AddPump(9);
  AddPump(4);
  AddPump(6);
  GLOBAL::JctList[2]->SetName("Booster");
  GLOBAL::JctList[3]->SetSpecialCondition(1);
  const std::vector<PumpSuggestion::BasisPumpEntry> entries = PumpSuggestion::BasisPumpEntries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].Text, "J4   (Booster)");
  EXPECT_EQ(entries[0].JctIndex, 2);
  EXPECT_EQ(entries[1].JctIndex, 1);
}

TEST_F(PumpTransferTest, DamagedOrHostileFilesAreRefusedWithAMessage) {
  const std::string good = TransferText(false);
  // Changes the first occurrence only. The searched text must be present in the good file,
  // otherwise replace throws.
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  std::string manyPoints = "<productSize>X</productSize><performanceCurve type=\"headCurveWater\"><points>";
  for (int i = 0; i < 1001; ++i) manyPoints += "<point><f>" + std::to_string(i) + "</f><v>1</v></point>";
  manyPoints += "</points></performanceCurve>";
  // Each case must be refused as a whole; there is no partial import. 1e40 exceeds the largest
  // float, about 3.4e38, and "30,5" must not pass as 30 or 305. The cut-off text ends after a flow
  // that has no value, and the oversized one is a single byte over the limit.
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"empty", ""},
      {"no product size", replaced("<productSize>3x2.5-10</productSize>", "")},
      {"no head curve", replaced("headCurveWater", "headCurveOil")},
      {"one head point", replaced("<point>\r\n<flow>0</flow>\r\n<value>40</value>\r\n</point>\r\n", "")},
      {"text for a number", replaced("<value>30</value>", "<value>thirty</value>")},
      {"huge number", replaced("<value>30</value>", "<value>1e40</value>")},
      {"regional comma", replaced("<value>30</value>", "<value>30,5</value>")},
      {"ends inside a point", good.substr(0, good.find("<value>30</value>"))},
      {"too many points", manyPoints},
      {"very long line", std::string(200000, 'x')},
      {"oversized", std::string(PumpSuggestion::kMaxTransferTextBytes + 1, '<')},
  };
  for (const auto& [what, text] : cases) {
    // A new pump and message for each case, so that a message left by an earlier refusal cannot
    // satisfy the check.
    PumpSuggestion::TransferPump pump;
    std::string message;
    EXPECT_FALSE(PumpSuggestion::ReadTransferText(text, pump, message)) << what;
    EXPECT_FALSE(message.empty()) << what;
  }
}

}  // namespace
