/*
 * Answers the quick load's questions about its formats from one constant table whose row order is
 * the dialog's entry order, so the filter text, the lookup by name and the special case of the
 * Ramac entry agree only while the rows stay in step with the entry constants.
 */
#include "analysis/QuickLoadFormats.h"

#include <array>

namespace analysis {
namespace {

constexpr std::array<QuickLoadFormat, QuickLoadFormatCount> kFormats{{
    {"SEGY(*.sgy;*.seg)", "*.sgy;*.seg", 20, "SEGY"},
    {"SEG2(*.sg2)", "*.sg2;*.dat;*.rad;*.seg2", 21, "SEG2"},
    {"Ramac(*.rd3;*.rd7)", "*.rd3;*.rd7", 8, "MALA RD3"},
    {"Radan(*.dzt)", "*.dzt", 1, "RADAN"},
    {"PulseEkko(*.dt1)", "*.dt1", 5, "PULSEEKKO"},
    {"Utsi(*.hdr)", "*.hdr", 14, "UTSI"},
    {"IDS(*.dt)", "*.dt", 19, "IDS"},
    {"IMPULSERADAR(*.iprb)", "*.iprb", 48, "IMPULSERADAR"},
    {"GEOSCAN32(*.gpr)", "*.gpr*", 10, "GEOSCAN32"},
    {"Sonvexw(*.??t)", "*.??t", 0, "SONVEXW"},
}};

// A digit has no case, so ".rd7" and ".RD7" both pass; an empty name does not.
bool EndsInSeven(const std::string& file) { return !file.empty() && file.back() == '7'; }

}  // namespace

// Entry 1 is row 0. at() throws std::out_of_range for an index outside the table, 0 included,
// because the cast turns -1 into a huge size_t.
const QuickLoadFormat& QuickLoadFormatAt(int32_t index) { return kFormats.at(static_cast<size_t>(index - 1)); }

std::string QuickLoadDialogFilter() {
  std::string filter;
  for (const QuickLoadFormat& format : kFormats) {
    if (!filter.empty()) filter += '|';
    filter += std::string(format.Description) + '|' + format.Masks;
  }
  return filter;
}

int32_t QuickLoadEntryOfFormatName(std::string_view formatName) {
  for (int32_t index = 1; index <= QuickLoadFormatCount; ++index) {
    if (formatName == QuickLoadFormatAt(index).FormatName) return index;
  }
  return 0;
}

std::string QuickLoadFormatName(int32_t index, const std::string& file) {
  if (index == QuickLoadRamacEntry && EndsInSeven(file)) return "MALA RD7";
  return QuickLoadFormatAt(index).FormatName;
}

float RamacSampleScale(const std::string& file) { return EndsInSeven(file) ? 0.0001F : 1.0F; }

}  // namespace analysis
