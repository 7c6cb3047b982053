/*
 * Builds a borderless notice panel: three centred lines of white text on dark blue and a default
 * "&OK" button that accepts the dialog.
 */
#include "core/frmTest.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmTest::frmTest(QWidget* parent)
    // A tool window without a frame: no caption, no caption buttons and no
    // entry in the task bar.
    : CentredDialog(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmTest"));
    QPalette pal = palette();
    // The Window colour shows only because autoFillBackground is on. The labels take WindowText
    // from the inherited palette.
    pal.setColor(QPalette::Window, QColor(0, 0, 128));
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 18);
    const char* const lines[] = {"Use this option to set", "the speed and direction of the",
                                 "startup Splash Screen."};
    int i = 0;
    for (const char* text : lines) {
        auto* label = new QLabel(QString::fromLatin1(text), this);
        // The labels are named Label1(0) to Label1(2), in order.
        label->setObjectName(QStringLiteral("Label1(%1)").arg(i++));
        label->setAlignment(Qt::AlignHCenter);
        layout->addWidget(label);
    }
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    // As the default button, OK also accepts the dialog on Enter.
    ok->setDefault(true);
    layout->addSpacing(8);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}
