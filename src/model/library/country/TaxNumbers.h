#pragma once

#include <QString>

/// A company's numbers as its country prints them. The VAT flag is "1" for a company registered for VAT.
/// The country is a code in any case, or "auto" for the venue's.
namespace qor::Localization {

QString TAXFormat(const QString &number, const QString &vatFlag, const QString &country = "auto");
/// As TAXFormat, with less of a label in SI and HR.
QString TAXNumFormat(const QString &number, const QString &vatFlag, const QString &country = "auto");
/// The second tax number, which only SR has.
QString TAXNumOPTFormat(const QString &number, const QString &vatFlag, const QString &country = "auto");

/// The registration number; empty when there is none.
QString MaticalNumberFormat(const QString &number, bool longLabel = false, const QString &country = "auto");

} // namespace qor::Localization
