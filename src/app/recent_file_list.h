// The recent-file list of the File menu: most recent first, kept in the settings.
#pragma once

#include <QString>
#include <QStringList>

class QSettings;

class CRecentFileList
{
public:
    // Settings group and value names ("File1", "File2", ...).
    static constexpr char SECTION[] = "Recent File List";
    static constexpr char ENTRY_FORMAT[] = "File%1";

    explicit CRecentFileList(int nSize);

    int GetSize() const { return m_nSize; }
    int GetCount() const { return static_cast<int>(m_paths.size()); }
    const QStringList &Paths() const { return m_paths; }
    QString operator[](int nIndex) const { return m_paths.value(nIndex); }

    // Puts the path first; an entry for the same file moves up, the oldest falls off the end.
    void Add(const QString &path);
    void Remove(int nIndex);

    // "&1 name": the file name alone for a file in currentDir, otherwise the path shortened
    // in the middle to about 30 characters; "&" is doubled so it shows.
    QString MenuText(int nIndex, const QString &currentDir) const;

    void ReadList(QSettings &settings);
    void WriteList(QSettings &settings) const;

private:
    int m_nSize;
    QStringList m_paths;
};
