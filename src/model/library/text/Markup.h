#pragma once

#include "platform/value/Text.h"

namespace qor::AppFunctions {

/// Removes every tag but those named in keep, a list separated by commas.
QString StripHtmlTags(const QString &text, const QString &keep = {});
/// Removes every tag, an unclosed one at the end too.
QString StripHtmlTagsAll(const QString &text = {});

/// Makes a link of every web address. An absent target or an empty class name writes no attribute.
QString HtmlAutoLink(const QString &text, const Text &target = "_blank", const QString &className = {});

QString HtmlEncode(const QString &text);
/// The text up to the first element, its entities decoded; absent when there is none or it is malformed.
Text HtmlDecode(const QString &text);

} // namespace qor::AppFunctions
