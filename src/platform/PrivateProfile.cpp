#include "platform/PrivateProfile.h"

#include "platform/Windows1252.h"

#include <QFile>
#include <QFileDevice>
#include <QSaveFile>

namespace platform {
namespace {

struct IniLines {
    QStringList lines;
    bool exists = false;
};

IniLines load(const QString& path)
{
    IniLines r;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return r;
    r.exists = true;
    const QByteArray data = f.readAll();
    QString text = FromWindows1252(data);
    r.lines = text.split(QLatin1Char('\n'));
    for (QString& l : r.lines)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    // A final line end leaves one empty entry behind: drop it so a rewrite
    // does not grow the file by a blank line each time.
    if (!r.lines.isEmpty() && r.lines.last().isEmpty())
        r.lines.removeLast();
    return r;
}

bool save(const QString& path, const QStringList& lines, bool existed)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QByteArray out;
    for (const QString& l : lines) {
        out += ToWindows1252(l);
        out += "\r\n";
    }
    if (f.write(out) != out.size())
        return false;
    if (!f.commit())
        return false;
    if (!existed)
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

// Returns the section name when the line is a section header, else a null string.
QString sectionName(const QString& line)
{
    const QString t = line.trimmed();
    if (t.startsWith(QLatin1Char('[')) ) {
        const int close = t.indexOf(QLatin1Char(']'));
        if (close > 0)
            return t.mid(1, close - 1).trimmed();
    }
    return QString();
}

bool isKeyLine(const QString& line, const QString& key, QString* value = nullptr)
{
    const QString t = line.trimmed();
    if (t.isEmpty() || t.startsWith(QLatin1Char(';')))
        return false;
    const int eq = line.indexOf(QLatin1Char('='));
    if (eq < 0)
        return false;
    if (line.left(eq).trimmed().compare(key.trimmed(), Qt::CaseInsensitive) != 0)
        return false;
    if (value)
        *value = line.mid(eq + 1);
    return true;
}

// Range [begin, end) of the lines belonging to a section's body; begin = -1 when missing.
void findSection(const QStringList& lines, const QString& section, int& header, int& end)
{
    header = -1;
    end = lines.size();
    for (int i = 0; i < lines.size(); ++i) {
        const QString name = sectionName(lines[i]);
        if (name.isNull())
            continue;
        if (header >= 0) {
            end = i;
            return;
        }
        if (name.compare(section.trimmed(), Qt::CaseInsensitive) == 0)
            header = i;
    }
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

} // namespace

QString GetPrivateProfileString(const QString& section, const QString& key,
                                const QString& defaultValue, int size,
                                const QString& iniPath)
{
    const int room = size > 0 ? size - 1 : 0;
    QString result;
    bool found = false;
    const IniLines f = load(iniPath);
    if (f.exists) {
        int header, end;
        findSection(f.lines, section, header, end);
        if (header >= 0) {
            for (int i = header + 1; i < end; ++i) {
                QString v;
                if (isKeyLine(f.lines[i], key, &v)) {
                    result = cleanValue(v);
                    found = true;
                    break;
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

bool WritePrivateProfileString(const QString& section, const QString& key,
                               const QString& value, const QString& iniPath)
{
    IniLines f = load(iniPath);
    const QString line = key + QLatin1Char('=') + value;
    int header, end;
    findSection(f.lines, section, header, end);
    if (header < 0) {
        f.lines << (QLatin1Char('[') + section + QLatin1Char(']')) << line;
    } else {
        bool replaced = false;
        for (int i = header + 1; i < end; ++i) {
            if (isKeyLine(f.lines[i], key)) {
                f.lines[i] = line;
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            // New keys go after the section's last non-blank line.
            int at = end;
            while (at > header + 1 && f.lines[at - 1].trimmed().isEmpty())
                --at;
            f.lines.insert(at, line);
        }
    }
    return save(iniPath, f.lines, f.exists);
}

bool DeletePrivateProfileKey(const QString& section, const QString& key, const QString& iniPath)
{
    IniLines f = load(iniPath);
    if (!f.exists)
        return true;
    int header, end;
    findSection(f.lines, section, header, end);
    if (header < 0)
        return true;
    for (int i = header + 1; i < end; ++i) {
        if (isKeyLine(f.lines[i], key)) {
            f.lines.removeAt(i);
            return save(iniPath, f.lines, true);
        }
    }
    return true;
}

bool DeletePrivateProfileSection(const QString& section, const QString& iniPath)
{
    IniLines f = load(iniPath);
    if (!f.exists)
        return true;
    int header, end;
    findSection(f.lines, section, header, end);
    if (header < 0)
        return true;
    f.lines.erase(f.lines.begin() + header, f.lines.begin() + end);
    return save(iniPath, f.lines, true);
}

QStringList GetPrivateProfileKeys(const QString& section, const QString& iniPath)
{
    QStringList keys;
    const IniLines f = load(iniPath);
    int header, end;
    findSection(f.lines, section, header, end);
    if (header < 0)
        return keys;
    for (int i = header + 1; i < end; ++i) {
        const QString t = f.lines[i].trimmed();
        const int eq = f.lines[i].indexOf(QLatin1Char('='));
        if (t.isEmpty() || t.startsWith(QLatin1Char(';')) || eq < 0)
            continue;
        keys << f.lines[i].left(eq).trimmed();
    }
    return keys;
}

} // namespace platform
