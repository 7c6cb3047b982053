#pragma once
// The conference pool's settings, section [Conference] of the settings file:
// read when its window loads, written whole when it closes.
#include "sidepools/conference/ConferencePoolStandings.h"

#include <QString>
#include <array>

struct AppState;
class SettingsWrites;

inline const QString kConferenceSection = QStringLiteral("Conference");

enum class ConferenceDisplay { Neither = -1, Old = 0, New = 1 };

struct ConferenceSettings {
    ConferenceDisplay Display = ConferenceDisplay::Neither;   // "WhatDisplay": "old", "new", else neither
    std::array<QString, kConferenceCount> Names;               // "Conf1".."Conf100"
    int StartWeek = 0;          // week slot, 0 = week 1
    int Sort = 0;               // default output sort 0..3
    int ActiveCount = 4;        // 1..100
    bool ShowRules = true;
    bool ShowComments = true;
    bool HideConfTable = false;
    QString Comments;
    QString OverUnder;          // [Options] "OverUnder", the window's copy
};

// "Conference Team #" & n.
QString DefaultConferenceName(int number);

// Reads [Conference] and [Options] "OverUnder". Values a hand-edited file may
// hold out of range are brought into it: "Sort" outside 0..3 is 0, "Active"
// is kept to 1..100 and "StartWeek" to 0..20; names are kept to 24
// characters and the comments to 200.
ConferenceSettings ReadConferenceSettings(const QString& iniPath);

// Writes every key of [Conference]: the settings, the pool's name and the
// two shared switches.
void WriteConferenceSettings(SettingsWrites& writes, const ConferenceSettings& c, const QString& poolName,
                             bool activate, bool useBoth);
