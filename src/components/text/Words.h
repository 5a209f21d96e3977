#pragma once

#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace qor {

/// Helps long names wrap in narrow places.
class Words : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// The text with soft hyphens in each word that is wider than a line, so that such a word breaks with a
    /// hyphen, two letters from either end at the least. Words that fit stay whole and wrap between words.
    Q_INVOKABLE static QString breakable(const QString &text, const QFont &font, double lineWidth);
};

} // namespace qor
