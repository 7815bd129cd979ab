/*
 * Wraps a form's controls in a scroll area and sizes the form to its page, limited by the room on
 * the screen. AddScrolledPage comes first; FitScrolledForm later finds the area again by its
 * object name. It reads the page's size hint, so the controls must be laid out by then.
 */
#include "platform/qt/ScrolledForm.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/qt/WindowPlacement.h"

namespace platform {
namespace {

// The screen size assumed when there is no screen: the smallest one the program supports.
constexpr QSize FallbackScreenSize(1366, 768);

QScrollArea* ScrollAreaOf(QWidget& form) {
  return form.findChild<QScrollArea*>(QStringLiteral("svScrolledPageArea"), Qt::FindDirectChildrenOnly);
}

}  // namespace

QWidget* AddScrolledPage(QWidget& form) {
  auto* layout = new QVBoxLayout(&form);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* area = new QScrollArea(&form);
  area->setObjectName(QStringLiteral("svScrolledPageArea"));
  area->setFrameShape(QFrame::NoFrame);
  area->setWidgetResizable(true);
  auto* page = new QWidget(area);
  page->setObjectName(QStringLiteral("svScrolledPage"));
  area->setWidget(page);
  layout->addWidget(area);
  return page;
}

QSize FormRoomOnScreen(const QWidget& form) {
  const QScreen* screen = form.screen() != nullptr ? form.screen() : QGuiApplication::primaryScreen();
  const QSize free = screen != nullptr ? screen->availableGeometry().size() : FallbackScreenSize;
  const QMargins frame = WindowFrameAllowance();
  return free - QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
}

void FitScrolledForm(QWidget& form, QSize room) {
  QScrollArea* area = ScrollAreaOf(form);
  QWidget* page = area->widget();
  // The page's own size: what its layout asks for, at least its minimum.
  const QSize pageSize = page->sizeHint().expandedTo(page->minimumSize());
  // The area resizes the page along with itself; this minimum makes it scroll at the page's full
  // size instead. It also counts in the next call, so the page size does not shrink between calls.
  page->setMinimumSize(pageSize);
  const int bar = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
  // A bar across one side takes room from the other.
  const bool vertical = pageSize.height() > room.height() ||
                        (pageSize.width() > room.width() && pageSize.height() + bar > room.height());
  // With a page of 800 x 600, a room of 810 x 590 and a bar of 16, the height needs a vertical
  // bar, and 816 > 810 then needs a horizontal one too. The form opens at 810 x 590.
  const bool horizontal = pageSize.width() + (vertical ? bar : 0) > room.width();
  const QSize client(pageSize.width() + (vertical ? bar : 0), pageSize.height() + (horizontal ? bar : 0));
  form.resize(client.boundedTo(room));
}

void FitScrolledForm(QWidget& form) { FitScrolledForm(form, FormRoomOnScreen(form)); }

}  // namespace platform
