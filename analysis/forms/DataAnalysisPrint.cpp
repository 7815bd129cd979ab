// The print command of the 2D data analysis window: the print dialog, the refined copies of the
// point pictures, and the profile print of the window content or of a chosen set of files.
#include <QAction>
#include <QImage>
#include <QRect>
#include <QLineEdit>
#include <QCheckBox>
#include <QGroupBox>
#include <QToolButton>
#include <algorithm>

#include "analysis/AnalysisState.h"
#include "analysis/PrintRefinement.h"
#include "analysis/forms/DataAnalysis.h"
#include "pickfiles/PickState.h"
#include "platform/FileSystem.h"
#include "platform/Printer.h"
#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/RadioGroup.h"
#include "plot/PlotState.h"
#include "plot/ProfilePrint.h"
#include "plot/forms/PrintHostHooks.h"
#include "plot/forms/SonvexPrint.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"

namespace analysis {
namespace {

// What the print dialog's boxes without a print option of their own say.
plot::ProfilePrintJob::DialogChoices CurrentPrintDialogChoices() {
  plot::ProfilePrintJob::DialogChoices choices;
  const plot::TSonvexPrint* d = plot::SonvexPrint;
  // Without a dialog the job gets the default choices of the structure.
  if (d == nullptr) return choices;
  choices.FastPrint = d->FastPrint->isChecked();
  choices.PrintLine = d->PrintLine->isChecked();
  choices.PrintLayerShow = d->PrintLayerShow->isChecked();
  choices.PrintSeveralFiles = d->PrintSeveralFiles->isChecked();
  // The box counts only while it is enabled. print1Click enables it for the duration of the
  // command, so a layout worked out at another time ignores a check mark left from before.
  choices.UseCurrentZoom = d->PrintUseActualScroll->isChecked() && d->PrintUseActualScroll->isEnabled();
  choices.UseFileNameForPrinterTitle = d->UseFileNameForPrinterTitle->isChecked();
  choices.GeneralComment = d->GeneralCommentEdit->text().toStdString();
  return choices;
}

// The print job of the window's current state with `titles` as the printed file names.
plot::ProfilePrintJob AnalysisPrintJob(TDataAnalysis& window, const PrintSlotNames& titles) {
  // Gathers the state at the moment of the call, so it has to be built after the windows are
  // refined and while the dialog's boxes still have the state they had at confirmation.
  plot::ProfilePrintJob job;
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  job.ShowColorBar = window.ShowColorBars->isChecked();
  for (std::size_t n = 1; n <= 4; ++n) job.FileNames[n] = titles[n];
  // The width of the plot area without its margins: an image of 1000 pixels with margins of 60 and
  // 20 gives 920.
  job.ImageWidth = window.Images[1]->width() - g.PlotMarginRight - g.PlotMarginLeft;
  job.LegendPosition = window.LegendRadioGroup->ItemIndex();
  job.CalculateOnly = false;
  job.PrintHeaderBoxes = plot::PrintSettings.PrintHeaderBoxesOn;
  job.Dialog = CurrentPrintDialogChoices();
  for (std::size_t n = 1; n <= 4; ++n) {
    const plot::SectionWindowState& w = AnalysisWindow.Win[n];
    job.View.ShownXMin[n] = static_cast<float>(w.ShownXMin);
    job.View.ShownXMax[n] = static_cast<float>(w.ShownXMax);
    job.View.ShownYMin[n] = static_cast<float>(w.ShownYMin);
    job.View.ShownYMax[n] = static_cast<float>(w.ShownYMax);
  }
  job.View.PickAutoLoad = window.PickAutoLoad->isChecked();
  job.View.LayerShowFileName = AnalysisWindow.LayerShowFileName;
  job.View.LayerShow = window.LayerShowStyle();
  job.View.TraceHeaderAxis = window.traceheaderaxis1->isChecked();
  job.View.TraceHeaderAxisAtTheTop = window.traceheaderaxisatthetop->isChecked();
  job.View.TraceHeaderAxisAtTheBottom = window.traceheaderaxisatthebottom->isChecked();
  job.View.TraceHeaderAxisAtMinDistance = window.traceheaderaxisatmindistance->isChecked();
  job.View.TraceHeaderAxisTimeCollect = window.traceheaderaxistimecollect->isChecked();
  // Taken from PickStyle and not from PickStyleFor, so the job's style carries no 3D pick display.
  // Pick differences are printed only if the difference pick mode is on as well as their display
  // option.
  job.View.PickStyle = window.PickStyle();
  job.View.PickStyle.ShowPickDifferences = picks::PickSets.DifferencePick && job.View.PickStyle.ShowPickDifferences;
  return job;
}

}  // namespace

// The hooks are stored outside this object and capture it by pointer, so they may be called only
// as long as this window exists.
void TDataAnalysis::InstallPrintHooks() {
  // The preview shows the window picture that the copy to the clipboard takes; the clipboard
  // keeps what it holds.
  plot::PrintHostHooks().Picture = [this] { return WindowPicture(CopyToClipBoard1); };
  plot::PlotHost.ResetPrintedWindows = [this] { Reset1Click(Reset1); };
  plot::PlotHost.ActualizePalettesAndPlotScale = [this] { ActualizePredefinedPalettesAndPlotScale(nullptr); };
  plot::PrintHostHooks().PlotMarginsFromFonts = [this] { UpdateDefaultPlotMargins(); };
  // The dialog's total size and the preview lay the print out without printing.
  plot::PrintHostHooks().Layout = [this](plot::ProfilePrintLayoutMode mode, int32_t previewWidth) {
    // The leading empty name fills entry 0, since the slots are counted from 1.
    plot::ProfilePrintJob job = AnalysisPrintJob(*this, PrintTitlesOf(
        {"", shell::FileHeader.DataFileNames[1], shell::FileHeader.DataFileNames[2],
         shell::FileHeader.DataFileNames[3], shell::FileHeader.DataFileNames[4]}, true));
    // Turns the ordinary print job into a pure calculation. Only the preview brings its own width;
    // other modes keep that of the window.
    job.CalculateOnly = true;
    job.PrintHeaderBoxes = false;
    if (mode == plot::ProfilePrintLayoutMode::Preview) job.ImageWidth = previewWidth;
    // One pixel is enough, because the canvas serves for measuring and not for a visible picture.
    QImage measureImage(1, 1, QImage::Format_RGB32);
    const int32_t dpi = platform::CurrentPrinter().Capabilities().LogPixelsY;
    // The measuring resolution follows the printer, and 600 dpi stands in when the printer reports
    // 0 or less.
    platform::QtCanvas measure(measureImage, dpi > 0 ? dpi : 600);
    plot::PrintProfile(job, &measure);
  };
}

// Prepares the dialog, runs it, and then prints either chosen files or the window content. Changes
// made to the shared dialog are taken back on the way out.
void TDataAnalysis::print1Click(QObject*) {
  plot::TSonvexPrint* dialog = plot::SonvexPrint;
  if (dialog == nullptr) return;
  // Cleared before the dialog opens, so a confirmation from an earlier print cannot count for this
  // one.
  plot::PrintSettings.PrintConfirmed = false;
  plot::PageCommentPages.PrintHostKind = 1;
  dialog->PrintUseActualScroll->setEnabled(true);
  // With a layer show the choice of several files is switched off and unchecked, so the branch
  // below prints the shown content.
  if (SpeedLayerShow->isChecked()) {
    dialog->PrintSeveralFiles->setChecked(false);
    dialog->PrintSeveralFiles->setEnabled(false);
    dialog->LayerShowGroupBox->show();
  }
  dialog->exec();
  dialog->PrintSeveralFiles->setEnabled(true);
  dialog->LayerShowGroupBox->hide();
  if (!plot::PrintSettings.PrintConfirmed) {
    // This early return has to disable the box itself, as it does not reach the same step at the
    // end.
    dialog->PrintUseActualScroll->setEnabled(false);
    return;
  }
  const shell::GlobalState& globals = shell::Globals;
  // In the quick 2D and crosshole modes the shown content is printed even if several files are
  // checked.
  if (dialog->PrintSeveralFiles->isChecked() && !globals.Quick2DMode && !globals.CrossholeMode) {
    platform::FileDialogRequest request;
    request.folder = globals.ProjectDir;
    request.filter = "data(*.??t)|*.??t|00-Ext.|*.00t|01-Ext.|*.01t|02-Ext.|*.02t|03-Ext.|*.03t|04-Ext.|*.04t";
    request.multiSelect = true;
    std::vector<std::string> files = platform::CurrentPrompter().ChooseOpenFiles(request);
    // An empty choice prints nothing; it does not fall back to the shown content.
    if (!files.empty()) PrintSeveralFiles(std::move(files));
  } else {
    PrintShownContent();
  }
  // Disabled only after printing, because building the job reads the enabled state of this box.
  dialog->PrintUseActualScroll->setEnabled(false);
}

// The slot names are saved before the refinement, which may put other files into the slots. The
// titles come from the saved names, and the slots get them back at the end.
void TDataAnalysis::PrintShownContent() {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  PrintSlotNames saved;
  for (std::size_t n = 1; n <= 4; ++n) saved[n] = h.DataFileNames[n];
  RefineWindowsForPrint();
  plot::ProfilePrintJob job = AnalysisPrintJob(*this, PrintTitlesOf(saved, true));
  // Keeps the user from working in the window while the print runs on its current state.
  setEnabled(false);
  plot::PrintProfile(job);
  setEnabled(true);
  show();
  for (std::size_t n = 1; n <= 4; ++n) h.DataFileNames[n] = saved[n];
}

// Prints under a given title, in slot 1 with the other slots empty. Colour bar and width come from
// the caller, the legend position is 0, and no pictures are refined, so there are no slot names to
// restore.
void TDataAnalysis::PrintProfileWithTitle(const std::string& title, bool colorBar, int32_t imageWidth) {
  PrintSlotNames titles{};
  titles[1] = title;
  plot::ProfilePrintJob job = AnalysisPrintJob(*this, titles);
  job.ShowColorBar = colorBar;
  job.ImageWidth = imageWidth;
  job.LegendPosition = 0;
  setEnabled(false);
  plot::PrintProfile(job);
  setEnabled(true);
}

// Loads and prints the files one after the other in this window, which afterwards stays on the
// last file printed.
void TDataAnalysis::PrintSeveralFiles(std::vector<std::string> files) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  // Plain string order: LINE10.00t is printed before LINE2.00t.
  std::sort(files.begin(), files.end());
  platform::Progress& progress = platform::CurrentProgress();
  const int32_t count = static_cast<int32_t>(files.size());
  progress.Start("print several files", count);
  progress.SetPosition(0);
  // A cancel left over from an earlier process would otherwise end the batch after its first file.
  platform::CancelProcessing = false;
  for (int32_t i = 1; i <= count; ++i) {
    const std::string& file = files[static_cast<std::size_t>(i - 1)];
    progress.SetText("file " + std::to_string(i) + " of " + std::to_string(count) + " files");
    progress.SetText("actual file: " + file);
    progress.SetText("comment: if the printing is cancelled printing will continue until the actual printing is finished");
    progress.ProcessPendingEvents();
    h.DataFileNames[1] = file;
    const std::string nameOnly = platform::FileNameOfPath(file);
    // Cut at the first dot: LINE1.00t gives LINE1 and A.B.00t gives A. A name without a dot is
    // kept whole, since substr accepts npos as the length.
    AnalysisWindow.ActFileBaseName = nameOnly.substr(0, nameOnly.find('.'));
    // Loads by the name just put into slot 1, so that assignment has to come first.
    LoadDataClick(print1);

    // Every slot gets its name back after the file, also a refined slot 3 or 4.
    PrintSlotNames saved;
    // Saved after loading, so these are the names the load left in the slots, and before the
    // refinement can replace them.
    for (std::size_t n = 1; n <= 4; ++n) saved[n] = h.DataFileNames[n];
    RefineWindowsForPrint();
    plot::ProfilePrintJob job = AnalysisPrintJob(*this, PrintTitlesOf(saved, false));
    setEnabled(false);
    plot::PrintProfile(job);
    setEnabled(true);
    show();
    for (std::size_t n = 1; n <= 4; ++n) h.DataFileNames[n] = saved[n];

    // Lets a cancel pressed during the print arrive before the flag is tested. The test comes
    // after the print, so the file in work is completed and the ones behind it are skipped.
    progress.ProcessPendingEvents();
    if (platform::CancelProcessing) progress.SetText("batch printing cancelled - actual printing is still completed");
    progress.SetPosition(i);
    if (platform::CancelProcessing) break;
  }
  progress.Finish();
  platform::CancelProcessing = false;
}

}  // namespace analysis
