/*
 * Dialog that prints the blank selection sheet of one week, with or without edge digits. The week
 * list starts at the AppState's current week, and a choice in it writes back to CurrentWeek at
 * once, so the choice stays even if the dialog is cancelled. Print sends one sheet to the printer.
 * It closes the dialog only when printing succeeds.
 */
#include "sidepools/sportsbox/frmSBPrint.h"

#include "core/WindowHelpers.h"
#include "pool/PoolWidgets.h"
#include "sidepools/sportsbox/SportsBoxOutputs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

// Modal: returns only once the dialog closes.
void ShowSelectionSheet(AppState& s, QWidget* parent)
{
    frmSBPrint window(s, parent);
    window.exec();
}

frmSBPrint::frmSBPrint(AppState& s, QWidget* parent) : CentredDialog(parent), m_s(s)
{
    setObjectName(QStringLiteral("frmSBPrint"));
    setWindowTitle(QStringLiteral("The Sports Box"));

    lblTitle = new QLabel(QStringLiteral("The Sports Box Selection Sheet"), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setFrameShape(QFrame::Box);
    lblTitle->setAlignment(Qt::AlignCenter);
    lblTitle->setAutoFillBackground(true);
    QPalette pal = lblTitle->palette();
    pal.setColor(QPalette::Window, Qt::red);
    pal.setColor(QPalette::WindowText, Qt::white);
    lblTitle->setPalette(pal);

    ckDigits = new QCheckBox(QStringLiteral("Print Digits on Sides of Box"), this);
    ckDigits->setObjectName(QStringLiteral("ckDigits"));
    cboWeek = new QComboBox(this);
    cboWeek->setObjectName(QStringLiteral("cboWeek"));
    for (int w = 1; w <= kSeasonWeeks; ++w)
        cboWeek->addItem(QString::number(w));
    // The current week is clamped into 1..kSeasonWeeks before it becomes an index; for example, a
    // week of 0 selects the first entry.
    cboWeek->setCurrentIndex(std::clamp<int>(m_s.CurrentWeek, 1, kSeasonWeeks) - 1);
    // activated fires only on a choice made by the user, so the setCurrentIndex above does not
    // write the week back.
    connect(cboWeek, &QComboBox::activated, this, [this](int index) { m_s.CurrentWeek = index + 1; });

    cmdPrint = NamedButton(this, QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    cmdCancel = NamedButton(this, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));
    connect(cmdPrint, &QPushButton::clicked, this, &frmSBPrint::cmdPrint_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmSBPrint::reject);

    auto* week = new QHBoxLayout;
    week->addWidget(new QLabel(QStringLiteral("Week"), this));
    week->addWidget(cboWeek);
    week->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdCancel);
    auto* main = new QVBoxLayout(this);
    main->addWidget(lblTitle);
    main->addWidget(ckDigits);
    main->addLayout(week);
    main->addLayout(buttons);
    CenterForm(this);
}

void frmSBPrint::cmdPrint_Click()
{
    std::unique_ptr<platform::Printout> p = platform::NewPrinterPrintout(QStringLiteral("Sports Box Selection Sheet"));
    // On failure the document is abandoned and the dialog stays open for another try; on success
    // it closes as accepted.
    const platform::PrintResult r = PrintSelectionSheet(*p, m_s, cboWeek->currentIndex() + 1, ckDigits->isChecked());
    if (!r)
        p->KillDoc();
    platform::ShowPrintResult(r, false, this);
    if (r)
        accept();
}
