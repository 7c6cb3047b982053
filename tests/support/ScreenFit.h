#pragma once
// Checks that a window can be read and reached on a 1024 x 768 screen: the
// window with its frame fits the screen, and no caption is cut or covered.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QAbstractItemModel>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

// The screen every window must fit, and the room its frame takes there (a
// title bar and thin borders).
inline const QSize kSmallScreen(1024, 768);
inline const QSize kFrameAllowance(8, 40);

// Empty when the window, shown at its own size with its frame, fits the
// small screen; else what sticks out.
inline QString ScreenFitFault(const QWidget* window)
{
    const QSize room = kSmallScreen - kFrameAllowance;
    const QSize size = window->size();
    const QSize least = window->minimumSize().expandedTo(window->layout() ? window->minimumSizeHint() : QSize());
    QStringList faults;
    if (size.width() > room.width() || size.height() > room.height())
        faults << QStringLiteral("is %1 x %2").arg(size.width()).arg(size.height());
    if (least.width() > room.width() || least.height() > room.height())
        faults << QStringLiteral("cannot be smaller than %1 x %2").arg(least.width()).arg(least.height());
    return faults.join(QStringLiteral(", "));
}

// A caption as drawn: the mnemonic marks taken out ("&&" stands for "&").
inline QString ShownCaption(const QString& text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        out += text[i];
    }
    return out;
}

// A lone "&" before a blank or at the end is a caption's ampersand that Qt
// would take for a shortcut mark.
inline bool HasStrayMnemonic(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (i + 1 == text.size() || text[i + 1].isSpace())
            return true;
        ++i;   // "&&" or the marked letter
    }
    return false;
}

struct CaptionFault {
    QString control;
    QString problem;
};

namespace screenfit_detail {

inline QString nameOf(const QWidget* w)
{
    QString name = w->objectName();
    if (name.isEmpty()) {
        if (auto* l = qobject_cast<const QLabel*>(w))
            name = QStringLiteral("label \"%1\"").arg(l->text());
        else if (auto* b = qobject_cast<const QAbstractButton*>(w))
            name = QStringLiteral("button \"%1\"").arg(b->text());
        else
            name = QString::fromLatin1(w->metaObject()->className());
    }
    return name;
}

// The width a one-line caption needs inside the control, and the width the
// control gives it. Zero need: nothing to check.
inline std::pair<int, int> captionRoom(const QWidget* w)
{
    const QFontMetrics fm = w->fontMetrics();
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        if (l->wordWrap() || l->text().isEmpty() || Qt::mightBeRichText(l->text()) || !l->pixmap().isNull())
            return {0, 0};
        // A label marks a shortcut only for its buddy; otherwise "&" shows.
        const QString shown = l->buddy() ? ShownCaption(l->text()) : l->text();
        // Measured as the label measures itself: the drawn bounds.
        int widest = 0;
        for (const QString& line : shown.split(QLatin1Char('\n')))
            widest = std::max(widest, fm.boundingRect(QRect(0, 0, 4000, 400), Qt::AlignLeft, line).width());
        // The text's room: inside the frame and the contents margins, less
        // the margin on both sides and the indent on the aligned side.
        int indent = l->indent();
        if (indent < 0 && l->frameWidth() > 0)
            indent = fm.horizontalAdvance(QLatin1Char('x')) / 2 - l->margin();   // as the label draws
        const bool sideAligned = l->alignment() & (Qt::AlignLeft | Qt::AlignRight);
        return {widest, l->contentsRect().width() - 2 * l->margin() - (sideAligned ? std::max(indent, 0) : 0)};
    }
    if (auto* b = qobject_cast<const QPushButton*>(w)) {
        if (b->text().isEmpty())
            return {0, 0};
        QStyleOptionButton opt;
        opt.initFrom(b);
        const int bevel = b->style()->pixelMetric(QStyle::PM_ButtonMargin, &opt, b) +
                          2 * b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, b);
        const int icon = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
        return {fm.horizontalAdvance(ShownCaption(b->text())), b->width() - bevel - icon};
    }
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
        auto* b = static_cast<const QAbstractButton*>(w);
        if (b->text().isEmpty())
            return {0, 0};
        // The indicator and its spacing come from the control's own hint.
        const int text = fm.horizontalAdvance(ShownCaption(b->text()));
        const int indicator = b->sizeHint().width() - text;
        return {text, b->width() - indicator};
    }
    if (auto* g = qobject_cast<const QGroupBox*>(w)) {
        if (g->title().isEmpty())
            return {0, 0};
        return {fm.horizontalAdvance(ShownCaption(g->title())), g->width() - 8};
    }
    return {0, 0};
}

inline bool isCaptioned(const QWidget* w)
{
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QGroupBox*>(w);
}

} // namespace screenfit_detail

// The captions of window (labels, buttons, check boxes, option buttons, frame
// titles) that its layout cuts, that overlap a sibling control, or that hold
// a stray shortcut mark, and the column headings of its lists and tables that
// their columns cut. Controls inside scrolled areas, lists and tables are not
// looked at, nor controls that are hidden.
inline QVector<CaptionFault> CaptionFaults(const QWidget* window)
{
    using namespace screenfit_detail;
    QVector<CaptionFault> faults;
    const QList<QWidget*> all = window->findChildren<QWidget*>();
    for (const QWidget* w : all) {
        if (!w->isVisibleTo(window) || w->isWindow())
            continue;
        // Inside a view (scroll area, list, table, combo popup) the view
        // decides what shows.
        bool inView = false;
        for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
            if (p->inherits("QAbstractScrollArea") || p->inherits("QComboBox"))
                inView = true;
        if (inView)
            continue;
        const QString caption = qobject_cast<const QLabel*>(w)           ? static_cast<const QLabel*>(w)->text()
                                : qobject_cast<const QAbstractButton*>(w) ? static_cast<const QAbstractButton*>(w)->text()
                                : qobject_cast<const QGroupBox*>(w)       ? static_cast<const QGroupBox*>(w)->title()
                                                                          : QString();
        auto* label = qobject_cast<const QLabel*>(w);
        const bool marksShortcuts = !label || (label->buddy() && !Qt::mightBeRichText(caption));
        if (marksShortcuts && HasStrayMnemonic(caption))
            faults.append({nameOf(w), QStringLiteral("shortcut mark before a blank in \"%1\"").arg(caption)});
        const auto [need, room] = captionRoom(w);
        if (need > 0 && need > room)
            faults.append({nameOf(w), QStringLiteral("caption \"%1\" needs %2 px, has %3")
                                          .arg(ShownCaption(caption))
                                          .arg(need)
                                          .arg(room)});
    }
    // Column headings of lists and tables: each shown section holds its text.
    for (const QHeaderView* header : window->findChildren<QHeaderView*>()) {
        if (!header->isVisibleTo(window) || header->orientation() != Qt::Horizontal || !header->model())
            continue;
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int i = 0; i < header->count(); ++i) {
            if (header->isSectionHidden(i) || header->sectionSize(i) == 0)
                continue;
            const QString text = header->model()->headerData(i, Qt::Horizontal).toString();
            if (text.trimmed().isEmpty())
                continue;
            const int need = header->fontMetrics().horizontalAdvance(text) + 2 * margin;
            if (need > header->sectionSize(i))
                faults.append({nameOf(header->parentWidget()), QStringLiteral("column heading \"%1\" needs %2 px, has %3")
                                                                  .arg(text)
                                                                  .arg(need)
                                                                  .arg(header->sectionSize(i))});
        }
    }
    // Siblings that overlap: two shown controls under one parent whose
    // rectangles cross, where at least one carries a caption.
    for (const QWidget* parent : QList<const QWidget*>{window} + QList<const QWidget*>(all.cbegin(), all.cend())) {
        if (!parent->isVisibleTo(window) && parent != window)
            continue;
        if (parent->inherits("QAbstractScrollArea") || parent->inherits("QComboBox") ||
            parent->inherits("QAbstractSpinBox") || parent->inherits("QTabBar"))
            continue;
        bool inView = false;
        for (const QWidget* p = parent; p && p != window; p = p->parentWidget())
            if (p->inherits("QAbstractScrollArea"))
                inView = true;
        if (inView)
            continue;
        QList<const QWidget*> kids;
        for (const QObject* o : parent->children()) {
            auto* k = qobject_cast<const QWidget*>(o);
            if (k && !k->isWindow() && k->isVisibleTo(window) && k->width() > 0 && k->height() > 0)
                kids << k;
        }
        for (int i = 0; i < kids.size(); ++i)
            for (int j = i + 1; j < kids.size(); ++j) {
                if (!isCaptioned(kids[i]) && !isCaptioned(kids[j]))
                    continue;
                // A window's size grip sits in its corner over whatever is there.
                if (kids[i]->inherits("QSizeGrip") || kids[j]->inherits("QSizeGrip"))
                    continue;
                // One caption drawn twice, a little apart, is an embossed title.
                auto* l1 = qobject_cast<const QLabel*>(kids[i]);
                auto* l2 = qobject_cast<const QLabel*>(kids[j]);
                if (l1 && l2 && l1->text() == l2->text())
                    continue;
                const QRect cross = kids[i]->geometry().intersected(kids[j]->geometry());
                if (cross.width() > 1 && cross.height() > 1)
                    faults.append({nameOf(kids[i]), QStringLiteral("overlaps %1").arg(nameOf(kids[j]))});
            }
    }
    return faults;
}
