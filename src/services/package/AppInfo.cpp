/*
 * Reads the descriptor embedded in the program afresh for each element asked for and gathers the
 * texts into records.
 */
#include "services/package/AppInfo.h"

#include <QDomDocument>
#include <QFile>

namespace qor {

QString descriptorText(const QString &element)
{
    QFile file(":/descriptor.xml");
    QDomDocument descriptor;
    if (!file.open(QIODevice::ReadOnly) || !descriptor.setContent(&file, /*namespaceProcessing*/ true))
        return {};
    const QDomElement root = descriptor.documentElement();
    // Only a direct child in the root's own namespace counts; a missing one is a null element,
    // whose text is empty.
    return root.firstChildElement(element, root.namespaceURI()).text();
}

Record OperatingSystem::getAppInfo()
{
    return {{"version", descriptorText("versionNumber")}, {"description", descriptorText("description")}};
}

Record AppVars::getAppInfo()
{
    Record info = OperatingSystem::getAppInfo();
    info.set("id", descriptorText("id"));
    return info;
}

} // namespace qor
