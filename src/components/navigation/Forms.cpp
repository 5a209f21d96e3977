/*
 * Turns a form's bare name into a live item: the resources are searched once for QML files, and
 * the one with that base name is compiled and instantiated with its initial properties.
 */
#include "components/navigation/Forms.h"

#include <QDirIterator>
#include <QQmlComponent>
#include <QQuickItem>

namespace qor {
namespace {

QHash<QString, QUrl> findQmlFiles()
{
    QHash<QString, QUrl> files;
    for (QDirIterator it(":/qt/qml/Qor", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();) {
        const QFileInfo file = it.nextFileInfo();
        files.insert(file.baseName(), QUrl("qrc" + file.filePath()));
    }
    return files;
}

} // namespace

std::unique_ptr<QQuickItem> createItem(QQmlEngine &engine, const QString &name, const QVariantMap &properties)
{
    static const QHash<QString, QUrl> files = findQmlFiles();
    // An unknown name gives an empty URL, so the component is not ready and ends in the same
    // warning and null.
    QQmlComponent component(&engine, files.value(name));
    QObject *object = component.isReady() ? component.createWithInitialProperties(properties) : nullptr;
    if (!object)
        qWarning("Cannot make %s.qml: %s", qPrintable(name), qPrintable(component.errorString()));
    return std::unique_ptr<QQuickItem>(qobject_cast<QQuickItem *>(object));
}

} // namespace qor
