/*
 * Finds texts in AppVars::CurrentLanguage, first by section and then by key, through one shared
 * lookup. The table is consulted at each call, so a text that a caller has kept stays in the old
 * language until it is asked for again, which changed() is the cue to do.
 */
#include "services/language/Lang.h"

#include "model/state/AppVars.h"

namespace qor::Lang {

namespace {

QString lookUp(const char *section, const QString &key)
{
    const Value &text = AppVars::CurrentLanguage[section][key];
    if (text.isAbsent())
        qWarning("The language table has no %s \"%s\"", section, qUtf8Printable(key));
    return text.toString();
}

} // namespace

QString alerts(const QString &key)
{
    return lookUp("alerts", key);
}

QString buttons(const QString &key)
{
    return lookUp("buttons", key);
}

QString checkBoxes(const QString &key)
{
    return lookUp("checkBoxes", key);
}

QString inputBoxes(const QString &key)
{
    return lookUp("inputBoxes", key);
}

QString labels(const QString &key)
{
    return lookUp("labels", key);
}

QString misc(const QString &key)
{
    return lookUp("misc", key);
}

QString nativeMenu(const QString &key)
{
    return lookUp("nativeMenu", key);
}

QString textBoxes(const QString &key)
{
    return lookUp("textBoxes", key);
}

QString titles(const QString &key)
{
    return lookUp("titles", key);
}

// Goes past lookUp(), so a section that the table lacks gives no warning.
Record section(const QString &name)
{
    return AppVars::CurrentLanguage[name].asRecord();
}

Signal<> &changed()
{
    static Signal<> signal;
    return signal;
}

} // namespace qor::Lang
