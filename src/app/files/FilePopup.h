/*
 * Holds what one round of browsing needs: the request, the folder on show, the model of its
 * entries and the choice. QML reads the state through the properties and drives it through the
 * invokable methods, while the opener reads the choice after the close.
 */
#pragma once

#include "components/lists/LazyRowModel.h"
#include "components/navigation/Popup.h"
#include "platform/device/FileChooser.h"

#include <QDir>

namespace qor {

/// Browses the device's folders for one file or folder.
class FilePopup : public qor::Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The file chooser makes it.")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(bool wantsFolder READ wantsFolder CONSTANT)
    Q_PROPERTY(QString folder READ folder NOTIFY folderChanged)
    Q_PROPERTY(qor::ListModel *entries READ entries CONSTANT)

public:
    FilePopup(QORRodod &app, FileRequest request);

    QString title() const;
    bool wantsFolder() const { return m_request.kind == FileRequest::Kind::Folder; }
    QString folder() const { return m_folder.absolutePath(); }
    ListModel *entries() { return &m_entries; }
    /// Nothing when it was closed without one.
    const std::optional<QString> &choice() const { return m_choice; }

    /// Enters a folder, or chooses a file.
    Q_INVOKABLE void pick(int row);
    Q_INVOKABLE void goUp();
    Q_INVOKABLE void chooseFolder();

signals:
    void folderChanged();

private:
    void enter(const QString &folder);
    void finish(const QString &path);

    // Nothing changes the request after construction, which is why title and wantsFolder can be
    // constant properties.
    FileRequest m_request;
    QDir m_folder;
    // Set by finish() alone, so it stays empty however else the popup is closed.
    std::optional<QString> m_choice;
    // The names are the roles that the QML delegates read.
    LazyRowModel<QFileInfo> m_entries{{"name", &QFileInfo::fileName}, {"isFolder", &QFileInfo::isDir}};
};

} // namespace qor
