#pragma once
// The start-up and shut-down steps that do not need a window: the shared
// state put in place by the splash window, the folders and web assets of the
// program folder, the on-line version check and the settings written at exit.
#include "core/AppState.h"

#include <QString>
#include <QStringList>

// Splash load: the work files of unfinished saves removed
// (RemoveUnfinishedSaveFiles), bounds, roster, season with its spread
// results, IniPath and the [Screen]/[Splash] keys. Each step runs on when one
// fails.
void SplashLoadState(AppState& s);

// The part of the main window's load that reads settings and fills tables:
// the mail accounts, the start-up keys (LastPlayerId raised right after
// [SportsBox] "BoxPlayers") and the four team-name tables.
void MainLoadSettings(AppState& s, double displayColorCount);

// Creates "PDF", "PoolRules", "Data" and "Webpages" when nothing of that name
// exists, sets PdfPath and WebPagesPath, copies the web assets, then creates
// "TxtFiles" (and "Data" again) when missing. Returns the message to show
// once when assets could not be copied (WebAssetCopyMessage); empty when all
// went well.
QString PrepareProgramFolders(AppState& s);

// The four card images of the home page's card room, as (source name, name
// in the web folder): layout 1 takes the second set ("club2.jpg" for
// "club.jpg"), any other layout the images under their own names.
QList<QPair<QString, QString>> CardImageList(int homePageCardLayout);
// Every web asset the start-up copies, as (source name, name in the web folder).
QList<QPair<QString, QString>> WebAssetList(int homePageCardLayout);
// The copies that could not be made: how many were tried, the names that
// failed and the system's reason of the first failure.
struct WebAssetCopyFailures {
    int tried = 0;
    QStringList failed;
    QString reason;
};
// Copies each asset found in the program folder into the web folder unless a
// file of that name is already there, each whole (a copy that fails leaves
// nothing). Returns the names copied; failures, when asked for, tell the rest.
QStringList CopyWebAssets(const QString& programFolder, const QString& webFolder, int homePageCardLayout,
                          WebAssetCopyFailures* failures = nullptr);
// One message for the copies that failed, naming the web folder; empty when
// none failed.
QString WebAssetCopyMessage(const WebAssetCopyFailures& failures, const QString& webFolder);

// Address of the version file on the maker's host ([Options] "UpdateHost"
// in the settings file, a placeholder by default).
QString VersionFileUrl(const QString& iniPath);
// The first item of a downloaded version file: text up to the first comma or
// line end, enclosing quotes removed.
QString FirstVersionItem(const QByteArray& fileContent);
// Runs the version check; returns the update message to show, or an empty
// text when nothing is to be shown (no connection, failed download, same version).
QString CheckForNewVersion(const QString& iniPath, const QString& programFolder,
                           const QString& programVersion);

// The shut-down writes: [Quillbrook2017] "CurrentWeek", [Screen] by window
// state (0 normal, 1 minimized, 2 maximized; geometry in twips), [ActiveEmail].
struct MainWindowGeometryTwips {
    int state = 0;
    double width = 0, height = 0, left = 0, top = 0;
};
// Every key is tried, also after one failed; the result is the first failure.
StoreResult WriteShutdownSettings(AppState& s, const MainWindowGeometryTwips& current);
