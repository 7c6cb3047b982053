/*
 * A fixed-size panel that downloads one text file and shows it read-only. The constructor places a
 * heading label and a text box at positions given in twips, and keepSize pins the panel and box
 * sizes again after every resize. GetFile joins CompanyURL and a file name, checks the address,
 * and downloads on a detached thread into a temporary file with a unique name. Completion is
 * queued back to the application's thread, where AsyncReadComplete stores the text with CR LF line
 * ends in m_text and shows it. The temporary file is deleted after that handler runs.
 */
#include "host/ctlHollis.h"

#include "core/WindowGeometry.h"
#include "platform/Net.h"
#include "platform/Windows1252.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QResizeEvent>
#include <QUrl>
#include <QUuid>

#include <thread>

namespace {
// The panel's fixed outer size in twips; keepSize converts it to pixels.
constexpr int kWidthTwips = 6700, kHeightTwips = 4000;
// The text box's size. Placed at x 210 with a width of 6255, it ends at 6465, inside the panel's
// 6700.
constexpr int kTextWidthTwips = 6255, kTextHeightTwips = 3345;
} // namespace

// Only '\n' is examined, so a CR LF already in the text becomes CR CR LF: "a\r\nb" gives
// "a\r\r\nb". The reserve allows one extra character per 16 and is only a starting capacity.
QString LineFeedsToCrLf(const QString& text)
{
    QString out;
    out.reserve(text.size() + text.size() / 16);
    for (QChar c : text) {
        if (c == QLatin1Char('\n'))
            out += QStringLiteral("\r\n");
        else
            out += c;
    }
    return out;
}

// AsyncReadComplete ignores any completion whose tag differs from this one, ignoring case.
QString ctlHollis::RequestTag()
{
    return QStringLiteral("QuollSelections");
}

// keepSize comes last because it resizes Text1, which must exist by then. The black background
// shows only because autofill is on.
ctlHollis::ctlHollis(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ctlHollis"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);

    Label1 = new QLabel(QStringLiteral(" The NFL Quoll's Weekly Selections"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setStyleSheet(QStringLiteral("background: transparent; color: rgb(0, 255, 255);"));
    QFont f(QStringLiteral("Verdana"), 9);
    f.setBold(true);
    Label1->setFont(f);
    Label1->setGeometry(TwipsToPixelsX(240), TwipsToPixelsY(90), TwipsToPixelsX(6150), TwipsToPixelsY(240));

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setStyleSheet(QStringLiteral("QPlainTextEdit { background: rgb(255, 255, 192); color: black; }"));
    Text1->move(TwipsToPixelsX(210), TwipsToPixelsY(420));
    keepSize();
}

void ctlHollis::setCompanyURL(const QString& url)
{
    m_companyUrl = url;
    emit CompanyURLChanged(url);
}

void ctlHollis::keepSize()
{
    // A fixed size holds whatever size the host asks for, shown or not.
    const QSize fixed(TwipsToPixelsX(kWidthTwips), TwipsToPixelsY(kHeightTwips));
    // The checks make the second pass a no-op. That pass comes from the resizeEvent that this
    // resize itself causes.
    if (minimumSize() != fixed || maximumSize() != fixed)
        setFixedSize(fixed);
    if (size() != fixed)
        resize(fixed);
    Text1->resize(TwipsToPixelsX(kTextWidthTwips), TwipsToPixelsY(kTextHeightTwips));
}

// The base handler runs first, and then the fixed size is asserted again, whoever asked for the
// new size.
void ctlHollis::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    keepSize();
}

void ctlHollis::GetFile(const QString& name)
{
    // Joined as given: the address is the host's to judge.
    const QString address = m_companyUrl + QLatin1Char('/') + name;
    // StrictMode makes a malformed address invalid instead of silently corrected. Any failure,
    // including a missing host or a scheme other than http or https, gives error 1024 without
    // starting a download.
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        emit OnLineError(QStringLiteral("Could Not Retrieve File."), 1024);
        return;
    }
    // A new UUID per call keeps two downloads running at once from writing to the same temporary
    // file.
    const QString local = QDir::temp().filePath(QStringLiteral("quoll-%1.txt")
                                                    .arg(QUuid::createUuid().toString(QUuid::WithoutBraces)));
    // The QPointer becomes null if the panel is destroyed before the download ends, so the
    // completion then skips the handler.
    QPointer<ctlHollis> self(this);
    const QString tag = RequestTag();
    // The thread is detached, so GetFile returns at once, and nothing can wait for or cancel the
    // download.
    std::thread([self, address, local, tag] {
        const platform::NetResult got = platform::DownloadUrlToFile(address, local);
        // Queuing on qApp runs the completion on the application's thread. The context is qApp,
        // not the panel, so the file is still removed after the panel is gone.
        QMetaObject::invokeMethod(
            qApp,
            [self, tag, local, ok = got.ok] {
                if (self)
                    self->AsyncReadComplete(tag, local, ok);
                QFile::remove(local);
            },
            Qt::QueuedConnection);
    }).detach();
}

void ctlHollis::AsyncReadComplete(const QString& tag, const QString& localPath, bool ok)
{
    // A completion carrying another tag leaves m_text and the box unchanged.
    if (tag.compare(RequestTag(), Qt::CaseInsensitive) != 0)
        return;
    QFile f(localPath);
    // A failed download and a file that cannot be opened both give error 1028, and the earlier
    // text stays shown.
    if (!ok || !f.open(QIODevice::ReadOnly)) {
        emit OnLineError(QStringLiteral("Error in Downloading File."), 1028);
        return;
    }
    m_text = LineFeedsToCrLf(platform::FromWindows1252(f.readAll()));
    // The box shows each CR LF as one line break.
    QString shown = m_text;
    // The replace turns CR CR LF into CR LF, and the remove then drops the stray CR. For example,
    // "a\r\r\nb" becomes "a\nb", one line break.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).remove(QLatin1Char('\r'));
    Text1->setPlainText(shown);
}
