#include "platform/SharedPrinter.h"

#include <QPrinter>

namespace platform {
QPrinter& SharedPrinter()
{
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}
} // namespace platform
