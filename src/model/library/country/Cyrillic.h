#pragma once

#include <QString>

/// Between the two alphabets of Serbian. Characters outside them stay as they are.
namespace qor::Localization {

QString LatinicToCyrilic(const QString &text = {});
QString CyrilicToLatinic(const QString &text = {});

/// A receipt in Cyrillic, its tags and entities untouched. Words behind the last tag of a line stay in
/// Latin, unless the same piece is turned elsewhere in the receipt.
QString PrintInCyrilic(const QString &text = {});

} // namespace qor::Localization
