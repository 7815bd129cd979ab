#pragma once
// The question of the travel-time loads of the CMP velocity analysis window and the modelling
// window: the query dialog's "time dimension" group, offering "ms" and a second unit for travel
// times of the text layouts.
#include <QString>
#include <cstdint>

class QWidget;

namespace shell {

// Shows the group modally with `secondUnit` as its second item (creating the query dialog with
// `owner` as its owner and freeing it afterwards); 0 for "ms", 1 for the second unit.
int32_t AskPicksTimeDimension(QWidget* owner, const QString& secondUnit);

// Lets the velocity analysis window ask for "ms" or "ns". The modelling window asks for "ms" or
// microseconds (the group's own items) through its dialog hooks, installed with them.
void InstallPicksTimeDimensionQuery();

}  // namespace shell
