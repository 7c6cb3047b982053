#include "platform/PrivateProfile.h"

#include "platform/FileWriter.h"
#include "platform/Windows1252.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;

// The settings file's bytes as text and back: the one place of that conversion.
QString iniText(const QByteArray& bytes) { return FromWindows1252(bytes); }
QByteArray iniBytes(const QString& text) { return ToWindows1252(text); }

// ---------------------------------------------------------------------------
// The parsed file: its lines and an index of the sections and keys.

// Returns the section name when the line is a section header, else a null string.
QString sectionName(const QString& line)
{
    const QString t = line.trimmed();
    if (t.startsWith(QLatin1Char('['))) {
        const int close = t.indexOf(QLatin1Char(']'));
        if (close > 0)
            return t.mid(1, close - 1).trimmed();
    }
    return QString();
}

// The key name of a key line (trimmed), or a null string for blank lines,
// comments and lines without "=".
QString keyName(const QString& line)
{
    const QString t = line.trimmed();
    if (t.isEmpty() || t.startsWith(QLatin1Char(';')))
        return QString();
    const int eq = line.indexOf(QLatin1Char('='));
    if (eq < 0)
        return QString();
    return line.left(eq).trimmed();
}

QString fold(const QString& name) { return name.trimmed().toCaseFolded(); }

struct Parsed {
    struct Section {
        int header = -1;          // line of "[name]"
        int end = 0;              // first line after the body
        QHash<QString, int> keys; // folded key name -> its first line
    };
    QStringList lines;
    // The first section of each (folded) name; later sections of the same
    // name are never found, as with the classic calls.
    std::vector<Section> sections;
    QHash<QString, int> sectionIndex;

    explicit Parsed(QStringList l) : lines(std::move(l))
    {
        Section* current = nullptr;
        for (int i = 0; i < lines.size(); ++i) {
            const QString name = sectionName(lines[i]);
            if (!name.isNull()) {
                if (current)
                    current->end = i;
                current = nullptr;
                const QString folded = fold(name);
                if (!sectionIndex.contains(folded)) {
                    sectionIndex.insert(folded, static_cast<int>(sections.size()));
                    current = &sections.emplace_back();
                    current->header = i;
                    current->end = static_cast<int>(lines.size());
                }
                continue;
            }
            if (!current)
                continue;
            const QString key = keyName(lines[i]);
            if (key.isNull())
                continue;
            const QString folded = fold(key);
            if (!current->keys.contains(folded))
                current->keys.insert(folded, i);
        }
    }

    const Section* section(const QString& name) const
    {
        const int at = sectionIndex.value(fold(name), -1);
        return at < 0 ? nullptr : &sections[static_cast<size_t>(at)];
    }
    // Line of the first key of that name in the section, or -1.
    int keyLine(const Section& s, const QString& key) const { return s.keys.value(fold(key), -1); }
};

QStringList splitLines(const QByteArray& data)
{
    QStringList lines = iniText(data).split(QLatin1Char('\n'));
    for (QString& l : lines)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    // A final line end leaves one empty entry behind: drop it so a rewrite
    // does not grow the file by a blank line each time.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QByteArray joinLines(const QStringList& lines)
{
    if (lines.isEmpty())
        return QByteArray();
    return iniBytes(lines.join(QLatin1String("\r\n")) + QLatin1String("\r\n"));
}

QString cleanValue(QString v)
{
    v = v.trimmed();
    if (v.size() >= 2) {
        const QChar a = v.front(), b = v.back();
        if ((a == QLatin1Char('"') && b == QLatin1Char('"')) ||
            (a == QLatin1Char('\'') && b == QLatin1Char('\'')))
            v = v.mid(1, v.size() - 2);
    }
    return v;
}

// ---------------------------------------------------------------------------
// The parsed file is kept in memory and parsed again only when the file on
// disk changed (its size or modification time) or after the program's own
// write. A change within the file system's timestamp resolution cannot be
// seen from the time alone, so while the file's time is that close to the
// moment its content was taken, the bytes are compared as well.

using FileTime = fs::file_time_type;
constexpr auto kRacyMargin = std::chrono::seconds(3);

struct Stamp {
    bool exists = false;
    bool isDirectory = false;
    std::uintmax_t size = 0;
    FileTime modified{};
    bool operator==(const Stamp&) const = default;
};

struct Entry {
    Stamp stamp;
    bool steady = false; // the file did not change while it was read
    FileTime takenAt{};  // when raw was known to be the file's content
    QByteArray raw;
    std::shared_ptr<const Parsed> parsed;
};

QMutex& cacheLock()
{
    static QMutex m;
    return m;
}

QHash<QString, Entry>& cache()
{
    static QHash<QString, Entry> c;
    return c;
}

fs::path nativePath(const QString& path)
{
    return fs::path(QFile::encodeName(path).toStdString());
}

// Returns false with a reason when the file's state cannot be found out.
bool stampOf(const QString& path, Stamp& s, QString& reason)
{
    s = Stamp{};
    std::error_code ec;
    const fs::path p = nativePath(path);
    const fs::file_status st = fs::status(p, ec);
    if (ec && ec != std::errc::no_such_file_or_directory) {
        reason = QString::fromLocal8Bit(ec.message());
        return false;
    }
    if (!fs::exists(st))
        return true;
    s.exists = true;
    s.isDirectory = fs::is_directory(st);
    if (!s.isDirectory) {
        s.size = fs::file_size(p, ec);
        if (!ec)
            s.modified = fs::last_write_time(p, ec);
        if (ec) {
            reason = QString::fromLocal8Bit(ec.message());
            return false;
        }
    }
    return true;
}

bool trusted(const Entry& e) { return e.steady && e.takenAt - e.stamp.modified > kRacyMargin; }

struct Loaded {
    ProfileFileState state = ProfileFileState::Missing;
    QString reason; // why an existing file cannot be read
    std::shared_ptr<const Parsed> parsed;
};

std::shared_ptr<const Parsed> emptyFile()
{
    static const auto empty = std::make_shared<const Parsed>(QStringList());
    return empty;
}

Loaded unreadable(const QString& path, const QString& reason)
{
    cache().remove(path);
    return {ProfileFileState::Unreadable, reason, nullptr};
}

enum class Purpose { Read, Change };

// The file's parsed content; the cache lock must be held. Before a change the
// file is always read again and compared: a write never builds on a stale
// parse, and never replaces a file that has become unreadable.
Loaded load(const QString& path, Purpose purpose = Purpose::Read)
{
    const FileTime before = FileTime::clock::now();
    Stamp stamp;
    QString reason;
    if (!stampOf(path, stamp, reason))
        return unreadable(path, reason);
    if (!stamp.exists) {
        cache().remove(path);
        return {ProfileFileState::Missing, QString(), emptyFile()};
    }
    if (stamp.isDirectory)
        return unreadable(path, QString::fromLocal8Bit(std::strerror(EISDIR)));

    auto it = cache().find(path);
    if (purpose == Purpose::Read && it != cache().end() && it->stamp == stamp && trusted(*it))
        return {ProfileFileState::Readable, QString(), it->parsed};

    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return unreadable(path, f.errorString());
    const QByteArray data = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return unreadable(path, f.errorString());
    f.close();

    Stamp after;
    const bool steady = stampOf(path, after, reason) && after == stamp;
    if (it != cache().end() && it->raw == data) {
        // Same content: keep the parse, and take the content as known from now.
        if (steady) {
            it->steady = true;
            it->takenAt = before;
            it->stamp = stamp;
        }
        return {ProfileFileState::Readable, QString(), it->parsed};
    }
    Entry e;
    e.stamp = steady ? stamp : after;
    e.steady = steady; // a file that changed while it was read is compared again next time
    e.takenAt = before;
    e.raw = data;
    e.parsed = std::make_shared<const Parsed>(splitLines(data));
    cache().insert(path, e);
    return {ProfileFileState::Readable, QString(), e.parsed};
}

QString cannotRead(const QString& path, const QString& reason)
{
    return QStringLiteral("Cannot read ") + QDir::toNativeSeparators(path) + QStringLiteral(": ") + reason;
}

// Writes lines as the whole file and keeps them as the file's parsed content.
FileResult store(const QString& path, QStringList lines)
{
    const QByteArray bytes = joinLines(lines);
    // The file holds mail passwords: it is readable by its owner only.
    const FileResult written = WriteWholeFile(path, bytes, FileAccess::OwnerOnly);
    if (!written.ok) {
        cache().remove(path);
        return {false, QStringLiteral("Cannot write ") + QDir::toNativeSeparators(path) + QStringLiteral(": ") +
                           written.error};
    }
    Entry e;
    QString reason;
    if (stampOf(path, e.stamp, reason)) {
        e.steady = true;
        e.takenAt = FileTime::clock::now();
        e.raw = bytes;
        e.parsed = std::make_shared<const Parsed>(std::move(lines));
        cache().insert(path, e);
    } else {
        cache().remove(path);
    }
    return {};
}

} // namespace

ProfileFileState GetPrivateProfileState(const QString& iniPath, QString* reason)
{
    QMutexLocker lock(&cacheLock());
    const Loaded f = load(iniPath);
    if (reason)
        *reason = f.reason;
    return f.state;
}

QString GetPrivateProfileString(const QString& section, const QString& key,
                                const QString& defaultValue, int size,
                                const QString& iniPath)
{
    const int room = size > 0 ? size - 1 : 0;
    QString result;
    bool found = false;
    {
        QMutexLocker lock(&cacheLock());
        const Loaded f = load(iniPath);
        if (f.parsed) {
            if (const Parsed::Section* s = f.parsed->section(section)) {
                const int at = f.parsed->keyLine(*s, key);
                if (at >= 0) {
                    const QString& line = f.parsed->lines[at];
                    result = cleanValue(line.mid(line.indexOf(QLatin1Char('=')) + 1));
                    found = true;
                }
            }
        }
    }
    if (!found) {
        result = defaultValue;
        while (result.endsWith(QLatin1Char(' ')))
            result.chop(1);
    }
    return result.left(room);
}

FileResult WritePrivateProfileString(const QString& section, const QString& key,
                                     const QString& value, const QString& iniPath)
{
    QMutexLocker lock(&cacheLock());
    const Loaded f = load(iniPath, Purpose::Change);
    if (f.state == ProfileFileState::Unreadable)
        return {false, cannotRead(iniPath, f.reason)};
    QStringList lines = f.parsed->lines;
    const QString line = key + QLatin1Char('=') + value;
    const Parsed::Section* s = f.parsed->section(section);
    if (!s) {
        lines << (QLatin1Char('[') + section + QLatin1Char(']')) << line;
    } else if (const int at = f.parsed->keyLine(*s, key); at >= 0) {
        lines[at] = line;
    } else {
        // New keys go after the section's last non-blank line.
        int end = s->end;
        while (end > s->header + 1 && lines[end - 1].trimmed().isEmpty())
            --end;
        lines.insert(end, line);
    }
    return store(iniPath, std::move(lines));
}

FileResult DeletePrivateProfileKey(const QString& section, const QString& key, const QString& iniPath)
{
    QMutexLocker lock(&cacheLock());
    const Loaded f = load(iniPath, Purpose::Change);
    if (f.state == ProfileFileState::Unreadable)
        return {false, cannotRead(iniPath, f.reason)};
    const Parsed::Section* s = f.parsed->section(section);
    const int at = s ? f.parsed->keyLine(*s, key) : -1;
    if (f.state == ProfileFileState::Missing || at < 0)
        return {};
    QStringList lines = f.parsed->lines;
    lines.removeAt(at);
    return store(iniPath, std::move(lines));
}

FileResult DeletePrivateProfileSection(const QString& section, const QString& iniPath)
{
    QMutexLocker lock(&cacheLock());
    const Loaded f = load(iniPath, Purpose::Change);
    if (f.state == ProfileFileState::Unreadable)
        return {false, cannotRead(iniPath, f.reason)};
    const Parsed::Section* s = f.parsed->section(section);
    if (f.state == ProfileFileState::Missing || !s)
        return {};
    QStringList lines = f.parsed->lines;
    lines.erase(lines.begin() + s->header, lines.begin() + s->end);
    return store(iniPath, std::move(lines));
}

QStringList GetPrivateProfileKeys(const QString& section, const QString& iniPath)
{
    QMutexLocker lock(&cacheLock());
    const Loaded f = load(iniPath);
    QStringList keys;
    const Parsed::Section* s = f.parsed ? f.parsed->section(section) : nullptr;
    if (!s)
        return keys;
    for (int i = s->header + 1; i < s->end; ++i) {
        const QString k = keyName(f.parsed->lines[i]);
        if (!k.isNull())
            keys << k;
    }
    return keys;
}

} // namespace platform
