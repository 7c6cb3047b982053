/*
 * Shows one team's four text boxes filled from the editor's working copies. On OK it hands their
 * text, with the values the window opened with, to TakeTeamTextBoxes, then has the list window
 * redraw that team's line. The working copies are held by reference and changed in place.
 */
#include "season/frmEditCity.h"

#include "core/WindowHelpers.h"
#include "season/EditorHelpers.h"
#include "season/frmNFLCity.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmEditCity::frmEditCity(TeamTextEdits& edits, int code, frmNFLCity* list, QWidget* parent)
    : CentredDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint), m_edits(edits), m_code(code), m_list(list)
{
    setObjectName(QStringLiteral("frmEditCity"));
    setWindowTitle(QString());

    const struct { const char* caption; const char* limit; } rows[4] = {
        {"NFL City ", "13 Letters Max."},
        {"NFL Name ", "13 Letters Max."},
        {"City Abbrv. ", "3 Letters Max."},
        {"Team Abbrv. ", "3 Letters Max."},
    };
    auto* grid = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        auto* caption = new QLabel(QString::fromLatin1(rows[i].caption), this);
        caption->setObjectName(QStringLiteral("lblCaption(%1)").arg(i));
        auto* limit = new QLabel(QString::fromLatin1(rows[i].limit), this);
        limit->setObjectName(QStringLiteral("lblLimit(%1)").arg(i));
        m_txtInput[i] = new QLineEdit(this);
        m_txtInput[i]->setObjectName(QStringLiteral("txtInput(%1)").arg(i));
        RefuseCharactersOutsideCodePage(m_txtInput[i]);
        caption->setBuddy(m_txtInput[i]);
        grid->addWidget(caption, i, 0);
        grid->addWidget(m_txtInput[i], i, 1);
        grid->addWidget(limit, i, 2);
        // Each box's filter callback presses OK when that box holds text and does nothing when the
        // box is empty.
        new EntryBoxFilter(m_txtInput[i], EntryBoxFilter::AnyKey, [this](QLineEdit* box) {
            if (!box->text().isEmpty())
                m_cmdOK->click();
        });
        // Each box reports its own index, so OK follows only the box just changed: clearing one
        // box disables OK, and typing into another box enables it again.
        connect(m_txtInput[i], &QLineEdit::textChanged, this, [this, i] { onChanged(i); });
    }

    m_cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {m_cmdOK, cancel}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    connect(m_cmdOK, &QPushButton::clicked, this, &frmEditCity::onOK);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Opening: the values the working copies hold for the team.
    m_opening = m_edits.Values(m_code);
    for (int i = 0; i < 4; ++i)
        m_txtInput[i]->setText(m_opening[i]);
}

void frmEditCity::onChanged(int index)
{
    m_cmdOK->setEnabled(!m_txtInput[index]->text().isEmpty());
}

void frmEditCity::onOK()
{
    TeamTextValues boxes;
    for (int i = 0; i < 4; ++i)
        boxes[i] = m_txtInput[i]->text();
    TakeTeamTextBoxes(m_edits, m_code, boxes, m_opening);
    // The list line is redrawn after the working copies change, so it shows the new values.
    if (m_list)
        m_list->ReplaceSelectedLine(m_code);
    accept();
}
