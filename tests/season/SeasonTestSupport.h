#pragma once
// A program folder of its own for each test, with the shared state loaded the
// way the start-up loads it, and small helpers that work the editors' controls
// as a user would.
#include "core/AppState.h"
#include "core/TeamNames.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolder.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

class SeasonFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        platform::SetProgramFolder(dir.path());
        state = std::make_unique<AppState>();
        state->IniPath = platform::ProgramFile(QStringLiteral("Quillbrook2017.ini"));
        state->CurrentWeek = 1;
        state->SpreadEntrySide = QStringLiteral("Underdog");
        LoadTeamTables();
        platform::ScriptDialogs(true);
        platform::ClearShownDialogs();
    }
    void TearDown() override
    {
        platform::ClearShownDialogs();
        platform::ScriptDialogs(false);
    }

    void LoadTeamTables()
    {
        LoadTeamLocations(state->IniPath, *state);
        LoadTeamNames(state->IniPath, *state);
        LoadTeamNameAbbreviations(state->IniPath, *state);
        LoadTeamCityAbbreviations(state->IniPath, *state);
    }

    // A fresh start: the season file read into new shared state and the
    // spread results computed, as the start-up does.
    std::unique_ptr<AppState> Restart()
    {
        auto fresh = std::make_unique<AppState>();
        fresh->IniPath = state->IniPath;
        EXPECT_TRUE(LoadSeason(*fresh).ok);
        ComputeSpreadResults(fresh->Schedule);
        return fresh;
    }

    QByteArray SeasonFileBytes() const
    {
        QFile f(platform::ProgramFile(kSeasonFileName));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return f.readAll();
    }
    // The 34 bytes of a week slot's game slot in the season file.
    QByteArray Record(const QByteArray& file, int weekSlot, int gameSlot) const
    {
        return file.mid((weekSlot * kGameSlots + gameSlot) * kGameRecordSize, kGameRecordSize);
    }

    QTemporaryDir dir;
    std::unique_ptr<AppState> state;
};

template <class T>
T* Control(QWidget* w, const QString& name)
{
    T* c = w->findChild<T*>(name);
    EXPECT_NE(c, nullptr) << name.toStdString();
    return c;
}

inline QLineEdit* Box(QWidget* w, const QString& array, int k)
{
    return Control<QLineEdit>(w, QStringLiteral("%1(%2)").arg(array).arg(k));
}

inline void Click(QWidget* w, const QString& name)
{
    if (auto* b = Control<QPushButton>(w, name))
        b->click();
}

// Presses the keys of text one after the other ('\b' is Backspace, '\r' Enter).
inline void TypeKeys(QWidget* box, const QString& text)
{
    for (const QChar c : text) {
        int key = 0;
        QString keyText(c);
        if (c == QLatin1Char('\b'))
            key = Qt::Key_Backspace;
        else if (c == QLatin1Char('\r'))
            key = Qt::Key_Return;
        else if (c == QLatin1Char('.'))
            key = Qt::Key_Period;
        else if (c.isDigit())
            key = Qt::Key_0 + c.digitValue();
        else if (c.isLetter())
            key = Qt::Key_A + (c.toUpper().unicode() - 'A');
        else
            key = c.unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, keyText);
        QApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, keyText);
        QApplication::sendEvent(box, &release);
    }
}

// Clears a box and types text into it.
inline void Retype(QLineEdit* box, const QString& text)
{
    box->selectAll();
    TypeKeys(box, QStringLiteral("\b"));
    TypeKeys(box, text);
}

// Lets pending events run, closed windows' deletion included.
inline void Flush()
{
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Chooses the entry of a list whose item data is code.
inline void ChooseCode(QComboBox* c, int code)
{
    const int i = c->findData(code);
    ASSERT_GE(i, 0) << code;
    c->setCurrentIndex(i);
}

inline void ChooseWeek(QWidget* w, int week)
{
    if (auto* c = Control<QComboBox>(w, QStringLiteral("cboWeek")))
        c->setCurrentIndex(week - 1);
}
