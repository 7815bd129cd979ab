#include "io/forms/TraceHeaderAsciiSaveForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "platform/qt/WindowPlacement.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"

namespace io {

namespace {

// Captions of the column boxes, in the order of headers::AsciiColumn.
constexpr const char* kAsciiColumnCaptions[headers::AsciiColumnTotal + 1] = {
    "",           "trace number", "Distance",   "shot x-pos",      "shot y-pos", "shot z-pos",
    "rec. x-pos", "rec. y-pos",   "rec. z-pos", "CMP x-pos",       "CMP y-pos",  "Ensemble-nr",
    "field record nr", "marker",  "TimeCollect", "profile name"};
constexpr const char* kAsciiColumnNames[headers::AsciiColumnTotal + 1] = {
    "",     "TraceNumber", "Distance", "ShotX",      "ShotY",       "ShotZ",      "RecX",  "RecY",
    "RecZ", "CMPX",        "CMPY",     "EnsembleNr", "FieldRecord", "marker",     "TimeCollect", "ProfileName"};

constexpr char kAsciiSeparators[] = {'\t', ' ', ','};

QPushButton* AsciiButton(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QPushButton(QString::fromLatin1(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

QToolButton* AsciiToolButton(QWidget* parent, const char* name, const char* caption, const char* hint) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setText(QString::fromLatin1(caption));
  button->setToolTip(QString::fromLatin1(hint));
  return button;
}

}  // namespace

TTraceHeaderAsciiSaveForm::TTraceHeaderAsciiSaveForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TraceHeaderAsciiSaveForm"));
  setWindowTitle(QStringLiteral("save traceheader on ASCII-file"));
  ControlPanel = new QGroupBox(QStringLiteral("ControlPanel"), this);
  ControlPanel->setObjectName(QStringLiteral("ControlPanel"));
  SeparatorGroupBox = new platform::RadioGroup(QStringLiteral("Separator"), ControlPanel);
  SeparatorGroupBox->setObjectName(QStringLiteral("SeparatorGroupBox"));
  SeparatorGroupBox->SetItems({QStringLiteral("Tab"), QStringLiteral("Blank"), QStringLiteral("Comma")});
  SeparatorGroupBox->SetItemIndex(0);
  NThTraceEdit = new QSpinBox(ControlPanel);
  NThTraceEdit->setObjectName(QStringLiteral("NThTraceEdit"));
  NThTraceEdit->setRange(1, 999);
  NThTraceEdit->setValue(1);
  FileName = new QLineEdit(QStringLiteral("FileName"), ControlPanel);
  FileName->setObjectName(QStringLiteral("FileName"));
  DSTFileFormat = new QCheckBox(QStringLiteral("dst fileformat"), ControlPanel);
  DSTFileFormat->setObjectName(QStringLiteral("DSTFileFormat"));
  start = AsciiButton(ControlPanel, "start", "start");
  cancel = AsciiButton(ControlPanel, "cancel", "cancel");
  BatchStart = AsciiButton(ControlPanel, "BatchStart", "batch start");
  BatchStartIntoOneFile = AsciiButton(ControlPanel, "BatchStartIntoOneFile", "batch start into one file");
  ResetButton = AsciiButton(ControlPanel, "ResetButton", "reset");
  SaveAsciiFreeParameters =
      AsciiToolButton(ControlPanel, "SaveAsciiFreeParameters", "save", "save actual free_Ascii settings");
  GetAsciiFreeParameters =
      AsciiToolButton(ControlPanel, "GetAsciiFreeParameters", "get", "get actual free_Ascii settings");
  auto* panel = new QGridLayout(ControlPanel);
  panel->addWidget(new QLabel(QStringLiteral("n. trace:"), ControlPanel), 0, 0);
  panel->addWidget(NThTraceEdit, 0, 1);
  panel->addWidget(new QLabel(QStringLiteral("filename"), ControlPanel), 1, 0);
  panel->addWidget(FileName, 1, 1);
  panel->addWidget(DSTFileFormat, 2, 0, 1, 2);
  panel->addWidget(SeparatorGroupBox, 0, 2, 3, 1);
  panel->addWidget(start, 3, 0);
  panel->addWidget(cancel, 3, 1);
  panel->addWidget(ResetButton, 3, 2);
  panel->addWidget(BatchStart, 4, 0);
  panel->addWidget(BatchStartIntoOneFile, 4, 1, 1, 2);
  panel->addWidget(SaveAsciiFreeParameters, 5, 0);
  panel->addWidget(GetAsciiFreeParameters, 5, 1);
  BuildColumns();

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(HeaderParameters);
  layout->addWidget(ControlPanel);
  // The client area ends 2 pixels beside and below the control panel.
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(start, &QPushButton::clicked, this, [this] { startClick(); });
  connect(cancel, &QPushButton::clicked, this, [this] { cancelClick(); });
  connect(BatchStart, &QPushButton::clicked, this, [this] { BatchStartIntoOneFileClick(BatchStart); });
  connect(BatchStartIntoOneFile, &QPushButton::clicked, this,
          [this] { BatchStartIntoOneFileClick(BatchStartIntoOneFile); });
  connect(ResetButton, &QPushButton::clicked, this, [this] { ResetButtonClick(); });
  connect(SaveAsciiFreeParameters, &QToolButton::clicked, this, [this] { SaveAsciiFreeParametersClick(); });
  connect(GetAsciiFreeParameters, &QToolButton::clicked, this, [this] { GetAsciiFreeParametersClick(); });
  connect(DSTFileFormat, &QCheckBox::clicked, this, [this] { DSTFileFormatClick(); });
}

void TTraceHeaderAsciiSaveForm::BuildColumns() {
  HeaderParameters = new QGroupBox(QStringLiteral("HeaderParameters"), this);
  HeaderParameters->setObjectName(QStringLiteral("HeaderParameters"));
  auto* grid = new QGridLayout(HeaderParameters);
  // Room for two-digit places.
  const int placeWidth = HeaderParameters->fontMetrics().horizontalAdvance(QStringLiteral("00")) + 4;
  for (int32_t c = 1; c <= headers::AsciiColumnTotal; ++c) {
    auto* box = new QCheckBox(QString::fromLatin1(kAsciiColumnCaptions[c]), HeaderParameters);
    box->setObjectName(QString::fromLatin1(kAsciiColumnNames[c]));
    auto* place = new QLabel(QStringLiteral("0"), HeaderParameters);
    place->setObjectName(QStringLiteral("Place") + QString::fromLatin1(kAsciiColumnNames[c]));
    place->setMinimumWidth(placeWidth);
    place->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    place->hide();
    const int row = (c - 1) % 8;
    const int column = (c - 1) / 8 * 2;
    grid->addWidget(box, row, column);
    grid->addWidget(place, row, column + 1);
    ColumnBoxes[static_cast<size_t>(c)] = box;
    PlaceLabels[static_cast<size_t>(c)] = place;
    connect(box, &QCheckBox::clicked, this, [this] { TraceNumberClick(); });
  }
}

headers::TraceHeaderAsciiLayout TTraceHeaderAsciiSaveForm::Layout() const {
  headers::TraceHeaderAsciiLayout layout;
  layout.Dst = DSTFileFormat->isChecked();
  const int separator = SeparatorGroupBox->ItemIndex();
  layout.Separator = kAsciiSeparators[separator >= 0 && separator <= 2 ? separator : 0];
  layout.NthTrace = NThTraceEdit->value();
  layout.Columns = places_;
  layout.Places = shell::GlobalSettings.PickPlaces;
  layout.Decimals = shell::GlobalSettings.PickDecimalPlaces;
  return layout;
}

void TTraceHeaderAsciiSaveForm::ShowPlaces() {
  for (int32_t c = 1; c <= headers::AsciiColumnTotal; ++c) {
    const auto i = static_cast<size_t>(c);
    PlaceLabels[i]->setText(QString::number(places_.Place[i]));
    PlaceLabels[i]->setVisible(ColumnBoxes[i]->isChecked());
  }
}

void TTraceHeaderAsciiSaveForm::UpdateColumnPlaces() {
  std::array<bool, headers::AsciiColumnTotal + 1> ticked{};
  for (int32_t c = 1; c <= headers::AsciiColumnTotal; ++c) {
    ticked[static_cast<size_t>(c)] = ColumnBoxes[static_cast<size_t>(c)]->isChecked();
  }
  headers::UpdateColumnPlaces(ticked, places_);
  ShowPlaces();
}

std::string TTraceHeaderAsciiSaveForm::OutputPath() const {
  return platform::JoinPath(platform::JoinPath(shell::Globals.ProjectDir, "ASCII"),
                            platform::ToWin1252(FileName->text()));
}

// --- Handlers -------------------------------------------------------------------------------

void TTraceHeaderAsciiSaveForm::FormShow() { UpdateColumnPlaces(); }

void TTraceHeaderAsciiSaveForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormShow();
}

void TTraceHeaderAsciiSaveForm::TraceNumberClick() {
  if (columnTracking_) UpdateColumnPlaces();
}

void TTraceHeaderAsciiSaveForm::ResetButtonClick() {
  for (int32_t c = 1; c <= headers::AsciiColumnTotal; ++c) ColumnBoxes[static_cast<size_t>(c)]->setChecked(false);
  places_ = {};
  ShowPlaces();
}

void TTraceHeaderAsciiSaveForm::DSTFileFormatClick() {
  HeaderParameters->setVisible(!DSTFileFormat->isChecked());
  SeparatorGroupBox->setVisible(!DSTFileFormat->isChecked());
}

void TTraceHeaderAsciiSaveForm::startClick() {
  headers::TraceHeaderAsciiOutput output;
  headers::SaveTraceHeaderCoordinates(true, true, shell::FileHeader.DataFileNames[1], OutputPath(), Layout(), output);
  close();
}

void TTraceHeaderAsciiSaveForm::cancelClick() { close(); }

void TTraceHeaderAsciiSaveForm::BatchStartIntoOneFileClick(QObject* sender) {
  platform::FileDialogRequest request;
  request.folder = shell::Globals.ProjectDir;
  request.filter = "all data|*.??t";
  request.multiSelect = true;
  const headers::AsciiBatch batch = headers::AsciiBatchOf(platform::CurrentPrompter().ChooseOpenFiles(request));
  if (batch.Truncated) {
    platform::ShowError("max.number of datafiles of " + std::to_string(headers::MaxAsciiBatchFiles) + " reached");
  }
  const headers::TraceHeaderAsciiLayout layout = Layout();
  headers::TraceHeaderAsciiOutput output;
  const auto count = static_cast<int32_t>(batch.Names.size());
  for (int32_t i = 1; i <= count; ++i) {
    const std::string& name = batch.Names[static_cast<size_t>(i - 1)];
    const std::string dataFile = batch.Folder + name;
    if (sender == BatchStart) {
      FileName->setText(platform::FromWin1252(headers::AsciiBatchOutputName(name, layout.Dst)));
      headers::SaveTraceHeaderCoordinates(true, true, dataFile, OutputPath(), layout, output);
    } else {
      headers::SaveTraceHeaderCoordinates(i == 1, i == count, dataFile, OutputPath(), layout, output);
    }
  }
  close();
}

void TTraceHeaderAsciiSaveForm::SaveAsciiFreeParametersClick() {
  headers::WriteAsciiLayoutFile(headers::AsciiLayoutFileName(shell::Globals.ProgramDir), SeparatorGroupBox->ItemIndex(),
                                places_);
}

void TTraceHeaderAsciiSaveForm::GetAsciiFreeParametersClick() {
  ResetButtonClick();
  columnTracking_ = false;
  int32_t separator = SeparatorGroupBox->ItemIndex();
  std::array<int32_t, headers::AsciiColumnTotal + 1> places{};
  if (headers::ReadAsciiLayoutFile(headers::AsciiLayoutFileName(shell::Globals.ProgramDir), separator, places)) {
    SeparatorGroupBox->SetItemIndex(separator);
    for (int32_t c = 1; c <= headers::AsciiColumnTotal; ++c) {
      const auto i = static_cast<size_t>(c);
      if (places[i] <= 0) continue;
      ColumnBoxes[i]->setChecked(true);
      places_.Place[i] = places[i];
      ++places_.Count;
    }
  }
  columnTracking_ = true;
  UpdateColumnPlaces();
}

void ShowTraceHeaderAsciiSaveForm(QWidget* owner) {
  if (TraceHeaderAsciiSaveForm == nullptr) TraceHeaderAsciiSaveForm = new TTraceHeaderAsciiSaveForm(owner);
  TTraceHeaderAsciiSaveForm* form = TraceHeaderAsciiSaveForm;
  // Opened from a modal window, it is modal itself so that it can be used.
  if (!form->isVisible()) {
    form->setWindowModality(QApplication::activeModalWidget() != nullptr ? Qt::ApplicationModal : Qt::NonModal);
  }
  form->show();
  form->raise();
  platform::KeepWindowOnScreen(*form, false);
}

}  // namespace io
