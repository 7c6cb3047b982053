/*
 * Builds a modal list of release changes. The constructor sets the font for the whole dialog,
 * greys the list, converts its margins and design size from twips, and fills the list from the
 * static Items(). ShowWhatsNew runs the dialog as a stack object.
 */
#include "core/whatsnewform.h"

#include "core/WindowGeometry.h"

#include <QListWidget>
#include <QVBoxLayout>

whatsnewform::whatsnewform(QWidget* parent) : CentredDialog(parent)
{
    setObjectName(QStringLiteral("whatsnewform"));
    setWindowTitle(QStringLiteral("Whats New"));
    // Falls back to the system's font when Comic Sans MS is not installed.
    QFont f(QStringLiteral("Comic Sans MS"));
    // The font is set on the dialog, so the list inherits it.
    f.setPointSizeF(10.2);
    setFont(f);

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("List1"));
    QPalette pal = m_list->palette();
    // Grey background for the list's item area.
    pal.setColor(QPalette::Base, QColor(192, 192, 192));
    m_list->setPalette(pal);

    auto* layout = new QVBoxLayout(this);
    // The top margin (360 twips) is three times the others (120).
    layout->setContentsMargins(TwipsToPixelsX(120), TwipsToPixelsY(360), TwipsToPixelsX(120),
                               TwipsToPixelsY(120));
    layout->addWidget(m_list);

    SetDesignSizeTwips(this, 10044, 8268);
    fillList();
}

// Static, so the text can be read without building a window. The first entry is an indented
// version heading and the last is a separator line.
QStringList whatsnewform::Items()
{
    return {
        QStringLiteral("                    V1.00"),
        QStringLiteral(" - Email Reminder - button to find players who have not put in sunday picks"),
        QStringLiteral(" - Add win background colour option into allpicks page (picks2.htm)"),
        QStringLiteral(" - Added points remaining into weekly results for Confidence pool"),
        QStringLiteral(" - Added Import NFL point spreads for current week"),
        QStringLiteral(" - Consensus page now created in AllPicks by games selected to print"),
        QStringLiteral(" - Confidence Pool- points available by # games on pick sheet"),
        QStringLiteral(" - Admin page now can delete players from Host password/signup files"),
        QStringLiteral(" - Point Spreads can now be imported via Imports->Point Spreads"),
        QStringLiteral(" - New Picksheet addition.Smart Picksheet will reload players picks for resubmission"),
        QStringLiteral("   --------------------------------------"),
    };
}

void whatsnewform::fillList()
{
    // Clearing first keeps a repeat call from adding the items twice.
    m_list->clear();
    m_list->addItems(Items());
}

void ShowWhatsNew(QWidget* parent)
{
    // exec blocks until the dialog closes; the form is destroyed on return.
    whatsnewform form(parent);
    form.exec();
}
