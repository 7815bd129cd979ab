/*
 * Reads MALA and ImpulseRadar profiles trace by trace through one reader class, whose format code
 * selects how the companion files are opened. OpenInput has the layout and marker lists filled
 * first and then opens the sample file they name. ReadTrace relies on that layout: it skips the
 * RD6 words, fetches the samples, converts them into the global trace buffer and sets the trace's
 * marker. The sample file is read strictly forward, so every byte of a trace must be consumed in
 * order.
 */
#include "io/import/MalaImport.h"

#include <cstdlib>
#include <cstring>

#include "headers/IoState.h"
#include "io/import/MalaCompanions.h"
#include "io/import/MalaMarkerLists.h"
#include "io/import/RadarTraceInput.h"
#include "shell/profile/ProfileState.h"

namespace io {

namespace {

// 16-bit MALA samples are clipped to this magnitude after the DC offset is taken off.
constexpr int32_t kMalaSampleLimit = 32000;
constexpr int32_t kRd6WordBytes = 4;

class MalaReader final : public ImportFormatReader {
 public:
  explicit MalaReader(int32_t code) : code_(code) {}

  bool OpenInput(const std::string& path, ImportFrame& frame) override {
    // The layout and line counters start afresh, so nothing of a file opened earlier with this
    // reader carries over.
    layout_ = {};
    ensemble_ = 0;
    shownLines_ = 0;
    bool opened = false;
    switch (code_) {
      case MalaFormat: opened = OpenMalaCompanions(path, frame, layout_, markers_); break;
      case MalaRd6Format: opened = OpenMalaRd6Companions(path, frame, layout_); break;
      default: opened = OpenImpulseRadarCompanions(path, frame, layout_, markers_); break;
    }
    // RD6 has no marker files here. Empty lists make ApplyTo set marker 0 for each trace, where
    // lists of an earlier file would mark wrong ones.
    if (code_ == MalaRd6Format) markers_ = {};
    return opened && input_.Open(layout_.DataPath);
  }

  bool ReadTrace(ImportFrame& frame) override {
    shell::TTraceRecord& trace = shell::Traces.TraceHeader;
    const int32_t kept = shell::FileHeader.NumberOfSamples;
    // The word stands before the samples, so skipping it later would shift the whole trace by four
    // bytes.
    if (layout_.TraceWords && !ReadRd6TraceWords(frame)) return false;
    const uint8_t* samples = input_.ReadSamples(frame.InputSampleCount, kept, layout_.SampleBytes);
    if (!samples) {
      ReportCutOffTrace(input_.Path(), frame.FileTraceCounter);
      return false;
    }
    // Samples are stored from index 1 of the trace buffer.
    ConvertSamples(samples, kept, &shell::Traces.TraceBuffer[1]);
    if (layout_.TraceWords) {
      trace.EnsembleNumber = ensemble_;
      // True for the first trace of each grid line only, so the scan window is updated once a line
      // and not once a trace.
      if (ensemble_ != shownLines_) ShowScanGrid();
    }
    // Starts from the trace's present marker, because ApplyTo may leave the value unchanged when
    // comment markers are loaded.
    uint16_t marker = trace.Marker;
    markers_.ApplyTo(frame.TraceCounter, marker, ImportConversion.ConvertedDataFile);
    trace.Marker = marker;
    return true;
  }

  bool AtEnd() const override { return input_.AtEnd(); }
  void CloseInput() override { input_.Close(); }

 private:
  // The word before the first trace and the one before every trace; a new grid line starts
  // every TracesPer2DLine traces.
  bool ReadRd6TraceWords(const ImportFrame& frame) {
    const int32_t perLine = ImportRun.TracesPer2DLine;
    if (frame.FileTraceCounter == 1) {
      ensemble_ = 1;
      if (!input_.Skip(kRd6WordBytes)) return CutOff(frame);
    } else if (perLine > 0 && frame.FileTraceCounter % perLine == 1) {
      ++ensemble_;
    }
    return input_.Skip(kRd6WordBytes) || CutOff(frame);
  }

  // Hands the grid line reached to the 3D scan window.
  void ShowScanGrid() {
    // Noted before the window's callback is tested, so a line also counts as shown when no
    // callback is set.
    shownLines_ = ensemble_;
    if (!ImportHandOver.ShowRd6ScanGrid) return;
    const shell::FileHeaderGlobals& h = shell::FileHeader;
    ImportHandOver.ShowRd6ScanGrid(h.ProfileDirection == "Y", ImportRun.TracesPer2DLine, ensemble_, h.LineIncrement);
  }

  bool CutOff(const ImportFrame& frame) const {
    ReportCutOffTrace(input_.Path(), frame.FileTraceCounter);
    return false;
  }

  void ConvertSamples(const uint8_t* bytes, int32_t count, float* samples) const {
    if (layout_.SampleBytes == 4) {
      const float scaling = shell::FileHeader.InputScaling;
      for (int32_t i = 0; i < count; ++i) {
        int32_t value = 0;
        // Copied byte by byte because the position in the buffer need not be aligned for an
        // int32_t; the value is taken in the machine's own byte order.
        std::memcpy(&value, bytes + 4 * i, sizeof value);
        samples[i] = static_cast<float>(value) * scaling;
      }
      return;
    }
    for (int32_t i = 0; i < count; ++i) {
      int16_t stored = 0;
      std::memcpy(&stored, bytes + 2 * i, sizeof stored);
      // Widened to 32 bits so that taking off the offset cannot wrap: a stored 32767 with offset
      // -500 gives 33267, which is then clipped to 32000.
      int32_t value = stored;
      if (layout_.DcCorrected) {
        value -= layout_.DcOffset;
        if (std::abs(value) > kMalaSampleLimit) value = value < 0 ? -kMalaSampleLimit : kMalaSampleLimit;
      }
      samples[i] = static_cast<float>(value);
    }
  }

  int32_t code_;
  MalaSampleLayout layout_;
  MalaMarkerLists markers_;
  RadarTraceInput input_;
  int32_t ensemble_ = 0;  // RD6: the grid line of the current trace
  int32_t shownLines_ = 0;  // RD6: the grid line last handed to the 3D scan window
};

}  // namespace

bool IsMalaFamilyFormat(int32_t code) { return code == MalaFormat || code == MalaRd6Format || code == ImpulseRadarFormat; }

std::unique_ptr<ImportFormatReader> MakeMalaReader(int32_t code) { return std::make_unique<MalaReader>(code); }

}  // namespace io
