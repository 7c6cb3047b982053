#pragma once
#include <QByteArray>

namespace pdf {

// ASCII85 text of the bytes, ending in "~>", with no line breaks. A full group
// of four zero bytes is written "z"; a short last group never is.
QByteArray ASCII85Encode(const QByteArray& data);

} // namespace pdf
