/*
 * Asks for a file name, fills one export request and hands it with the travel-time set to the pick
 * exporter, along with a callback that loads a text file into the caller's list box.
 */
#include "modelling/forms/TravelTimeAsciiExport.h"

#include <QListWidget>
#include <QPushButton>

#include "picks/PickAsciiExport.h"
#include "platform/qt/TextQuery.h"
#include "plot/Units.h"
#include "shell/forms/ListBoxForm.h"
#include "shell/profile/ProfileState.h"

namespace modelling {

void ExportTravelTimesAsTomographyAscii(int32_t& count, picks::TotalLineGraphRecord& travelTimes, std::string name,
                                        QListWidget& list, QPushButton& closeList) {
  if (!platform::InputQueryText("ASCII filename", "enter ASCII-filename", name) || name.empty()) return;
  picks::AsciiPickExportRequest request;
  request.FileName = name;
  request.DataFileName = shell::FileHeader.DataFileNames[1];
  request.Format = picks::AsciiTomography3D;
  request.NthPick = 1;
  request.SubTimeUnitFactor = plot::GetSubTimeUnitFactor;
  // The callback holds references to the caller's widgets, so both must outlive the save call. The
  // button is raised after the list, which leaves it on top where the two overlap.
  request.ShowFile = [&list, &closeList](const std::string& fullName, int32_t) {
    shell::ShowTextFileInListBox(fullName, list, closeList);
    list.raise();
    closeList.raise();
  };
  bool failed = false;
  picks::SavePicksAsAscii(count, travelTimes, failed, request);
}

}  // namespace modelling
