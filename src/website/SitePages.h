#pragma once
// The one table through which the pool web site reaches the report pages of
// the other subsystems. A row names the page file (or files) a report writes
// into the web folder, the window that owns it (shown modally when the
// administrator asks for the page by itself) and the silent writer the site
// build calls: a pool report window loaded without being shown, its writer
// called with the message off, then unloaded; an NFL display page written
// straight from its model; the internet picksheet's window left loaded only
// when it could not write.
//
// The web page manager's single-page buttons, the section builders and the
// site build all go through this table; their tests substitute recording
// writers with SetWriter / SetWindow on a table of their own.
#include "core/SeasonStore.h"   // StoreResult

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

struct AppState;
struct DesignSettings;
class QWidget;

enum class SiteSection { Pool, NFL };

struct SiteReportPage {
    // The page file that names the row ("weekly.htm"); further files the
    // writer produces follow in files.
    QString file;
    QStringList files;
    SiteSection section = SiteSection::Pool;
    // Shows the owning window modally. Empty for a page that is written at
    // once without a window ("mnf.htm").
    std::function<void(AppState&, QWidget* parent)> showWindow;
    // Writes the page with no message and no window shown. A failure is
    // returned, never shown.
    std::function<StoreResult(AppState&)> writeSilently;
    // For a page that follows the site's design settings ("mnf.htm"): writes
    // it with the settings the web page manager holds, as the build dialog
    // left them. Empty for the other pages.
    std::function<StoreResult(AppState&, const DesignSettings&)> writeWithDesign;
};

class SitePageTable {
public:
    SitePageTable() = default;
    explicit SitePageTable(QVector<SiteReportPage> rows) : m_rows(std::move(rows)) {}

    const QVector<SiteReportPage>& rows() const { return m_rows; }
    // The row of a page file (any of its files), compared without regard to
    // case; null when none.
    const SiteReportPage* Find(const QString& file) const;
    SiteReportPage* Find(const QString& file);

    // Replace a row's writer or window (tests record the calls this way); a
    // writer set here also stands for the row's design writer. Returns false
    // when no row has that file.
    bool SetWriter(const QString& file, std::function<StoreResult(AppState&)> writer);
    bool SetWindow(const QString& file, std::function<void(AppState&, QWidget*)> window);

    // Shows the row's window modally; returns false when the row or its
    // window is missing.
    bool ShowWindow(const QString& file, AppState& s, QWidget* parent) const;
    // Runs the row's silent writer; a missing row or writer is a failure.
    StoreResult WriteSilently(const QString& file, AppState& s) const;
    // The same with the design settings the manager holds: a row that follows
    // them is written with them.
    StoreResult WriteSilently(const QString& file, AppState& s, const DesignSettings& design) const;

private:
    QVector<SiteReportPage> m_rows;
};

// The table with the real windows and writers of the report subsystems.
SitePageTable StandardSitePages();

// The table the running program uses (StandardSitePages() until replaced).
SitePageTable& ProgramSitePages();

inline const QString kMondayNightPageFile = QStringLiteral("mnf.htm");
inline const QString kConsensusPageFile = QStringLiteral("consensus.htm");
