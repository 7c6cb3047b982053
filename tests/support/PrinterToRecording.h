#pragma once
// While alive, the printer of every report draws onto a recording that the
// test reads instead of the shared printer.
#include "platform/Printout.h"

#include <memory>

struct PrinterToRecording {
    std::shared_ptr<platform::PrintRecording> record = std::make_shared<platform::PrintRecording>();
    PrinterToRecording()
    {
        auto rec = record;
        platform::SetPrinterPrintoutMaker([rec] { return platform::Printout::ForRecording(rec); });
    }
    ~PrinterToRecording() { platform::SetPrinterPrintoutMaker({}); }
};
