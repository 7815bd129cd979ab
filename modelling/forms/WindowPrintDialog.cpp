/*
 * Takes a modelling window through the shared print dialog and then opens the printer page. Both
 * steps meet in plot::PrintSettings: the dialog leaves the confirmation and the orientation there,
 * and the page is begun with that orientation. The dialog, its picture hook and the printer are
 * shared, so their changed state is put back.
 */
#include "modelling/forms/WindowPrintDialog.h"

#include <QCheckBox>
#include <QWidget>
#include <utility>

#include "platform/Printer.h"
#include "platform/Prompter.h"
#include "plot/PageComments.h"
#include "plot/PlotState.h"
#include "plot/PrinterMetrics.h"
#include "plot/forms/PlotFormsState.h"
#include "plot/forms/SonvexPrint.h"

namespace modelling {
namespace {

void EnableUnusedPrintChoices(plot::TSonvexPrint& dialog, bool enabled) {
  for (QWidget* control : {static_cast<QWidget*>(dialog.FastPrint), static_cast<QWidget*>(dialog.PageBlocking),
                           static_cast<QWidget*>(dialog.PrintSeveralFiles), static_cast<QWidget*>(dialog.PrintFileName),
                           static_cast<QWidget*>(dialog.PrintComment)}) {
    control->setEnabled(enabled);
  }
}

}  // namespace

bool ConfirmWindowPrint(int32_t printSource, plot::PrintPreviewPictureHook picture) {
  plot::TSonvexPrint* dialog = plot::SonvexPrint;
  if (dialog == nullptr) return false;
  // Cleared first, so that a confirmation left from an earlier print cannot count for this one.
  plot::PrintSettings.PrintConfirmed = false;
  plot::PageCommentPages.PrintHostKind = printSource;
  // The preview shows the window's picture while the dialog is open; the 2D window's own
  // picture afterwards.
  const plot::PrintPreviewPictureHook keptPicture = plot::PrintHostHooks().Picture;
  plot::PrintHostHooks().Picture = std::move(picture);
  EnableUnusedPrintChoices(*dialog, false);
  dialog->exec();
  EnableUnusedPrintChoices(*dialog, true);
  plot::PrintHostHooks().Picture = keptPicture;
  return plot::PrintSettings.PrintConfirmed;
}

// Returns the orientation the printer had before, for the caller to restore after printing; on
// failure it is already restored here and the result is empty.
std::optional<bool> BeginWindowPrintPage() {
  platform::PrinterDevice& printer = platform::CurrentPrinter();
  const bool keptLandscape = printer.Landscape();
  printer.SetLandscape(plot::PrintSettings.LandscapePrint);
  bool unusable = !printer.BeginDoc();
  if (!unusable) plot::GetPrinterMetrics(unusable);
  if (!unusable) return keptLandscape;
  // The document may have been opened before the metrics failed, so it is ended before the
  // orientation is put back.
  if (printer.Printing()) printer.EndDoc();
  printer.SetLandscape(keptLandscape);
  platform::ShowError("error in printer device");
  return std::nullopt;
}

}  // namespace modelling
