/*
 * Shows every member's contact details in a read-only grid and lets them be printed or saved as a
 * comma-delimited text file. fillGrid builds the rows once, in the constructor. The print and
 * text-file commands both read the grid back through GridRows, so they output exactly what is
 * displayed. OK and Cancel both just close the dialog, because nothing here is edited.
 */
#include "pool/frmnewinfo.h"

#include "core/ReportOutput.h"
#include "core/WindowGeometry.h"
#include "platform/Dialogs.h"
#include "platform/Printout.h"
#include "platform/ProgramFolder.h"
#include "pool/PoolWidgets.h"
#include "pool/RosterContacts.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

frmnewinfo::frmnewinfo(AppState& state, QWidget* parent) : CentredDialog(parent), m_state(state)
{
    setObjectName(QStringLiteral("frmnewinfo"));
    setWindowTitle(QStringLiteral("Info"));

    auto* heading = new QLabel(QStringLiteral("Contact Information"), this);
    heading->setObjectName(QStringLiteral("Label1"));
    QFont hf = heading->font();
    hf.setBold(true);
    hf.setPointSizeF(hf.pointSizeF() * 1.4);
    heading->setFont(hf);
    heading->setAlignment(Qt::AlignCenter);

    m_grid = new QTableWidget(this);
    m_grid->setObjectName(QStringLiteral("grdstandings"));
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();

    auto* cmdprint = NamedButton(this, QStringLiteral("cmdprint"), QStringLiteral("Print"));
    auto* cmdtextfile = NamedButton(this, QStringLiteral("cmdtextfile"), QStringLiteral("Create Text File"));
    auto* command1 = NamedButton(this, QStringLiteral("Command1"), QStringLiteral("Ok"));
    auto* command2 = NamedButton(this, QStringLiteral("Command2"), QStringLiteral("Cancel"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdprint);
    buttons->addWidget(cmdtextfile);
    buttons->addStretch();
    buttons->addWidget(command1);
    buttons->addWidget(command2);

    auto* main = new QVBoxLayout(this);
    main->addWidget(heading);
    main->addWidget(m_grid, 1);
    main->addLayout(buttons);

    connect(cmdprint, &QPushButton::clicked, this, [this] { cmdprint_Click(); });
    connect(cmdtextfile, &QPushButton::clicked, this, [this] { cmdtextfile_Click(); });
    connect(command1, &QPushButton::clicked, this, [this] { close(); });
    connect(command2, &QPushButton::clicked, this, [this] { close(); });

    SetDesignSizeTwips(this, 13000, 7000);
    QApplication::restoreOverrideCursor();
    fillGrid();
}

void frmnewinfo::fillGrid()
{
    const QVector<QStringList> rows = ContactRows(m_state.Players, m_state.PlayerCount);
    m_grid->clear();
    m_grid->setRowCount(int(rows.size()));
    m_grid->setColumnCount(kContactColumns);

    const QFontMetrics fm(font());
    // Each row is two text lines high plus 50 twips of space, so cells can hold two lines.
    const int rowHeight = 2 * fm.boundingRect(QStringLiteral("A")).height() + TwipsToPixelsY(50);
    m_grid->verticalHeader()->setMinimumSectionSize(rowHeight);
    m_grid->verticalHeader()->setDefaultSectionSize(rowHeight);

    // One sample text per column sets that column's width; kSamples must hold at least
    // kContactColumns entries, since it is indexed by column.
    static const QStringList kSamples = {
        QStringLiteral("ABCDEFGHIJKLMNOP"), QStringLiteral("ABCDEFGHIJKLMNOP"), QStringLiteral("abcabcabcabc"),
        QStringLiteral("theverylongemailaddraaaaaaaaaaaa"), QStringLiteral("PicksheetPWaaa"),
        QStringLiteral("Season1aa"), QStringLiteral("Weeklyaa"), QStringLiteral("Survivoraaa"),
        QStringLiteral("SurvivorIIaa"), QStringLiteral("Marginaaa"), QStringLiteral("Highaaa"),
        QStringLiteral("Conferenceaaa"), QStringLiteral("LowPositionaaa")};
    for (int c = 0; c < kContactColumns; ++c)
        m_grid->setColumnWidth(c, fm.horizontalAdvance(kSamples[c]));

    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < kContactColumns; ++c) {
            // value(c) gives an empty cell when a row has fewer than kContactColumns fields.
            auto* item = new QTableWidgetItem(rows[r].value(c));
            item->setTextAlignment(c == 0 ? Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter) : Qt::Alignment(Qt::AlignCenter));
            m_grid->setItem(r, c, item);
        }
    }
}

QVector<QStringList> frmnewinfo::GridRows() const
{
    QVector<QStringList> rows;
    for (int r = 0; r < m_grid->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < m_grid->columnCount(); ++c) {
            const QTableWidgetItem* item = m_grid->item(r, c);
            // Cells without an item come back as empty strings, so every row has the grid's full
            // column count.
            row << (item ? item->text() : QString());
        }
        rows << row;
    }
    return rows;
}

void frmnewinfo::cmdtextfile_Click()
{
    const QString path = TextFilePath(kContactFileName);
    // Every member's password, e-mail and phone: for the administrator only.
    const StoreResult written =
        WriteTextLines(path, ContactFileLines(GridRows()), platform::FileAccess::OwnerOnly);
    // Switches back to the program folder whether or not the write succeeded, before either
    // message is shown.
    platform::EnterProgramFolder();
    if (!written.ok) {
        platform::MsgBox(CannotWriteText(path, written.error), platform::OKOnly | platform::Exclamation,
                         QString(), this);
        return;
    }
    platform::MsgBox(QStringLiteral("A comma delimited text file named ") + kContactFileName
                         + QStringLiteral(" was created and placed in the TxtFiles directory."),
                     platform::OKOnly | platform::Information, QStringLiteral("Pool Member Contact Information"),
                     this);
}

void frmnewinfo::cmdprint_Click()
{
    std::unique_ptr<platform::Printout> printout =
        platform::NewPrinterPrintout(QStringLiteral("Player Contact Information"));
    const platform::PrintResult result = PrintContactList(*printout, GridRows());
    // On a failed print the partly built document is abandoned before the result is shown.
    if (!result)
        printout->KillDoc();
    platform::ShowPrintResult(result, false, this);
}

// Shows the contact list modal over parent; the dialog lives on the stack and is destroyed when
// exec returns.
void ShowContactList(AppState& state, QWidget* parent)
{
    frmnewinfo window(state, parent);
    window.exec();
}
