#pragma once
// A program folder of its own for each test, with the shared state loaded the
// way the start-up loads it, and small helpers that work the editors' controls
// as a user would.
#include "core/AppState.h"
#include "core/TeamNames.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolder.h"
#include "support/Typing.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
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

// Clears a box and types text into it.
inline void Retype(QLineEdit* box, const QString& text)
{
    box->selectAll();
    TypeText(box, QStringLiteral("\b") + text);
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
