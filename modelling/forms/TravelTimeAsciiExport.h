#pragma once
// The travel-time windows' export of a travel-time set as an ASCII file in the tomography
// layout: the file name is asked (starting from `name`), the file is written and then shown in
// the window's list box.
#include <cstdint>
#include <string>

#include "pickfiles/PickRecord.h"

class QListWidget;
class QPushButton;

namespace modelling {

// Nothing happens when the question is cancelled or answered with an empty name.
void ExportTravelTimesAsTomographyAscii(int32_t& count, picks::TotalLineGraphRecord& travelTimes, std::string name,
                                        QListWidget& list, QPushButton& closeList);

}  // namespace modelling
