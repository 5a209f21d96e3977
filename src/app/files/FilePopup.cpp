/*
 * Walks the folder tree one level at a time. Entering a folder reads its entries into the row
 * model; finishing stores a path and then closes the popup, in that order, because the listener to
 * the close reads the choice.
 */
#include "app/files/FilePopup.h"

#include "services/language/Lang.h"

namespace qor {
namespace {

/// "Pictures (*.jpg *.png)" holds the patterns *.jpg and *.png.
QStringList patternsOf(const QStringList &nameFilters)
{
    QStringList patterns;
    // Only the part after the last '(' counts, so a description may hold parentheses of its own. A
    // filter without any is split at its spaces as a whole.
    for (const QString &filter : nameFilters)
        patterns += filter.section('(', -1).remove(')').split(' ', Qt::SkipEmptyParts);
    return patterns;
}

} // namespace

FilePopup::FilePopup(QORRodod &app, FileRequest request)
    : Popup(app)
    , m_request(std::move(request))
{
    // An empty or vanished start folder is no folder either, so browsing then begins at home.
    enter(QFileInfo(m_request.startFolder).isDir() ? m_request.startFolder : QDir::homePath());
}

QString FilePopup::title() const
{
    if (!m_request.title.isEmpty())
        return m_request.title;
    return wantsFolder() ? Lang::titles("choose_folder") : Lang::titles("choose_file");
}

void FilePopup::pick(int row)
{
    const QFileInfo *entry = m_entries.at(row);
    if (entry && entry->isDir())
        enter(entry->absoluteFilePath());
    else if (entry)
        finish(entry->absoluteFilePath());
}

void FilePopup::goUp()
{
    enter(QFileInfo(folder()).absolutePath());
}

void FilePopup::chooseFolder()
{
    finish(folder());
}

void FilePopup::enter(const QString &folder)
{
    m_folder.setPath(folder);
    // AllDirs exempts folders from the name patterns: with *.jpg the subfolders can still be
    // entered.
    const QDir::Filters kinds =
        QDir::AllDirs | QDir::NoDotAndDotDot | (wantsFolder() ? QDir::Dirs : QDir::Files);
    const QFileInfoList entries =
        m_folder.entryInfoList(patternsOf(m_request.nameFilters), kinds, QDir::DirsFirst | QDir::IgnoreCase);
    m_entries.setRows({entries.begin(), entries.end()});
    emit folderChanged();
}

void FilePopup::finish(const QString &path)
{
    m_choice = path;
    close();
}

} // namespace qor
