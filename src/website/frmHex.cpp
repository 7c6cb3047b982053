/*
 * Builds a fixed-size dialog that edits one colour as hex text and applies it to chosen entries of
 * the caller's scheme-colour array, which it holds by reference. The event filter limits what the
 * hex box accepts. View parses the text into HexColorParts and shows its red, green and blue
 * numbers and a swatch. Set parses again, so it works without View first, copies the colour into
 * each ticked entry and accepts. Cancel and the close button leave the array untouched.
 */
#include "website/frmHex.h"

#include "core/Backgrounds.h"
#include "core/WindowHelpers.h"
#include "platform/Dialogs.h"
#include "platform/Help.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr auto kHexHelpTopic = platform::HelpTopic::CustomHexColors;

// Captions for one frame of six boxes; the NFL frame reuses them through i % 6.
const char* const kBoxCaptions[6] = {"Page Background", "Page Title", "Table Color",
                                     "Border Color", "Table Font Color", "Heading Color"};

// The label fills its background automatically from the Window role, so setting that role
// recolours it.
void paint(QLabel* label, qint32 color)
{
    QPalette p = label->palette();
    p.setColor(QPalette::Window, ColorFromNumber(quint32(color)));
    label->setPalette(p);
}

// Zero-pads to three digits, e.g. 7 becomes "007" and 255 stays "255".
QString threeDigits(int value)
{
    return QStringLiteral("%1").arg(value, 3, 10, QLatin1Char('0'));
}

} // namespace

frmHex::frmHex(std::array<qint32, SchemeColorCount>& colors, QWidget* parent)
    : CentredDialog(parent), m_colors(colors)
{
    setObjectName(QStringLiteral("frmHex"));
    setWindowTitle(QStringLiteral("Set Custom Hex Values"));
    // A title bar with only a close button; the fixed-size hint goes with SetFixedSize below.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    auto* lblHex = new QLabel(QStringLiteral("Create Custom Hex Color    #"), this);
    // Six characters hold six hex digits. With the context menu and drops turned off, pasting from
    // the menu and dropping text are not available, so text arrives through the filtered keys.
    m_txtHex = new QLineEdit(QStringLiteral("000000"), this);
    m_txtHex->setObjectName(QStringLiteral("txtHex"));
    m_txtHex->setMaxLength(6);
    m_txtHex->setContextMenuPolicy(Qt::NoContextMenu);
    m_txtHex->setAcceptDrops(false);
    m_txtHex->installEventFilter(this);
    lblHex->setBuddy(m_txtHex);

    auto* view = new QPushButton(QStringLiteral("&View Hex Color"), this);
    view->setObjectName(QStringLiteral("cmdView"));

    m_preview = new QLabel(this);
    m_preview->setObjectName(QStringLiteral("lblColorHex"));
    m_preview->setAutoFillBackground(true);
    m_preview->setFrameShape(QFrame::Box);
    m_preview->setMinimumSize(60, 40);
    paint(m_preview, 0);

    auto numberLabel = [this](const char* name) {
        auto* l = new QLabel(QStringLiteral("000"), this);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    m_red = numberLabel("lblRedNum");
    m_green = numberLabel("lblGreenNum");
    m_blue = numberLabel("lblBlueNum");

    auto* top = new QGridLayout;
    top->addWidget(lblHex, 0, 0);
    top->addWidget(m_txtHex, 0, 1);
    top->addWidget(view, 0, 2);
    top->addWidget(m_preview, 0, 3, 3, 1);
    top->addWidget(new QLabel(QStringLiteral("Red Value"), this), 1, 0);
    top->addWidget(m_red, 1, 1);
    top->addWidget(new QLabel(QStringLiteral("Green Value"), this), 2, 0);
    top->addWidget(m_green, 2, 1);
    top->addWidget(new QLabel(QStringLiteral("Blue Value"), this), 3, 0);
    top->addWidget(m_blue, 3, 1);

    auto* apply = new QGroupBox(QStringLiteral("Apply Hex Color To: "), this);
    auto* pool = new QGroupBox(QStringLiteral("Pool Web Pages "), apply);
    auto* nfl = new QGroupBox(QStringLiteral("NFL Web Pages"), apply);
    auto* poolLayout = new QVBoxLayout(pool);
    auto* nflLayout = new QVBoxLayout(nfl);
    for (int i = 0; i < SchemeColorCount; ++i) {
        // Boxes 0 to 5 go in the pool frame and the rest in the NFL frame; box i controls
        // m_colors[i].
        QGroupBox* frame = i < 6 ? pool : nfl;
        m_boxes[i] = new QCheckBox(QLatin1String(kBoxCaptions[i % 6]), frame);
        m_boxes[i]->setObjectName(QStringLiteral("ckColor(%1)").arg(i));
        (i < 6 ? poolLayout : nflLayout)->addWidget(m_boxes[i]);
    }
    auto* applyLayout = new QHBoxLayout(apply);
    applyLayout->addWidget(pool);
    applyLayout->addWidget(nfl);

    auto* help = new QPushButton(QStringLiteral("&Help"), this);
    help->setObjectName(QStringLiteral("cmdHelp"));
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* ok = new QPushButton(QStringLiteral("&Set To Hex Color"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    // No button is auto-default, so Enter in the hex box presses none of them.
    for (QPushButton* b : {view, help, cancel, ok})
        b->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(help);
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(ok);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(apply);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(view, &QPushButton::clicked, this, &frmHex::onView);
    connect(ok, &QPushButton::clicked, this, &frmHex::onSet);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [] { platform::ShowHelpContext(kHexHelpTopic); });
}

bool frmHex::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_txtHex) {
        if (event->type() == QEvent::FocusIn) {
            // Select-all is queued until after the focus event, so the focus handling and click
            // that follow don't undo it.
            QTimer::singleShot(0, m_txtHex, [box = m_txtHex] { SelectAllText(box); });
        } else if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            // Backspace edits; Tab and Escape keep their work in the dialog.
            if (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Tab ||
                key->key() == Qt::Key_Backtab || key->key() == Qt::Key_Escape)
                return false;
            const QString text = key->text();
            // Keys that type nothing (arrows, Home, End, Delete) keep their work.
            if (text.isEmpty())
                return false;
            // Key text of more than one character is dropped whole.
            if (text.size() != 1)
                return true;
            const QChar c = text.at(0);
            // Digits, upper-case A to F and '.' pass through unchanged.
            if (c == QLatin1Char('.') || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                (c >= QLatin1Char('A') && c <= QLatin1Char('F')))
                return false;
            // Lower-case a to f are inserted as upper case and the original key is dropped, so
            // typed letters always land in upper case.
            if (c >= QLatin1Char('a') && c <= QLatin1Char('f')) {
                m_txtHex->insert(c.toUpper());
                return true;
            }
            // Any other character, including other letters, is dropped.
            return true;
        }
    }
    // Events for other objects, and non-key events for the hex box, go to the base filter.
    return CentredDialog::eventFilter(watched, event);
}

void frmHex::parseHexColor()
{
    // View and Set both reparse, so m_parts, and so HexColor(), reflect the text as of the last of
    // those clicks.
    m_parts = ParseHexColor(m_txtHex->text());
}

void frmHex::onView()
{
    parseHexColor();
    m_red->setText(threeDigits(m_parts.Red));
    m_green->setText(threeDigits(m_parts.Green));
    m_blue->setText(threeDigits(m_parts.Blue));
    paint(m_preview, m_parts.Color);
}

void frmHex::onSet()
{
    parseHexColor();
    // Only ticked entries change; unticked ones keep their values.
    for (int i = 0; i < SchemeColorCount; ++i)
        if (m_boxes[i]->isChecked())
            m_colors[i] = m_parts.Color;
    accept();
}

// Uses Horner's rule over the digits: "1A" gives 1 × 16 + 10 = 26. A double holds values past the
// int range, such as nine F digits.
double frmHex::Hex2Dec(QString& text)
{
    // The caller's string is upper-cased before any digit is checked, so it changes even when a
    // bad digit follows.
    text = text.toUpper();
    double sum = 0;
    for (const QChar c : text) {
        const int d = HexDigitValue(c);
        // The first non-digit ends the loop, and the value built from the digits before it is
        // discarded in favour of 0.
        if (d < 0) {
            platform::MsgBox(QStringLiteral("Number given is not in Hex format"), platform::Critical,
                             QString(), this);
            return 0;
        }
        sum = sum * 16 + d;
    }
    return sum;
}
