/*
 * Shared pieces of the season editor windows: an event filter that selects, limits and submits
 * what is typed in an entry box, week-list setup kept inside the season's weeks, a bottom row
 * layout, one row of game-slot controls placed in a grid, a season save that reports a failed
 * write in a message box, and a modal wait run by a local event loop. The routines keep no state
 * of their own and work only on the widgets or state passed in.
 */
#include "season/EditorHelpers.h"

#include "core/AppState.h"
#include "core/NumericEntry.h"
#include "core/WindowHelpers.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QDialog>
#include <QEventLoop>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

// The box is the filter's parent, so the filter is deleted with the box and cannot outlive the
// widget it watches.
EntryBoxFilter::EntryBoxFilter(QLineEdit* box, Keys keys, std::function<void(QLineEdit*)> onEnter, int maxLength)
    : QObject(box), m_box(box), m_keys(keys), m_onEnter(std::move(onEnter)), m_maxLength(maxLength)
{
    box->installEventFilter(this);
}

// Returning false lets an event reach the box and true swallows it. Focus events always pass.
// Enter is swallowed only when a handler is set. Other keys go to FilterNumericKey unless any key
// is allowed.
bool EntryBoxFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_box)
        return false;
    if (event->type() == QEvent::FocusIn) {
        // Deferred, so that the click that gave the focus does not undo it.
        QPointer<QLineEdit> box = m_box;
        // The box is the timer's context and the QPointer is checked before use, so a box deleted
        // before the timer fires is not touched.
        QTimer::singleShot(0, m_box, [box] {
            if (box)
                SelectAllText(box);
        });
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && m_onEnter) {
        m_onEnter(m_box);
        return true;
    }
    if (m_keys == AnyKey)
        return false;
    return FilterNumericKey(m_box, *key, m_keys == Digits ? NumericKeys::Digits : NumericKeys::DigitsAndPoint,
                            m_maxLength);
}

int ShownWeekOf(int currentWeek)
{
    // Example: a current week of 0 shows week 1, and a week past kSeasonWeeks shows the last week.
    return std::clamp(currentWeek, 1, kSeasonWeeks);
}

void FillWeekList(QComboBox* weekList, int week)
{
    // Items are appended, not replaced, so the list should start empty. Item i holds week i + 1,
    // which is why the index selected is week - 1.
    for (int w = 1; w <= kSeasonWeeks; ++w)
        weekList->addItem(QString::number(w));
    weekList->setCurrentIndex(week - 1);
}

// The returned layout has no parent, so the caller must add it to a layout, which then owns it.
QHBoxLayout* WeekListAndButtons(QWidget* parent, QComboBox* weekList, std::initializer_list<QPushButton*> buttons)
{
    auto* weekCaption = new QLabel(QStringLiteral("Week"), parent);
    weekCaption->setObjectName(QStringLiteral("lblWeek"));
    auto* week = new QVBoxLayout;
    week->addWidget(weekCaption, 0, Qt::AlignHCenter);
    week->addWidget(weekList);
    auto* row = new QHBoxLayout;
    row->addLayout(week);
    row->addStretch(1);
    for (QPushButton* b : buttons) {
        // With auto-default off, a button that takes the focus does not become the button Enter
        // presses.
        b->setAutoDefault(false);
        row->addWidget(b, 0, Qt::AlignBottom);
    }
    return row;
}

GameRowControls AddGameRow(QWidget* parent, QGridLayout* grid, int k, int row)
{
    GameRowControls c;
    c.lblAway = new QLabel(parent);
    c.lblAway->setObjectName(QStringLiteral("lblAway(%1)").arg(k));
    c.lblAway->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    c.lblAway->setMinimumWidth(110);
    c.lblHome = new QLabel(parent);
    c.lblHome->setObjectName(QStringLiteral("lblHome(%1)").arg(k));
    c.lblHome->setMinimumWidth(110);
    c.txtAway = new QLineEdit(parent);
    c.txtAway->setObjectName(QStringLiteral("txtAway(%1)").arg(k));
    c.txtHome = new QLineEdit(parent);
    c.txtHome->setObjectName(QStringLiteral("txtHome(%1)").arg(k));
    grid->addWidget(c.lblAway, row, 0);
    grid->addWidget(c.txtAway, row, 1);
    grid->addWidget(c.txtHome, row, 2);
    grid->addWidget(c.lblHome, row, 3);
    // A week with fewer games hides rows without closing them up: the window
    // keeps its size and the rows stay at the top.
    for (QWidget* w : std::initializer_list<QWidget*>{c.lblAway, c.txtAway, c.txtHome, c.lblHome})
        KeepPlaceWhenHidden(w);
    return c;
}

bool SaveSeasonAndReport(AppState& state, QWidget* parent)
{
    // Nothing is undone when the write fails; the caller decides from the return value whether to
    // go on.
    const StoreResult r = SaveSeason(state);
    if (!r.ok)
        platform::MsgBox(QStringLiteral("The season file \"") + kSeasonFileName +
                             QStringLiteral("\" could not be written.\r\n") + r.error,
                         platform::OKOnly | platform::Exclamation, QString(), parent);
    return r.ok;
}

int RunModal(QDialog& dialog)
{
    // Modality is set before show(), because Qt does not apply a change of modality to a window
    // that is already visible.
    dialog.setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    int result = QDialog::Rejected;
    // The lambda captures locals by reference. This holds because exec() below does not return
    // until the loop quits.
    QObject::connect(&dialog, &QDialog::finished, &loop, [&](int r) {
        result = r;
        loop.quit();
    });
    // If the dialog is destroyed without finishing, the loop still quits and the result stays
    // Rejected.
    QObject::connect(&dialog, &QObject::destroyed, &loop, &QEventLoop::quit);
    dialog.show();
    loop.exec(QEventLoop::DialogExec);
    return result;
}
