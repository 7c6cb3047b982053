/*
 * Shared dialog helpers: warning of damaged files, centring windows, keeping layout widths and
 * places, and keeping stored text within Windows-1252. For a QLineEdit, CodePageGuard reacts to
 * each user edit by removing the characters the code page cannot hold and passing them to a
 * CodePageRefusalMessage. That message object gathers refusals and shows one deferred message box.
 * OneLineTextBox uses the same message object from its key and paste handlers, and also enforces
 * its typing limit through room().
 */
#include "core/WindowHelpers.h"

#include "core/DamagedFiles.h"

#include "platform/Dialogs.h"
#include "platform/Windows1252.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>
#include <QScreen>
#include <QStringView>
#include <QTimer>
#include <QSizePolicy>
#include <QWidget>

#include <algorithm>
#include <limits>

// Each warning becomes its own paragraph, separated by a blank CR LF line, followed by one closing
// sentence.
void WarnOfDamagedFiles(QWidget* parent)
{
    const QStringList damaged = TakeDamagedFileWarnings();
    if (damaged.isEmpty())
        return;
    const QString paragraph = QStringLiteral("\r\n\r\n");
    platform::MsgBox(damaged.join(paragraph) + paragraph +
                         QStringLiteral("Before such a file is first saved again, a copy of it is kept beside it."),
                     platform::OKOnly | platform::Exclamation, QStringLiteral("Damaged Data Files"), parent);
}

// Centres the frame, not just the inside, within the whole geometry of the window's own screen,
// falling back to the primary screen. Nothing is clamped, so a frame wider than the screen gets a
// negative left.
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

// Falls back to CenterForm when there is no owner or the owner's top-level window is hidden.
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
        // right() + 1 is used because QRect's right edge is inclusive. In an area from 0 to 1919,
        // an 800-wide window wanted at x 1500 is moved to 1120. When the window is wider than the
        // area, max() pins it to the left edge.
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

QString BoxText(const QPlainTextEdit* box)
{
    // toRawText keeps every character but carries Qt's block and frame separators, and each of
    // these becomes '\n'.
    QString text = box->document()->toRawText();
    for (QChar& c : text) {
        switch (c.unicode()) {
        case QChar::ParagraphSeparator:
        case QChar::LineSeparator:
        case 0xfdd0:   // the start and end marks of a frame
        case 0xfdd1:
            c = QLatin1Char('\n');
            break;
        default:
            break;
        }
    }
    return text;
}

QString CodePageRefusalText(const QString& characters)
{
    // Code points are counted, so a character of two UTF-16 units gets the singular wording, while
    // two characters get the plural.
    const bool one = QStringView(characters).toUcs4().size() == 1;
    return (one ? QStringLiteral("The character ") : QStringLiteral("The characters ")) + QLatin1Char('"') +
           characters + QLatin1Char('"') +
           (one ? QStringLiteral(" cannot be stored and was not entered.")
                : QStringLiteral(" cannot be stored and were not entered.")) +
           QStringLiteral("\r\nNames and texts can hold only the characters of the Western European "
                          "(Windows-1252) character set.");
}

namespace {

// The text without the characters the code page cannot hold (a character of
// two UTF-16 units is kept or dropped whole); keptBefore counts the units
// kept before position before.
QString withoutRefusedCharacters(const QString& text, qsizetype before = 0, int* keptBefore = nullptr)
{
    QString kept;
    int keptCursor = 0;
    for (qsizetype i = 0; i < text.size();) {
        // A surrogate pair is tested as one character; a lone surrogate is tested on its own.
        const qsizetype length =
            (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ? 2 : 1;
        const QStringView one = QStringView(text).mid(i, length);
        if (platform::CharactersOutsideWindows1252(one.toString()).isEmpty()) {
            kept += one;
            // Only units starting before 'before' count, which maps the cursor into the shortened
            // text: "aXb" with X refused and cursor 3 gives "ab" and 2.
            if (i < before)
                keptCursor += int(length);
        }
        i += length;
    }
    if (keptBefore)
        *keptBefore = keptCursor;
    return kept;
}

} // namespace

// Gathers the characters refused from one box and names them in one message
// once the edit is over (several refusals in one go make one message).
class CodePageRefusalMessage : public QObject {
public:
    // Parented to the box, so it is destroyed with the box, and its pending timer with it.
    explicit CodePageRefusalMessage(QWidget* box) : QObject(box), m_box(box) {}

    void add(const QString& refused)
    {
        // The pending characters are recomputed from those already gathered plus the new ones.
        m_pending = platform::CharactersOutsideWindows1252(m_pending + refused);
        // Only the first refusal schedules a message. Later refusals before it fires only extend
        // m_pending.
        if (m_messageDue)
            return;
        m_messageDue = true;
        // The zero-delay timer fires once control returns to the event loop, after the current
        // edit. The flag and pending text are reset before the modal box opens, so a refusal while
        // the box is open starts a new message.
        QTimer::singleShot(0, this, [this] {
            m_messageDue = false;
            const QString characters = m_pending;
            m_pending.clear();
            platform::MsgBox(CodePageRefusalText(characters), platform::OKOnly | platform::Exclamation,
                             QString(), m_box->window());
        });
    }

private:
    QWidget* m_box;
    QString m_pending;
    bool m_messageDue = false;
};

namespace {

// Watches one box: whatever the user types, pastes or drops that the code
// page cannot hold is taken out again at once, and one message names it.
class CodePageGuard : public QObject {
public:
    explicit CodePageGuard(QLineEdit* box) : QObject(box), m_box(box), m_message(new CodePageRefusalMessage(box))
    {
        // textEdited is emitted only for user edits, so the setText in onEdited does not call this
        // again.
        connect(box, &QLineEdit::textEdited, this, [this](const QString& text) { onEdited(text); });
    }

private:
    void onEdited(const QString& text)
    {
        const QString refused = platform::CharactersOutsideWindows1252(text);
        if (refused.isEmpty())
            return;
        int keptCursor = 0;
        // The cursor is read before setText, which moves it to the end.
        const QString kept = withoutRefusedCharacters(text, m_box->cursorPosition(), &keptCursor);
        m_box->setText(kept);
        m_box->setCursorPosition(keptCursor);
        m_message->add(refused);
    }

    QLineEdit* m_box;
    CodePageRefusalMessage* m_message;
};

} // namespace

// A null box is ignored. The guard is a child of the box and lives as long as it does.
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
    // The width is the widest text in the label's current font plus contents margins, margin and
    // frame on both sides. A later font change is not accounted for.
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

// ---------------------------------------------------------------------------
// One-line text in a multi-line box

OneLineTextBox::OneLineTextBox(QWidget* parent)
    : QPlainTextEdit(parent), m_refusals(new CodePageRefusalMessage(this))
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab moves the focus instead of inserting a tab character.
    setTabChangesFocus(true);
}

int OneLineTextBox::room() const
{
    // A limit of 0 or below means no limit.
    if (m_limit <= 0)
        return std::numeric_limits<int>::max();
    // The selection is subtracted because typing or pasting replaces it. With limit 50, 48 units
    // and 3 selected, 45 are kept and 5 remain. A text already over the limit gives 0, not a
    // negative number.
    const qsizetype kept = toPlainText().size() - textCursor().selectedText().size();
    return std::max(0, m_limit - int(kept));
}

void OneLineTextBox::keyPressEvent(QKeyEvent* e)
{
    // Return and Enter are dropped so no line break can be typed.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        return;
    const QString text = e->text();
    // Only printable text typed without Ctrl or Alt is checked. Shortcuts, navigation keys and
    // Backspace go straight to the base class.
    const bool typed = !text.isEmpty() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
                       QChar::isPrint(text.toUcs4().value(0));
    if (typed) {
        const QString refused = platform::CharactersOutsideWindows1252(text);
        if (!refused.isEmpty()) {
            m_refusals->add(refused);
            return;
        }
        // Room is counted in UTF-16 units, so a two-unit character needs two.
        if (room() < text.size())
            return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

void OneLineTextBox::focusInEvent(QFocusEvent* e)
{
    QPlainTextEdit::focusInEvent(e);
    selectAll();
}

void OneLineTextBox::insertFromMimeData(const QMimeData* source)
{
    if (!source || !source->hasText())
        return;
    QString text = source->text();
    // CR LF is replaced first so the pair becomes one blank, not two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QString refused = platform::CharactersOutsideWindows1252(text);
    if (!refused.isEmpty()) {
        text = withoutRefusedCharacters(text);
        m_refusals->add(refused);
    }
    // The paste is cut to the room left: room 3 and "hello" give "hel". A high surrogate left
    // dangling at the cut is then dropped so no pair is split.
    text.truncate(std::min<qsizetype>(text.size(), room()));
    if (!text.isEmpty() && text.back().isHighSurrogate())
        text.chop(1);
    // insertText replaces any selection, matching what room() assumed.
    QTextCursor cursor = textCursor();
    cursor.insertText(text);
    setTextCursor(cursor);
}
