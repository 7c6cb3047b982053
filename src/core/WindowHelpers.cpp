#include "core/WindowHelpers.h"

#include "platform/Dialogs.h"
#include "platform/Windows1252.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStringView>
#include <QTimer>
#include <QSizePolicy>
#include <QWidget>

#include <algorithm>

void CenterForm(QWidget* window)
{
    if (!window)
        return;
    QScreen* screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize size = window->frameGeometry().size();
    window->move(area.x() + (area.width() - size.width()) / 2,
                 area.y() + (area.height() - size.height()) / 2);
}

void CenterOnOwner(QWidget* window, const QWidget* owner)
{
    if (!window)
        return;
    const QWidget* over = owner ? owner->window() : nullptr;
    if (!over || !over->isVisible()) {
        CenterForm(window);
        return;
    }
    const QSize size = window->frameGeometry().size();
    QPoint at = over->frameGeometry().center() - QPoint(size.width() / 2, size.height() / 2);
    if (const QScreen* screen = over->screen()) {
        const QRect area = screen->availableGeometry();
        at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - size.width())));
        at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height())));
    }
    window->move(at);
}

void SelectAllText(QLineEdit* box)
{
    if (!box)
        return;
    box->setSelection(0, int(box->text().size()));
}

// ---------------------------------------------------------------------------
// Characters the single-byte character set cannot hold

QString CodePageRefusalText(const QString& characters)
{
    const bool one = QStringView(characters).toUcs4().size() == 1;
    return (one ? QStringLiteral("The character ") : QStringLiteral("The characters ")) + QLatin1Char('"') +
           characters + QLatin1Char('"') +
           (one ? QStringLiteral(" cannot be stored and was not entered.")
                : QStringLiteral(" cannot be stored and were not entered.")) +
           QStringLiteral("\r\nNames and texts can hold only the characters of the Western European "
                          "(Windows-1252) character set.");
}

namespace {

// Watches one box: whatever the user types, pastes or drops that the code
// page cannot hold is taken out again at once, and one message names it once
// the edit is over (several refusals in one go make one message).
class CodePageGuard : public QObject {
public:
    explicit CodePageGuard(QLineEdit* box) : QObject(box), m_box(box)
    {
        connect(box, &QLineEdit::textEdited, this, [this](const QString& text) { onEdited(text); });
    }

private:
    void onEdited(const QString& text)
    {
        const QString refused = platform::CharactersOutsideWindows1252(text);
        if (refused.isEmpty())
            return;
        const int cursor = m_box->cursorPosition();
        QString kept;
        int keptCursor = 0;
        for (qsizetype i = 0; i < text.size();) {
            const qsizetype length =
                (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ? 2 : 1;
            const QStringView one = QStringView(text).mid(i, length);
            if (platform::CharactersOutsideWindows1252(one.toString()).isEmpty()) {
                kept += one;
                if (i < cursor)
                    keptCursor += int(length);
            }
            i += length;
        }
        m_box->setText(kept);
        m_box->setCursorPosition(keptCursor);

        m_pending = platform::CharactersOutsideWindows1252(m_pending + refused);
        if (m_messageDue)
            return;
        m_messageDue = true;
        QTimer::singleShot(0, this, [this] {
            m_messageDue = false;
            const QString characters = m_pending;
            m_pending.clear();
            platform::MsgBox(CodePageRefusalText(characters), platform::OKOnly | platform::Exclamation,
                             QString(), m_box->window());
        });
    }

    QLineEdit* m_box;
    QString m_pending;
    bool m_messageDue = false;
};

} // namespace

void RefuseCharactersOutsideCodePage(QLineEdit* box)
{
    if (box)
        new CodePageGuard(box);
}

void KeepPlaceWhenHidden(QWidget* control)
{
    QSizePolicy policy = control->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    control->setSizePolicy(policy);
}

void KeepWidthForTexts(QLabel* label, const QStringList& texts)
{
    int widest = 0;
    for (const QString& t : texts)
        widest = std::max(widest, label->fontMetrics().horizontalAdvance(t));
    const QMargins m = label->contentsMargins();
    label->setMinimumWidth(widest + m.left() + m.right() + 2 * label->margin() + 2 * label->frameWidth());
}

QFont FixedPitchFont(double points)
{
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::Monospace);
    f.setFixedPitch(true);
    f.setPointSizeF(points);
    return f;
}
