// A child scenario's own pipe line holds only what differs from its parent's full line, and laid
// back over the parent's line gives the child's full line again, whatever the change.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "model/pipes/CPipe.h"
#include "scenarios/CScenarioManager.h"
#include "tests/support/ProjectFixture.h"

namespace {

// Builds a parent pipe's full line, applies one change to a copy of that pipe, and has
// CScenarioManager reduce the changed line to the child's own line. The own line is then laid back
// over a parent line and the result compared with what the child should show. Both directions go
// through BuildPipeScenarioData, told apart by its first argument. Pipes pass between the steps
// only as text, so a case depends on BuildData and ParseData agreeing as well.
class ScenarioLineTest : public ProjectFixture {
 protected:
  static std::string ParentLine() {
    CPipe pipe;
    pipe.ThisIsATempObj = true;
    pipe.UpdateTagOnly(5);
    pipe.SetName("Feed");
    pipe.AddLengthSegment(120.0f, 3.0f);
    pipe.SetID(4.0f);
    pipe.SetNumVerticies(2);
    pipe.SetXwksp(2, 100.0f);
    pipe.UpdateLabel(true);  // drawn: its label placed
    // The comma inside the notes has to survive both directions; one case below changes only a
    // letter after it.
    pipe.Notes = "first, second";
    return pipe.BuildData();
  }
  // The parent's pipe with a change made to it.
  static std::string Changed(const std::string& parent, const std::function<void(CPipe&)>& change) {
    CPipe pipe;
    pipe.ThisIsATempObj = true;
    EXPECT_TRUE(pipe.ParseData(parent));
    change(pipe);
    return pipe.BuildData();
  }
  // With 2 as first argument the third is the child's full line and the result is the difference,
  // empty when the child needs no line.
  static std::string Own(const std::string& parent, const std::string& full) {
    return CScenarioManager::BuildPipeScenarioData(2, parent, full, "Child", false, 0, 0.0f);
  }
  // With 1 the third argument is the child's own line and the result is a full line.
  static std::string Merged(const std::string& parent, const std::string& own) {
    return CScenarioManager::BuildPipeScenarioData(1, parent, own, "", false, 0, 0.0f);
  }
};

TEST_F(ScenarioLineTest, OwnLinesMergeBackToTheFullLine) {
  const std::string parent = ParentLine();
  struct Case {
    const char* what;
    std::function<void(CPipe&)> change;
    bool ownLine;  // whether the child needs a line of its own
  };
  // "Fold" and "secoNd" keep the old text's length, so a comparison by length alone would miss
  // them. Emptied notes must merge back as empty, not fall back to the parent's "first, second". A
  // changed number alone, 5 to 6, gives no own line.
  const Case cases[] = {
      {"nothing changed", [](CPipe&) {}, false},
      {"only the number", [](CPipe& p) { p.UpdateTagOnly(6); }, false},
      {"diameter", [](CPipe& p) { p.SetID(6.0f); }, true},
      {"name with the same length", [](CPipe& p) { p.SetName("Fold"); }, true},
      {"notes of the same length", [](CPipe& p) { p.Notes = "first, secoNd"; }, true},
      {"notes emptied", [](CPipe& p) { p.Notes.clear(); }, true},
      {"a length segment more", [](CPipe& p) { p.AddLengthSegment(30.0f, 1.0f); }, true},
      {"a vertex moved", [](CPipe& p) { p.SetXwksp(2, 140.0f); }, true},
      {"a vertex more", [](CPipe& p) {
         p.SetNumVerticies(3);
         p.SetXwksp(3, 180.0f);
       }, true},
      {"roughness and its units", [](CPipe& p) {
         p.SetRoughness(0.2f);
         p.SetRoughnessUnits("mm");
       }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string full = Changed(parent, c.change);
    const std::string own = Own(parent, full);
    EXPECT_EQ(!own.empty(), c.ownLine) << own;
    if (own.empty()) continue;
    EXPECT_EQ(Merged(parent, own), full);
  }
}

TEST_F(ScenarioLineTest, AParentChangeShowsThroughWhereTheChildDoesNotOverride) {
  const std::string parent = ParentLine();
  // Taken against the old parent, so the only override is the diameter of 6.
  const std::string own = Own(parent, Changed(parent, [](CPipe& p) { p.SetID(6.0f); }));
  EXPECT_EQ(own.find("Feed"), std::string::npos);  // what the child did not change is not kept
  // The diameter changes here too, to 5, so the merge has to choose between parent and child.
  const std::string newParent = Changed(parent, [](CPipe& p) {
    p.SetID(5.0f);
    p.SetName("Main feed");
    p.Notes = "changed in the base";
    p.AddLengthSegment(10.0f, 2.0f);
  });
  CPipe merged;
  merged.ThisIsATempObj = true;
  ASSERT_TRUE(merged.ParseData(Merged(newParent, own)));
  // The child's 6 wins over the new parent's 5.
  EXPECT_FLOAT_EQ(merged.ID(), 6.0f);
  EXPECT_EQ(merged.Name(), "Main feed");
  EXPECT_EQ(merged.Notes, "changed in the base");
  // One segment from ParentLine plus the one added to the new parent.
  EXPECT_EQ(merged.NumLengthSegments(), 2);
}

}  // namespace
