#pragma once
// Trace-header ASCII export dialog: writes the trace headers of the 2D window's primary profile,
// of a batch of profiles each into its own file, or of a batch into one file, as text tables in
// the project's ASCII folder, in the DST layout or a free layout of chosen columns. The trace
// header dialog's "SaveOnAscii" opens it modeless; it is created once and keeps its choices.
#include <QDialog>
#include <array>

#include "io/forms/IoFormsState.h"
#include "io/headertables/TraceHeaderAsciiTable.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace platform {
class RadioGroup;
}

namespace io {

class TTraceHeaderAsciiSaveForm : public QDialog {
  Q_OBJECT

 public:
  explicit TTraceHeaderAsciiSaveForm(QWidget* parent = nullptr);

  platform::RadioGroup* SeparatorGroupBox;
  QSpinBox* NThTraceEdit;
  QLineEdit* FileName;
  QCheckBox* DSTFileFormat;
  QGroupBox* ControlPanel;
  QPushButton* start;
  QPushButton* cancel;
  QPushButton* BatchStart;
  QPushButton* BatchStartIntoOneFile;
  QPushButton* ResetButton;
  QToolButton* SaveAsciiFreeParameters;
  QToolButton* GetAsciiFreeParameters;
  QGroupBox* HeaderParameters;
  // The column boxes and their place labels, 1..15 in the order of headers::AsciiColumn.
  std::array<QCheckBox*, headers::AsciiColumnTotal + 1> ColumnBoxes{};
  std::array<QLabel*, headers::AsciiColumnTotal + 1> PlaceLabels{};

  // The places of the columns (AsciiColumnCount is their Count).
  const headers::AsciiColumnPlaces& ColumnPlaces() const { return places_; }

  // The layout the controls describe.
  headers::TraceHeaderAsciiLayout Layout() const;

  // --- Handlers ---
  void FormShow();
  void startClick();
  void cancelClick();
  // `sender` BatchStart writes one file per profile, any other all profiles into FileName.
  void BatchStartIntoOneFileClick(QObject* sender);
  void ResetButtonClick();
  void TraceNumberClick();
  void SaveAsciiFreeParametersClick();
  void GetAsciiFreeParametersClick();
  void DSTFileFormatClick();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildColumns();
  void UpdateColumnPlaces();
  void ShowPlaces();
  std::string OutputPath() const;

  headers::AsciiColumnPlaces places_;
  bool columnTracking_ = true;  // clicks on the column boxes renumber the places
};

// Shows the dialog modeless, creating it owned by `owner` on first use.
void ShowTraceHeaderAsciiSaveForm(QWidget* owner);

}  // namespace io
