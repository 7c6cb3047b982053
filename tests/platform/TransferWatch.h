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

// The longest event-loop gap a test accepts while a transfer runs. A window
// thread that waits on the network stays frozen for as long as the peer
// stalls: seconds. A busy machine can hold back a 10 ms tick for a few hundred
// milliseconds without anything being wrong. The bound sits between the two,
// and the stalls the tests stage last at least twice as long, so a freeze
// still fails them. bench_transfer prints the real gaps beside the stalls.
inline constexpr qint64 kFrozenLoopMs = 1000;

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
