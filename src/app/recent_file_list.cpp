#include "app/recent_file_list.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

constexpr int kMaxDisplayLength = 30;

QString Normalised(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// Keeps the root and the last components that fit, always the file name itself.
QString Abbreviated(const QString &path)
{
    const QString native = QDir::toNativeSeparators(path);
    if (native.size() <= kMaxDisplayLength)
        return native;
    const QChar sep = QDir::separator();
    const QStringList parts = native.split(sep);
    if (parts.size() < 3)
        return native;
    const QString head = parts.first() + sep + QStringLiteral("...");
    QString tail = sep + parts.last();
    for (qsizetype i = parts.size() - 2; i > 0; --i) {
        const QString longer = sep + parts[i] + tail;
        if (head.size() + longer.size() > kMaxDisplayLength)
            break;
        tail = longer;
    }
    return head + tail;
}

} // namespace

CRecentFileList::CRecentFileList(int nSize)
    : m_nSize(nSize)
{
}

void CRecentFileList::Add(const QString &path)
{
    const QString entry = Normalised(path);
    m_paths.removeAll(entry);
    m_paths.prepend(entry);
    while (m_paths.size() > m_nSize)
        m_paths.removeLast();
}

void CRecentFileList::Remove(int nIndex)
{
    if (nIndex >= 0 && nIndex < m_paths.size())
        m_paths.removeAt(nIndex);
}

QString CRecentFileList::MenuText(int nIndex, const QString &currentDir) const
{
    const QString path = m_paths.value(nIndex);
    const QFileInfo info(path);
    QString name = QDir::cleanPath(info.absolutePath()) == QDir::cleanPath(currentDir)
        ? info.fileName()
        : Abbreviated(path);
    name.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return QStringLiteral("&%1 %2").arg(nIndex + 1).arg(name);
}

void CRecentFileList::ReadList(QSettings &settings)
{
    m_paths.clear();
    settings.beginGroup(QLatin1String(SECTION));
    for (int i = 1; i <= m_nSize; ++i) {
        const QString path = settings.value(QString::fromLatin1(ENTRY_FORMAT).arg(i)).toString();
        if (!path.isEmpty() && !m_paths.contains(path))
            m_paths.append(path);
    }
    settings.endGroup();
}

void CRecentFileList::WriteList(QSettings &settings) const
{
    settings.beginGroup(QLatin1String(SECTION));
    settings.remove(QString());
    for (int i = 0; i < m_paths.size(); ++i)
        settings.setValue(QString::fromLatin1(ENTRY_FORMAT).arg(i + 1), m_paths[i]);
    settings.endGroup();
}
