#pragma once

#include "platform/events/Signal.h"
#include "platform/value/Value.h"

/// The texts of the current language, by section. A key that the table lacks gives a warning and the
/// empty text. Write keys as literals: a test looks each of them up in every language file.
namespace qor::Lang {

/// The id with ".title", ".text", ".prompt", ".okLabel" or ".cancelLabel".
QString alerts(const QString &key);
/// The id with ".label", ".toolTip" or ".localHelp".
QString buttons(const QString &key);
/// The id, alone or with ".label" or ".toolTip".
QString checkBoxes(const QString &key);
/// The id, alone or with ".text" or ".prompt".
QString inputBoxes(const QString &key);
QString labels(const QString &key);
QString misc(const QString &key);
/// The id, alone or with ".text".
QString nativeMenu(const QString &key);
/// The id, alone or with ".text".
QString textBoxes(const QString &key);
QString titles(const QString &key);

/// A whole section, such as "labels"; empty until a language has been loaded.
Record section(const QString &name);

/// Raised whenever another table has been put in place.
Signal<> &changed();

} // namespace qor::Lang
