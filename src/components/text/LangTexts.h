/*
 * Offers each section of the language table to QML as a property. The getters all go through
 * section, which fills a shared cache on the first read. A change of language empties that cache
 * and emits changed, whereupon the bindings read their section again.
 */
#pragma once

#include "platform/events/Subscription.h"

#include <QHash>
#include <QJSValue>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace qor {

/// The language table as QML reads it. A binding to one of its texts follows a change of language.
class LangTexts : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Lang)
    QML_SINGLETON
    Q_PROPERTY(QJSValue alerts READ alerts NOTIFY changed)
    Q_PROPERTY(QJSValue buttons READ buttons NOTIFY changed)
    Q_PROPERTY(QJSValue checkBoxes READ checkBoxes NOTIFY changed)
    Q_PROPERTY(QJSValue inputBoxes READ inputBoxes NOTIFY changed)
    Q_PROPERTY(QJSValue labels READ labels NOTIFY changed)
    Q_PROPERTY(QJSValue misc READ misc NOTIFY changed)
    Q_PROPERTY(QJSValue textBoxes READ textBoxes NOTIFY changed)
    Q_PROPERTY(QJSValue titles READ titles NOTIFY changed)

public:
    LangTexts();

    // Not const, like its neighbours, because a first read adds to the cache.
    QJSValue alerts() { return section("alerts"); }
    QJSValue buttons() { return section("buttons"); }
    QJSValue checkBoxes() { return section("checkBoxes"); }
    QJSValue inputBoxes() { return section("inputBoxes"); }
    QJSValue labels() { return section("labels"); }
    QJSValue misc() { return section("misc"); }
    QJSValue textBoxes() { return section("textBoxes"); }
    QJSValue titles() { return section("titles"); }

signals:
    void changed();

private:
    QJSValue section(const QString &name);

    // Holds script objects, which are shared by reference: a script that writes into one changes
    // it for later readers too.
    QHash<QString, QJSValue> m_sections;
    // Declared last and so destroyed first, while the cache that its handler clears still exists.
    Subscription m_languageChanged;
};

} // namespace qor
