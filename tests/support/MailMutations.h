#pragma once
// Random damage to a message, for reading mutated mail: up to eight edits,
// each a changed byte, a cut of up to 20 bytes or a copied run of 30 bytes.
#include <QByteArray>
#include <QRandomGenerator>

inline QByteArray MutateMail(QByteArray data, QRandomGenerator& random)
{
    for (int e = 0, edits = 1 + int(random.bounded(8)); e < edits && !data.isEmpty(); ++e) {
        const int at = int(random.bounded(data.size()));
        switch (random.bounded(3)) {
        case 0: data[at] = char(random.bounded(256)); break;
        case 1: data.remove(at, int(random.bounded(20))); break;
        default: data.insert(at, data.mid(int(random.bounded(data.size())), 30)); break;
        }
    }
    return data;
}
