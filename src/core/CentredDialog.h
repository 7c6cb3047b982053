#pragma once
// A dialog that centres itself on its screen the first time it is shown, when
// its size is known.
#include <QDialog>

class CentredDialog : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

protected:
    void showEvent(QShowEvent* e) override;
    // The placing on the first show: centred on the screen.
    virtual void placeOnFirstShow();

private:
    bool m_placed = false;
};
