// The Find window and the bookmarks on a model opened from its file, and File Merge of another
// model file: merged objects take new numbers where theirs are taken and stay joined as in their
// file; a file that is not a model file, or one that does not read, leaves the model as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/CBookmark.h"
#include "common/windows/InfoForm.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/WORKMOD_Model.h"
#include "model/junctions/CJctCommon.h"
#include "model/optimization/OptControl.h"
#include "model/pipes/CPipe.h"
#include "tests/support/WorkspaceFixture.h"
#include "workspace/DIALOG_ModelFile.h"
#include "workspace/DupSpecialForm.h"
#include "workspace/FindForm.h"
#include "workspace/LinkPipesForm.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceObjects.h"

namespace fs = std::filesystem;

namespace {

// Two levels up from the fixtures directory, then down again: /x/tests/fixtures would give
// /x/data/examples. kPumpedLoop is built from this path and must stay below it, as globals in one
// source file are initialised in the order they are defined.
const fs::path kExamples = fs::path(RUREVUV_FIXTURES_DIR).parent_path().parent_path() / "data" / "examples";
const fs::path kPumpedLoop = kExamples / "Pumped Loop With Valves.qrl";

// Binary mode keeps each "\r\n" as it is in the file, which the searches for whole lines below
// depend on. A file that cannot be opened gives an empty text and no error.
std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Commands go through main->Dispatch by number, as from the menu. Dialogs and messages open inside
// that call, so each answer is queued in h beforehand, and verifyAllConsumed afterwards fails the
// test if one was not used.
class FindAndMergeTest : public WorkspaceFixture {
 protected:
  void SetUp() override {
    WorkspaceFixture::SetUp();
    // A fatal failure in the base SetUp ends only that function, so it has to be asked about here
    // before going on. The next line needs RUREVUV_HOME to be set, as a path cannot be built from
    // a null pointer.
    if (HasFatalFailure()) return;
    scratch = fs::path(std::getenv("RUREVUV_HOME")) / "find-and-merge";
    fs::create_directories(scratch);
  }
  void Open(const fs::path& file) {
    // The question is expected only for a model with unsaved changes; queued for a saved one, it
    // would be left over and fail verifyAllConsumed. The answer No drops the changes.
    if (!GLOBAL::DataSaved) h.expectMessage("Save changes to '" + GLOBAL::ModelFileName + "'?", ui::MsgNo);
    h.onFileDialog(ui::OpenDialog).returns(file.string());
    main->Dispatch(1002);
    h.verifyAllConsumed();
  }
  // File Merge of a file; the message expected at its end.
  void Merge(const fs::path& file, ui::test::TextMatch message) {
    h.onFileDialog(ui::OpenDialog).returns(file.string());
    h.expectMessage(std::move(message), ui::MsgOK);
    main->Dispatch(1011);
    h.verifyAllConsumed();
  }
  fs::path Write(const std::string& name, const std::string& text) {
    const fs::path file = scratch / name;
    // The temporary stream is closed at the end of this statement, so the text is fully on disk
    // before the path is returned and merged. An existing file of that name is replaced.
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }
  // The model as it would be saved (nothing is written: the opened file gets no backup).
  static std::string ModelText() { return DIALOG::BuildModelText(0, true); }
  // Goes from the number a user sees to the index and then to the object. The number must exist:
  // the lookup has no object to give for one that is not in the model.
  static CJctCommon& Jct(std::int16_t number) { return *WORKMOD::JctAt(WORKMOD::GetJctIndex(number)); }
  static CPipe& Pipe(std::int16_t number) { return *WORKMOD::PipeAt(WORKMOD::GetPipeIndex(number)); }
  // Gives the whole list in its order, so one comparison covers the count, the texts and the
  // sequence.
  static std::vector<std::string> Lines(const ui::ListBox& list) {
    std::vector<std::string> lines;
    for (int i = 0; i < list.listCount(); ++i) lines.push_back(list.list(i));
    return lines;
  }

  fs::path scratch;
};

constexpr const char* kMergeDone =
    "Merge complete. Duplicate pipe and junction numbers in merge model were changed to ensure no conflict with current "
    "model.";

TEST_F(FindAndMergeTest, FindListsFiltersAndSelectsByNumberAndType) {
  Open(kPumpedLoop);
  // Merged twice more, the model holds junctions and pipes 1 to 12: 10 lists after 2.
  Merge(kPumpedLoop, kMergeDone);
  // The file holds four pipes and four junctions, so the two merges add 5 to 8 and 9 to 12.
  Merge(kPumpedLoop, kMergeDone);
  ASSERT_EQ(GLOBAL::NumPipes, 12);
  Jct(2).SetName("circulation PUMP");
  Jct(6).SetName("Pump");
  Jct(4).SetSpecialCondition(1);
  Pipe(11).SetSpecialCondition(1);
  // Everything is marked defined first, so that junction 9 alone is left for the Undefined filter.
  // The indexes of PipeAt and JctAt start at 1.
  for (std::int16_t i = 1; i <= 12; ++i) {
    WORKMOD::PipeAt(i)->Defined = true;
    WORKMOD::JctAt(i)->Defined = true;
  }
  Jct(9).Defined = false;
  h.onModal<FindForm>([&](FindForm& f, ui::test::User& u) {
    EXPECT_EQ(f.caption(), "Find");
    ASSERT_EQ(f.LST_Pipes.listCount(), 12);
    // List positions start at 0, so position 1 is the second line. Sorted as text, 10, 11 and 12
    // would come right after 1 and push 2 down to position 4.
    EXPECT_EQ(f.LST_Pipes.list(1), "2\tPipe");
    EXPECT_EQ(f.LST_Pipes.list(9), "10\tPipe");
    EXPECT_EQ(f.LST_Junctions.list(0), "1\tSump (" + COMPDATA::GetJctTypeName(2) + ")");
    // A name that is its type's name, in any case, goes without the type.
    EXPECT_EQ(COMPDATA::GetJctTypeName(17), "Pump");
    EXPECT_EQ(f.LST_Junctions.list(5), "6\tPump");
    // This name only contains the type's name, so the type is still added; the whole name has to
    // match for it to be left out.
    EXPECT_EQ(f.LST_Junctions.list(1), "2\tcirculation PUMP (Pump)");
    // The first pipe line is chosen when the window opens.
    EXPECT_EQ(f.TXT_Number.text(), "1");
    EXPECT_TRUE(f.OPT_Type[0].value());
    EXPECT_TRUE(f.BTN_AddBookmark.enabled());
    EXPECT_FALSE(f.BTN_DelBookmark.enabled());

    u.click(f.OPT_Filter[2]);
    EXPECT_EQ(f.LBL_Pipe.caption(), "&Pipes With Special Condition:");
    EXPECT_EQ(Lines(f.LST_Pipes), std::vector<std::string>{"11\tPipe"});
    EXPECT_EQ(Lines(f.LST_Junctions), std::vector<std::string>{"4\tHand Valve (" + COMPDATA::GetJctTypeName(8) + ")"});
    u.click(f.OPT_Filter[1]);
    EXPECT_EQ(f.LBL_Junction.caption(), "Undefined &Junctions:");
    EXPECT_EQ(f.LST_Pipes.listCount(), 0);
    // Junction 9 is the second merged copy of junction 1, hence the same sump type.
    EXPECT_EQ(Lines(f.LST_Junctions), std::vector<std::string>{"9\tSump (" + COMPDATA::GetJctTypeName(2) + ")"});
    // The full lists have to be back before a line is chosen by position: position 4 is pipe 5
    // only when all twelve are shown.
    u.click(f.OPT_Filter[0]);

    // A pipe line chosen stays chosen when the junction type changes.
    u.select(f.LST_Pipes, 4);
    const int valves = f.CMB_JunctionTypes.findItem(COMPDATA::GetJctTypeName(8));
    // Neither a missing type nor the first entry of the box would do here, so the index must be
    // above 0.
    ASSERT_GT(valves, 0);
    u.select(f.CMB_JunctionTypes, valves);
    // The three copies of the model bring two junctions of this type each, 3 x 2 = 6.
    EXPECT_EQ(f.LST_Junctions.listCount(), 6);
    EXPECT_EQ(f.LST_Junctions.listIndex(), -1);
    EXPECT_EQ(f.LST_Pipes.listIndex(), 4);
    EXPECT_EQ(f.TXT_Number.text(), "5");

    // A junction's number with Pipe chosen finds no pipe 40; with Junction chosen, junction 7.
    u.type(f.TXT_Number, "40");
    h.expectMessage("Pipe 40 not found.", ui::MsgOK);
    u.click(f.BTN_Find);
    // A number that is not found leaves the window open, so the same window can go on to junction
    // 7.
    EXPECT_TRUE(f.visible());
    u.click(f.OPT_Type[1]);
    u.type(f.TXT_Number, "7");
    u.click(f.BTN_Find);
  });
  main->Dispatch(1215);
  h.verifyAllConsumed();
  ASSERT_EQ(GLOBAL::NumSelectedJcts, 1);
  EXPECT_EQ(GLOBAL::NumSelectedPipes, 0);
  // The selection arrays hold indexes, not numbers, and start at 1; the number is read from the
  // object itself.
  EXPECT_EQ(WORKMOD::JctAt(GLOBAL::SelectedJcts[1])->Number(), 7);

  // A text that is no number is refused as the object number when the box is left, and the box
  // keeps the focus; closed from its title bar, the window changes nothing.
  h.onModal<FindForm>([&](FindForm& f, ui::test::User& u) {
    u.type(f.TXT_Number, "abc");
    h.expectMessage("The Object Number must be greater than zero. Please enter a new Object Number.", ui::MsgOK);
    // This click is what leaves the box. The refusal comes first and the click has no effect, so
    // Pipe is still chosen below.
    u.click(f.OPT_Type[1]);
    EXPECT_EQ(f.TXT_Number.text(), "0");
    EXPECT_TRUE(f.OPT_Type[0].value());
    u.close(f);
  });
  main->Dispatch(1215);
  h.verifyAllConsumed();
  // Junction 7 is still selected from the first visit to the window.
  EXPECT_EQ(WORKMOD::JctAt(GLOBAL::SelectedJcts[1])->Number(), 7);
}

TEST_F(FindAndMergeTest, BookmarksAreKeptInTheFindWindowAndTravelWithTheModel) {
  Open(kPumpedLoop);
  h.onModal<FindForm>([&](FindForm& f, ui::test::User& u) {
    EXPECT_EQ(f.LST_Bookmarks.listCount(), 0);
    u.type(f.TXT_Number, "3");
    u.click(f.BTN_AddBookmark);  // pipe 3
    u.click(f.OPT_Type[1]);
    u.type(f.TXT_Number, "2");
    u.click(f.BTN_AddBookmark);  // junction 2
    // The 3 is typed while Junction is chosen; choosing Pipe before Add is what makes it pipe 3.
    u.type(f.TXT_Number, "3");
    u.click(f.OPT_Type[0]);
    u.click(f.BTN_AddBookmark);  // pipe 3 again: kept once; the last bookmark is chosen after
    EXPECT_TRUE(f.OPT_Type[1].value());
    // After the repeated bookmark the window stands on J2, so Pipe has to be chosen again for 30
    // to be looked up as a pipe.
    u.click(f.OPT_Type[0]);
    u.type(f.TXT_Number, "30");
    h.expectMessage("Pipe 30 not found.", ui::MsgOK);
    u.click(f.BTN_AddBookmark);
    // P or J before the number tells the kinds apart, and the lines stand in the order they were
    // added. Neither the repeated pipe 3 nor the missing pipe 30 has left a line.
    EXPECT_EQ(Lines(f.LST_Bookmarks), (std::vector<std::string>{"P3\tPipe", "J2\tCirculation Pump"}));
    // A bookmark chosen is what Find acts on.
    u.select(f.LST_Bookmarks, 1);
    EXPECT_TRUE(f.OPT_Type[1].value());
    EXPECT_EQ(f.TXT_Number.text(), "2");
    // While an existing bookmark is chosen there is nothing to add, only something to delete; this
    // is the reverse of the state in which the window opens.
    EXPECT_FALSE(f.BTN_AddBookmark.enabled());
    EXPECT_TRUE(f.BTN_DelBookmark.enabled());
    u.click(f.BTN_Cancel);
  });
  main->Dispatch(1215);
  h.verifyAllConsumed();
  // The window was closed with Cancel, yet both bookmarks are there: they are kept as they are
  // added, and Cancel does not take them back.
  ASSERT_EQ(COMPDATA::Bookmarks.NumBookmarks(), 2);

  // Saved and opened again, the bookmarks step the selection through their objects.
  const fs::path saved = scratch / "Bookmarked.qrl";
  h.onFileDialog(ui::SaveDialog).returns(saved.string());
  main->Dispatch(1005);
  // The line breaks on both sides make this a match of the whole line: "Bookmark 2 =2,10" would
  // not pass.
  EXPECT_NE(ReadText(saved).find("\r\nBookmark 2 =2,1\r\n"), std::string::npos);
  // A new model empties the list, so the two bookmarks counted after opening can only have come
  // from the file.
  main->Dispatch(1001);
  EXPECT_EQ(COMPDATA::Bookmarks.NumBookmarks(), 0);
  Open(saved);
  ASSERT_EQ(COMPDATA::Bookmarks.NumBookmarks(), 2);
  // 1253 steps forward and 1254 back. From a freshly opened model the first step goes to the first
  // bookmark, pipe 3, the second to junction 2, and the step back returns to pipe 3.
  main->Dispatch(1253);
  ASSERT_EQ(GLOBAL::NumSelectedPipes, 1);
  EXPECT_EQ(WORKMOD::PipeAt(GLOBAL::SelectedPipes[1])->Number(), 3);
  main->Dispatch(1253);
  ASSERT_EQ(GLOBAL::NumSelectedJcts, 1);
  // A step replaces the selection: pipe 3 is let go when junction 2 is chosen.
  EXPECT_EQ(GLOBAL::NumSelectedPipes, 0);
  EXPECT_EQ(WORKMOD::JctAt(GLOBAL::SelectedJcts[1])->Number(), 2);
  main->Dispatch(1254);
  EXPECT_EQ(WORKMOD::PipeAt(GLOBAL::SelectedPipes[1])->Number(), 3);

  // Deleted and cleared in the window.
  h.onModal<FindForm>([&](FindForm& f, ui::test::User& u) {
    u.select(f.LST_Bookmarks, 0);
    u.click(f.BTN_DelBookmark);
    EXPECT_EQ(Lines(f.LST_Bookmarks), std::vector<std::string>{"J2\tCirculation Pump"});
    // Deleting leaves no bookmark chosen, so a second click cannot remove the next one unasked.
    EXPECT_FALSE(f.BTN_DelBookmark.enabled());
    // The same question is answered both ways: Cancel keeps the one bookmark left, OK removes it.
    h.expectMessage("Do you want to clear all bookmarks?", ui::MsgCancel);
    u.click(f.BTN_ClearBookmarks);
    EXPECT_EQ(f.LST_Bookmarks.listCount(), 1);
    h.expectMessage("Do you want to clear all bookmarks?", ui::MsgOK);
    u.click(f.BTN_ClearBookmarks);
    EXPECT_EQ(f.LST_Bookmarks.listCount(), 0);
    EXPECT_FALSE(f.BTN_ClearBookmarks.enabled());
    u.click(f.BTN_Cancel);
  });
  main->Dispatch(1215);
  h.verifyAllConsumed();
  // As with adding, clearing stands although the window was closed with Cancel.
  EXPECT_EQ(COMPDATA::Bookmarks.NumBookmarks(), 0);
}

// The file is merged into itself, so all its numbers are taken. Object n of the file becomes n + 4
// in the model, which lets each copy be compared with its original.
TEST_F(FindAndMergeTest, MergedCopyTakesNewNumbersAndKeepsItsOwnConnections) {
  Open(kPumpedLoop);
  Merge(kPumpedLoop, kMergeDone);
  ASSERT_EQ(GLOBAL::NumJcts, 8);
  ASSERT_EQ(GLOBAL::NumPipes, 8);
  // The four merged junctions and pipes become the selection; the loop checks on the junctions
  // that the originals are not part of it.
  EXPECT_EQ(GLOBAL::NumSelectedJcts, 4);
  EXPECT_EQ(GLOBAL::NumSelectedPipes, 4);
  for (std::int16_t n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    const CJctCommon& original = Jct(n);
    const CJctCommon& copy = Jct(static_cast<std::int16_t>(n + 4));
    EXPECT_EQ(copy.Name(), original.Name());
    EXPECT_EQ(copy.JctType, original.JctType);
    EXPECT_TRUE(copy.Selected);
    EXPECT_FALSE(original.Selected);
    const CPipe& pipe = Pipe(n);
    const CPipe& merged = Pipe(static_cast<std::int16_t>(n + 4));
    // Both ends move by the same 4. With the file's labels kept, merged pipe 5 would be joined to
    // the original junctions and not to the copies.
    EXPECT_EQ(merged.UpstreamJctLabel, pipe.UpstreamJctLabel + 4);
    EXPECT_EQ(merged.DownstreamJctLabel, pipe.DownstreamJctLabel + 4);
    EXPECT_EQ(merged.Xwksp(1), pipe.Xwksp(1));
    EXPECT_EQ(merged.Ywksp(2), pipe.Ywksp(2));
    ASSERT_EQ(copy.NumberOfPipes(), original.NumberOfPipes());
    for (std::int16_t e = 1; e <= original.NumberOfPipes(); ++e) {
      const std::int16_t listed = original.PipeNumber(e);
      // A junction can list a pipe with a minus sign, and the renumbering must keep it: -2 becomes
      // -6 and 3 becomes 7. Simply adding 4 to -2 would give 2, a pipe of the original.
      EXPECT_EQ(copy.PipeNumber(e), listed < 0 ? listed - 4 : listed + 4);
      // The stored index has to agree with the new number as well, or the junction would reach
      // another pipe than the one it names.
      EXPECT_EQ(copy.PipeIndex(e), WORKMOD::GetPipeIndex(copy.PipeNumber(e)));
    }
  }
  EXPECT_FALSE(GLOBAL::DataSaved);
}

TEST_F(FindAndMergeTest, FileThatIsNoModelOrDoesNotReadLeavesTheModelAsItWas) {
  Open(kPumpedLoop);
  // The text of the whole model serves as the snapshot, so a change in anything that is saved
  // would show, not just one in the counts.
  const std::string before = ModelText();
  std::string text = ReadText(kPumpedLoop);
  // Changes the first occurrence in a fresh copy of the file's text, so each case differs from the
  // good file in one place. If the searched text is not there the test fails, since the case would
  // otherwise merge an unchanged file.
  const auto replaced = [&](const std::string& from, const std::string& to) {
    std::string t = text;
    const std::size_t at = t.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? t : t.replace(at, from.size(), to);
  };
  const std::string unknown = "An unknown error occurred during the merge process. Merge not performed.";
  struct Case {
    const char* name;
    std::string text;
    ui::test::TextMatch message;
  };
  // Each case spoils one thing. The line break before "3,Pipe," ties the match to the start of a
  // record. Nine pipes are announced where four follow, and -70000 lies below the range of
  // std::int16_t. The 30000 junctions still fit that type, so they are turned down by the
  // Workspace limit and not as an unreadable file.
  const Case cases[] = {
      {"foreign", "Some other program's file\r\nNumberOfPipes= 3\r\n", "Input file is not an " + GLOBAL::AppTitle + " input file."},
      {"older", replaced("VERSION 7.0", "VERSION 6.0"),
       "Merge file is in and older " + GLOBAL::AppTitle + " format. First open the file separately and save it in version 7.0 format "
       "before merging."},
      {"bad pipe record", replaced("\r\n3,Pipe,", "\r\nthree,Pipe,"), ui::test::StartsWith(unknown)},
      {"bad junction record", replaced("\r\n8,4,11,", "\r\n99,4,11,"), ui::test::StartsWith(unknown)},
      {"too few records", replaced("NumberOfPipes= 4", "NumberOfPipes= 9"), ui::test::StartsWith(unknown)},
      {"hostile count", replaced("NumberOfPipes= 4", "NumberOfPipes= -70000"), ui::test::StartsWith(unknown)},
      {"no pipes", replaced("[PIPES -- SCENARIO #1", "[PIPE LIST"), ui::test::StartsWith(unknown)},
      {"no scenario manager", replaced("[SCENARIO MANAGER]", "[SCENARIOS]"), ui::test::StartsWith(unknown)},
      {"too many junctions", replaced("NumberOfJunctions= 4", "NumberOfJunctions= 30000"),
       "This merge process cannot be performed because it will result in more than the maximum number of junctions "
       "on the Workspace (Max = " + std::to_string(GLOBAL::MaxJcts) + ")."},
  };
  // Set beforehand so that the check in the loop shows whether a refused merge marks the model as
  // changed.
  GLOBAL::DataSaved = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases run one after another on the same open model, so whatever one of them left behind
    // would also show in those after it.
    Merge(Write(std::string(c.name) + ".qrl", c.text), c.message);
    EXPECT_EQ(GLOBAL::NumJcts, 4);
    EXPECT_EQ(GLOBAL::NumPipes, 4);
    EXPECT_TRUE(GLOBAL::DataSaved);
    // Compared inside EXPECT_TRUE, a difference does not print two whole model texts as EXPECT_EQ
    // would.
    EXPECT_TRUE(ModelText() == before);
  }
  // A heading in small letters and a later version asked about: declined, nothing changes;
  // accepted, the file merges with the numbers a first merge gives.
  std::string later = replaced("VUD RUREVUV VERSION 7.0", "vud rurevuv version 9.0");
  const fs::path file = Write("later.qrl", later);
  h.onFileDialog(ui::OpenDialog).returns(file.string());
  // After No there is no further message; one that came unexpected would have no answer queued
  // here.
  h.expectMessage(ui::test::StartsWith("Input file is from a later version of " + GLOBAL::AppTitle + " than 7.0"), ui::MsgNo);
  main->Dispatch(1011);
  h.verifyAllConsumed();
  EXPECT_TRUE(ModelText() == before);
  h.onFileDialog(ui::OpenDialog).returns(file.string());
  h.expectMessage(ui::test::StartsWith("Input file is from a later version of " + GLOBAL::AppTitle + " than 7.0"), ui::MsgYes);
  h.expectMessage(kMergeDone, ui::MsgOK);
  main->Dispatch(1011);
  h.verifyAllConsumed();
  EXPECT_EQ(GLOBAL::NumJcts, 8);
  // Junction 8 is the copy of the file's junction 4, the hand valve.
  EXPECT_EQ(Jct(8).Name(), "Hand Valve");
}

}  // namespace

namespace {

// Makes the listed junctions and pipes (by number) the Workspace selection.
void SelectNumbers(const std::vector<std::int16_t>& jcts, const std::vector<std::int16_t>& pipes) {
  // The old selection is cleared first, as the two loops only add. An empty list leaves none of
  // that kind selected. The numbers must exist, and objects are added in the order given.
  WORKMOD::ClearSelection(false);
  for (std::int16_t n : jcts) WORKMOD::AddJctToSelection(WORKMOD::GetJctIndex(n));
  for (std::int16_t n : pipes) WORKMOD::AddPipeToSelection(WORKMOD::GetPipeIndex(n));
}

TEST_F(FindAndMergeTest, DuplicateSpecialNumbersCopiesByTheIncrementAndAppliesItsOptions) {
  Open(kPumpedLoop);
  SelectNumbers({2, 3}, {2});
  // The increment as shown: each copy is its source's number plus 1000, hidden in the output.
  h.onModal<DupSpecialForm>([&](DupSpecialForm& f, ui::test::User& u) {
    EXPECT_EQ(f.CMB_Increment.text(), "1000");
    EXPECT_EQ(f.CHK_Increment.value(), 1);
    EXPECT_FALSE(f.CHK_MakeDependentDesignCase.enabled());
    u.click(f.CHK_HideOutput);
    u.click(f.BTN_OK);
  });
  main->Dispatch(1118);
  h.verifyAllConsumed();
  // Four junctions and the copies of 2 and 3 make six.
  ASSERT_EQ(GLOBAL::NumJcts, 6);
  EXPECT_EQ(Jct(1002).Name(), "Circulation Pump");
  // A copy remembers the number it was made from, apart from its own: 1003 - 1000 = 3.
  EXPECT_EQ(Jct(1003).SourceJctNumber, 3);
  EXPECT_EQ(Pipe(1002).SourcePipeNumber, 2);
  EXPECT_FALSE(Pipe(1002).ShowInOutput);
  EXPECT_FALSE(Jct(1003).ShowInOutput);
  EXPECT_TRUE(Jct(3).ShowInOutput);
  // Both end junctions were selected with the pipe, so the copy joins the two copies and not
  // junctions 2 and 3.
  EXPECT_EQ(Pipe(1002).UpstreamJctLabel, 1002);
  EXPECT_EQ(Pipe(1002).DownstreamJctLabel, 1003);
  EXPECT_EQ(GLOBAL::NumSelectedJcts, 2);

  // An increment whose numbers are taken proposes its smallest free multiple; text that is no
  // number is refused; an increment without a free multiple asks before default numbers.
  SelectNumbers({2, 3}, {2});
  h.onModal<DupSpecialForm>([&](DupSpecialForm& f, ui::test::User& u) {
    u.type(f.CMB_Increment, "abc");
    h.expectMessage("Increment values must be non-zero numbers.", ui::MsgOK);
    u.click(f.BTN_OK);
    // The refused text is selected, so that what the user types next replaces it.
    u.append(f.CMB_Increment, "-2");
    EXPECT_EQ(f.CMB_Increment.text(), "-2");
    h.expectMessage(ui::test::StartsWith("The increment you specified will conflict with other existing pipe or junction "
                                         "numbers, and cannot be used. A search of other valid increment ranges was not "
                                         "successful."),
                    ui::MsgCancel);
    u.click(f.BTN_OK);
  });
  main->Dispatch(1118);
  h.verifyAllConsumed();
  // Cancel at the question makes no copies: the six junctions are those of the first run.
  EXPECT_EQ(GLOBAL::NumJcts, 6);
  SelectNumbers({2, 3}, {2});
  h.onModal<DupSpecialForm>([&](DupSpecialForm& f, ui::test::User& u) {
    // An increment of 1 turns junctions 2 and 3 into 3 and 4, both taken; 2 gives 4 and 5, where 4
    // is taken; 3 gives 5 and 6 and pipe 5, all free.
    u.type(f.CMB_Increment, "1");
    h.expectMessage("The increment you specified will conflict with other existing pipe or junction numbers, and cannot "
                    "be used. An increment size of 3 will not cause a conflict.",
                    ui::MsgOK);
    u.click(f.BTN_OK);
    EXPECT_TRUE(f.visible());
    EXPECT_EQ(f.CMB_Increment.text(), "3");
    // The proposed increment is selected: typing replaces it.
    u.append(f.CMB_Increment, "3");
    EXPECT_EQ(f.CMB_Increment.text(), "3");
    u.click(f.BTN_OK);
  });
  main->Dispatch(1118);
  h.verifyAllConsumed();
  EXPECT_EQ(Jct(5).SourceJctNumber, 2);
  EXPECT_EQ(Jct(6).SourceJctNumber, 3);
  EXPECT_EQ(Pipe(5).SourcePipeNumber, 2);

  // Dependent design cases: the option takes the common link basis away.
  Optimization::OptControl.DependentDesign = true;
  h.onModal<DupSpecialForm>([&](DupSpecialForm& f, ui::test::User& u) {
    u.click(f.CHK_KeepLinkBasis);
    u.click(f.CHK_MakeDependentDesignCase);
    EXPECT_EQ(f.CHK_KeepLinkBasis.value(), 0);
    EXPECT_FALSE(f.CHK_KeepLinkBasis.enabled());
    // A second click takes the option off again, and the link basis box can be used once more.
    u.click(f.CHK_MakeDependentDesignCase);
    EXPECT_TRUE(f.CHK_KeepLinkBasis.enabled());
    u.click(f.BTN_Cancel);
  });
  main->Dispatch(1118);
  h.verifyAllConsumed();
  Optimization::OptControl.DependentDesign = false;
}

// The same window class serves this command with another caption, an increment of 1 and no group
// option. The selected objects get new numbers here; no copies are made.
TEST_F(FindAndMergeTest, IncrementRenumbersTheSelectionHighestFirst) {
  Open(kPumpedLoop);
  SelectNumbers({}, {3, 4});
  h.onModal<DupSpecialForm>([&](DupSpecialForm& f, ui::test::User& u) {
    EXPECT_EQ(f.caption(), "Increment Pipe and Junction Numbers");
    EXPECT_FALSE(f.CHK_CreateGroup.visible());
    EXPECT_EQ(f.CMB_Increment.text(), "1");
    // Pipe 4 still bears 4 while the increment is tested: 2 is proposed.
    h.expectMessage(ui::test::StartsWith("The increment you specified will conflict"), ui::MsgOK);
    u.click(f.BTN_OK);
    // The increment 2 takes 3 and 4 to 5 and 6, both free, so the second OK is accepted without a
    // message.
    EXPECT_EQ(f.CMB_Increment.text(), "2");
    u.click(f.BTN_OK);
  });
  main->Dispatch(1192);
  h.verifyAllConsumed();
  // Index 0 stands for a number that is not in the model: pipe 3 has moved to 5 and left nothing
  // behind.
  EXPECT_EQ(WORKMOD::GetPipeIndex(3), 0);
  EXPECT_EQ(Pipe(5).Name(), "Pipe");
  EXPECT_GT(WORKMOD::GetPipeIndex(6), 0);
  EXPECT_FALSE(GLOBAL::DataSaved);
}

TEST_F(FindAndMergeTest, LinkPipesMakesOneSelectedPipeTheBasisOfTheOthers) {
  Open(kPumpedLoop);
  for (std::int16_t n = 1; n <= 4; ++n) Pipe(n).OptimizeFlag = 5;
  // Link data is -1 for a basis and the basis pipe's number for a pipe that follows it. Here pipe
  // 4 follows pipe 1, while 2 and 3 are unlinked.
  Pipe(1).SetLinkData(-1);
  Pipe(4).SetLinkData(1);
  // Only pipe 2 gets a range name, so finding it on the others later shows that it came from the
  // new basis.
  Pipe(2).SetPipeSizeRangeName("Steel range");
  // Pipe 4 is left out on purpose: it must be carried along as a follower of pipe 1. Starting with
  // 3 shows that the old basis is offered first whatever the order of selection.
  SelectNumbers({}, {3, 1, 2});
  // The old basis is offered first; pipe 2 chosen, relinking pipe 1's follower is declined
  // first: the window stays and pipe 2 is a basis already.
  h.onModal<LinkPipesForm>([&](LinkPipesForm& f, ui::test::User& u) {
    EXPECT_TRUE(f.OPT_LinkSource[1].enabled());
    // One heading row and the three selected pipes.
    ASSERT_EQ(f.GRD_LinkedGroup.rows(), 4);
    EXPECT_EQ(f.GRD_LinkedGroup.textMatrix(1, 3), "Link Basis");
    EXPECT_EQ(f.CMB_LinkBasis.listCount(), 3);
    EXPECT_EQ(f.CMB_LinkBasis.listIndex(), 0);
    EXPECT_NE(f.LBL_LinkBasis.caption().find("There is 1 pipe currently linked to this pipe."), std::string::npos);
    u.select(f.CMB_LinkBasis, 1);
    // rfind from position 0 can match only at the start, so this checks how the caption begins.
    EXPECT_EQ(f.LBL_LinkBasis.caption().rfind("Currently an unlinked pipe.", 0), 0u);
    h.onModalNamed("InfoForm", [](ui::Form& info, ui::test::User& user) {
      EXPECT_EQ(info.caption(), "Duplicate Link Basis Pipes Items Found");
      // The handler is given the general form type; the cast is valid because onModalNamed was
      // asked for InfoForm.
      user.click(static_cast<InfoForm&>(info).BTN_Cancel);
    });
    u.click(f.BTN_OK);
    EXPECT_TRUE(f.visible());
    // Pipe 2 has become a basis before the question is answered, and declining does not undo it;
    // pipe 1 also remains one until its follower is relinked.
    EXPECT_EQ(Pipe(2).LinkData(), -1);
    EXPECT_EQ(Pipe(1).LinkData(), -1);
    h.onModalNamed("InfoForm", [](ui::Form& info, ui::test::User& user) {
      user.click(static_cast<InfoForm&>(info).BTN_OK);
    });
    // OK a second time asks the same question again, now answered with OK.
    u.click(f.BTN_OK);
  });
  main->Dispatch(1406);
  h.verifyAllConsumed();
  // Three ways lead to the same link: pipe 1 stops being a basis, pipe 3 is linked for the first
  // time, and pipe 4 moves over from pipe 1 without having been selected.
  for (std::int16_t n : {1, 3, 4}) {
    SCOPED_TRACE(n);
    EXPECT_EQ(Pipe(n).LinkData(), 2);
    EXPECT_EQ(Pipe(n).PipeSizeRangeName(), "Steel range");
  }
  EXPECT_EQ(Pipe(2).LinkData(), -1);
  EXPECT_FALSE(GLOBAL::DataSaved);
}

}  // namespace

namespace {

// Starts from a follower and not from the basis: pipe 3 leads to its basis 1, and the group is
// both. Pipes 2 and 4 have the same OptimizeFlag but no link, so they stay out.
TEST_F(FindAndMergeTest, SelectLinkedPipesSelectsTheGroupOfASelectedPipe) {
  Open(kPumpedLoop);
  for (std::int16_t n = 1; n <= 4; ++n) Pipe(n).OptimizeFlag = 5;
  Pipe(1).SetLinkData(-1);
  Pipe(3).SetLinkData(1);
  SelectNumbers({}, {3});
  main->Dispatch(1120);
  std::vector<std::int16_t> selected;
  for (std::int16_t i = 1; i <= GLOBAL::NumSelectedPipes; ++i) selected.push_back(WORKMOD::PipeAt(GLOBAL::SelectedPipes[i])->Number());
  // Sorted because the test is about which pipes are selected, not in what order.
  std::sort(selected.begin(), selected.end());
  EXPECT_EQ(selected, (std::vector<std::int16_t>{1, 3}));
}

}  // namespace
