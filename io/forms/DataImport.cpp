// The data import dialog's life cycle (creation, show, activation, close), its buttons and the
// import report view.
#include "io/forms/DataImport.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>

#include "headers/IoState.h"
#include "io/forms/DataImportSupport.h"
#include "io/import/ImportFileChoice.h"
#include "io/import/ImportReportView.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/qt/HelpFile.h"
#include "platform/qt/RadioGroup.h"
#include "plot/PlotState.h"
#include "plot/forms/PlotOptions.h"
#include "plot/forms/PlotOptionsHosts.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/FileHeaderServices.h"
#include "shell/profile/ProcessingHistory.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/ProjectState.h"
#include "shell/state/ShellState.h"

namespace io {

namespace {

void SetImportWinGroupColor(QGroupBox* group, platform::Color color) {
  QPalette palette = group->palette();
  palette.setColor(QPalette::Window,
                   QColor(platform::RedOf(color), platform::GreenOf(color), platform::BlueOf(color)));
  group->setPalette(palette);
  group->setAutoFillBackground(true);
}

}  // namespace

TDataImport::TDataImport(QWidget* parent) : QWidget(parent) {
  setWindowTitle(QStringLiteral("Sonvexw dataimport"));
  CreateControls();
  ConnectHandlers();
  // The plot options dialog only stores what it is given for this window.
  plot::PlotOptionsHostWindow host;
  host.Window = this;
  host.OptionsButton = Options1SpeedButton;
  plot::RegisterPlotOptionsHost(plot::HostNoReplot, host);
}

void TDataImport::FormCreate() {
  // 1. Option flags of a fresh dialog.
  ImportResult.ImportTarget = 1;
  ImportConversion.ReadTraceIncrement = true;
  ImportConversion.ReadStackRate = true;
  ImportConversion.TrsAutoMode = false;
  ImportRun.CheckExistingFiles = true;
  SeismicImport.SwapHeaderBytes = false;
  SeismicImport.ControlFormat = true;
  // 2. The quick-2D edition and the crosshole mode convert without asking.
  if (shell::Globals.Quick2DMode || shell::Globals.CrossholeMode) {
    ImportRun.CheckExistingFiles = false;
    ReadMarkerEvent->setChecked(true);
    SeismicImport.ControlFormat = false;
  }
  // 3. Format-specific start states.
  if (ImportSettings.InputFormatName == "SEG2") {
    SeismicImport.ControlFormat = false;
    ReadTraceHeader->setChecked(false);
    ReadMarkerEvent->setChecked(true);
  } else if (ImportSettings.InputFormatName == "PS3-Sonne") {
    ReadMarkerEvent->setChecked(true);
    ImportSettings.ReadStartTime = true;
  }
  AdaptWindow();
  // 5. The check boxes take the flags (each one's interlock runs).
  ReadTraceInc->setChecked(ImportConversion.ReadTraceIncrement);
  ReadStartTimeBoolean->setChecked(ImportSettings.ReadStartTime);
  ReadCoordinates->setChecked(ImportSettings.ReadCoordinates);
  SwapBytesBoolean->setChecked(ImportSettings.SwapBytes);
  FixEndCoordinate->setEnabled(ImportConversion.ReadTraceIncrement && ReadTraceInc->isEnabled());
  ControlFormatBoolean->setChecked(SeismicImport.ControlFormat);
  CheckExistingFilesButton->setChecked(ImportRun.CheckExistingFiles);
  ApplyProcessingFlow->setChecked(ImportSettings.ApplyProcessingFlow);
  if (ImportSettings.InputFormatName == "BGREMR") SwapBytesBoolean->setChecked(ImportConversion.ReadStackRate);
  if (ImportSettings.InputFormatName == "ABEM") ReadCoordinates->setChecked(true);
  // 6. The slot of the result.
  PrimaryFile->setChecked(ImportResult.ImportTarget == 1);
  SecondaryFile->setChecked(ImportResult.ImportTarget != 1);
  // 7. Defaults of the format.
  SetImportFormatDefaults();
  AdaptWindow();
  // 9. Further start states.
  SEGYDataFormat->setCurrentIndex(0);
  UTMConversion->addItem(QStringLiteral("Swiss CH1903+_LV95"));
  UTMConversion->addItem(QStringLiteral("Swiss CH1903+_LV03"));
  UpdateTraceHeadersChange();
  // The report of a conversion is listed here.
  QPointer<TDataImport> self(this);
  ImportHandOver.ShowReport = [self] {
    if (self) self->ShowImportReport();
  };
}

void TDataImport::FormShow() {
  // 1. Group colours.
  SetImportWinGroupColor(Coordinates, platform::clGradientInactiveCaption);
  SetImportWinGroupColor(SpecialInput, platform::clGradientInactiveCaption);
  SetImportWinGroupColor(ControlPanel, platform::clAqua);
  SetImportWinGroupColor(HeaderInput, platform::clMoneyGreen);
  SetImportWinGroupColor(UpdateTraceHeaderGroupBox, platform::clMoneyGreen);

  shell::FileHeaderGlobals& h = shell::FileHeader;
  shell::FileHeaderServices& services = shell::CurrentFileHeaderServices();
  const int32_t code = ImportConversion.DirectImportFormatCode;
  if (IsDirectImportFormatCode(code)) {
    // 2. One file without dialogs.
    if (!DirectImportFileName().empty()) ImportRun.ImportBaseName = DirectImportFileName();
    const std::string& name = ImportRun.ImportBaseName;
    ImportSettingsState& s = ImportSettings;
    switch (code) {
      case 1: s.InputFormatName = "RADAN"; break;
      case 5: s.InputFormatName = "PULSEEKKO"; break;
      case 8:
        if (!name.empty() && name.back() == '7') {
          s.InputFormatName = "MALA RD7";
          h.DataFormat = 3;
        } else {
          s.InputFormatName = "MALA RD3";
        }
        break;
      case 10: s.InputFormatName = "GEOSCAN32"; break;
      case 14: s.InputFormatName = "UTSI"; break;
      case 19: s.InputFormatName = "IDS"; break;
      case 20:
        s.InputFormatName = "SEGY";
        h.DataFormat = 3;
        break;
      case 21:
        s.InputFormatName = "SEG2";
        h.DataFormat = 3;
        break;
      default: s.InputFormatName = "IMPULSERADAR"; break;
    }
    if (shell::Globals.Quick2DMode || shell::Globals.CrossholeMode) {
      h.DataFormat = 3;
      h.FileNameSpec = "manual input";
      h.DistanceDimension = "METER";
      h.YStart = h.YEnd = 0;
      h.ProfileDirection = "X";
      h.ProfileConstant = "Y";
      h.NominalFrequency = 0;
      shell::FileNaming.ManualFileName = ImportWinText(QApplication::applicationName());
    } else {
      h.FileNameSpec = "original name";
    }
    services.SetPointScaleForFormat();
    SetImportFormatDefaults();
    AdaptWindow();
    StartConversionClick();
    return;
  }

  // 3. The header of the last import as the template of the next.
  shell::FileNaming.RawDataDir = platform::JoinPath(shell::Globals.ProjectDir, "ROHDATA") + "/";
  h.HeaderFileName = shell::FileNaming.RawDataDir + "MESSROH.PAR";
  services.SetPointScaleForFormat();
  if (platform::ResolvePathIgnoringCase(h.HeaderFileName)) {
    shell::ReadFileHeader(1, shell::HeaderModeKeepDisplay, 0);
    h.CommentText[1].clear();
    h.CommentText[2].clear();
    for (shell::ShortString& piece : h.CommentLines) piece.Clear();
    shell::ClearProcessingFlow(h.ProcessingHistory);
    services.SetDistanceAxisTitle();
    services.SetTimeAxisTitle();
    h.FormatMarkerMode = 1;
  }
  GPSLatitudeCoordinate->SetItemIndex(ImportSettings.GPSLatitudeCoordinateStoreCode);
  UTMLatitudeCoordinate->SetItemIndex(ImportSettings.LatLongStoreCode);
  ReverseDotSearch->setChecked(shell::FileNaming.ReverseDotSearch == 1);
  if (h.TimeDimension == "METER") {
    platform::ShowInformation("timedimesion ist actually set to METER - please control if this is correct");
  }
}

void TDataImport::FormActivate() {
  shell::StepGlobals.HistoryStepCount = 0;
  shell::ClearProcessingFlow(shell::FileHeader.ProcessingHistory);
  AdaptWindow();
}

void TDataImport::FormClose() {
  ApplyControls();
  // The profile shown in the 2D data analysis window keeps its header values.
  const bool analysisShown = ImportHandOver.AnalysisWindowShown && ImportHandOver.AnalysisWindowShown();
  if (analysisShown && !shell::FileHeader.DataFileNames[1].empty()) shell::ReadListedFileHeader(1);
  if (IsDirectImportFormatCode(ImportConversion.DirectImportFormatCode)) ImportConversion.DirectImportFormatCode = 0;
}

void TDataImport::FormMouseMove() {
  if (!IsDirectImportFormatCode(ImportConversion.DirectImportFormatCode)) return;
  ImportConversion.DirectImportFormatCode = 0;
  close();
}

// --- Buttons ----------------------------------------------------------------------------------

void TDataImport::EndButtonClick() { close(); }

void TDataImport::HelpClick() { platform::OpenHelpFile(shell::Globals.HelpFile); }

void TDataImport::Options1SpeedButtonClick() {
  if (!ApplyControls()) return;
  plot::TPlotOptions* options = plot::PlotOptions;
  if (options == nullptr) return;
  options->show();
  options->FormShow(this);
}

// --- Import report view -----------------------------------------------------------------------

void TDataImport::ShowImportReport() {
  // The room comes from the view's place, which a view not shown before has not taken yet; a
  // vertical scroll bar is allowed for, so every display splits the same lines.
  PlaceReportView();
  const QFontMetrics metrics = ListBox1->fontMetrics();
  const int room =
      ListBox1->contentsRect().width() - ListBox1->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, ListBox1) - 4;
  std::vector<std::string> items;
  if (!ImportReportItems([&](const std::string& text) { return metrics.horizontalAdvance(ImportWinQText(text)) <= room; },
                         items)) {
    return;
  }
  ListBox1->clear();
  for (const std::string& item : items) ListBox1->addItem(ImportWinQText(item));
  for (QWidget* view : {static_cast<QWidget*>(ListBox1), static_cast<QWidget*>(ExitListBox1),
                        static_cast<QWidget*>(SaveListBox1)}) {
    view->show();
    view->raise();
  }
}

void TDataImport::ExitListBox1Click() {
  ListBox1->clear();
  for (QWidget* view : {static_cast<QWidget*>(ListBox1), static_cast<QWidget*>(ExitListBox1),
                        static_cast<QWidget*>(SaveListBox1)}) {
    view->hide();
  }
}

void TDataImport::SaveListBox1Click() {
  SaveImportReport();
  ExitListBox1Click();
}

void TDataImport::PlaceReportView() {
  const QRect memo(width() / 16, height() / 16, width() * 7 / 8, height() / 2);
  Memo1->setGeometry(memo);
  ListBox1->setGeometry(memo);
  const QSize exitSize = ExitListBox1->sizeHint();
  const QSize saveSize = SaveListBox1->sizeHint();
  const int middle = memo.left() + memo.width() / 2;
  const int y = memo.top() + memo.height();
  ExitListBox1->setGeometry(middle - 2 - exitSize.width(), y + 4, exitSize.width(), exitSize.height());
  SaveListBox1->setGeometry(middle + 5, y + 4, saveSize.width(), saveSize.height());
}

// --- Window events ------------------------------------------------------------------------------

bool TDataImport::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) FormActivate();
  if (event->type() == QEvent::MouseMove) FormMouseMove();
  return QWidget::event(event);
}

bool TDataImport::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove) FormMouseMove();
  return QWidget::eventFilter(watched, event);
}

void TDataImport::showEvent(QShowEvent* event) {
  FormShow();
  QWidget::showEvent(event);
}

void TDataImport::closeEvent(QCloseEvent* event) {
  FormClose();
  QWidget::closeEvent(event);
}

void TDataImport::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  PlaceReportView();
}

}  // namespace io
