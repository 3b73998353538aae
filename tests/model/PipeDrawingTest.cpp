// The drawn path of a pipe, reversing, lumping two pipes and the pipe routine module.
#include <array>
#include <string>
#include <vector>

#include "model/fluids/CFluid.h"
#include "model/pipes/PIPEMod.h"
#include "workspace/WORKMOD.h"
#include "tests/model/PipeFixture.h"
#include "tests/support/SlurryFluid.h"

namespace {

// Sets the count before the points, because writing a vertex outside the list does nothing.
// Vertices are numbered from 1.
void SetPath(CPipe& pipe, const std::vector<std::pair<float, float>>& points) {
  pipe.SetNumVerticies(static_cast<std::int16_t>(points.size()));
  std::int16_t i = 1;
  for (const auto& [x, y] : points) {
    pipe.SetXwksp(i, x);
    pipe.SetYwksp(i, y);
    ++i;
  }
}

// Writes the path as text so that one comparison covers the count, the order and the coordinates.
// Casting to int cuts off fractions, so the tests use points that come out whole.
std::string Path(const CPipe& pipe) {
  std::string s;
  for (std::int16_t i = 1; i <= pipe.NumVerticies(); ++i)
    s += "(" + std::to_string(static_cast<int>(pipe.Xwksp(i))) + "," +
         std::to_string(static_cast<int>(pipe.Ywksp(i))) + ")";
  return s;
}

}  // namespace

TEST_F(PipeTest, VertexEditingLimits) {
  CPipe pipe;
  SetPath(pipe, {{0, 0}, {100, 0}});
  // A path needs its two ends, so removing a vertex from a two-point path is ignored.
  pipe.RemoveVertex(1);
  EXPECT_EQ(pipe.NumVerticies(), 2);
  // The first argument is the vertex after which the new one goes. The point 0, 0 passed here is
  // not used as it stands: the new vertex lands at (0 + 100) / 2 = 50.
  pipe.AddVertex(1, 0, 0, 0);  // midway between its neighbours
  EXPECT_EQ(Path(pipe), "(0,0)(50,0)(100,0)");
  // The path has three vertices, so position 5 is outside it and the call changes nothing. Reading
  // outside the list, as with vertex 4 below, gives 0.
  pipe.AddVertex(5, 1, 1, 0);
  EXPECT_EQ(pipe.NumVerticies(), 3);
  EXPECT_EQ(pipe.Xwksp(4), 0.0f);
  pipe.SetXwksp(9, 5.0f);  // outside the list: nothing

  CPipe full;
  // 101 vertices is the limit. Position 0 means "append at the end", and on a full path the append
  // is dropped.
  full.SetNumVerticies(101);
  full.AddVertex(0, 1, 1, 0);
  EXPECT_EQ(full.NumVerticies(), 101);

  CPipe line;
  // The middle point lies on the straight line between its neighbours, so removing it does not
  // change the drawn shape.
  SetPath(line, {{0, 0}, {10, 0}, {20, 0}});
  line.RemoveRedundantVertices();
  EXPECT_EQ(Path(line), "(0,0)(20,0)");
  CPipe bent;
  SetPath(bent, {{0, 0}, {10, 0}, {10, 10}, {20, 10}});
  // Unlike the redundant-vertex removal above, this drops real corners too and leaves the two ends
  // joined by a straight line.
  bent.RemoveAllVertices();
  EXPECT_EQ(Path(bent), "(0,0)(20,10)");
}

TEST_F(PipeTest, RepairingAPathMovesEveryVertexOffTheEarlierOnes) {
  // Icon size 300: a vertex on an earlier one moves 300 right and down; the next one on the
  // same spot twice as far, so a pile spreads out along the diagonal.
  struct Case { std::vector<std::pair<float, float>> in; const char* out; };
  // In the fourth case vertex 3 sits on vertex 1 and goes to (300,300), while vertex 4 sits on
  // vertex 2 at (100,0) and goes to (400,300): each is shifted from its own spot, and the earlier
  // vertex stays where it is.
  const Case cases[] = {
      {{{0, 0}, {100, 0}}, "(0,0)(100,0)"},
      {{{0, 0}, {0, 0}}, "(0,0)(300,300)"},
      {{{0, 0}, {0, 0}, {0, 0}, {0, 0}}, "(0,0)(300,300)(600,600)(900,900)"},
      {{{0, 0}, {100, 0}, {0, 0}, {100, 0}}, "(0,0)(100,0)(300,300)(400,300)"},
      // Moved onto a taken spot, a vertex moves on.
      {{{0, 0}, {300, 300}, {0, 0}}, "(0,0)(300,300)(600,600)"},
  };
  for (const Case& c : cases) {
    CPipe pipe;
    SetPath(pipe, c.in);
    pipe.RepairVertices();
    EXPECT_EQ(Path(pipe), c.out);
  }
  CPipe single;
  // Even with a count of 1 the repaired path has two points. Both would lie at the origin, so the
  // second is moved by one icon size.
  single.SetNumVerticies(1);
  single.RepairVertices();
  EXPECT_EQ(Path(single), "(0,0)(300,300)");
}

TEST_F(PipeTest, RightAngles) {
  CPipe diagonal;
  SetPath(diagonal, {{0, 0}, {100, 50}});
  EXPECT_FALSE(diagonal.IsPipeOrthogonal());
  // The new corner takes the x of the start and the y of the end, so the path runs vertically
  // first. MakeSegmentsHorzVertOnly below puts it at (100,0) and runs horizontally first.
  diagonal.MakeOrthogonal();
  EXPECT_EQ(Path(diagonal), "(0,0)(0,50)(100,50)");
  EXPECT_TRUE(diagonal.IsPipeOrthogonal());

  CPipe other;
  SetPath(other, {{0, 0}, {100, 50}});
  other.MakeSegmentsHorzVertOnly();
  EXPECT_EQ(Path(other), "(0,0)(100,0)(100,50)");

  // Only the last segment is skewed: left as it is.
  CPipe lastSkewed;
  SetPath(lastSkewed, {{0, 0}, {50, 0}, {100, 50}});
  lastSkewed.MakeOrthogonal();
  EXPECT_EQ(Path(lastSkewed), "(0,0)(50,0)(100,50)");

  CPipe corner;
  SetPath(corner, {{0, 0}, {0, 50}, {100, 50}});
  // Moves the corner to the opposite corner of the rectangle spanned by its neighbours: (0,50)
  // becomes (100,0), with x from the next vertex and y from the previous one. The segments stay at
  // right angles.
  corner.FlipVertex(2);
  EXPECT_EQ(Path(corner), "(0,0)(100,0)(100,50)");
  EXPECT_TRUE(corner.IsVertexOrthogonal(1));
}

TEST_F(PipeTest, ReversingAPipe) {
  CPipe pipe;
  SetPath(pipe, {{0, 0}, {10, 0}, {10, 10}});
  pipe.SetLengthUnits("feet");
  pipe.SetElevationUnits("feet");
  // The profile runs from elevation 0 over 10 feet to 5, then over 20 feet to 8. Read backwards it
  // starts at 8, runs 20 feet to 5 and then 10 feet to 0. End elevations therefore shift by one
  // place, while lengths just swap.
  pipe.SetBeginElevation(0.0f);
  pipe.AddLengthSegment(10.0f, 5.0f);
  pipe.AddLengthSegment(20.0f, 8.0f);
  pipe.UpstreamJctLabel = 1;
  pipe.DownstreamJctLabel = 2;
  pipe.InitialFlow = 3.0;
  pipe.InitialFlowUnits = "gal/min";
  pipe.ReverseFlow();
  EXPECT_EQ(Path(pipe), "(10,10)(10,0)(0,0)");
  EXPECT_FLOAT_EQ(pipe.LengthSegmentLength(1), 20.0f);
  EXPECT_FLOAT_EQ(pipe.LengthSegmentEndElev(1), 5.0f);  // the old middle point
  EXPECT_FLOAT_EQ(pipe.LengthSegmentEndElev(2), 0.0f);  // the old begin
  EXPECT_EQ(pipe.UpstreamJctLabel, 2);
  // The flow keeps its size and changes its sign, because the pipe's positive direction has turned
  // round. The junction labels change places for the same reason.
  EXPECT_DOUBLE_EQ(pipe.InitialFlow, -3.0);
}

// The path and the length profile share one store: an edit of either leaves the other as it was.
TEST_F(PipeTest, EditingThePathKeepsTheLengthProfileAndTheOtherWayRound) {
  // Lists entered values and values in feet side by side, so an edit that kept one pair but lost
  // the other would show up in the comparison.
  const auto profile = [](const CPipe& pipe) {
    std::string s;
    for (std::int16_t i = 1; i <= pipe.NumLengthSegments(); ++i)
      s += "[" + std::to_string(pipe.LengthSegmentLength(i)) + "/" + std::to_string(pipe.LengthSegmentEndElev(i)) +
           "/" + std::to_string(pipe.LengthSegmentLengthFeet(i)) + "/" +
           std::to_string(pipe.LengthSegmentEndElevFeet(i)) + "]";
    return s;
  };
  // Builds the same pipe for each case: four vertices against three segments, so that the two
  // lists differ in size. Lengths are in meters and elevations in feet, so the converted length
  // differs from the entered one.
  const auto made = [](CPipe& pipe) {
    SetPath(pipe, {{0, 0}, {100, 0}, {100, 50}, {200, 50}});
    pipe.SetLengthUnits("meters");
    pipe.SetElevationUnits("feet");
    pipe.AddLengthSegment(10.0f, 1.0f);
    pipe.AddLengthSegment(20.0f, 2.0f);
    pipe.AddLengthSegment(30.0f, 3.0f);
  };
  CPipe reference;
  made(reference);
  const std::string path = Path(reference), lengths = profile(reference);
  ASSERT_EQ(path, "(0,0)(100,0)(100,50)(200,50)");
  ASSERT_EQ(reference.LengthSegmentEndElevFeet(3), 3.0f);

  struct PathEdit {
    const char* what;
    // A plain function pointer is enough, since the lambdas in the table capture nothing.
    void (*edit)(CPipe&);
    const char* path;
  };
  // Points gained by raising the count start at (0,0). The shrink-and-grow case shows that a
  // dropped vertex is really forgotten: the third point returns as (0,0), not as its old (100,50).
  // In the last case moving vertex 3 to x 150 skews the segment before it, and straightening puts
  // that vertex at (200,0) without changing the number of vertices.
  for (const PathEdit& c : {
           PathEdit{"vertex added inside", [](CPipe& p) { p.AddVertex(1, 50, 0, 0); },
                    "(0,0)(50,0)(100,0)(100,50)(200,50)"},
           PathEdit{"vertex added at the end", [](CPipe& p) { p.AddVertex(0, 300, 50, 0); },
                    "(0,0)(100,0)(100,50)(200,50)(300,50)"},
           PathEdit{"vertex removed", [](CPipe& p) { p.RemoveVertex(2); }, "(0,0)(100,50)(200,50)"},
           PathEdit{"all inner vertices removed", [](CPipe& p) { p.RemoveAllVertices(); }, "(0,0)(200,50)"},
           PathEdit{"vertex count grown", [](CPipe& p) { p.SetNumVerticies(6); },
                    "(0,0)(100,0)(100,50)(200,50)(0,0)(0,0)"},
           PathEdit{"vertex count shrunk and grown", [](CPipe& p) { p.SetNumVerticies(2); p.SetNumVerticies(3); },
                    "(0,0)(100,0)(0,0)"},
           PathEdit{"made of right angles",
                    [](CPipe& p) { p.SetXwksp(3, 150); p.MakeSegmentsHorzVertOnly(); },
                    "(0,0)(100,0)(200,0)(200,50)"},
       }) {
    // Adds the case name to a failure message, since all cases share the same expectations.
    SCOPED_TRACE(c.what);
    CPipe pipe;
    made(pipe);
    c.edit(pipe);
    EXPECT_EQ(Path(pipe), c.path);
    // Compares text for the segments; the total below is checked separately against the untouched
    // reference pipe.
    EXPECT_EQ(profile(pipe), lengths);
    EXPECT_FLOAT_EQ(pipe.LengthTotalFeet(), reference.LengthTotalFeet());
  }

  // The other way round: a new profile leaves the path, also where the profile grows long.
  CPipe pipe;
  made(pipe);
  pipe.ClearAllLengthSegments();
  EXPECT_EQ(pipe.NumLengthSegments(), 0);
  EXPECT_EQ(Path(pipe), path);
  // Forty segments are far more than the four vertices, so the profile has to grow in the shared
  // store without running into the path. The falling elevations make each segment different from
  // its neighbours.
  for (int i = 1; i <= 40; ++i) pipe.AddLengthSegment(static_cast<float>(i), static_cast<float>(-i));
  EXPECT_EQ(Path(pipe), path);
  EXPECT_FLOAT_EQ(pipe.LengthSegmentLength(40), 40.0f);
  EXPECT_FLOAT_EQ(pipe.LengthSegmentEndElevFeet(40), -40.0f);
  // A copy takes both.
  CPipe copy;
  copy.CopyMeFrom(pipe, 0);
  EXPECT_EQ(Path(copy), path);
  EXPECT_EQ(profile(copy), profile(pipe));
}

TEST_F(PipeTest, LumpingTwoPipes) {
  CPipe source, lumped;
  // Equal diameters are a condition for lumping. The two pipes also get one level segment of 100
  // feet each, so that their lengths can be merged.
  for (CPipe* p : {&source, &lumped}) {
    p->SetID(6.0f);
    p->SetIDUnits("inches");
    p->SetLengthUnits("feet");
    p->SetElevationUnits("feet");
    p->AddLengthSegment(100.0f, 0.0f);
  }
  SetPath(source, {{10, 10}, {100, 10}});
  SetPath(lumped, {{10, 10}, {10, 100}});  // starts where the source starts
  // With equal lengths the factors 1 and 2 combine to 1.5.
  source.DesignFactor = 1.0f;
  lumped.DesignFactor = 2.0f;
  lumped.DesignFactorLosses = 3.0f;  // no fittings on either: not changed
  // The source has no losses of its own, so after lumping it shows exactly this string.
  lumped.SetPipeLossString("800:1:0.5:-1");
  lumped.DesignFactorLosses = 1.0f;
  std::string message;
  source.LumpData(lumped, message);
  EXPECT_EQ(message, "");
  // Both segments are level at the same elevation, so they join into one of 100 + 100 = 200 feet.
  EXPECT_EQ(source.NumLengthSegments(), 1);
  EXPECT_FLOAT_EQ(source.LengthSegmentLength(1), 200.0f);
  EXPECT_NEAR(source.LengthTotalFeet(), 200.0, 1e-4);
  EXPECT_FLOAT_EQ(source.DesignFactor, 1.5f);
  EXPECT_EQ(source.PipeLossString(), "800:1:0.5:-1");
  // Both pipes start at (10,10). Turning the lumped path round makes it end there, and the shared
  // point is written once.
  EXPECT_EQ(Path(source), "(10,100)(10,10)(100,10)");  // joined reversed in front

  // A refusal is reported through the message alone; 8 inches against 6 stops the lumping.
  CPipe different;
  different.SetID(8.0f);
  different.SetIDUnits("inches");
  source.LumpData(different, message);
  EXPECT_EQ(message, "Cannot lump pipes. Diameters are different.");
  CPipe noLength;
  // The same 6 as the source, so that the missing length is what gets reported and not the
  // diameter.
  noLength.SetID(6.0f);
  source.LumpData(noLength, message);
  EXPECT_EQ(message, "Cannot lump pipes. Length not defined for lumped pipe.");

  // Pipes at different elevations keep their segments.
  CPipe a, b;
  for (CPipe* p : {&a, &b}) {
    p->SetLengthUnits("feet");
    p->SetElevationUnits("feet");
  }
  a.AddLengthSegment(50.0f, 0.0f);
  b.SetBeginElevation(0.0f);
  // This pipe climbs to 12 feet while the other is level. One merged segment would lose the point
  // where the climb begins, so both segments are kept.
  b.AddLengthSegment(30.0f, 12.0f);
  a.LumpData(b, message);
  EXPECT_EQ(a.NumLengthSegments(), 2);
  EXPECT_FLOAT_EQ(a.LengthSegmentEndElev(2), 12.0f);
}

TEST_F(PipeTest, PipeRoutineNamesAndSchedules) {
  EXPECT_EQ(PIPEMod::GetFrictionModelName(10), "Resistance");
  // 11 is past the last friction model and gives an empty name, whereas the unknown geometry 9
  // below falls back to the cylindrical pipe.
  EXPECT_EQ(PIPEMod::GetFrictionModelName(11), "");
  EXPECT_EQ(PIPEMod::GetPipeGeometryName(9), "Cylindrical Pipe");
  EXPECT_EQ(PIPEMod::GetMaterialPropertyName(3, -1), "E");
  EXPECT_EQ(PIPEMod::GetThermalPropertyName(3, 0), "");
  EXPECT_EQ(PIPEMod::GetScheduleBaseName("XXS-Heavy"), "XXS");
  EXPECT_EQ(PIPEMod::GetScheduleBaseName("XS"), "XS");
  EXPECT_EQ(PIPEMod::GetScheduleBaseName("Sch 40"), "Sch 40");
  EXPECT_EQ(PIPEMod::GetScheduleBaseName("std"), "std");
  // The base name leaves a trailing STD alone; folding, checked next, reduces the same text to
  // "STD".
  EXPECT_EQ(PIPEMod::GetScheduleBaseName("Sch 40 STD"), "Sch 40 STD");
  EXPECT_EQ(PIPEMod::FoldScheduleName("Sch 40 STD"), "STD");
  // Case is ignored and the text after the base name does not count. XS and XXS must still differ,
  // although one contains the other.
  EXPECT_TRUE(PIPEMod::IsSameScheduleName("xs", "XS 80"));
  EXPECT_FALSE(PIPEMod::IsSameScheduleName("XS", "XXS"));
  EXPECT_FLOAT_EQ(PIPEMod::ParseAreaRatio("Sudden ar=0.5 x"), 0.5f);
  // Without an "Angle=" part the angle is 180; with one, reading stops at the tab after the
  // number.
  EXPECT_EQ(PIPEMod::ParseAngle("Conical"), 180);
  EXPECT_EQ(PIPEMod::ParseAngle("Conical Angle=30\tx"), 30);
  EXPECT_EQ(PIPEMod::GetEventParameterKind(9), 3);
  EXPECT_EQ(PIPEMod::GetEventParameterKind(16), -2);
  EXPECT_FALSE(PIPEMod::IsInsulationInList("None"));
}

TEST_F(PipeTest, PulpStockAndSlurryFactors) {
  float alpha = 0, beta = 0, gamma = 0, k = 0, sigma = 0, kPrime = 0;
  PIPEMod::GetPulpStockCoefficients(13, alpha, beta, gamma, k, sigma, kPrime);
  EXPECT_FLOAT_EQ(k, 113.0f);
  EXPECT_FLOAT_EQ(gamma, -0.82f);
  EXPECT_FLOAT_EQ(kPrime, 1.22f);
  PIPEMod::GetPulpStockCoefficients(21, alpha, beta, gamma, k, sigma, kPrime);
  // The outputs are references that keep their contents for a type outside the table, so k still
  // holds the value from type 13. The type factor below behaves alike: 8 leaves the 1.42 of type
  // 4.
  EXPECT_FLOAT_EQ(k, 113.0f);  // outside the table: unchanged
  float factor = 0.0f;
  PIPEMod::GetPulpTypeFactor(4, factor);
  EXPECT_FLOAT_EQ(factor, 1.42f);
  PIPEMod::GetPulpTypeFactor(8, factor);
  EXPECT_FLOAT_EQ(factor, 1.42f);
  // The factor is not symmetric: 20 degrees up gives 0.24, 20 degrees down gives -0.32. It is 0
  // for level and vertical pipes and turns negative again past 90.
  const float angles[] = {-10, 20, 35, 90, 100, 0, -20};
  const float factors[] = {-0.12f, 0.24f, 0.33f, 0.0f, -0.066f, 0.0f, -0.32f};
  for (int i = 0; i < 7; ++i)
    EXPECT_NEAR(PIPEMod::GetInclinationFactor(angles[i]), factors[i], 1e-6) << angles[i];
}

TEST_F(PipeTest, ModelWideQueries) {
  EXPECT_FALSE(PIPEMod::AllPipesDefined());
  CPipe& p5 = AddPipe(5);
  CPipe& p2 = AddPipe(2);
  CPipe& p9 = AddPipe(9);
  // The sign of the argument is the direction: positive looks for the next higher pipe number,
  // negative for the next lower. Pipes are added as 5, 2, 9 so that number order, 2, 5, 9, differs
  // from index order.
  EXPECT_EQ(PIPEMod::FindAdjacentPipeByNumber(p5.PipeIndex), p9.PipeIndex);
  EXPECT_EQ(PIPEMod::FindAdjacentPipeByNumber(p9.PipeIndex), p2.PipeIndex);  // wraps
  EXPECT_EQ(PIPEMod::FindAdjacentPipeByNumber(-p2.PipeIndex), p9.PipeIndex);
  EXPECT_EQ(PIPEMod::FindAdjacentPipeByNumber(-p9.PipeIndex), p5.PipeIndex);
  for (CPipe* p : {&p5, &p2, &p9}) p->Defined = true;
  EXPECT_TRUE(PIPEMod::AllPipesDefined());
  p2.OptimizeFlag = 5;
  EXPECT_EQ(PIPEMod::CountOptimizedPipes(), 1);
  p9.SetPipeLossString("800:1:1:-1");
  EXPECT_EQ(PIPEMod::CountPipesWithAddLosses(), 1);
  EXPECT_TRUE(PIPEMod::PipeHasAddedLosses(p9.PipeIndex));

  p5.SetID(2.0f);
  p5.SetIDUnits("feet");
  p2.SetID(6.0f);
  p2.SetIDUnits("inches");
  // Diameters are compared in feet: 2 feet is the largest and 6 inches = 0.5 feet the smallest.
  // Pipe 9 has no diameter and does not pull the minimum down.
  PIPEMod::UpdatePipeDiameterRange();
  EXPECT_FLOAT_EQ(COMPDATA::WorkspacePrefs.MaxPipeDiameter, 2.0f);
  EXPECT_FLOAT_EQ(COMPDATA::WorkspacePrefs.MinPipeDiameter, 0.5f);

  // A pipe thickness of 0 gives a drawn thickness of 0 whatever the scale in the second argument.
  p9.PipeThickness = 0;
  EXPECT_EQ(PIPEMod::GetPipeDrawThickness(p9.PipeIndex, 2.0f), 0);
  COMPDATA::WorkspacePrefs.PipeThickness = 4;
  COMPDATA::WorkspacePrefs.VaryThickness = 1;
  // Range 0.5 to 2 ft over 4 steps of 0.375 ft: 2 ft is step int(1.5/0.375)+1 = 5, clamped to 4.
  EXPECT_EQ(PIPEMod::GetPipeDrawThickness(p5.PipeIndex, 1.0f), 4);
  // The smallest pipe is step int(0 / 0.375) + 1 = 1, so the thinnest line is still drawn.
  EXPECT_EQ(PIPEMod::GetPipeDrawThickness(p2.PipeIndex, 1.0f), 1);
}

#include "model/pipes/CUniquePipe.h"

TEST_F(PipeTest, UniquePipesForCosting) {
  CPipe& a = AddPipe(1);
  CPipe& b = AddPipe(2);
  // Pipe 2 names one database, while pipe 1 keeps the default of all. Their shared entry must
  // combine the two choices.
  b.ClearAllCostDBs();
  b.AddCostDB("Plant");
  CUniquePipeManager manager;
  // Materials not in the library share the key "None" and have no wall mass.
  EXPECT_EQ(manager.AddPipe("Unobtainium", "1 inch", "X", 1, a.PipeIndex), 1);
  // Adding the same pipe again returns the same entry and does not count twice: after three calls
  // the entry holds two pipes.
  EXPECT_EQ(manager.AddPipe("Unobtainium", "1 inch", "X", 1, a.PipeIndex), 1);
  EXPECT_EQ(manager.AddPipe("Other", "2 inch", "Y", 2, b.PipeIndex), 1);
  CUniquePipe& entry = *manager.UniquePipe(1);
  EXPECT_EQ(entry.MSTString, "None");
  EXPECT_EQ(entry.NumPipes(), 2);
  EXPECT_EQ(entry.LbmMassPerFt, 0.0f);
  EXPECT_TRUE(entry.IsAllCostDBsSelected());  // "%ALL%" of pipe 1 wins over "Plant"
  // Entries are counted from 1, and asking past the last one gives null.
  EXPECT_EQ(manager.UniquePipe(2), nullptr);

  CUniquePipe kind;
  kind.AddCostDB("A");
  kind.AddCostDB("B");
  // "%ALL%" takes the place of A and B, and C added afterwards is absorbed. One entry is left, and
  // any name, even "Z", counts as used.
  kind.AddCostDB("%ALL%");
  kind.AddCostDB("C");
  EXPECT_EQ(kind.NumCostDBsUsed(), 1);
  EXPECT_TRUE(kind.IsCostDBUsed("Z"));
  // The key holds a number after each letter, and numbers may have several digits: parts 1 to 3
  // are 3, 12 and 2. A part that is absent, or a part number past 3, gives 0.
  kind.MSTString = "M3S12T2";
  EXPECT_EQ(kind.GetMSTPartIndex(1), 3);
  EXPECT_EQ(kind.GetMSTPartIndex(2), 12);
  EXPECT_EQ(kind.GetMSTPartIndex(3), 2);
  EXPECT_EQ(kind.GetMSTPartIndex(4), 0);
  kind.MSTString = "M3";
  EXPECT_EQ(kind.GetMSTPartIndex(2), 0);
  EXPECT_EQ(kind.AddNewAddLossID(212345), 1);
  EXPECT_EQ(kind.AddNewAddLossID(100003), 2);
  // The result is the position in the list, so adding a known number returns its old position 1
  // instead of making a third entry.
  EXPECT_EQ(kind.AddNewAddLossID(212345), 1);
  // The negative pipe index is what marks the kind as optimized.
  kind.AddPipe("M3", "Steel", "2 inch", "40", -4);
  EXPECT_TRUE(kind.PipeOptimized);
}

#include "model/curves/CRawDataSet.h"
#include "workspace/WORKMOD.h"

namespace {

// Makes a data set with two value groups per velocity: the head loss, and a flag that is 0 for
// laminar and 1 for turbulent points. The first call of each pair passes row 0 and gets back a row
// number; the second needs that number to land in the same row.
CRawDataSet TestData(std::initializer_list<std::array<float, 3>> points) {
  CRawDataSet data;
  data.ResetNumYGroups(2);
  data.XUnits = "feet/sec";
  data.SetYUnits(1, "ft/100 ft");
  data.SetYUnits(2, "None");
  for (const auto& p : points) {
    const std::int16_t row = data.AddXYData(p[0], p[1], 1, 0);
    data.AddXYData(p[0], p[2], 2, row);
  }
  return data;
}

std::vector<std::array<float, 3>> Rows(const CRawDataSet& data) {
  std::vector<std::array<float, 3>> rows;
  for (std::int16_t i = 1; i <= data.NumDataPoints(); ++i)
    rows.push_back({data.XValue(i), data.YValue(i, 1), data.YValue(i, 2)});
  return rows;
}

}  // namespace

TEST_F(PipeTest, SlurryTestDataScaledToThePipe) {
  COMMON::SetRegionalSettings(".", ",");
  // 3 selects the non-settling slurry mode, without which the scaling builds nothing.
  WORKMOD::SlurryModulesAccess = 3;
  // Laminar branch G = 8 + 2 V, turbulent branch G = 10 V - 10: they cross at V 2.25, G 12.5.
  const CRawDataSet test = TestData({{1, 10, 0}, {2, 12, 0}, {3, 20, 1}, {4, 30, 1}});
  CPipe pipe;
  CRawDataSet& scaled = pipe.RJBResistanceData();
  // Test pipe and target have the same diameter, so the four points carry over unchanged. The
  // fifth row is the crossing: 8 + 2 V = 10 V - 10 gives V = 18 / 8 = 2.25. It is placed between
  // the velocities 2 and 3 and flagged -1.
  PIPEMod::ScaleUpResistanceData(0.5, test, 0.5, scaled, 62.4);
  const auto rows = Rows(scaled);
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_FLOAT_EQ(rows[1][0], 2.0f);
  EXPECT_NEAR(rows[2][0], 2.25, 1e-5);
  EXPECT_NEAR(rows[2][1], 12.5, 1e-4);
  EXPECT_EQ(rows[2][2], -1.0f);
  EXPECT_FLOAT_EQ(rows[4][1], 30.0f);

  // A pipe twice the test size: laminar velocities double and head losses halve.
  CRawDataSet larger;
  // The size ratio is 1.0 / 0.5 = 2, so the first laminar point (1, 10) becomes (2, 5).
  PIPEMod::ScaleUpResistanceData(0.5, test, 1.0, larger, 62.4);
  const auto big = Rows(larger);
  EXPECT_FLOAT_EQ(big[0][0], 2.0f);
  EXPECT_FLOAT_EQ(big[0][1], 5.0f);
  EXPECT_EQ(big.back()[2], 1.0f);

  // Turbulent data alone are scaled without a crossing.
  CRawDataSet turbulentOnly;
  // With no laminar branch there is nothing to cross, so the two points stay two.
  PIPEMod::ScaleUpResistanceData(0.5, TestData({{3, 20, 1}, {4, 30, 1}}), 0.5, turbulentOnly, 62.4);
  EXPECT_EQ(turbulentOnly.NumDataPoints(), 2);

  // Outside non-settling slurry mode nothing is built.
  WORKMOD::SlurryModulesAccess = 0;
  CRawDataSet untouched;
  PIPEMod::ScaleUpResistanceData(0.5, test, 0.5, untouched, 62.4);
  EXPECT_EQ(untouched.NumDataPoints(), 0);
}

TEST_F(PipeTest, SlurryFlowFactorTurnsAnEnteredFlowIntoTheMixtureFlow) {
  CPipe& pipe = AddPipe(1);
  const test_support::SlurryFluidScope slurry;
  // The slurry scope stays alive to the end of the test, since the pipe refers to its fluid by
  // index.
  pipe.FluidIndex = slurry.Index();
  struct Case {
    std::int16_t access, jct, slurryKind, flowKind;
    float expected;
  };
  // The expected values follow from solids fractions of 0.2 by volume and 0.4 by mass: 1 / 0.2 =
  // 5, 1 / 0.4 = 2.5 and 1 / 0.8 = 1.25. In the cases where no conversion applies, the factor is 1
  // and leaves the entered flow as it is.
  const Case cases[] = {
      {2, 1, 2, 0, 1.25f},  // carrier liquid by volume: 1 / (1 - 0.2)
      {2, 1, 1, 0, 5.0f},   // solids by volume
      {2, 1, 1, 1, 2.5f},   // solids by mass: the mass fraction
      {2, 1, 0, 0, 1.0f},   // the mixture itself
      {2, 1, 2, 2, 1.0f},   // neither volume nor mass
      {2, 0, 2, 0, 1.0f},   // no junction
      {3, 1, 2, 0, 1.0f},   // not a settling slurry
  };
  for (const Case& c : cases) {
    WORKMOD::SlurryModulesAccess = c.access;
    EXPECT_FLOAT_EQ(PIPEMod::GetSlurryFlowFactor(c.jct, pipe.PipeIndex, c.slurryKind, c.flowKind), c.expected)
        << c.access << " " << c.jct << " " << c.slurryKind << " " << c.flowKind;
  }
}
