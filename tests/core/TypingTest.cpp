#include "support/Typing.h"

#include <QLineEdit>
#include <QStringList>
#include <gtest/gtest.h>

namespace typing_test_unit {

namespace {

// Writes down every key event a widget gets, one line each, as the widget
// sees it: "press Shift [Shift]", "press G [Shift] G", "release Shift []".
class KeyLog : public QObject {
public:
    QStringList lines;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        QString name;
        switch (key->key()) {
        case Qt::Key_Shift:
            name = QStringLiteral("Shift");
            break;
        case Qt::Key_Return:
            name = QStringLiteral("Return");
            break;
        default:
            name = QString(QChar(key->key()));
        }
        QString line = event->type() == QEvent::KeyPress ? QStringLiteral("press ") : QStringLiteral("release ");
        line += name + (key->modifiers() & Qt::ShiftModifier ? QStringLiteral(" [Shift]") : QStringLiteral(" []"));
        if (!key->text().isEmpty() && key->text().at(0).isPrint())
            line += QLatin1Char(' ') + key->text();
        lines << line;
        return false;
    }
};

} // namespace

TEST(Typing, SendsWhatAKeyboardSends)
{
    QLineEdit box;
    KeyLog log;
    box.installEventFilter(&log);
    TypeText(&box, QStringLiteral("Gb!1\n"));
    const QStringList expected = {
        "press Shift [Shift]", "press G [Shift] G", "release G [Shift] G", "release Shift []",
        "press B [] b",        "release B [] b",    "press Shift [Shift]", "press ! [Shift] !",
        "release ! [Shift] !", "release Shift []",  "press 1 [] 1",        "release 1 [] 1",
        "press Return []",     "release Return []",
    };
    EXPECT_EQ(log.lines.join('\n').toStdString(), expected.join('\n').toStdString());
    EXPECT_EQ(box.text(), "Gb!1");
}

// Capitals and shifted symbols typed with Shift held reach a line box as
// typed.
TEST(Typing, ALineBoxTakesWhatIsTypedWithShift)
{
    QLineEdit box;
    const QString typed = QStringLiteral("Green Bay, KANSAS City & \"NY\" (Jets)? ~{100%}_<#1>|@:^*+$");
    TypeText(&box, typed);
    EXPECT_EQ(box.text(), typed);
}

} // namespace typing_test_unit
