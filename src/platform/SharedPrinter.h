#pragma once
// The program's one printer: chosen in Printer Setup, used by every printout.
class QPrinter;

namespace platform {
QPrinter& SharedPrinter();
} // namespace platform
