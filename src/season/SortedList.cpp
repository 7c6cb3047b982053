#include "season/SortedList.h"

bool SortsBefore(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

int SortedInsertPosition(const QStringList& sorted, const QString& text)
{
    int lo = 0, hi = int(sorted.size());
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (SortsBefore(text, sorted[mid]))
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

QVector<int> SortedOrder(const QStringList& texts)
{
    QStringList shown;
    QVector<int> order;
    for (int i = 0; i < texts.size(); ++i) {
        const int at = SortedInsertPosition(shown, texts[i]);
        shown.insert(at, texts[i]);
        order.insert(at, i);
    }
    return order;
}
