#pragma once
// A reader for the driver's tests that stands for a format with a header: every input file
// gives `traces` traces of NumberOfSamples samples (sample i of input trace t is 1000 * t + i),
// interleaving `channels` channels, and a trace increment of 0.5. It lets the tests reach the rules the driver keeps for other
// formats than the free layout (splits, channel numbers).
#include <memory>

#include "io/import/ConvertImportFiles.h"
#include "io/import/ImportFormatReader.h"
#include "shell/profile/ProfileState.h"

namespace io::importtest {

class TestTraceReader : public ImportFormatReader {
 public:
  TestTraceReader(int32_t traces, int32_t channels) : traces_(traces), channels_(channels) {}
  bool OpenInput(const std::string& /*path*/, ImportFrame& frame) override {
    read_ = 0;
    frame.ChannelCount = channels_;
    shell::FileHeader.TraceIncrement = 0.5F;
    return true;
  }
  bool ReadTrace(ImportFrame& /*frame*/) override {
    ++read_;
    for (int32_t i = 1; i <= shell::FileHeader.NumberOfSamples; ++i) {
      shell::Traces.TraceBuffer[static_cast<size_t>(i)] = static_cast<float>(1000 * read_ + i);
    }
    return true;
  }
  bool AtEnd() const override { return read_ >= traces_; }
  void CloseInput() override {}

 private:
  int32_t traces_;
  int32_t channels_;
  int32_t read_ = 0;
};

// Readers of `traces` traces in `channels` channels for every format code.
inline ImportReaderFactory TestTraceReaders(int32_t traces, int32_t channels = 1) {
  return [traces, channels](int32_t) { return std::make_unique<TestTraceReader>(traces, channels); };
}

}  // namespace io::importtest
