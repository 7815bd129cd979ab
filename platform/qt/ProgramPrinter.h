#pragma once
// The program's one printer: the printer set-up of the main window chooses it and its page,
// and every print of the program goes to it.
class QPrinter;

namespace platform {

QPrinter& ProgramPrinter();

}  // namespace platform
