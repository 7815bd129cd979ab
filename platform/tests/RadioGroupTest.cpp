/*
 * Checks that a RadioGroup keeps its chosen index, the state of its buttons and its Clicked signal
 * in step. The fixture fills the group with three items and logs ItemIndex() at each signal, so
 * clicks_ shows how often the signal came and which index was already set by then. An index of -1
 * means that nothing is chosen.
 */
#include "platform/qt/RadioGroup.h"

#include <gtest/gtest.h>

#include <QRadioButton>

namespace platform {
namespace {

class RadioGroupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    group_.SetItems({QStringLiteral("equidistant"), QStringLiteral("one file"), QStringLiteral("profile file")});
    // Connected after SetItems, so a signal sent while filling the group would not be logged.
    QObject::connect(&group_, &RadioGroup::Clicked, [this] { clicks_.push_back(group_.ItemIndex()); });
  }
  std::vector<bool> Checked() const {
    std::vector<bool> checked;
    for (int i = 0; i < group_.Count(); ++i) checked.push_back(group_.Button(i)->isChecked());
    return checked;
  }

  RadioGroup group_{QStringLiteral("increments")};
  std::vector<int> clicks_;
};

TEST_F(RadioGroupTest, NewItemsStartWithNoneChosen) {
  EXPECT_EQ(group_.title(), QStringLiteral("increments"));
  EXPECT_EQ(group_.Count(), 3);
  EXPECT_EQ(group_.ItemIndex(), -1);
  EXPECT_EQ(Checked(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(group_.Button(3), nullptr);
}

TEST_F(RadioGroupTest, ChoosingAnItemByCodeOrByClickReportsEachChangeOnce) {
  group_.SetItemIndex(1);
  group_.SetItemIndex(1);
  EXPECT_EQ(Checked(), (std::vector<bool>{false, true, false}));
  group_.Button(2)->click();
  EXPECT_EQ(group_.ItemIndex(), 2);
  EXPECT_EQ(Checked(), (std::vector<bool>{false, false, true}));
  group_.Button(2)->click();  // the chosen item stays chosen
  EXPECT_EQ(Checked(), (std::vector<bool>{false, false, true}));
  // Four choices leave two entries, because choosing the current item again, by code or by click,
  // sends nothing.
  EXPECT_EQ(clicks_, (std::vector<int>{1, 2}));

  group_.SetItemIndex(-1);
  EXPECT_EQ(group_.ItemIndex(), -1);
  EXPECT_EQ(Checked(), (std::vector<bool>{false, false, false}));
  group_.SetItemIndex(7);
  EXPECT_EQ(group_.ItemIndex(), -1);
  EXPECT_EQ(clicks_, (std::vector<int>{1, 2}));
}

TEST_F(RadioGroupTest, ItemsCanBeRenamedAndReplaced) {
  group_.SetItemIndex(1);
  group_.SetItemText(1, QStringLiteral("ns"));
  group_.SetItemText(5, QStringLiteral("ignored"));
  EXPECT_EQ(group_.Items(), (QStringList{"equidistant", "ns", "profile file"}));
  EXPECT_EQ(group_.ItemText(1), QStringLiteral("ns"));

  group_.SetItems({QStringLiteral("ms"), QStringLiteral("ns")});
  EXPECT_EQ(group_.Count(), 2);
  // Index 1 exists in the new list too, yet the earlier choice is dropped.
  EXPECT_EQ(group_.ItemIndex(), -1);
  group_.Button(0)->click();
  EXPECT_EQ(group_.ItemIndex(), 0);
}

}  // namespace
}  // namespace platform
