/*
 * Lets a window with a one-page print borrow the shared print dialog and then start its page.
 * ConfirmWindowPrint swaps in the window's picture and disables some choices, runs the dialog,
 * puts both back and takes the answer from PrintConfirmed. After a yes, BeginWindowPrintPage turns
 * the printer and returns its former orientation, which the caller needs to restore it.
 */
#include "plot/forms/WindowPrintDialog.h"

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

namespace plot {
namespace {

void EnableUnusedPrintChoices(TSonvexPrint& dialog, bool enabled) {
  for (QWidget* control : {static_cast<QWidget*>(dialog.FastPrint), static_cast<QWidget*>(dialog.PageBlocking),
                           static_cast<QWidget*>(dialog.PrintSeveralFiles), static_cast<QWidget*>(dialog.PrintFileName),
                           static_cast<QWidget*>(dialog.PrintComment)}) {
    control->setEnabled(enabled);
  }
}

}  // namespace

bool ConfirmWindowPrint(int32_t printSource, PrintPreviewPictureHook picture) {
  TSonvexPrint* dialog = SonvexPrint;
  if (dialog == nullptr) return false;
  // Cleared first, so that a dialog closed by its title bar does not repeat an earlier yes.
  PrintSettings.PrintConfirmed = false;
  PageCommentPages.PrintHostKind = printSource;
  // The preview shows the window's picture while the dialog is open; the 2D window's own
  // picture afterwards.
  const PrintPreviewPictureHook keptPicture = PrintHostHooks().Picture;
  PrintHostHooks().Picture = std::move(picture);
  EnableUnusedPrintChoices(*dialog, false);
  dialog->exec();
  EnableUnusedPrintChoices(*dialog, true);
  PrintHostHooks().Picture = keptPicture;
  return PrintSettings.PrintConfirmed;
}

std::optional<bool> BeginWindowPrintPage() {
  platform::PrinterDevice& printer = platform::CurrentPrinter();
  const bool keptLandscape = printer.Landscape();
  printer.SetLandscape(PrintSettings.LandscapePrint);
  bool unusable = !printer.BeginDoc();
  if (!unusable) GetPrinterMetrics(unusable);
  if (!unusable) return keptLandscape;
  // When only the metrics failed, the document is already open and must be ended before the
  // orientation is set back.
  if (printer.Printing()) printer.EndDoc();
  printer.SetLandscape(keptLandscape);
  platform::ShowError("error in printer device");
  return std::nullopt;
}

}  // namespace plot
