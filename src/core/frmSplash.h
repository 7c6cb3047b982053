#pragma once
// The splash window: the program's start. Its load puts the shared state in
// place; its timer shows the main window 500 ms later.
#include <QWidget>

class QTimer;
struct AppState;
class frmMain;

class frmSplash : public QWidget {
    Q_OBJECT
public:
    explicit frmSplash(AppState& state, QWidget* parent = nullptr);

    // Shows the splash (with its zoom when configured) and starts the timer.
    void Start();
    frmMain* MainWindow() const { return m_main; }
    QTimer* Timer1() const { return m_timer; }

signals:
    void mainWindowShown(frmMain* main);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void onTick();

    AppState& m_state;
    QTimer* m_timer = nullptr;
    frmMain* m_main = nullptr;
};
