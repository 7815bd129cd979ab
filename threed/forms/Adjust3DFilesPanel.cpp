/*
 * Brings two chosen 3D-files onto one common raster and loads them together into the 3D window.
 * The choice stores both names in Analysis3D, and the files' extents give a proposed raster that
 * the user can edit. Start resamples both files, pads them with zero traces and flips the second
 * if its sorting differs from the first. The edit fields and raster_ mirror each other, and the
 * steps pass data through global state such as FileHeader and Sequence, so their order matters.
 * New names replace the chosen ones only after every step has succeeded.
 */
#include "threed/forms/Adjust3DFilesPanel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <utility>
#include <vector>

#include "headers/imports/FileHeaderCoordinates.h"
#include "platform/PlatformState.h"
#include "platform/Prompter.h"
#include "platform/qt/Win1252.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/SequenceRunner.h"
#include "processing/control/StepParameters.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/ProcessingHistory.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"
#include "threed/ThreeDState.h"
#include "threed/forms/CubeTypedNumbers.h"
#include "threed/forms/Snv3DAnalysis.h"
#include "threed/forms/ThreeDFormsState.h"

namespace threed {
namespace {

QString GeneralNumber(double value) { return QString::fromStdString(shell::FormatGeneral(value, 10)); }

QLineEdit* CoordinateEdit(QWidget* parent, const char* hint) {
  auto* edit = new QLineEdit(parent);
  edit->setToolTip(QString::fromLatin1(hint));
  edit->setFixedWidth(90);
  return edit;
}

// The four lines of a file's memo.
void ShowExtents(QPlainTextEdit& memo, const std::string& file, const ThreeDFileExtents& e) {
  // The memo is emptied first, so a second choice replaces the figures instead of adding to them.
  memo.clear();
  memo.appendPlainText(QString::fromStdString(file));
  memo.appendPlainText(QStringLiteral("xmin: %1 / xmax: %2").arg(GeneralNumber(e.XFirst), GeneralNumber(e.XLast)));
  memo.appendPlainText(QStringLiteral("ymin: %1 / ymax: %2").arg(GeneralNumber(e.YFirst), GeneralNumber(e.YLast)));
  memo.appendPlainText(QStringLiteral("xincr: %1 / yincr: %2").arg(GeneralNumber(e.Dx), GeneralNumber(e.Dy)));
}

}  // namespace

// The panel keeps a reference to the window, which therefore has to outlive it. The widgets have
// Qt parents and are deleted with them.
TAdjust3DFilesPanel::TAdjust3DFilesPanel(TSnv3DAnalysis& window, QWidget* parent)
    : QGroupBox(QStringLiteral("adjust two 3D-files"), parent), window_(window) {
  AdjustSelect3DFiles = new QPushButton(QStringLiteral("select two 3D-files for adjusting"), this);
  AdjustPrimaryFileInfo = new QPlainTextEdit(this);
  AdjustSecondaryFileInfo = new QPlainTextEdit(this);
  for (QPlainTextEdit* memo : {AdjustPrimaryFileInfo, AdjustSecondaryFileInfo}) {
    memo->setReadOnly(true);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The height follows the font: a line spacing of 16 gives 5 x 16 + 12 = 92 pixels, room for
    // the four lines of ShowExtents. Without wrapping, a long path still takes one line.
    memo->setFixedSize(330, 5 * memo->fontMetrics().lineSpacing() + 12);
  }
  auto* coordinates = new QGroupBox(QStringLiteral("3D coordinates"), this);
  AdjustXStartEdit = CoordinateEdit(coordinates, "enter the start coordinate in x-direction");
  AdjustXEndEdit = CoordinateEdit(coordinates, "enter the end coordinate in x-direction");
  AdjustYStartEdit = CoordinateEdit(coordinates, "enter the start coordinate in y-direction");
  AdjustYEndEdit = CoordinateEdit(coordinates, "enter the end coordinate in y-direction");
  AdjustRasterIncrementEdit = CoordinateEdit(coordinates, "enter the wanted reasterincrement in x- and y-direction");
  auto* grid = new QGridLayout(coordinates);
  grid->addWidget(new QLabel(QStringLiteral("x start"), coordinates), 0, 0);
  grid->addWidget(AdjustXStartEdit, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("x end"), coordinates), 0, 2);
  grid->addWidget(AdjustXEndEdit, 0, 3);
  grid->addWidget(new QLabel(QStringLiteral("y start"), coordinates), 1, 0);
  grid->addWidget(AdjustYStartEdit, 1, 1);
  grid->addWidget(new QLabel(QStringLiteral("y end"), coordinates), 1, 2);
  grid->addWidget(AdjustYEndEdit, 1, 3);
  grid->addWidget(new QLabel(QStringLiteral("rasterincr."), coordinates), 2, 0);
  grid->addWidget(AdjustRasterIncrementEdit, 2, 1);
  AdjustProcessingSpinEdit = new QSpinBox(this);
  // The value becomes the processing label of the resampling runs for both files.
  AdjustProcessingSpinEdit->setRange(0, 99);
  AdjustStatusMemo = new QPlainTextEdit(this);
  AdjustStatusMemo->setReadOnly(true);
  AdjustStatusMemo->setFixedHeight(4 * AdjustStatusMemo->fontMetrics().lineSpacing() + 12);
  AdjustUpdateTraceheaderCoordinates = new QCheckBox(QStringLiteral("update traceheader coordinates"), this);
  AdjustUpdateTraceheaderCoordinates->setToolTip(
      QStringLiteral("if deactivated the original traceheader coordinates will be preserved"));
  AdjustStart = new QPushButton(QStringLiteral("Start"), this);
  AdjustCancel = new QPushButton(QStringLiteral("Cancel"), this);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(AdjustSelect3DFiles);
  layout->addWidget(AdjustPrimaryFileInfo);
  layout->addWidget(AdjustSecondaryFileInfo);
  layout->addWidget(coordinates);
  auto* label = new QHBoxLayout();
  label->addWidget(new QLabel(QStringLiteral("processing label"), this));
  label->addWidget(AdjustProcessingSpinEdit);
  label->addStretch();
  layout->addLayout(label);
  layout->addWidget(AdjustUpdateTraceheaderCoordinates);
  layout->addWidget(AdjustStatusMemo);
  auto* buttons = new QHBoxLayout();
  buttons->addWidget(AdjustStart);
  buttons->addWidget(AdjustCancel);
  layout->addLayout(buttons);
  // Without a filled background, whatever lies beneath the panel would show through it.
  setAutoFillBackground(true);

  connect(AdjustSelect3DFiles, &QPushButton::clicked, this, [this] { AdjustSelect3DFilesClick(); });
  connect(AdjustStart, &QPushButton::clicked, this, [this] { AdjustStartClick(); });
  connect(AdjustCancel, &QPushButton::clicked, this, [this] { AdjustCancelClick(); });
  for (QLineEdit* edit :
       {AdjustXStartEdit, AdjustXEndEdit, AdjustYStartEdit, AdjustYEndEdit, AdjustRasterIncrementEdit}) {
    // The signal comes on Return and on loss of focus. Any one field makes all five be taken
    // again; the result is ignored here because Start checks it itself.
    connect(edit, &QLineEdit::editingFinished, this, [this] { TakeTypedRaster(); });
  }
}

void TAdjust3DFilesPanel::AdjustSelect3DFilesClick() {
  platform::FileDialogRequest request;
  request.title = "single 3D-file choice";
  request.multiSelect = true;
  request.folder = shell::Globals.ProjectDir + "/";
  request.filter = "3d-data(*.??t;*.dat)|*.??t;*.dat";
  const std::vector<std::string> chosen = platform::CurrentPrompter().ChooseOpenFiles(request);
  // With fewer than two files the earlier choice stays in place; of more than two, the first two
  // in the returned order are used.
  if (chosen.size() < 2) return;
  Analysis3D.Data3DFileNames[1] = chosen[0];
  Analysis3D.Data3DFileNames[2] = chosen[1];
  ShowAdjustSelect3DFilesInformations();
}

void TAdjust3DFilesPanel::ShowAdjustSelect3DFilesInformations() {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  ThreeDFileExtents first;
  ThreeDFileExtents second;
  const std::string& name1 = Analysis3D.Data3DFileNames[1];
  const std::string& name2 = Analysis3D.Data3DFileNames[2];
  // If the first file cannot be read, the memos, the raster and the edit fields stay as they were.
  if (!Get3DFileExtents(name1, first)) return;
  // Both increments are copied now because reading the extents of the second file puts that file's
  // header into the same global.
  const double lineIncrement = h.LineIncrement;
  const double traceIncrement = h.TraceIncrement;
  ShowExtents(*AdjustPrimaryFileInfo, name1, first);
  // A second file without readable extents is given those of the first, so the proposal rests on
  // the first file alone.
  if (!Get3DFileExtents(name2, second)) second = first;
  ShowExtents(*AdjustSecondaryFileInfo, name2, second);
  raster_ = ProposeAdjustment(first, lineIncrement, traceIncrement, second);
  ShowRaster();
}

void TAdjust3DFilesPanel::ShowRaster() {
  // Setting the text from code does not raise editingFinished, so filling the fields does not call
  // TakeTypedRaster in turn.
  AdjustXStartEdit->setText(GeneralNumber(raster_.XStart));
  AdjustXEndEdit->setText(GeneralNumber(raster_.XEnd));
  AdjustYStartEdit->setText(GeneralNumber(raster_.YStart));
  AdjustYEndEdit->setText(GeneralNumber(raster_.YEnd));
  AdjustRasterIncrementEdit->setText(GeneralNumber(raster_.Increment));
}

bool TAdjust3DFilesPanel::TakeTypedRaster() {
  // The chain stops at the first field that is not accepted. If y start fails, x start and x end
  // have already been taken, while the later members of raster_ keep their values.
  return TakeTypedReal(*AdjustXStartEdit, raster_.XStart) && TakeTypedReal(*AdjustXEndEdit, raster_.XEnd) &&
         TakeTypedReal(*AdjustYStartEdit, raster_.YStart) && TakeTypedReal(*AdjustYEndEdit, raster_.YEnd) &&
         TakeTypedReal(*AdjustRasterIncrementEdit, raster_.Increment);
}

void TAdjust3DFilesPanel::Status(const std::string& line) {
  // Messages and file names arrive as Windows-1252 bytes and have to be converted before Qt can
  // show them.
  AdjustStatusMemo->appendPlainText(platform::FromWin1252(line));
}

// Runs a two-step processing sequence on one file: resampling along the traces, then expansion
// across the lines. On success the name in file is replaced by that of the output; on failure it
// is left alone. The sorting is filled in once the file has been read and its line increment
// accepted.
bool TAdjust3DFilesPanel::Resample3DFileForAdjustment(std::string& file, int32_t label, double increment,
                                                      int32_t& sorting) {
  AdjustStatusMemo->clear();
  Status("trace resampling and expand 3D-file for");
  Status(file);
  ThreeDFileExtents extents;
  if (!Get3DFileExtents(file, extents)) {
    platform::ShowError("error during reading file");
    return false;
  }
  shell::FileHeaderGlobals& h = shell::FileHeader;
  // Reading the extents has just filled the header with this file's line increment. It has to be a
  // whole multiple of the new increment, or the expansion below would have no whole factor.
  if (!RasterDividesLineIncrement(h.LineIncrement, increment)) {
    platform::ShowError("profileincrement must be a multiple of the new traceincrement");
    return false;
  }
  sorting = extents.Sorting;
  processing::SequenceGlobals& q = processing::Sequence;
  q.ProcessingLabel = label;
  // The sequence list is shared with the rest of the program, so steps left from earlier are
  // removed first. Its entries count from 1.
  shell::ClearProcessingFlow(q.SequenceList);
  shell::ProcessingStepRecord& resampling = q.SequenceList[1];
  resampling.StepName = "traceincr-resampling";
  resampling.MenuCode = shell::TraceProcessingMenuCode;
  resampling.FloatParams[processing::TraceIncrementParams::TraceIncrement] = static_cast<float>(increment);
  shell::ProcessingStepRecord& expansion = q.SequenceList[2];
  expansion.StepName = "expand 3D-file";
  expansion.MenuCode = shell::FilterWindowMenuCode;
  // The factor along the lines is 1, because the first step has already brought the traces to the
  // new increment.
  expansion.FloatParams[processing::Expand3DFileParams::LineDirection] = 1;
  // A line increment of 0.3 stored as a float and divided by 0.1 gives about 3.0000001; rounding
  // makes it the whole factor 3.
  expansion.FloatParams[processing::Expand3DFileParams::AcrossLines] =
      static_cast<float>(shell::RoundHalfEven(h.LineIncrement / increment));
  q.SequenceStepCount = 2;
  h.DataType = 3;
  std::string& primary = h.DataFileNames[1];
  // The sequence takes its input from the primary file name, so the file is put there for the run
  // and the earlier name is kept aside.
  const std::string saved = std::exchange(primary, file);
  bool keepLabel = false;
  bool failed = false;
  // The flag is global, and a cancel left from an earlier run would make this one count as
  // cancelled.
  platform::CancelProcessing = false;
  processing::SequenceRunOptions options;
  processing::RunProcessingSequence(keepLabel, failed, platform::CancelProcessing, true, options);
  // The name is put back before the result is checked, so it is restored after a failed or
  // cancelled run too.
  primary = saved;
  if (failed || platform::CancelProcessing) return false;
  // The name of the result stands in a global that the next run can change, so it is taken at
  // once.
  file = shell::Globals.OutputFileName;
  return true;
}

bool TAdjust3DFilesPanel::PadAndFlip3DFileForAdjustment(std::string& file, bool flip) {
  AdjustStatusMemo->clear();
  Status("include zero traces for");
  Status(file);
  // The padded file has to exist before the flip, which works on the complete raster.
  if (!PadThreeDFileToRaster(file, raster_, [this](const std::string& line) { Status(line); })) return false;
  if (flip) {
    Status("flip xy sorting for " + file);
    Analysis3DState& a = Analysis3D;
    // Reading and flipping work through slot 1 of Analysis3D. The second file is therefore placed
    // there for the moment, with its format, and the first file's entries are kept aside.
    const std::string kept = std::exchange(a.Data3DFileNames[1], file);
    const int32_t keptFormat = std::exchange(a.Data3DFormats[1], ThreeDFileFormat);
    Display3DProcessing[1] = 0;
    // The reader gets a copy of the name, so file still holds the padded name if the flip does not
    // succeed.
    std::string read = file;
    bool error = false;
    // The order of the conditions counts: error is looked at after the read has set it, and the
    // flip runs only on a block that was read completely.
    const bool flipped = window_.Read3DDataIntoRam(read, error, 1, Primary3DData, ThreeDFileFormat, false) &&
                         !error && window_.FlipXY3DFile(false);
    // The flip leaves the name of its result in slot 1, so it has to be fetched before the kept
    // name goes back.
    if (flipped) file = a.Data3DFileNames[1];
    a.Data3DFileNames[1] = kept;
    a.Data3DFormats[1] = keptFormat;
    // The failure is reported only after both entries of slot 1 are restored.
    if (!flipped) return false;
  }
  // This comes last so that the coordinates go into the file that is finally loaded, flipped or
  // not. Unchecked, the trace headers are left as the earlier steps wrote them.
  if (AdjustUpdateTraceheaderCoordinates->isChecked()) {
    bool failed = false;
    headerimport::UpdateTraceHeaders(file, "fileheader 3D", failed);
    if (failed) return false;
  }
  return true;
}

void TAdjust3DFilesPanel::AdjustStartClick() {
  // Values typed last are taken once more, and nothing starts while one of the five fields is not
  // accepted.
  if (!TakeTypedRaster()) return;
  Analysis3DState& a = Analysis3D;
  a.Primary3DFileLoaded = true;
  window_.Second3DFile->setChecked(false);
  Display3DProcessing[1] = Display3DProcessing[2] = 0;
  a.SlicesFromSecondArray = false;
  Reader3D.Overlay3DFile = false;
  const int32_t label = AdjustProcessingSpinEdit->value();
  // Work goes on with copies of the names, so a step that fails leaves the user's choice in
  // Analysis3D for another try.
  std::string first = a.Data3DFileNames[1];
  std::string second = a.Data3DFileNames[2];
  int32_t firstSorting = 0;
  int32_t secondSorting = 0;
  // Both files are resampled before either is padded, because the flip decision needs the sorting
  // of both.
  if (!Resample3DFileForAdjustment(first, label, raster_.Increment, firstSorting)) return;
  if (!Resample3DFileForAdjustment(second, label, raster_.Increment, secondSorting)) return;
  if (!PadAndFlip3DFileForAdjustment(first, false)) return;
  // The first file sets the sorting and is never flipped; the second is flipped only when its
  // sorting differs.
  if (!PadAndFlip3DFileForAdjustment(second, firstSorting != secondSorting)) return;
  // From here on the finished files replace the chosen ones. Names and formats have to be in place
  // before the window loads them.
  a.Data3DFileNames[1] = first;
  a.Data3DFileNames[2] = second;
  a.Data3DFormats[1] = a.Data3DFormats[2] = ThreeDFileFormat;
  AdjustStatusMemo->clear();
  Status("data are loaded into RAM");
  window_.LoadAdjusted3DFiles();
  AdjustPrimaryFileInfo->clear();
  AdjustSecondaryFileInfo->clear();
  for (QLineEdit* edit :
       {AdjustXStartEdit, AdjustXEndEdit, AdjustYStartEdit, AdjustYEndEdit, AdjustRasterIncrementEdit}) {
    edit->clear();
  }
  hide();
}

// This only hides the panel; the chosen names and the raster stay as they are.
void TAdjust3DFilesPanel::AdjustCancelClick() { hide(); }

}  // namespace threed
