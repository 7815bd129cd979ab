/*
 * Reads the text strings of SEG-2 descriptor blocks: those of the file block change the shared
 * import settings and file header, those of a trace block fill the returned Seg2TraceDescriptor.
 * ReadSeg2FileDescriptor comes first, because it can set the terminator size that the trace reader
 * also uses, and on success it leaves the input just behind the two identifier bytes of the first
 * trace block. ReadSeg2TraceDescriptor starts at that point, so the identifier of each later trace
 * has to be passed before it is called. Both readers show their errors to the user and return them
 * as Aborted.
 */
#include "io/import/Seg2Descriptors.h"

#include <array>
#include <cmath>
#include <vector>

#include "headers/HeaderValueScan.h"
#include "headers/IoState.h"
#include "io/import/OrderedBytes.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"
#include "shell/text/TextRoutines.h"

namespace io {

namespace {

constexpr int64_t kMostScannedBytes = 1000000;
// Compared with a sum of accepted strings and scanned bytes, not with strings alone.
constexpr int32_t kMostStringsWithoutCheck = 100000;
constexpr int32_t kMostTraceDescriptorBytes = 10000;
constexpr size_t kMostZeroTerminatedChars = 1000;

template <typename T>
bool ReadSeg2Number(SeekableInput& input, bool swapBytes, T& value) {
  uint8_t bytes[sizeof(T)];
  // When the file ends inside the number, the bytes there are used up and `value` stays as it was.
  if (input.Read(bytes, sizeof bytes) < sizeof bytes) return false;
  value = LoadOrdered<T>(bytes, swapBytes);
  return true;
}

// The value of `text` when it starts with `key` (which ends in a blank): the rest, starting
// with that blank.
bool Seg2Value(const std::string& text, const std::string& key, std::string& value) {
  // The blank in the key keeps "STACK " from matching "STACK_COUNT 4". It stays in the value,
  // which is why the texts below are compared with " DEPTH" and " TIMER".
  if (text.compare(0, key.size(), key) != 0) return false;
  value = text.substr(key.size() - 1);
  return true;
}

// The number of a value, after keeping only the characters of a float.
bool Seg2Number(const std::string& value, double& number) {
  return ConvertPlainNumber(shell::KeepFloatNumberChars(value), number);
}

void SetYAxisText(const std::string& kind, const std::string& germanKind, const std::string& unit) {
  shell::FileHeader.YAxisText = (SeismicImport.AxisLanguage != 0 ? germanKind : kind) + " [" + unit + "]";
}

// Applies a file descriptor string.
void ApplyFileDescriptorString(const std::string& text) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  std::string value;
  double number = 0;
  // Equal time and distance dimensions mark depth data. The strings act in file order, so a Y_AXIS
  // string counts for a sampling interval only when it comes before it.
  const bool depthData = h.TimeDimension == h.DistanceDimension;
  if (Seg2Value(text, "SPR_SAMPLES_PER_SCAN ", value)) {
    if (Seg2Number(value, number)) {
      // Limited before the cast, so that the number fits 16 bits: -5 gives 0 and 1024.7 gives
      // 1024.
      h.NumberOfSamples = static_cast<uint16_t>(std::clamp(std::trunc(number), 0.0, double{shell::MaxNumberOfSamples}));
    }
  } else if (Seg2Value(text, "SPR_SAMPLING_INTERVAL ", value)) {
    if (!Seg2Number(value, number)) return;
    h.TimeIncrement = static_cast<float>(number);
    if (depthData) {
      SetYAxisText("DEPTH", "TIEFE", std::string(h.TimeDimension.View()));
    } else {
      // Replaces the unscaled interval for time data: 200 in the string becomes 0.2 ns.
      h.TimeIncrement = static_cast<float>(number * 0.001);
      h.TimeDimension = "ns";
      ImportConversion.ImportTimeUnitFromHeader = true;
      SetYAxisText("TIME", "ZEIT", "ns");
    }
  } else if (Seg2Value(text, "Y_AXIS ", value)) {
    if (value != " DEPTH") return;
    h.TimeDimension = h.DistanceDimension;
    SetYAxisText("DEPTH", "TIEFE", std::string(h.DistanceDimension.View()));
  } else if (Seg2Value(text, "SPR_SHAFT_INTERVAL ", value)) {
    if (ImportConversion.ReadTraceIncrement && Seg2Number(value, number)) {
      h.TraceIncrement = static_cast<float>(number * SeismicImport.DistanceUnitPerMeter);
      // The increment from the header is to stay. A later trigger mode TIMER switches the
      // derivation on again, so the last of the two strings decides.
      ImportRun.DeriveTraceIncrement = false;
    }
  } else if (Seg2Value(text, "SPR_TRIGGER_MODE ", value)) {
    if (value == " TIMER") ImportRun.DeriveTraceIncrement = true;
  }
}

// Up to three coordinates of a location value.
void Seg2Location(const std::string& value, double& x, double& y, double& z) {
  std::array<double*, 3> targets{&x, &y, &z};
  int position = 1;
  for (double* target : targets) {
    const std::string token = shell::GetNextToken(value, position);
    // Coordinates that the text does not give keep their values: " 12.5 3" sets x and y and leaves
    // z.
    if (token.empty()) return;
    Seg2Number(token, *target);
  }
}

// Applies a trace descriptor string; false when the rest of the descriptor is to be skipped.
bool ApplyTraceDescriptorString(const std::string& text, Seg2TraceDescriptor& d) {
  std::string value;
  double number = 0;
  if (Seg2Value(text, "DELAY ", value)) {
    // From seconds to milliseconds: 0.002 gives 2.
    if (Seg2Number(value, number)) d.Delay = number * 1000;
  } else if (Seg2Value(text, "SOURCE_LOCATION ", value) || Seg2Value(text, "SHOT_LOCATION ", value)) {
    Seg2Location(value, d.SourceX, d.SourceY, d.SourceZ);
  } else if (Seg2Value(text, "RECEIVER_LOCATION ", value)) {
    Seg2Location(value, d.ReceiverX, d.ReceiverY, d.ReceiverZ);
  } else if (Seg2Value(text, "DESCALING_FACTOR ", value)) {
    if (Seg2Number(value, number)) d.Descaling = number;
  } else if (Seg2Value(text, "STACK ", value)) {
    if (Seg2Number(value, number)) d.Stack = number;
  } else if (Seg2Value(text, "SPR_MARKER ", value)) {
    // Marker numbers other than 3, 4 and 5, and values that are no number, set the marker to 0.
    const bool kept = Seg2Number(value, number) && (number == 3 || number == 4 || number == 5);
    d.Marker = kept ? static_cast<uint16_t>(number) : 0;
  } else if (Seg2Value(text, "LINE_ID ", value)) {
    // The limits lie within 32 bits, so the cast cannot overflow.
    if (Seg2Number(value, number)) d.LineId = static_cast<int32_t>(std::clamp(number, -2e9, 2e9));
  } else if (Seg2Value(text, "CHANNEL_NUMBER ", value)) {
    if (Seg2Number(value, number)) d.ChannelNumber = static_cast<int32_t>(std::clamp(number, -2e9, 2e9));
  } else if (Seg2Value(text, "COLOUR ", value)) {
    if (Seg2Number(value, number)) {
      d.FieldRecord = static_cast<int32_t>(std::clamp(number, -2e9, 2e9));
      d.HasFieldRecord = true;
    }
  } else if (Seg2Value(text, "SAMPLE_INTERVAL ", value)) {
    if (Seg2Number(value, number)) {
      d.SampleInterval = Seg2SampleIntervalInTimeUnit(number);
      d.HasSampleInterval = true;
    }
  } else if (Seg2Value(text, "STACK_COUNT ", value)) {
    // Strings after this one are not applied; the caller reads over the rest of the block.
    return false;
  }
  return true;
}

std::string ReadText(SeekableInput& input, int64_t count, bool& complete) {
  std::string text(static_cast<size_t>(std::max<int64_t>(count, 0)), '\0');
  complete = input.Read(text.data(), text.size()) == text.size();
  return text;
}

// One file descriptor string; false (with the input back at its start) when it is not one.
bool ReadSeg2DescriptorString(SeekableInput& input, bool swapBytes, uint8_t terminator1, uint8_t terminator2) {
  const int64_t start = input.Position();
  const int32_t terminatorSize = SeismicImport.Seg2TerminatorSize;
  int16_t length = 0;
  // The stored length counts its own two bytes and the terminator as well as the text. "DELAY 0.1"
  // with a one-byte terminator has the length 2 + 9 + 1 = 12, and 12 - 1 - 2 gives the 9
  // characters back.
  bool accepted = ReadSeg2Number(input, swapBytes, length) && length - terminatorSize - 2 >= 0;
  if (accepted) {
    bool complete = false;
    const std::string text = ReadText(input, length - terminatorSize - 2, complete);
    if (complete) ApplyFileDescriptorString(text);
    std::array<uint8_t, 2> terminator{};
    accepted = complete && input.Read(terminator.data(), static_cast<size_t>(terminatorSize)) ==
                               static_cast<size_t>(terminatorSize);
    // Of a two-byte terminator the second byte alone is compared.
    const uint8_t expected = terminatorSize == 2 ? terminator2 : terminator1;
    accepted = accepted && terminator[static_cast<size_t>(terminatorSize - 1)] == expected;
  }
  // The rejected bytes may already hold the identifier of the first trace block, so the scan that
  // follows must see them again.
  if (!accepted) input.Seek(start);
  return accepted;
}

}  // namespace

double Seg2SampleIntervalInTimeUnit(double seconds) {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  if (h.TimeDimension == h.DistanceDimension) return seconds;
  double value = seconds * 1000;
  if (h.TimeDimension == "ns") value *= 1000000;
  if (h.TimeDimension == "ps") value *= 1000000000;
  if (h.TimeDimension == "\xB5s") value *= 1000;
  if (std::fabs(value - 0.031) < 1e-8) return 0.03125;
  if (std::fabs(value - 0.016) < 1e-8) return 0.015625;
  return value;
}

// `counted` goes on from the value the caller passes in, and the limit applies to that total; a
// limit of 0 or less means none. After a hit the input stands just behind the second byte, so the
// block starts two bytes before the position.
bool ScanForSeg2Identifier(SeekableInput& input, bool swapBytes, int64_t& counted, int64_t limit) {
  const uint8_t first = swapBytes ? 0x44 : 0x22;
  const uint8_t second = swapBytes ? 0x22 : 0x44;
  uint8_t previous = 0;
  uint8_t current = 0;
  while ((limit <= 0 || counted < limit) && input.ReadByte(current)) {
    ++counted;
    if (previous == first && current == second) return true;
    // Each byte can be the first of a pair, so the identifier is also found in 22 22 44.
    previous = current;
  }
  return false;
}

Seg2FileDescriptor ReadSeg2FileDescriptor(SeekableInput& input, bool swapBytes) {
  Seg2FileDescriptor d;
  uint16_t identifier = 0, revision = 0, pointerBytes = 0, traceCount = 0;
  // The four numbers and these 24 bytes make up the 32 fixed bytes. The first one is the size of
  // the string terminator, the next two its characters.
  std::array<uint8_t, 24> bytes{};
  if (!ReadSeg2Number(input, swapBytes, identifier) || !ReadSeg2Number(input, swapBytes, revision) ||
      !ReadSeg2Number(input, swapBytes, pointerBytes) || !ReadSeg2Number(input, swapBytes, traceCount) ||
      input.Read(bytes.data(), bytes.size()) < bytes.size()) {
    platform::ShowError(Seg2FormatCheckMessage);
    d.Aborted = true;
    return d;
  }
  d.TraceCount = traceCount;
  // Only the sizes the format defines are taken; the last one stays otherwise.
  if (bytes[0] == 1 || bytes[0] == 2) SeismicImport.Seg2TerminatorSize = bytes[0];
  uint32_t firstTracePointer = 0;
  // 0 stands for no usable pointer, either because the pointer block is too short for one or
  // because the file ends.
  if (pointerBytes < 4 || !ReadSeg2Number(input, swapBytes, firstTracePointer)) firstTracePointer = 0;
  // The strings start behind the trace pointers: 96 pointer bytes put them at byte 128.
  input.Seek(32 + int64_t{pointerBytes});

  const int64_t checkedLimit = int64_t{pointerBytes} + 34;
  int64_t counted = 0;
  // Runs while strings are accepted. The first one rejected starts the scan for the trace
  // identifier, and that pass ends the loop in every case, with the descriptor or with an error.
  while (true) {
    const bool accepted = ReadSeg2DescriptorString(input, swapBytes, bytes[1], bytes[2]);
    if (!accepted) {
      int64_t scanned = 0;
      const bool found = ScanForSeg2Identifier(input, swapBytes, scanned, kMostScannedBytes);
      // Adds bytes to a count of strings. Three strings directly followed by the identifier give 3
      // + 2 + 1 = 6, far below the limit of 130 that 96 pointer bytes allow; long padding can
      // exceed it.
      counted += scanned;
      if (!found) {
        platform::ShowError(std::string(Seg2FormatCheckMessage) + " or set change option swap bytes");
        d.Aborted = true;
        return d;
      }
    }
    if (++counted > kMostStringsWithoutCheck) {
      platform::ShowError(Seg2FormatCheckMessage);
      d.Aborted = true;
      return d;
    }
    if (accepted) continue;
    if (SeismicImport.ControlFormat && counted > checkedLimit) {
      // The check counts strings; the trace pointers tell where the first trace really lies.
      const int64_t firstTrace = input.Position() - 2;
      if (firstTracePointer != 0 && firstTracePointer != firstTrace) {
        platform::ShowError(Seg2FormatCheckMessage);
        d.Aborted = true;
        return d;
      }
      // Tells the caller that the count was over the limit and no pointer was there to settle it.
      d.UncheckedStringCount = firstTracePointer == 0;
    }
    return d;
  }
}

Seg2TraceDescriptor ReadSeg2TraceDescriptor(SeekableInput& input, bool swapBytes, bool sizesOnly) {
  Seg2TraceDescriptor d;
  uint16_t blockSize = 0;
  int32_t dataBlockSize = 0, sampleCount = 0;
  std::array<uint8_t, 20> fixed{};
  // The copy returned keeps the fields read up to the error.
  const auto unreadable = [&d]() {
    platform::ShowError("error during reading traceheader");
    d.Aborted = true;
    return d;
  };
  if (!ReadSeg2Number(input, swapBytes, blockSize) || !ReadSeg2Number(input, swapBytes, dataBlockSize) ||
      !ReadSeg2Number(input, swapBytes, sampleCount)) {
    return unreadable();
  }
  d.DataBlockSize = dataBlockSize;
  d.SampleCount = sampleCount;
  // Leaves the input 12 bytes into the block, identifier included, with the strings unread.
  if (sizesOnly) return d;
  if (input.Read(fixed.data(), fixed.size()) < fixed.size()) return unreadable();
  d.SampleFormat = fixed[0];

  const int32_t terminatorSize = SeismicImport.Seg2TerminatorSize;
  // The part already read: 2 bytes of identifier, 2 of block size, 4 of data size, 4 of sample
  // count and the 20 fixed bytes.
  int32_t consumed = 32;
  bool skipRest = false;
  while (consumed != blockSize) {
    // `consumed` only grows, so a block size below 32 is never met and the loop would run on to
    // the end of the file; this limit stops it.
    if (consumed > kMostTraceDescriptorBytes) {
      platform::ShowError(Seg2FormatCheckMessage);
      d.Aborted = true;
      return d;
    }
    uint8_t byte = 0;
    // With fewer than two bytes left there is no room for another length, so the remainder is
    // passed over byte by byte, as it is after a string that ends the evaluation.
    if (consumed > blockSize - 2 || skipRest) {
      if (!input.ReadByte(byte)) return unreadable();
      ++consumed;
      continue;
    }
    int16_t length = 0;
    if (!ReadSeg2Number(input, swapBytes, length)) return unreadable();
    consumed += 2;
    std::string text;
    bool complete = true;
    if (length == 0 && ImportConversion.ReadMarkerEvent) {
      // "ignore stringlengths": zero bytes, then a zero-terminated text.
      while ((complete = input.ReadByte(byte)) && byte == 0) ++consumed;
      while (complete && byte != 0) {
        ++consumed;
        // Longer texts are cut to 1000 characters, but their bytes are still read and counted so
        // that the position stays right.
        if (text.size() < kMostZeroTerminatedChars) text += static_cast<char>(byte);
        complete = input.ReadByte(byte);
      }
      if (complete) ++consumed;
    } else if (length > 0 && consumed < blockSize && consumed + length - 2 <= blockSize &&
               length - terminatorSize - 2 >= 0) {
      text = ReadText(input, length - terminatorSize - 2, complete);
      complete = complete && input.Skip(static_cast<size_t>(terminatorSize)) == static_cast<size_t>(terminatorSize);
      // The two length bytes are already counted. A string of length 12 at byte 32 has `consumed`
      // at 34 here, and 34 + 10 = 44 is where the next one starts.
      consumed += length - 2;
    } else {
      // A length that is 0 or does not fit the block passes for padding: the next length is tried
      // two bytes further on.
      continue;
    }
    if (!complete) return unreadable();
    skipRest = !ApplyTraceDescriptorString(text, d);
  }
  // Needs both locations, which can come in either order, so it waits for the end of the strings:
  // 10 and 14 give 12.
  d.CmpX = (d.SourceX + d.ReceiverX) * 0.5;
  return d;
}

}  // namespace io
