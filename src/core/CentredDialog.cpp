/*
 * Places the dialog once, on its first show, when its size is known; later shows leave it where it
 * is.
 */
#include "core/CentredDialog.h"

#include "core/WindowHelpers.h"

void CentredDialog::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!m_placed) {
        m_placed = true;
        placeOnFirstShow();
    }
}

void CentredDialog::placeOnFirstShow()
{
    CenterForm(this);
}
