#pragma once
// The 3D window's panel "adjust two 3D-files": two 3D-files of one site brought onto one raster
// increment along and across the lines and padded with zero traces and zero lines to common x
// and y extents (the second one flipped when its sorting differs from the first's), written
// into PROCDATA with the chosen label and shown as primary and second 3D-file.
#include <QGroupBox>
#include <string>

#include "threed/ThreeDFileAdjustment.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace threed {

class TSnv3DAnalysis;

class TAdjust3DFilesPanel : public QGroupBox {
  Q_OBJECT

 public:
  TAdjust3DFilesPanel(TSnv3DAnalysis& window, QWidget* parent);

  // "select two 3D-files for adjusting": with two or more files chosen, the first becomes the
  // primary and the second the second 3D-file; their extents and the proposal are shown.
  void AdjustSelect3DFilesClick();
  // Both files' extents into their memos and the proposed common extents and raster increment
  // into the edits (the union of both extents; an increment dividing file 1's line spacing).
  void ShowAdjustSelect3DFilesInformations();
  // The typed extents and increment, taken when an edit is left; false after the refusal of a
  // text that is no number (the value taken before shown again).
  bool TakeTypedRaster();
  // Resamples, pads (and flips) both files and loads them into the window's two windows.
  void AdjustStartClick();
  void AdjustCancelClick();

  // One file onto the raster increment: the flow steps "traceincr-resampling" and "expand
  // 3D-file" run on it; `file` becomes their output in PROCDATA. False (after the message)
  // when its line increment is no multiple of the increment or the run fails.
  bool Resample3DFileForAdjustment(std::string& file, int32_t label, double increment, int32_t& sorting);
  // One resampled file padded out to the raster, flipped to X/Y sorting with `flip`.
  bool PadAndFlip3DFileForAdjustment(std::string& file, bool flip);

  QPushButton* AdjustSelect3DFiles;
  QPlainTextEdit* AdjustPrimaryFileInfo;
  QPlainTextEdit* AdjustSecondaryFileInfo;
  QLineEdit* AdjustXStartEdit;
  QLineEdit* AdjustXEndEdit;
  QLineEdit* AdjustYStartEdit;
  QLineEdit* AdjustYEndEdit;
  QLineEdit* AdjustRasterIncrementEdit;
  QSpinBox* AdjustProcessingSpinEdit;
  QPlainTextEdit* AdjustStatusMemo;
  QCheckBox* AdjustUpdateTraceheaderCoordinates;
  QPushButton* AdjustStart;
  QPushButton* AdjustCancel;

 private:
  void ShowRaster();
  void Status(const std::string& line);

  TSnv3DAnalysis& window_;
  AdjustmentRaster raster_;
};

}  // namespace threed
