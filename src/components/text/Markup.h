#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace qor {

/// Makes HTML from the register or another station safe to show.
class Markup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// Keeps bold, italic, underline and line breaks. Other HTML tags go, so nothing is ever fetched or
    /// linked; what only looks like markup ("Fish & chips", "<3") shows as it stands.
    Q_INVOKABLE static QString sanitised(const QString &html);

    /// The text that the sanitised form shows, with "\n" for a line break.
    Q_INVOKABLE static QString plain(const QString &html);
};

} // namespace qor
