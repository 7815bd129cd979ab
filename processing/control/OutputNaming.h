#pragma once
// Names of processing outputs: a step run with label 3 on LINE01.DAT writes LINE01.03T with the
// header LINE01.03R into the project's PROCDATA folder.
#include <cstdint>
#include <string>
#include <string_view>

namespace processing {

// Derives from DataFileNames[1], Sequence.ProcessingLabel and Globals.ProjectDir:
// OutputNaming.DataBaseName (the file name up to its first dot, upper case),
// Globals.OutputFileName (folder + base name + "." + two-digit label + "T", the file name upper
// case) and FileHeader.OutputHeaderFileName (the same ending in "R"). The folder is the
// project's PROCDATA folder (found ignoring case), or the project folder itself in crosshole
// mode and when the main form (`mainFormName`) is "Prestack_migration_form", "FK_Filter_Form" or
// "crosscorrelation_form". Touches no file and changes no existing name.
void BuildOutputFileName(std::string_view mainFormName = {});

// The label as two digits: 0 gives "00", 7 "07"; a longer text keeps its first two characters.
std::string TwoDigitLabel(int32_t label);

// The processing label as typed into a processing window: a whole number is taken clamped to
// 0..99; other text sets 0 and gives false, so the window shows its values again. Empty text
// changes nothing.
bool TakeTypedProcessingLabel(const std::string& text);

// True when `input` and `output` name the same file: the same existing file (whatever the
// spelling of the path), or the same path text when either does not exist.
bool InputIsOutput(const std::string& input, const std::string& output);

// Makes OutputNaming.SavedInputFileName the primary input again (DataFileNames[1],
// HeaderFileName and HeaderFileName4 := its header name) and reads its header keeping the
// display settings. Nothing when no input is remembered.
void ReloadOriginalInputFile();

}  // namespace processing
