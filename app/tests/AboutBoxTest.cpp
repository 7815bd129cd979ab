/*
 * Checks the about box in two stages: first the functions that turn display depth, byte counts and
 * memory tables into values and texts, then the dialog that shows them. The dialog takes its
 * version line from the main window while it is being constructed. Its tests therefore work
 * through the global SonvexWin pointer, which must be set before the box is built and be null
 * again when the test ends.
 */
#include "app/forms/AboutBox.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/testing/SharedStateTest.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"
#include "shell/state/AboutBoxReadouts.h"
#include "app/forms/SonvexWin.h"

namespace shell {
namespace {

TEST(AboutBoxReadoutsTest, ColoursFollowTheDisplayDepth) {
  // The pairs sit on both sides of each limit: 24 and 23, 16 and 15, 8 and 7.
  const std::pair<int32_t, const char*> cases[] = {
      {32, "True Color"}, {24, "True Color"}, {23, "High Color"}, {16, "High Color"},
      {15, "256"},        {8, "256"},         {7, "16"},          {4, "16"}};
  for (const auto& [bits, text] : cases) EXPECT_EQ(ColorsAvailableText(bits), text) << bits;
}

TEST(AboutBoxReadoutsTest, KilobytesAreGroupedByThousands) {
  // Bytes are divided by 1024 and rounded down, so 1023 gives 0 and the extra 1000 bytes in the
  // fifth case vanish. The last case, 2^44 bytes or 2^34 KB, needs 64-bit arithmetic.
  const std::pair<int64_t, const char*> cases[] = {{0, "0 KB"},
                                                   {1023, "0 KB"},
                                                   {999 * 1024, "999 KB"},
                                                   {1000 * 1024, "1,000 KB"},
                                                   {int64_t{1234567} * 1024 + 1000, "1,234,567 KB"},
                                                   {int64_t{16} << 40, "17,179,869,184 KB"}};
  for (const auto& [bytes, text] : cases) EXPECT_EQ(KiloByteText(bytes), text) << bytes;

  // The separator is shared state, so it is kept here and put back after the check. With a decimal
  // comma the groups are split by points.
  const char separator = DecimalSeparator();
  SetDecimalSeparator(',');
  EXPECT_EQ(KiloByteText(int64_t{1234567} * 1024), "1.234.567 KB");
  SetDecimalSeparator(separator);
  EXPECT_EQ(MemoryLoadText(37), "37 %");
}

TEST(AboutBoxReadoutsTest, MemoryStatusComesFromTheSystemTables) {
  const std::string memoryTable =
      "MemTotal:       16000000 kB\nMemFree:         1000000 kB\nMemAvailable:    4000000 kB\n";
  const std::string processStatus = "Name:\tSonvexw\nVmPeak:\t  900000 kB\nVmSize:\t  500000 kB\n";
  // The load counts MemAvailable, not MemFree: (16000000 - 4000000) / 16000000 is 75 %. Free
  // virtual memory is the limit passed in less VmSize; VmPeak plays no part.
  const MemoryStatus status = MemoryStatusFromTexts(memoryTable, processStatus, int64_t{1} << 40);
  EXPECT_EQ(status.TotalPhysical, int64_t{16000000} * 1024);
  EXPECT_EQ(status.AvailablePhysical, int64_t{4000000} * 1024);
  EXPECT_EQ(status.MemoryLoad, 75);
  EXPECT_EQ(status.TotalVirtual, int64_t{1} << 40);
  EXPECT_EQ(status.AvailableVirtual, (int64_t{1} << 40) - int64_t{500000} * 1024);

  // Without a total there is nothing to divide by, so the load has to be 0.
  const MemoryStatus empty = MemoryStatusFromTexts("", "", 0);
  EXPECT_EQ(empty.MemoryLoad, 0);
  EXPECT_EQ(empty.AvailableVirtual, 0);

  const MemoryStatus now = ReadMemoryStatus();
  EXPECT_GT(now.TotalPhysical, 0);
  EXPECT_GT(now.AvailableVirtual, 0);
}

using AboutBoxTest = platform::testsupport::SharedStateTest;

TEST_F(AboutBoxTest, ShowsTheVersionLineAndTheReadouts) {
  Display.DisplayBitsPerPixel = 16;
  TSonvexWin mainWindow;
  SonvexWin = &mainWindow;
  mainWindow.Memo1->setPlainText(QStringLiteral("Sonvex-Win version 10.0\nsecond line"));

  TAboutBox box;
  // Cleared as soon as the box has its texts, since the main window is local to this test and
  // later tests expect a null pointer.
  SonvexWin = nullptr;

  EXPECT_EQ(box.windowTitle(), QStringLiteral("About Sonvex-Win"));
  // Just the first line of the memo is taken, followed by a blank.
  EXPECT_EQ(box.Label1->text(), QStringLiteral("Sonvex-Win version 10.0 "));
  EXPECT_EQ(box.ColorsAvailable->text(), QStringLiteral("High Color"));
  EXPECT_EQ(box.OKButton->text(), QStringLiteral("OK"));
  for (QLabel* value : {box.PhysMem, box.AvailMem, box.TotalVirt, box.AvailVirt, box.FreeDiskSpace}) {
    EXPECT_TRUE(value->text().endsWith(QStringLiteral(" KB"))) << value->text().toStdString();
    EXPECT_NE(value->text(), QStringLiteral("0 KB"));
  }
  EXPECT_TRUE(box.FreeRes->text().endsWith(QStringLiteral(" %")));
  QStringList shortCuts;
  for (const QLabel* label : box.ShortCutsBox->findChildren<QLabel*>()) shortCuts.append(label->text());
  EXPECT_EQ(shortCuts.size(), 10);
  EXPECT_TRUE(shortCuts.contains(QStringLiteral("\"<\" and \">\" keys: the plotscale value can be changed ")));
  EXPECT_TRUE(shortCuts.contains(QStringLiteral("F12 - previous line")));
}

TEST_F(AboutBoxTest, WithoutAMainWindowTheVersionLineIsABlank) {
  ASSERT_EQ(SonvexWin, nullptr);
  TAboutBox box;
  EXPECT_EQ(box.Label1->text(), QStringLiteral(" "));
}

}  // namespace
}  // namespace shell
