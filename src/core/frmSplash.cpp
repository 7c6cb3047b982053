/*
 * Runs the program's start-up window. The constructor sizes and centres the splash, sets the wait
 * cursor, loads the shared state and prepares a 500 ms timer without starting it. Start() shows
 * the window and starts the timer. The first tick creates, loads and shows the main window, hands
 * it out through mainWindowShown, and disposes of the splash. paintEvent draws a ball and the
 * program's name.
 */
#include "core/frmSplash.h"

#include "core/AppState.h"
#include "core/Backgrounds.h"
#include "core/Startup.h"
#include "core/SystemHelpers.h"
#include "core/WindowGeometry.h"
#include "core/WindowHelpers.h"
#include "core/frmMain.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>

frmSplash::frmSplash(AppState& state, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), m_state(state)
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QStringLiteral("Quillbrook2017"));
    int w = TwipsToPixelsX(3924), h = TwipsToPixelsY(1512);
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Above 100 logical dpi both sides shrink by 1.25; for example, 300 px becomes 240.
    if (screen && screen->logicalDotsPerInchX() > 100.0) {
        w = qRound(w / 1.25);
        h = qRound(h / 1.25);
    }
    resize(w, h);
    CenterForm(this);
    // Stays in force until onTick restores it; this is the only restore.
    QApplication::setOverrideCursor(Qt::WaitCursor);

    // The state loads synchronously here, before Start(), so it is in place when the main window's
    // Load() runs.
    SplashLoadState(m_state);

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(500);
    connect(m_timer, &QTimer::timeout, this, &frmSplash::onTick);
}

void frmSplash::Start()
{
    // Platform id 2 shows the window at once. Any other id opens it with the zoom, using the
    // state's SplashCenter and SplashSteps.
    if (GetPlatformId() == 2) {
        CenterForm(this);
        show();
    } else {
        CenterForm(this);
        ZoomOpenForm(this, m_state.SplashCenter, m_state.SplashSteps);
    }
    m_timer->start();
}

void frmSplash::onTick()
{
    // Stopping first makes the tick one-shot. The m_main check keeps a queued second tick from
    // building another main window.
    m_timer->stop();
    if (m_main)
        return;
    m_main = new frmMain(m_state);
    // The main window frees itself when closed, since the splash that created it is deleted just
    // below.
    m_main->setAttribute(Qt::WA_DeleteOnClose);
    m_main->Load();
    QApplication::restoreOverrideCursor();
    m_main->show();
    emit mainWindowShown(m_main);
    hide();
    // Deletion waits until control returns to the event loop, after the signal's receivers have
    // run.
    deleteLater();
}

void frmSplash::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    const int h = height();
    // A football on the left, the program's name on the right.
    p.save();
    // Centres the ball 0.6 h from the left edge and halfway down; the ellipse is 0.8 h by 0.48 h.
    p.translate(h * 0.6, h / 2.0);
    p.rotate(-30);
    p.setPen(QPen(QColor(60, 30, 10), 2));
    p.setBrush(QColor(139, 69, 19));
    p.drawEllipse(QRectF(-h * 0.4, -h * 0.24, h * 0.8, h * 0.48));
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(QPointF(-h * 0.15, 0), QPointF(h * 0.15, 0));
    for (int i = -2; i <= 2; ++i)
        p.drawLine(QPointF(i * h * 0.06, -h * 0.05), QPointF(i * h * 0.06, h * 0.05));
    p.restore();
    // The name on two lines, as large as the room beside the ball allows.
    const QRect text(int(h * 1.15), h / 10, width() - int(h * 1.15) - h / 10, h - h / 5);
    const QString name = QStringLiteral("NFL Quillbrook\n2017");
    QFont f = font();
    f.setBold(true);
    // Tries pixel sizes from h/3 downward and keeps the first one whose text fits the width. For
    // example, h = 100 starts at 33 px. If none fits, the font stays at 8 px.
    for (int px = h / 3; px >= 8; --px) {
        f.setPixelSize(px);
        if (QFontMetrics(f).boundingRect(text, Qt::AlignCenter, name).width() <= text.width())
            break;
    }
    p.setFont(f);
    p.setPen(QColor(0, 0, 128));
    p.drawText(text, Qt::AlignCenter, name);
    p.setPen(QColor(0, 0, 128));
    // The -1 adjustment keeps the one-pixel border inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
