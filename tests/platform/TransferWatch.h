#pragma once
// Watches the window thread while a transfer runs: a 10 ms timer records the
// longest gap between its ticks (a frozen event loop shows as a long gap),
// notes the transfer's progress dialog and, when asked, presses its Cancel.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

#include "support/WaitFor.h"

// The longest event-loop gap a test accepts while a transfer or a piece of
// work handed away runs. A loaded machine holds a window thread back for
// seconds at times (a 10 ms tick came 2.8 s late beside eight busy cores)
// without anything being wrong, so the bound is a few seconds more than that.
// What a test guards does not rest on the bound alone: the stalls it stages
// last until the test ends them (or far beyond the bound), and where it can,
// it holds the work until the window's call has returned and its event loop
// has run on (letLoopRun(), support/ReleaseLater.h), so a window that waited
// would still be waiting. bench_transfer and bench_mailbox print the real gaps.
inline constexpr qint64 kFrozenLoopMs = 5000;

class TransferWatch {
public:
    explicit TransferWatch(bool pressCancel = false) : m_pressCancel(pressCancel)
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
        m_clock.start();
        m_last = 0;
        m_timer.start();
    }

    qint64 maxGapMs = 0;
    qint64 ticks = 0;          // how often the loop has ticked
    bool dialogSeen = false;
    QString dialogText;        // the dialog's label when last seen
    qint64 cancelledAtMs = -1; // when Cancel was pressed, on clock()
    qint64 elapsedMs() const { return m_clock.elapsed(); }

    // Call right after the transfer returned: counts the time since the last
    // tick too, so a loop that never ticked shows its whole wait as the gap.
    void finish()
    {
        m_timer.stop();
        const qint64 now = m_clock.elapsed();
        maxGapMs = qMax(maxGapMs, now - m_last);
    }

    // Lets events run until the loop has ticked a few more times: run while
    // a step is held, it shows that the window thread does not wait for it
    // (a thread that waited would not tick until the step was let go).
    bool letLoopRun(int moreTicks = 5)
    {
        const qint64 until = ticks + moreTicks;
        return WaitFor([&] { return ticks >= until; });
    }

    static QProgressDialog* Dialog()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* d = qobject_cast<QProgressDialog*>(w);
                d && d->objectName() == QLatin1String("transferProgress") && d->isVisible())
                return d;
        }
        return nullptr;
    }

private:
    void tick()
    {
        const qint64 now = m_clock.elapsed();
        maxGapMs = qMax(maxGapMs, now - m_last);
        m_last = now;
        ++ticks;
        QProgressDialog* d = Dialog();
        if (!d)
            return;
        dialogSeen = true;
        if (auto* label = d->findChild<QLabel*>())
            dialogText = label->text();
        if (m_pressCancel && cancelledAtMs < 0) {
            if (auto* button = d->findChild<QPushButton*>()) {
                cancelledAtMs = now;
                button->click();
            }
        }
    }

    bool m_pressCancel;
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last;
};
