#pragma once
// The conversion of the listed foreign data files into profile file pairs in the raw-data
// folder, with the import report IMPORT.REP in the project folder and the hand-over of the
// result to the window that asked for it.
//
// The caller fills the run's lists and options first: ImportConversion (files, sequence,
// geometry file, check boxes), ImportRun (split size, further options), ImportSettings (byte
// order, free-layout sizes), GlobalSettings.ImportDir (input folder), FileNaming (RawDataDir,
// the output folder; the typed name and factor of the naming), ImportResult (the receiving
// window) and the header globals (data format, sampling, coordinates, line number, naming mode).
#include <cstdint>
#include <functional>
#include <memory>

#include "io/import/ImportFormatReader.h"

namespace io {

// Makes the reader of a format code; null for a format that cannot be converted.
using ImportReaderFactory = std::function<std::unique_ptr<ImportFormatReader>(int32_t formatCode)>;

// The readers of the formats this program converts.
std::unique_ptr<ImportFormatReader> MakeImportFormatReader(int32_t formatCode);

// Converts ImportConversion.ImportFileList[1..ImportFileCount] in format `formatCode`.
// `loadResult` false reads every header and trace without creating or writing any file (a dry
// run). `maxTraces` limits the traces (per channel) of one output. `aborted` tells the caller
// that the run did not complete: set for an empty list, a refused question, an input that
// cannot be read, a file error, the trace limit or a result that cannot be shown.
void ConvertImportFiles(bool loadResult, int32_t maxTraces, bool& aborted, int32_t formatCode);
// The same with the readers of `readers`.
void ConvertImportFiles(bool loadResult, int32_t maxTraces, bool& aborted, int32_t formatCode,
                        const ImportReaderFactory& readers);

}  // namespace io
