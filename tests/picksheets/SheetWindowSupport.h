#pragma once
// What the printed picksheet window tests share: a week-5 season in a
// temporary program folder with the printer recording, the menu run that
// acts on the window once it is up, and the PDF tools.
#include "picksheets/PicksheetFixture.h"

#include "core/WindowRegistry.h"
#include "platform/Dialogs.h"
#include "platform/PrivateProfile.h"
#include "support/PrinterToRecording.h"
#include "support/TestProgramFolder.h"
#include "support/Typing.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTextCursor>
#include <QTimer>

#include <functional>

namespace picksheet_fixture {

// Puts start into a text box, types typed at its end key by key and returns
// what the box holds then.
inline QString TypeAtEnd(QPlainTextEdit* box, const QString& start, const QString& typed)
{
    box->setPlainText(start);
    box->setFocus();
    box->moveCursor(QTextCursor::End);
    TypeText(box, typed);
    return box->toPlainText();
}

// The week-5 season of WeekFive, city labels, Fav/Und, the default comment,
// "Thursday" ticked and the named members.
inline void PrepareSheetWindow(AppState& s, const TestProgramFolder& folder, const QStringList& members)
{
    folder.prepare(s);
    FillTeamNames(s);
    s.Schedule = WeekFive();
    s.CurrentWeek = 5;
    s.PicksheetComment = QStringLiteral("Pick Sheets are due by Friday, Noon");
    s.PicksheetGrouping = QStringLiteral("FavUnd");
    s.PicksheetTeamLabel = QStringLiteral("City");
    s.Players.clear();
    for (const QString& name : members)
        s.Players << Member(name);
    s.PlayerCount = qint16(members.size());
    platform::WritePrivateProfileString("Picksheets", "Thursday", "1", s.IniPath);
    QDir(folder.dir.path()).mkdir("TxtFiles");
}

// A window test over its own state.
struct SheetWindowTest : testing::Test {
    TestProgramFolder folder;
    PrinterToRecording printer;
    AppState s;
};

// Opens the menu command's window and acts on it once it is up; closes it
// when the act left it open.
template <typename Window>
void ActOnMenuWindow(const QString& command, const std::function<void(Window*)>& act)
{
    bool acted = false;
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<Window*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        act(w);
        acted = true;
        if (w->isVisible())
            w->reject();
    });
    FindWindowOpener(command)(nullptr);
    EXPECT_TRUE(acted);
}

// Runs a tool and returns what it wrote; exitCode gets its exit code.
inline QString RunPdfTool(const QString& program, const QStringList& args, int* exitCode = nullptr)
{
    QProcess tool;
    tool.start(program, args);
    tool.waitForFinished(60000);
    if (exitCode)
        *exitCode = tool.exitCode();
    return QString::fromUtf8(tool.readAllStandardOutput());
}

} // namespace picksheet_fixture
