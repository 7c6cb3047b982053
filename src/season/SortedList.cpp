#include "season/SortedList.h"

#include <algorithm>
#include <numeric>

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
    // Each text added goes after every entry that does not sort after it:
    // the order of a stable sort, which takes n log n steps where adding one
    // after the other takes n * n.
    QVector<int> order(texts.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return SortsBefore(texts[a], texts[b]); });
    return order;
}
