// Time slices on the picture of the web map: the 3D window's slice picture stretched over the
// map and combined with it, the options of the 3D slice panel, and the fixed-array slice drawn
// trace by trace in the colour of each trace's mean amplitude.
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "headers/IoState.h"
#include "maps/SliceCombination.h"
#include "maps/forms/GPSMapForm.h"
#include "maps/forms/MapColorScale.h"
#include "maps/forms/MapSpinEdit.h"
#include "platform/FileSystem.h"
#include "platform/MappedReadFile.h"
#include "platform/ParallelParts.h"
#include "platform/Prompter.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/QtPicture.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/TileMapWidget.h"
#include "plot/ColorMapping.h"
#include "plot/ColorPalettes.h"
#include "plot/PlotOptionControls.h"
#include "plot/PlotState.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/HeaderBackup.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"

namespace maps {

namespace {

// The most lines a fixed-array slice reads; line files beyond this number are left out of the
// drawing.
constexpr int32_t kMaxFixedArrayLines = 128;

// Hooks that have not been set are skipped, since calling an empty std::function throws.
void RunSliceHook(const std::function<void()>& hook) {
  if (hook) hook();
}

QPushButton* NewPushButton(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QPushButton(QString::fromLatin1(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

QCheckBox* NewSliceBox(QWidget* parent, const char* name, const char* caption) {
  auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
  box->setObjectName(QString::fromLatin1(name));
  return box;
}

// The alpha of the pixel is dropped here, and qRgb in PixelOfColor sets it to opaque again, so
// combined pixels come out fully opaque.
platform::Color ColorOfPixel(QRgb pixel) { return platform::RgbColor(qRed(pixel), qGreen(pixel), qBlue(pixel)); }

QRgb PixelOfColor(platform::Color color) {
  return qRgb(platform::RedOf(color), platform::GreenOf(color), platform::BlueOf(color));
}

// The header of fixed-array line `line` into the header globals, through the fixed-array
// window when it reads its lines itself.
void LoadLineHeader(int32_t line, const std::string& file) {
  // When the hook is set it does the whole job and `file` is not used. Otherwise the name of the
  // header file is derived from the line file and read into the same globals. Either way the
  // caller checks HeaderReadError afterwards.
  if (WebMapSliceHooks.LoadFixedArrayLineHeader) {
    WebMapSliceHooks.LoadFixedArrayLineHeader(line);
    return;
  }
  shell::FileHeader.HeaderFileName = shell::HeaderFileNameFor(file);
  shell::ReadFileHeader(1, shell::HeaderModeNoRefresh, 0);
}

// The mean absolute amplitude over a sample window and the receiver of one trace of a line.
struct SliceCell {
  float Value = 0;
  double RecX = 0;
  double RecY = 0;
  bool Read = false;  // false when the line ends before the trace
};

// The line files of a fixed-array slice, all open at once. The traces of a range are read line
// by line on the parallel threads, each thread into its own trace buffers; the cells come out
// in the order of the traces and lines, so the picture is the one a reading in step gives.
class FixedArrayLineFiles {
 public:
  // Opens every file; false, after the message naming the first one that cannot be opened,
  // with those opened so far closed again.
  bool Open(const std::vector<std::string>& names) {
    // A fresh vector of the final size, so the files opened below stay at their places and none of
    // an earlier set remains.
    files_ = std::vector<platform::MappedReadFile>(names.size());
    for (size_t l = 0; l < names.size(); ++l) {
      // When no file matches in any case of letters, the name as given is tried, and the message
      // then names it if it cannot be opened.
      const std::string path = platform::ResolvePathIgnoringCase(names[l]).value_or(names[l]);
      if (!files_[l].Open(path)) {
        platform::ShowError("error during reading file " + names[l]);
        Close();
        return false;
      }
    }
    return true;
  }
  // Runs twice after a failed Open, once inside it and once from the drawing code, so closing has
  // to stay harmless for files that are already closed or were never opened.
  void Close() {
    for (platform::MappedReadFile& file : files_) file.Close();
  }

  // Cell (t - first) * lines + l of `cells` for the traces first..last of every line l (0-based):
  // the mean of the absolute samples window.First..window.Last of traces of `samples` samples.
  void ReadCells(int32_t first, int32_t last, int32_t samples, SampleWindow window, std::vector<SliceCell>& cells) {
    // At least one file is required, because std::clamp below needs its upper bound to be no less
    // than 1. The drawing code returns earlier for fewer than two lines.
    const auto lines = static_cast<int32_t>(files_.size());
    // Sets every cell to its default first, so the cells of a line that ends early keep Read
    // false.
    cells.assign(static_cast<size_t>(last - first + 1) * files_.size(), {});
    // No more parts than lines, since a line is the unit of work. The buffers are brought up to
    // this number before the threads start, so the vector does not grow while they use it.
    const int parts = std::clamp(platform::ParallelWidth(), 1, lines);
    while (static_cast<int>(buffers_.size()) < parts) buffers_.push_back(std::make_unique<shell::TraceGlobals>());
    platform::RunParallelParts(parts, [&](int part) {
      shell::TraceGlobals& into = *buffers_[static_cast<size_t>(part)];
      for (int32_t l = part; l < lines; l += parts) {
        for (int32_t t = first; t <= last; ++t) {
          SliceCell& cell = cells[static_cast<size_t>(t - first) * files_.size() + static_cast<size_t>(l)];
          // Trace numbers start at 1 while the read position starts at 0. The first trace that
          // cannot be read ends the line, and its remaining cells stay unread.
          if (!shell::ReadTraceAt(files_[static_cast<size_t>(l)], t - 1, into.TraceBuffer, samples, into)) break;
          double sum = 0;
          for (int32_t s = window.First; s <= window.Last; ++s) sum += std::abs(into.TraceBuffer[static_cast<size_t>(s)]);
          // The window includes both its ends, so samples 10 to 14 are divided by 5. The sum is
          // kept in double and narrowed only once, here.
          cell = {static_cast<float>(sum / (window.Last - window.First + 1)), into.TraceHeader.RecX,
                  into.TraceHeader.RecY, true};
        }
      }
    });
  }

 private:
  std::vector<platform::MappedReadFile> files_;
  std::vector<std::unique_ptr<shell::TraceGlobals>> buffers_;
};

}  // namespace

// Must run before ArrangeSliceControls and ConnectSliceHandlers, which use the pointers set here.
// The widgets are owned by their parent panels, or by the form in the case of Memo1.
void TGPSMapForm::CreateSliceControls() {
  ShowSlices = NewSliceBox(ProfileLinePanel4, "ShowSlices", "show slices");
  ViewSlice = NewPushButton(ProfileLinePanel4, "ViewSlice", "view");
  ViewOn3D = NewSliceBox(ProfileLinePanel4, "ViewOn3D", "view in 3D-menu");
  // Stays disabled until ShowSlices is ticked; ShowSlicesClick enables it and disables it again.
  ViewOn3D->setEnabled(false);
  ExactView = NewSliceBox(ProfileLinePanel4, "ExactView", "exact view");
  CombineMode = new QComboBox(ProfileLinePanel4);
  CombineMode->setObjectName(QStringLiteral("CombineMode"));
  // The entries must keep the order of the SliceCombineMode values, because the current index is
  // cast to that type and compared with it.
  CombineMode->addItems({QStringLiteral("transparent"), QStringLiteral("and"), QStringLiteral("copy"),
                         QStringLiteral("xor"), QStringLiteral("or")});
  ExactViewSliceSize = new MapSpinEdit(1, 100, 1, ProfileLinePanel4);
  ExactViewSliceSize->setObjectName(QStringLiteral("ExactViewSliceSize"));

  ShowSlicesFixedArray3D = NewSliceBox(ProfileLinePanel5, "ShowSlicesFixedArray3D", "show slices");
  ViewSliceFixedArray3D = NewPushButton(ProfileLinePanel5, "ViewSliceFixedArray3D", "view");
  ViewSliceTotalTime = NewSliceBox(ProfileLinePanel5, "ViewSliceTotalTime", "total time");
  ViewSliceSize = new MapSpinEdit(1, 100, 1, ProfileLinePanel5);
  ViewSliceSize->setObjectName(QStringLiteral("ViewSliceSize"));
  AddToClipboardMPeg = NewSliceBox(ProfileLinePanel5, "AddToClipboardMPeg", "add to clipboard");
  AddToClipboardMPeg->hide();

  // Belongs to no layout. DrawFixedArraySliceOnMap places it along the top of the form while it
  // reads and hides it again afterwards.
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  Memo1->hide();
}

void TGPSMapForm::ArrangeSliceControls() {
  // A layout constructed with a panel installs itself there, and the order of the list is the
  // order from left to right.
  auto* threeD = new QHBoxLayout(ProfileLinePanel4);
  threeD->setContentsMargins(0, 0, 0, 0);
  for (QWidget* control : std::initializer_list<QWidget*>{ShowSlices, ViewSlice, ViewOn3D, ExactView,
                                                          new QLabel(QStringLiteral("mode"), ProfileLinePanel4),
                                                          CombineMode,
                                                          new QLabel(QStringLiteral("size:"), ProfileLinePanel4),
                                                          ExactViewSliceSize}) {
    threeD->addWidget(control);
  }
  auto* fixedArray = new QHBoxLayout(ProfileLinePanel5);
  fixedArray->setContentsMargins(0, 0, 0, 0);
  for (QWidget* control : std::initializer_list<QWidget*>{ShowSlicesFixedArray3D, ViewSliceFixedArray3D,
                                                          ViewSliceTotalTime,
                                                          new QLabel(QStringLiteral("size:"), ProfileLinePanel5),
                                                          ViewSliceSize, AddToClipboardMPeg}) {
    fixedArray->addWidget(control);
  }
}

void TGPSMapForm::ConnectSliceHandlers() {
  // toggled also fires when code changes the tick, whereas clicked needs the user. ShowSlices and
  // ViewOn3D therefore follow changes made by code as well.
  connect(ShowSlices, &QCheckBox::toggled, this, [this] { ShowSlicesClick(); });
  connect(ViewSlice, &QPushButton::clicked, this, [this] { ViewSliceClick(); });
  // A click, not the untick of a new 3D display, draws the slice again.
  connect(ExactView, &QCheckBox::clicked, this, [this] { ViewSliceClick(); });
  connect(ViewOn3D, &QCheckBox::toggled, this, [this] { ViewOn3DClick(); });
  // Fires for index changes made by code too, which is why ShowSlicesClick blocks the signals of
  // the box while it sets the mode.
  connect(CombineMode, &QComboBox::currentIndexChanged, this, [this] { CombineModeChange(); });
  connect(ViewSliceFixedArray3D, &QPushButton::clicked, this, [this] { ViewSliceFixedArray3DClick(); });
}

// Lays a slice picture over the map picture. The edges are projected to pixels, the plot area of
// the slice is stretched to that rectangle, and the result is combined pixel by pixel with the map
// beneath and copied back.
void TGPSMapForm::CopyImageToGMapImage(platform::Picture& InputImage, double XLeft, double Ytop, double XRight,
                                       double YBottom) {
  TMSFNCMaps1->hide();
  Image1->show();
  SetUseBitmap(true);
  // Asking for the bitmap state does not ensure it, so the state is tested before anything is
  // drawn on the picture.
  if (!InBitmapState()) return;
  // The lines go onto the picture before the slice, which makes them part of the background that
  // the slice is combined with.
  ReplotAllLines();

  // The slice picture's y is the latitude of its edges, whatever "latitude" says.
  const bool utmToDegree = KMLUtmToDegreeConversion->isChecked();
  const std::string zone = KMLUtmToDegreeZoneCombo->currentText().toStdString();
  const platform::Point topLeft = pixelMapping_.ToPixel(ProjectPointToLatLon(XLeft, Ytop, 1, utmToDegree, zone));
  const platform::Point bottomRight =
      pixelMapping_.ToPixel(ProjectPointToLatLon(XRight, YBottom, 1, utmToDegree, zone));
  // Width and height keep their sign: a negative value says that the edges are reversed on the map
  // and the slice has to be mirrored.
  const int32_t width = bottomRight.x - topLeft.x;
  const int32_t height = bottomRight.y - topLeft.y;
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  // Cuts the margins off the slice picture, so that axes and labels outside the plot area are not
  // stretched over the map.
  const platform::Rect plotArea{g.PlotMarginLeft, g.PlotMarginTop, InputImage.Width() - g.PlotMarginRight,
                                InputImage.Height() - g.PlotMarginBottom};
  // Without a selection the index is -1, which is raised to 0, the first mode.
  const auto mode = static_cast<SliceCombineMode>(std::max(CombineMode->currentIndex(), 0));
  const bool backgroundForZero = plot::IsChecked(plot::PlotOptionControls.UseBackgroundColorFor0Value);
  // An empty destination, an empty plot area or a mode that copies nothing leaves no pixels to
  // combine. The replotted lines still have to appear, hence the repaint before the return.
  if (width == 0 || height == 0 || plotArea.Width() <= 0 || plotArea.Height() <= 0 ||
      !SliceCopiesAnything(mode, backgroundForZero)) {
    Image1->Picture().Repaint();
    return;
  }

  // The plot area stretched to the destination (mirrored when its edges are reversed) ...
  const int32_t w = std::abs(width);
  const int32_t h = std::abs(height);
  platform::QtPicture stretched(w, h);
  // Reversed edges are passed on as a reversed rectangle: a width of -300 gives w = 300 and a
  // destination running from x = 300 to x = 0.
  stretched.GetCanvas().StretchCopy({width < 0 ? w : 0, height < 0 ? h : 0, width < 0 ? 0 : w, height < 0 ? 0 : h},
                                    InputImage.GetCanvas(), plotArea, platform::CopyMode::Copy);
  // ... and combined with the map under it.
  const int32_t left = std::min(topLeft.x, bottomRight.x);
  const int32_t top = std::min(topLeft.y, bottomRight.y);
  platform::QtPicture& picture = Image1->Picture();
  // The copy is w by h even where the rectangle reaches past the picture; QImage fills such pixels
  // with 0. RGB32 provides the 32-bit pixels that the QRgb pointers below rely on.
  QImage combined = picture.Image().copy(left, top, w, h).convertToFormat(QImage::Format_RGB32);
  const QImage& slice = stretched.Image();
  const platform::Color background = g.TotalBackgroundColor;
  for (int32_t y = 0; y < h; ++y) {
    const auto* from = reinterpret_cast<const QRgb*>(slice.constScanLine(y));
    auto* to = reinterpret_cast<QRgb*>(combined.scanLine(y));
    for (int32_t x = 0; x < w; ++x) {
      // The map pixel is read from the same place that is then overwritten, so each pixel is
      // combined exactly once.
      to[x] = PixelOfColor(
          CombineSlicePixel(ColorOfPixel(from[x]), ColorOfPixel(to[x]), mode, backgroundForZero, background));
    }
  }
  platform::QtPicture part(combined);
  picture.GetCanvas().StretchCopy({left, top, left + w, top + h}, part.GetCanvas(), {0, 0, w, h},
                                  platform::CopyMode::Copy);
  picture.Repaint();
}

// The transparent mode and the plot option for 0 values are kept in step: choosing transparent
// ticks the option, any other mode unticks it. The 3D window is drawn again because its picture
// depends on that option.
void TGPSMapForm::CombineModeChange() {
  plot::PlotOptionControls.UseBackgroundColorFor0Value.Checked =
      CombineMode->currentIndex() == static_cast<int>(SliceCombineMode::Transparent);
  RunSliceHook(WebMapSliceHooks.ReplotThreeDWindow);
}

// Unticking just disables ViewOn3D. Ticking may first ask about the background option, because the
// combine mode is set from the answer.
void TGPSMapForm::ShowSlicesClick() {
  ViewOn3D->setEnabled(ShowSlices->isChecked());
  if (!ShowSlices->isChecked()) return;
  plot::CheckBoxControl& backgroundOption = plot::PlotOptionControls.UseBackgroundColorFor0Value;
  // No question when the option is already on, or after an earlier no, which clears
  // AskBackgroundForZeroValues below. A redraw of the 3D window is then enough.
  if (plot::IsChecked(backgroundOption) || !AskBackgroundForZeroValues) {
    RunSliceHook(WebMapSliceHooks.ReplotThreeDWindow);
    return;
  }
  // The combine mode follows the answer without its own handler.
  const QSignalBlocker quiet(CombineMode);
  if (platform::AskYesNo("do you wish to activate the plotoption background for 0 values?")) {
    CombineMode->setCurrentIndex(static_cast<int>(SliceCombineMode::Transparent));
    backgroundOption.Checked = true;
    const plot::PaletteGlobals& p = plot::Palettes;
    // Palettes are numbered from 1, so an index outside 1 to the count leaves the colour table as
    // it is.
    if (p.ColorPaletteIndex >= 1 && p.ColorPaletteIndex <= p.ColorPaletteCount) {
      plot::SetColorTableFromPalette(p.ColorPalettes[static_cast<size_t>(p.ColorPaletteIndex)]);
    }
  } else {
    CombineMode->setCurrentIndex(static_cast<int>(SliceCombineMode::And));
    // Remembers the no, so that later ticks go straight to the replot. A yes needs no such note,
    // because the option itself is then ticked.
    AskBackgroundForZeroValues = false;
  }
  if (LatitudeCoordinate->ItemIndex() == 0) {
    platform::ShowInformation(
        "for viewing the slices the latitude should be set to y-coordinate - otherwise the slices can only be "
        "viewed using the option exact view");
  }
  // Reached after either answer, and resets the 3D window where the path without a question merely
  // replots it.
  RunSliceHook(WebMapSliceHooks.ResetThreeDWindow);
}

void TGPSMapForm::ViewSliceClick() {
  // Off and then on again, so that the bitmap state is entered anew before the 3D window is asked
  // to replot.
  SetUseBitmap(false);
  SetUseBitmap(true);
  RunSliceHook(WebMapSliceHooks.ReplotThreeDWindow);
}

void TGPSMapForm::ViewOn3DClick() {
  if (WebMapSliceHooks.ShowMapInThreeDWindow) WebMapSliceHooks.ShowMapInThreeDWindow(ViewOn3D->isChecked());
}

// Takes a new picture of the map and draws the fixed-array slice on it. Each run starts from the
// plain map, so an earlier slice does not shine through.
void TGPSMapForm::ViewSliceFixedArray3DClick() {
  SetUseBitmap(true);
  if (!InBitmapState()) return;
  // The live map has to be visible again while it is copied, and the picture takes its place once
  // the copy exists.
  Image1->hide();
  TMSFNCMaps1->show();
  GenerateMinMaxLatitudeAndLongitude();
  CopyGMapToImage();
  TMSFNCMaps1->hide();
  Image1->show();
  bool& normalize = plot::PlotGlobals.TraceNormalize;
  const bool normalized = normalize;
  // Trace normalization is off for the time of the drawing and is put back afterwards. The
  // reference points at the global itself, so no return may be added between here and the
  // restoring line.
  normalize = false;
  DrawFixedArraySliceOnMap();
  normalize = normalized;
}

// Returns false when the slice was drawn completely and true in every other case: too few lines,
// an unusable header, a file that cannot be opened or a line that ends early.
bool TGPSMapForm::DrawFixedArraySliceOnMap() {
  const WebMapRequest& r = Request;
  const int32_t lineCount = std::min<int32_t>(static_cast<int32_t>(r.FixedArrayLineFiles.size()), kMaxFixedArrayLines);
  // A slice needs at least two lines. ReadCells depends on this too, as it cannot work with no
  // files.
  if (lineCount <= 1) return true;
  const std::vector<std::string> lines(r.FixedArrayLineFiles.begin(), r.FixedArrayLineFiles.begin() + lineCount);
  // The header of the first line supplies the time increment, the sample count and the trace count
  // for all lines.
  LoadLineHeader(1, lines.front());
  shell::FileHeaderGlobals& h = shell::FileHeader;
  if (h.HeaderReadError) return true;

  float t1 = 0;
  float t2 = h.TimeRange;
  if (!ViewSliceTotalTime->isChecked()) {
    const auto length = static_cast<float>(r.FixedArraySliceLength);
    // Slices are numbered from 1 and follow each other without a gap. With start time 10, length 5
    // samples and increment 0.5, slice 3 runs from 10 + 2 * 0.5 * 5 = 15 to 17.5.
    t1 = r.FixedArraySliceStartTime + static_cast<float>(r.FixedArraySliceNumber - 1) * h.TimeIncrement * length;
    t2 = t1 + length * h.TimeIncrement;
  }
  // The sample window below is worked out from the increment, so zero or a negative value has to
  // stop here.
  if (h.TimeIncrement <= 0) {
    platform::ShowError("timeincrement <= 0 for file " + lines.front());
    return true;
  }
  const SampleWindow window = SliceSampleWindow(t1, t2, h.StartTime, h.TimeIncrement, h.NumberOfSamples);

  // Pairs with RestoreFileHeaderGlobals after the loop. No path returns between the two, which is
  // why a failed open or read is carried in flags instead of leaving at once.
  shell::SaveFileHeaderGlobals();
  plot::PaletteGlobals& palettes = plot::Palettes;
  // The index is stored as requested, but the colour table is rebuilt only for a valid one.
  // Neither is put back after the drawing.
  palettes.ColorPaletteIndex = r.FixedArrayPaletteIndex;
  if (r.FixedArrayPaletteIndex >= 1 && r.FixedArrayPaletteIndex <= palettes.ColorPaletteCount) {
    plot::SetColorTableFromPalette(palettes.ColorPalettes[static_cast<size_t>(r.FixedArrayPaletteIndex)]);
  }
  // The shown traces are limited to those that the first line has. If this leaves first above
  // last, the loop does not run and only the scale is drawn.
  const int32_t first = std::max(r.FixedArrayFirstShownTrace, 1);
  const int32_t last = std::min(r.FixedArrayLastShownTrace, h.NumberOfTraces);

  Memo1->setGeometry(0, 0, width(), Memo1->fontMetrics().height() * 3 + 10);
  Memo1->show();
  // Brings the progress text in front of the picture, which covers the same area.
  Memo1->raise();
  FixedArrayLineFiles files;
  // On failure the loop is skipped by its condition, and the clean-up after it runs as usual.
  const bool opened = files.Open(lines);
  const int32_t samples = std::min<int32_t>(h.NumberOfSamples, 65500);
  platform::QtPicture& picture = Image1->Picture();
  platform::Canvas& canvas = picture.GetCanvas();
  const int32_t size = ViewSliceSize->value();
  const plot::TColorTable& table = palettes.ColorTable;
  const bool utmToDegree = KMLUtmToDegreeConversion->isChecked();
  const std::string zone = KMLUtmToDegreeZoneCombo->currentText().toStdString();
  const int32_t storeCode = io::ImportSettings.LatLongStoreCode;
  bool readFailed = false;
  std::vector<SliceCell> cells;
  // In steps of the traces up to the next hundredth, after each of which the progress shows.
  for (int32_t from = first; opened && !readFailed && from <= last;) {
    // Ends each step at a multiple of 100: starting at 37 the steps are 37 to 100, then 101 to
    // 200. No more than 100 traces of each line are held in memory at a time.
    const int32_t to = std::min(last, (from / 100 + 1) * 100);
    files.ReadCells(from, to, samples, window, cells);
    for (int32_t t = from; !readFailed && t <= to; ++t) {
      for (int32_t l = 0; l < lineCount; ++l) {
        // Same cell order as in ReadCells, with `from` as the first trace of the step.
        const SliceCell& cell = cells[static_cast<size_t>(t - from) * lines.size() + static_cast<size_t>(l)];
        // A line shorter than the others ends the slice.
        if (!cell.Read) {
          platform::ShowError("error during reading file " + lines[static_cast<size_t>(l)]);
          // Ends both loops over the traces and the steps, while the break leaves the loop over
          // the lines. The blocks drawn so far remain on the picture.
          readFailed = true;
          break;
        }
        const platform::Point at =
            pixelMapping_.ToPixel(ProjectPointToLatLon(cell.RecX, cell.RecY, storeCode, utmToDegree, zone));
        const SliceBlock block = SliceBlockAt(at, size, picture.Width(), picture.Height());
        // A receiver whose block is reported as not drawn is skipped without ending the slice.
        if (!block.Drawn) continue;
        // The clamp keeps the index within the colour table, whatever the amplitude of the cell.
        const int32_t index =
            std::clamp(plot::ValueToColorIndex(cell.Value, 0, 0, false, 0), 0, plot::ColorTableSize - 1);
        canvas.brush = {table.Entry(index), platform::BrushStyle::Solid};
        canvas.FillRect({block.Corner.x, block.Corner.y, block.Corner.x + size, block.Corner.y + size});
      }
    }
    // Repaints after full hundreds. A shorter last step is left to the repaint after the loop.
    if (!readFailed && to % 100 == 0) {
      picture.Repaint();
      Memo1->setPlainText(QStringLiteral("generate timeslice \nscan %1 of %2").arg(to).arg(last));
    }
    // `to` is never below `from`, so each step moves on by at least one trace and the loop ends.
    from = to + 1;
  }
  // From here on the clean-up is common to success and failure: the text goes, the header globals
  // come back and the files are closed.
  Memo1->hide();
  shell::RestoreFileHeaderGlobals();
  files.Close();
  // An incomplete slice is shown as far as it got, but it gets no scale and is not kept as the
  // clean picture.
  if (!opened || readFailed) {
    picture.Repaint();
    return true;
  }
  DrawMapColorScale(canvas, platform::clWhite, 0, picture.Height() - 200, 50, 200, "value",
                    ScaleKindPositiveAmplitudes, 0, 0);
  picture.Repaint();
  // Comes after the scale has been drawn, so that the kept picture holds the slice together with
  // its scale.
  KeepCleanPicture();
  return false;
}

}  // namespace maps
