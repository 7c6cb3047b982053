#pragma once
// Copying a file through the one whole-file writer.
#include "platform/FileWriter.h"

namespace platform {

// Copies source over target (replacing it) through WriteWholeFile; a source
// that cannot be read fails with its reason and leaves target as it was.
FileResult CopyWholeFile(const QString& source, const QString& target);

} // namespace platform
