// "showxyprojection" of the travel-time window: the picks' sources and receivers on the line map,
// each source a black square with its shot number, and the item unticked when the map closes.
#include <QAction>
#include <gtest/gtest.h>

#include "maps/forms/IntChoiceForm.h"
#include "modelling/tests/TravelTimeWindowFixture.h"
#include "pickfiles/PickState.h"
#include "platform/qt/QtPicture.h"

namespace modelling {
namespace {

using testsupport::TravelTimeWindowTest;

TEST_F(TravelTimeWindowTest, ShowXYProjectionPutsEachSourceOnTheLineMapAsABlackSquare) {
  Open();
  Load({WriteShot("SHOT1", 0), WriteShot("SHOT2", 110)});
  auto* item = window_.findChild<QAction*>(QStringLiteral("PickShowXYProjection"));
  ASSERT_NE(item, nullptr);
  ASSERT_TRUE(item->isEnabled());
  item->trigger();
  ASSERT_NE(maps::IntChoiceForm, nullptr);
  maps::TIntChoiceForm& map = *maps::IntChoiceForm;
  EXPECT_EQ(map.ChoiceMode, 6);
  EXPECT_TRUE(map.isVisible());
  EXPECT_EQ(picks::PickSets.ActLineGraphPointCount, Count());
  const QImage& image = map.MapPicture().Image();
  const maps::LineMapView& v = map.View;
  for (const double source : {0.0, 110.0}) {
    SCOPED_TRACE(source);
    const int x = v.PixelX(source), y = v.PixelY(0);
    EXPECT_EQ(image.pixel(x - 2, y - 1) & 0xFFFFFF, 0u) << "the square's left side";
    EXPECT_EQ(image.pixel(x - 1, y - 2) & 0xFFFFFF, 0u) << "its top";
  }
  EXPECT_EQ(image.pixel(v.PixelX(50), v.PixelY(0)) & 0xFFFFFF, 0xFF0000u) << "a receiver's red cross";
  map.close();
  EXPECT_FALSE(item->isChecked());
  delete maps::IntChoiceForm;
}

}  // namespace
}  // namespace modelling
