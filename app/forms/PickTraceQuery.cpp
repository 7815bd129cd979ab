/*
 * Offers the repair of a pick set in the query dialog, whose buttons reach the caller's picks
 * through two callbacks lent to the shared state.
 */
#include "app/forms/PickTraceQuery.h"

#include <QGroupBox>
#include <utility>

#include "app/forms/QueryDialog.h"
#include "pickfiles/PickState.h"
#include "pickfiles/PickTraceCheck.h"

namespace shell {

void AskPickTraceRepair(int32_t& count, picks::TotalLineGraphRecord& picks) {
  // The callbacks hold references to the caller's count and picks, so they may not stay installed
  // after this function returns; the earlier ones are kept for that.
  auto previousTraceNumbers = std::exchange(InputQueryShared.RecalcPickTraceNumbers,
                                            [&count, &picks] { picks::RecalcPickTraceNumbers(count, picks); });
  auto previousDistances = std::exchange(InputQueryShared.RecalcPickDistances,
                                         [&count, &picks] { picks::RecalcPickDistances(count, picks); });
  TInputQueryForm* dialog = CreateInputQueryForm(nullptr);
  dialog->PickTraceCheck->show();
  dialog->exec();
  FreeInputQueryForm();
  InputQueryShared.RecalcPickTraceNumbers = std::move(previousTraceNumbers);
  InputQueryShared.RecalcPickDistances = std::move(previousDistances);
}

void InstallPickTraceQuery() { picks::PickSets.AskPickTraceRepair = &AskPickTraceRepair; }

}  // namespace shell
