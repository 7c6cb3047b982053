#pragma once
// The splash notice: a borderless dark-blue panel telling what the splash
// option is for, closed with "&OK".
#include <QDialog>

class frmTest : public QDialog {
    Q_OBJECT
public:
    explicit frmTest(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool m_centred = false;
};
