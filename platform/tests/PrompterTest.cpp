/*
 * Checks prompting and progress reporting that callers reach through a current object, with
 * scripted doubles that give prepared answers and record what they were asked. A test queues its
 * answers, installs the double for one scope, calls free functions such as AskYesNo or ShowError,
 * and compares the recording with exact texts. The progress half runs a sample loop tied to its
 * recorder only by CurrentProgress() and the shared flag CancelProcessing. That flag outlives the
 * scope, so the loop clears it before it starts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "platform/RecordingProgress.h"
#include "platform/ScriptedPrompter.h"

namespace platform {
namespace {

TEST(ScriptedPrompterTest, RecordsExactTextsAndAnswersFromTheScript) {
  ScriptedPrompter prompter;
  ScopedPrompter scope(prompter);
  // Answers of one kind come back in the order queued: true for "first?", then false for
  // "second?".
  prompter.QueueYesNo(true);
  prompter.QueueYesNo(false);
  prompter.QueueSaveFile(std::string("/p/out.00T"));
  prompter.QueueOpenFiles({"/p/a.DAT", "/p/b.DAT"});

  ShowError("error during opening inputfile /p/a.DAT");
  ShowInformation("Sonvexw ini-file could not be updated");
  // The trailing blank has to come back in Messages() below, so a recorder that trimmed its texts
  // would fail.
  ShowWarning("careful ");
  ShowPlainMessage("done");
  EXPECT_TRUE(AskYesNo("first?"));
  EXPECT_FALSE(AskYesNo("second?"));
  FileDialogRequest request;
  request.title = "save as";
  request.filter = "processed|*.??T";
  EXPECT_EQ(CurrentPrompter().ChooseSaveFile(request), "/p/out.00T");
  // An empty request is enough, because the answer comes from the queue; the call still counts as
  // the second entry of FileDialogs().
  EXPECT_EQ(CurrentPrompter().ChooseOpenFiles({}), (std::vector<std::string>{"/p/a.DAT", "/p/b.DAT"}));

  EXPECT_EQ(prompter.Messages(), (std::vector<ShownMessage>{
                                     {MessageKind::Error, "error during opening inputfile /p/a.DAT"},
                                     {MessageKind::Information, "Sonvexw ini-file could not be updated"},
                                     {MessageKind::Warning, "careful "},
                                     {MessageKind::Plain, "done"},
                                 }));
  EXPECT_EQ(prompter.LastMessageText(), "done");
  EXPECT_EQ(prompter.Questions(), (std::vector<std::string>{"first?", "second?"}));
  ASSERT_EQ(prompter.FileDialogs().size(), 2u);
  EXPECT_EQ(prompter.FileDialogs()[0].filter, "processed|*.??T");
  EXPECT_TRUE(prompter.AllAnswersUsed());
  EXPECT_TRUE(prompter.Unscripted().empty());
}

TEST(ScriptedPrompterTest, UnscriptedQuestionsAreReportedAndAnsweredNo) {
  std::vector<std::string> reported;
  SetUnscriptedPromptHandler([&](const std::string& what) { reported.push_back(what); });
  ScriptedPrompter prompter;
  {
    ScopedPrompter scope(prompter);
    // Nothing is queued, so each of the three questions takes the negative answer of its kind:
    // false, no folder, an empty list.
    EXPECT_FALSE(AskYesNo("overwrite?"));
    EXPECT_EQ(CurrentPrompter().ChooseFolder("project directory", "/"), std::nullopt);
    EXPECT_TRUE(CurrentPrompter().ChooseOpenFiles({"load", "", "", "", 1, false}).empty());
  }
  // The handler refers to the local vector, so it has to be replaced before the test ends; a later
  // unscripted question would otherwise write to a destroyed object.
  SetUnscriptedPromptHandler(nullptr);
  EXPECT_EQ(prompter.Unscripted().size(), 3u);
  EXPECT_EQ(reported, prompter.Unscripted());
  EXPECT_EQ(prompter.Questions(), std::vector<std::string>{"overwrite?"});
  EXPECT_EQ(prompter.FolderDialogTitles(), std::vector<std::string>{"project directory"});
}

TEST(ScriptedPrompterTest, TheTextQuestionGivesTheTypedTextAndCancelLeavesTheValue) {
  ScriptedPrompter prompter;
  ScopedPrompter scope(prompter);
  prompter.QueueText(std::string("LINE7"));
  // An empty optional plays Cancel. It is a scripted answer, not a missing one, so Unscripted() is
  // still empty at the end.
  prompter.QueueText(std::nullopt);
  std::string name = "LINE1";
  EXPECT_TRUE(AskText("split file", "enter the base name", name));
  EXPECT_EQ(name, "LINE7");
  // The value goes in as "LINE7" from the first answer, so Cancel is shown to keep the latest text
  // and not the initial "LINE1".
  EXPECT_FALSE(AskText("split file", "enter the base name again", name));
  EXPECT_EQ(name, "LINE7") << "Cancel keeps the text";
  EXPECT_EQ(prompter.TextPrompts(), (std::vector<std::string>{"enter the base name", "enter the base name again"}));
  EXPECT_TRUE(prompter.AllAnswersUsed());
  EXPECT_TRUE(prompter.Unscripted().empty());
}

TEST(ScriptedPrompterTest, ScopesRestoreThePreviousPrompter) {
  Prompter* const standard = &CurrentPrompter();
  ScriptedPrompter outer;
  ScriptedPrompter inner;
  {
    ScopedPrompter outerScope(outer);
    {
      ScopedPrompter innerScope(inner);
      ShowError("inner");
    }
    ShowError("outer");
  }
  // Compared by address: the very same object has to be current again, not just one that behaves
  // alike.
  EXPECT_EQ(&CurrentPrompter(), standard);
  EXPECT_FALSE(AskYesNo("nobody answers")) << "the standard prompter says No";
  EXPECT_EQ(inner.MessageTexts(), std::vector<std::string>{"inner"});
  EXPECT_EQ(outer.MessageTexts(), std::vector<std::string>{"outer"});
}

// The loop shape of every long operation: report every 50 items, let events through, test
// the flag.
int RunReportingLoop(int items) {
  // A cancel left over from an earlier run would end this one at its first report.
  CancelProcessing = false;
  Progress& progress = CurrentProgress();
  progress.Start("ProcessingStatus", items);
  int done = 0;
  for (int i = 1; i <= items; ++i) {
    done = i;
    if (i % 50 == 0) {
      progress.SetText("processing trace no: " + std::to_string(i) + " of " + std::to_string(items) + " traces");
      progress.SetPosition(i);
      progress.ProcessPendingEvents();
      // Tested after ProcessPendingEvents, so a cancel raised by an event handled there stops the
      // loop at this report and not 50 items later. Leaving by break still reaches Finish.
      if (CancelProcessing) break;
    }
  }
  progress.Finish();
  return done;
}

TEST(RecordingProgressTest, RecordsAndCancelsAtTheChosenPosition) {
  RecordingProgress recorder;
  {
    ScopedProgress scope(recorder);
    recorder.CancelAtPosition(120);
    // Reports fall at 50, 100 and 150. At 100 the position is still below 120, so the loop goes on
    // and returns 150.
    EXPECT_EQ(RunReportingLoop(700), 150) << "cancel is seen at the first report at or after 120";
  }
  EXPECT_TRUE(CancelProcessing);
  EXPECT_EQ(recorder.Captions(), std::vector<std::string>{"ProcessingStatus"});
  EXPECT_EQ(recorder.Maximum(), 700);
  EXPECT_EQ(recorder.Positions(), (std::vector<int>{50, 100, 150}));
  EXPECT_EQ(recorder.Texts().back(), "processing trace no: 150 of 700 traces");
  EXPECT_EQ(recorder.PendingEventCalls(), 3);
  EXPECT_EQ(recorder.FinishCount(), 1);
  EXPECT_FALSE(recorder.Running());

  // Outside the scope the silent reporter is back: the loop runs to its end.
  EXPECT_EQ(RunReportingLoop(120), 120);
  EXPECT_FALSE(CancelProcessing);
  // The second run reported at 50 and 100, but not to this recorder, which keeps its three
  // entries.
  EXPECT_EQ(recorder.Positions().size(), 3u);
}

}  // namespace
}  // namespace platform
