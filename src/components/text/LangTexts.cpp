/*
 * Turns language sections into script objects on first use and caches them until the language
 * changes.
 */
#include "components/text/LangTexts.h"

#include "services/language/Lang.h"

#include <QJSEngine>

namespace qor {
namespace {

QJSValue toObject(QJSEngine &engine, const Record &texts)
{
    QJSValue object = engine.newObject();
    for (const QString &key : texts.keys())
        object.setProperty(key, texts[key].toString());
    return object;
}

} // namespace

LangTexts::LangTexts()
    : m_languageChanged(Lang::changed().connect([this] {
        // Cleared before the signal, or the bindings would fetch the old language's texts again.
        m_sections.clear();
        emit changed();
    }))
{
}

QJSValue LangTexts::section(const QString &name)
{
    // Needs the QML engine that this singleton belongs to.
    if (!m_sections.contains(name))
        m_sections.insert(name, toObject(*qjsEngine(this), Lang::section(name)));
    return m_sections[name];
}

} // namespace qor
