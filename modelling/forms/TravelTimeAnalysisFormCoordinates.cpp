// The travel-time window's coordinate edits: the box of the x-z topography, which turns surface
// distances into x and elevation, and the box of the projection of a line onto x with its DST
// file of the coordinates before.
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>
#include <string>

#include "modelling/ModellingState.h"
#include "modelling/TravelTimeFiles.h"
#include "modelling/TravelTimeProjection.h"
#include "modelling/TravelTimeSets.h"
#include "modelling/TravelTimeTopography.h"
#include "modelling/forms/TravelTimeAnalysisForm.h"
#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "shell/state/GlobalSettings.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"

namespace modelling {
namespace {

// Builds the two coordinate boxes and runs the edits started from them, one applying an x-z
// topography and the other projecting the line onto x. A box opens and closes through its menu
// handler, which toggles by the box's visibility, so the start and cancel buttons call that same
// handler to close it. The start handlers check their typed numbers before TakeTravelTimeSnapshot,
// then change TravelTimeData in place and compute the extents again. An early exit after an error
// message leaves the picks as they were.
QLineEdit* NewCoordinateEdit(QWidget* parent, const char* name) {
  auto* edit = new QLineEdit(QStringLiteral("0"), parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setMaximumWidth(90);
  return edit;
}

QPushButton* NewCoordinateButton(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QPushButton(QString::fromLatin1(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

}  // namespace

// Reports bad text itself, so callers just return on an empty result. The optional keeps a typed
// 0, which is valid, apart from text that is no number.
std::optional<double> TTravelTimeAnalysisForm::TypedBoxNumber(const QLineEdit& edit) {
  const std::string text = platform::ToWin1252(edit.text());
  double value = 0;
  if (!shell::TextToDouble(text, value)) {
    platform::ShowError("'" + text + "' is not a valid floating point value");
    return std::nullopt;
  }
  return value;
}

void TTravelTimeAnalysisForm::CreateCoordinateBoxes(QWidget* parent) {
  auto* topography = new QGroupBox(QStringLiteral("apply x-z topography"), parent);
  ApplyXZTopographyGroupBox = topography;
  topography->setObjectName(QStringLiteral("ApplyXZTopographyGroupBox"));
  topography->setAutoFillBackground(true);
  ApplyXZ_ConvertAltitudesToDepths = new QCheckBox(QStringLiteral("convert altitudes to depths"), topography);
  ApplyXZ_ConvertAltitudesToDepths->setObjectName(QStringLiteral("ApplyXZ_ConvertAltitudesToDepths"));
  ApplyXZ_Reflevel_label = new QLabel(QStringLiteral("ref.level"), topography);
  ApplyXZ_Reflevel_label->setObjectName(QStringLiteral("ApplyXZ_Reflevel_label"));
  ApplyXZ_Reflevel_Edit = NewCoordinateEdit(topography, "ApplyXZ_Reflevel_Edit");
  ApplyXZ_Start = NewCoordinateButton(topography, "ApplyXZ_Start", "start");
  ApplyXZ_Cancel = NewCoordinateButton(topography, "ApplyXZ_Cancel", "cancel");
  auto* level = new QHBoxLayout;
  level->addWidget(ApplyXZ_Reflevel_label);
  level->addWidget(ApplyXZ_Reflevel_Edit);
  auto* topographyButtons = new QHBoxLayout;
  topographyButtons->addWidget(ApplyXZ_Start);
  topographyButtons->addWidget(ApplyXZ_Cancel);
  auto* topographyColumn = new QVBoxLayout(topography);
  topographyColumn->addWidget(ApplyXZ_ConvertAltitudesToDepths);
  topographyColumn->addLayout(level);
  topographyColumn->addLayout(topographyButtons);
  topography->hide();
  // Creating the check box emits no click, so the handler is called once by hand to bring the
  // level field into line with the unchecked box.
  ApplyXZ_ConvertAltitudesToDepthsClick();
  connect(ApplyXZ_ConvertAltitudesToDepths, &QCheckBox::clicked, this, [this] { ApplyXZ_ConvertAltitudesToDepthsClick(); });
  connect(ApplyXZ_Start, &QPushButton::clicked, this, [this] { ApplyXZ_StartClick(); });
  // Cancel can be pressed only while the box is open, so the toggling handler closes it and clears
  // the menu mark in one go.
  connect(ApplyXZ_Cancel, &QPushButton::clicked, this, [this] { applytopography1Click(); });

  auto* projection = new QGroupBox(QStringLiteral("project on x-axis"), parent);
  ProjectOnXGroupBox = projection;
  projection->setObjectName(QStringLiteral("ProjectOnXGroupBox"));
  projection->setAutoFillBackground(true);
  ProjectOnXOriginal = new platform::RadioGroup(QStringLiteral("starting point"), projection);
  ProjectOnXOriginal->setObjectName(QStringLiteral("ProjectOnXOriginal"));
  // The order of these items is a contract: projectonx_startClick casts the item index straight to
  // ProjectionOrigin, so moving, adding or dropping an entry needs the same change in that enum.
  ProjectOnXOriginal->SetItems({QStringLiteral("first receiver"), QStringLiteral("origin min. x-coord."),
                                QStringLiteral("origin min. y-coord."), QStringLiteral("origin max. x-coord."),
                                QStringLiteral("origin max. y-coord.")});
  // Gives the cast in projectonx_startClick a valid item from the beginning.
  ProjectOnXOriginal->SetItemIndex(0);
  ProjectOnXStartDistanceEdit = NewCoordinateEdit(projection, "ProjectOnXStartDistanceEdit");
  ProjectOnXCreateDSTFile = new QCheckBox(QStringLiteral("create dst file"), projection);
  ProjectOnXCreateDSTFile->setObjectName(QStringLiteral("ProjectOnXCreateDSTFile"));
  // Left empty here; projectonx1Click fills in the window's file name when the box opens.
  ProjectOnXCreateDSTFileName = new QLineEdit(projection);
  ProjectOnXCreateDSTFileName->setObjectName(QStringLiteral("ProjectOnXCreateDSTFileName"));
  ProjectOnXReloadPicksWithoutSorting = new QCheckBox(QStringLiteral("reload picks without sorting"), projection);
  ProjectOnXReloadPicksWithoutSorting->setObjectName(QStringLiteral("ProjectOnXReloadPicksWithoutSorting"));
  projectonx_start = NewCoordinateButton(projection, "projectonx_start", "start");
  projectonx_cancel = NewCoordinateButton(projection, "projectonx_cancel", "cancel");
  auto* start = new QHBoxLayout;
  start->addWidget(new QLabel(QStringLiteral("start distance"), projection));
  start->addWidget(ProjectOnXStartDistanceEdit);
  auto* dst = new QHBoxLayout;
  dst->addWidget(ProjectOnXCreateDSTFile);
  dst->addWidget(ProjectOnXCreateDSTFileName);
  auto* projectionButtons = new QHBoxLayout;
  projectionButtons->addWidget(projectonx_start);
  projectionButtons->addWidget(projectonx_cancel);
  auto* options = new QVBoxLayout;
  options->addLayout(start);
  options->addLayout(dst);
  options->addWidget(ProjectOnXReloadPicksWithoutSorting);
  options->addStretch(1);
  options->addLayout(projectionButtons);
  auto* projectionRow = new QHBoxLayout(projection);
  projectionRow->addWidget(ProjectOnXOriginal);
  projectionRow->addLayout(options);
  projection->hide();
  connect(projectonx_start, &QPushButton::clicked, this, [this] { projectonx_startClick(); });
  connect(projectonx_cancel, &QPushButton::clicked, this, [this] { projectonx1Click(); });
}

// isVisibleTo asks whether the box would show if the form did, so the answer depends on the box's
// own state and not on whether the window is on screen.
void TTravelTimeAnalysisForm::applytopography1Click() {
  // Called by the box's buttons too: the check mark follows the box.
  applytopography1->setChecked(!ApplyXZTopographyGroupBox->isVisibleTo(this));
  if (applytopography1->isChecked()) {
    ShowBoxOverPicture(*ApplyXZTopographyGroupBox);
  } else {
    ApplyXZTopographyGroupBox->hide();
  }
}

// The reference level matters only for the conversion, so its label and field follow the check
// box.
void TTravelTimeAnalysisForm::ApplyXZ_ConvertAltitudesToDepthsClick() {
  const bool convert = ApplyXZ_ConvertAltitudesToDepths->isChecked();
  ApplyXZ_Reflevel_label->setEnabled(convert);
  ApplyXZ_Reflevel_Edit->setEnabled(convert);
}

void TTravelTimeAnalysisForm::ApplyXZ_StartClick() {
  // The box is open when start is pressed, so this call closes it. It comes first, and the exits
  // below therefore all leave the box closed.
  applytopography1Click();
  TravelTimeSetState& d = TravelTimeData;
  if (d.TravelTimeCount() <= 0) {
    platform::ShowError("no traveltimes loaded");
    return;
  }
  // Without conversion the level stays 0 and its field is not parsed, so unusable text in the
  // disabled field cannot stop the run.
  double referenceLevel = 0;
  const bool convert = ApplyXZ_ConvertAltitudesToDepths->isChecked();
  if (convert) {
    const std::optional<double> typed = TypedBoxNumber(*ApplyXZ_Reflevel_Edit);
    if (!typed) return;
    referenceLevel = *typed;
  }
  // A topography over x and z gives no y, so picks that do not run along x are refused before a
  // file is asked for.
  if (!TravelTimesAlongX(d.TravelTimes(), d.TravelTimeCount())) {
    platform::ShowError("all traveltimes must be strictly orientated in x-direction");
    return;
  }
  platform::FileDialogRequest request;
  request.title = "apply ASCII x-z topography on actual traveltime data";
  request.folder = platform::JoinPath(shell::Globals.ProjectDir, "ASCII");
  request.filter = "ascii(*.*)|*.*";
  const std::vector<std::string> files = platform::CurrentPrompter().ChooseOpenFiles(request);
  if (files.empty()) return;
  TakeTravelTimeSnapshot();
  XZTopography topography;
  // The file is read completely into a separate topography before a pick is touched. Both failing
  // cases return from here, and only Done reaches ApplyXZTopography.
  switch (ReadXZTopography(files.front(), convert, referenceLevel, topography)) {
    case XZTopographyRead::NotOpened:
      platform::ShowError("error during opening ascii-file " + files.front());
      return;
    case XZTopographyRead::NoPointAtZero:
      platform::ShowError("xz topography must have a value at x=0");
      return;
    case XZTopographyRead::Done:
      break;
  }
  ApplyXZTopography(d.TravelTimes(), d.TravelTimeCount(), topography);
  ComputeTravelTimeExtents(true);
}

void TTravelTimeAnalysisForm::projectonx1Click() {
  projectonx1->setChecked(!ProjectOnXGroupBox->isVisibleTo(this));
  if (!projectonx1->isChecked()) {
    ProjectOnXGroupBox->hide();
    return;
  }
  // The name is suggested only into an empty field, so one typed earlier survives closing and
  // reopening the box.
  if (ProjectOnXCreateDSTFileName->text().isEmpty()) ProjectOnXCreateDSTFileName->setText(FileNameEdit->text());
  ShowBoxOverPicture(*ProjectOnXGroupBox);
}

void TTravelTimeAnalysisForm::projectonx_startClick() {
  // Parsed before the box is closed: after a wrong number the box stays open with the entry still
  // in it. The topography box, by contrast, closes first.
  const std::optional<double> startDistance = TypedBoxNumber(*ProjectOnXStartDistanceEdit);
  if (!startDistance) return;
  projectonx1Click();
  TravelTimeSetState& d = TravelTimeData;
  const TravelTimeWindowState& w = TravelTimeWindow;
  platform::AtomicFileWriter dst;
  // The extension is always appended: "line1" becomes line1.DST in the project's ASCII folder, and
  // "line1.DST" would become line1.DST.DST.
  const std::string dstName =
      platform::JoinPath(platform::JoinPath(shell::Globals.ProjectDir, "ASCII"),
                         platform::ToWin1252(ProjectOnXCreateDSTFileName->text()) + ".DST");
  const bool withDst = ProjectOnXCreateDSTFile->isChecked();
  // The output is opened before the snapshot and the projection, so a file that cannot be created
  // ends the run with the picks unchanged.
  if (withDst && !dst.Begin(dstName)) {
    platform::ShowError("error during opening outputfile " + dstName);
    return;
  }
  // Must precede the reload as well as the projection, since both write into the same set.
  TakeTravelTimeSnapshot();
  // Read again as loaded, before the sort of the window's redraw.
  if (ProjectOnXReloadPicksWithoutSorting->isChecked() && !w.LastLoadedFiles.empty()) {
    // Puts the picks back to what the files hold, in the order read; edits made since loading
    // remain only in the snapshot.
    ReadTravelTimeFiles(w.LastLoadedFiles, w.LastLoadFormat, TravelTimeReading::Load, d.TravelTimes(),
                        d.TravelTimeCount());
  }
  ProjectionRequest request;
  request.Origin = static_cast<ProjectionOrigin>(ProjectOnXOriginal->ItemIndex());
  request.StartDistance = *startDistance;
  // The pick format of the global settings goes along because the projection also produces the
  // text lines of the DST file.
  request.Places = shell::GlobalSettings.PickPlaces;
  request.Decimals = shell::GlobalSettings.PickDecimalPlaces;
  // One call does both jobs: it projects the picks in place and returns the DST text. It must
  // therefore run even when no DST file is wanted, in which case the text is dropped.
  const std::string lines = ProjectTravelTimesOnX(d.TravelTimes(), d.TravelTimeCount(), request);
  // Evaluated from left to right: without a DST file nothing is written, and a failed write skips
  // the commit. An error here is only reported; the projection is already done and stays in force.
  if (withDst && (!dst.File().Bytes().Write(lines) || !dst.Commit())) {
    platform::ShowError("error during writing outputfile " + dstName);
  }
  ComputeTravelTimeExtents(true);
}

// Places the box 20 pixels in from the left of Panel2, at its lower edge: with Panel2 at (0, 30)
// and 60 high, the box goes to (20, 90). The point is in coordinates of the central widget, so the
// box must be a child of that widget. The size is adjusted first so the layout fits its contents,
// and raise() brings the box in front of its siblings.
void TTravelTimeAnalysisForm::ShowBoxOverPicture(QWidget& box) {
  box.adjustSize();
  box.move(Panel2->mapTo(centralWidget(), QPoint(20, Panel2->height())));
  box.show();
  box.raise();
}

}  // namespace modelling
