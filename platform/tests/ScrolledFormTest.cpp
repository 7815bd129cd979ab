// A form on a scrolled page opens as large as its page where the room allows and scrolls the
// rest, without squeezing the page.
#include "platform/qt/ScrolledForm.h"

#include <QCoreApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>

namespace platform {
namespace {

constexpr QSize PageSize(500, 900);

struct Fit {
  QSize room;
  bool vertical;    // a vertical scroll bar is needed
  bool horizontal;  // a horizontal scroll bar is needed
};

TEST(ScrolledFormTest, FormShowsItsWholePageOrFillsTheRoomWithTheBarsItNeeds) {
  const Fit fits[] = {
      {QSize(1000, 1000), false, false},  // the page fits
      {QSize(500, 900), false, false},    // exactly
      {QSize(1000, 600), true, false},    // too tall: a vertical bar beside the page
      {QSize(510, 600), true, true},      // too tall, and the vertical bar leaves too little width
      {QSize(400, 1000), false, true},    // too wide: a horizontal bar below the page
      {QSize(400, 905), true, true},      // too wide, and the horizontal bar leaves too little height
      {QSize(400, 600), true, true},      // both
  };
  for (const Fit& fit : fits) {
    SCOPED_TRACE(std::to_string(fit.room.width()) + "x" + std::to_string(fit.room.height()));
    QWidget form;
    QWidget* page = AddScrolledPage(form);
    page->setFixedSize(PageSize);
    FitScrolledForm(form, fit.room);
    form.show();
    QCoreApplication::processEvents();

    auto* area = form.findChild<QScrollArea*>();
    ASSERT_NE(area, nullptr);
    const int bar = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
    const QSize expected(PageSize.width() + (fit.vertical ? bar : 0), PageSize.height() + (fit.horizontal ? bar : 0));
    EXPECT_EQ(form.size(), expected.boundedTo(fit.room));
    // Whatever the bars leave of the view, they reach the whole page.
    const QSize view = area->viewport()->size();
    EXPECT_EQ(view + QSize(area->horizontalScrollBar()->maximum(), area->verticalScrollBar()->maximum()), PageSize);
    EXPECT_EQ(area->verticalScrollBar()->isVisibleTo(&form), fit.vertical);
    EXPECT_EQ(area->horizontalScrollBar()->isVisibleTo(&form), fit.horizontal);
    EXPECT_EQ(page->size(), PageSize);
  }
}

TEST(ScrolledFormTest, PageKeepsItsOwnSizeWhenTheFormIsSmaller) {
  QWidget form;
  // A page whose layout would let it shrink to nothing.
  auto* layout = new QVBoxLayout(AddScrolledPage(form));
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addItem(new QSpacerItem(800, 700, QSizePolicy::Preferred, QSizePolicy::Preferred));
  FitScrolledForm(form, QSize(300, 300));
  form.show();
  EXPECT_EQ(form.size(), QSize(300, 300));
  EXPECT_EQ(form.findChild<QScrollArea*>()->widget()->size(), QSize(800, 700));
}

}  // namespace
}  // namespace platform
