/*
 * Checks the packaged language files against the keys that the source code asks for and against
 * the English file. The sources are scanned with regular expressions, and parsed tables are
 * flattened into lines that can be compared as sets. A file that cannot be read or parsed fails an
 * EXPECT and counts as empty, so the test still runs on. Each test runs once for each language
 * code listed at the end.
 */
#include "platform/files/Files.h"
#include "services/language/LanguageTable.h"
#include "support/Paths.h"
#include "support/Testing.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace qor::test {
namespace {

// Lang::labels("orders") gives section labels and key orders. The file is kept for the failure
// message.
struct KeyUse {
    QString section;
    QString key;
    QString file;
};

QByteArray contentsOf(const QString &path)
{
    const auto bytes = files::read(path);
    EXPECT_TRUE(bytes) << qPrintable(bytes.error());
    return bytes ? *bytes : QByteArray();
}

QByteArray languageFile(const QString &code)
{
    return contentsOf(sourcePath("language/zir.qor-pos/" + code + "/language.xml"));
}

Record tableOf(const QString &code)
{
    const auto table = parseLanguageTable(languageFile(code));
    EXPECT_TRUE(table) << qPrintable(table.error());
    return table ? *table : Record();
}

// Finds literal keys only. A key that is put together at run time, as in Lang::alerts(entry +
// ".title"), does not match and goes unchecked.
void collectKeys(const QString &file, std::vector<KeyUse> &uses)
{
    // Lang::labels("key") in C++ and Lang.labels["key"] in QML; then the alerts that are opened by their id.
    static const QRegularExpression lookup(
        R"re(\bLang(?:::|\.)(?!section\b)(\w+)[(\[]\s*"([^"]+)"\s*[)\]])re");
    // The id may be followed by further arguments, hence the comma. alert("unauthorized") asks for
    // two keys, unauthorized.title and unauthorized.text.
    static const QRegularExpression alert(R"re(\balert\(\s*"([^"]+)"\s*[,)])re");
    const QString source = QString::fromUtf8(contentsOf(file));
    for (const auto &match : lookup.globalMatch(source))
        uses.push_back({match.captured(1), match.captured(2), file});
    for (const auto &match : alert.globalMatch(source)) {
        uses.push_back({"alerts", match.captured(1) + ".title", file});
        uses.push_back({"alerts", match.captured(1) + ".text", file});
    }
}

std::vector<KeyUse> keysInTheSources()
{
    std::vector<KeyUse> uses;
    QDirIterator sources(sourcePath("src"), {"*.cpp", "*.h", "*.qml"}, QDir::Files,
                         QDirIterator::Subdirectories);
    while (sources.hasNext())
        collectKeys(sources.next(), uses);
    return uses;
}

/// Each key that has a text, with the ##TOKENS## that the code fills in there.
QStringList outlineOf(const Record &table)
{
    static const QRegularExpression token("##[A-Z_]+##");
    QStringList outline;
    for (const QString &section : table.keys()) {
        const Record texts = table[section].asRecord();
        for (const QString &key : texts.keys()) {
            // An entry whose value reads as false adds no such line, so it counts as missing in
            // the comparison. A text "Sum ##TOTAL##" under labels total gives "labels total" and
            // "labels total ##TOTAL##".
            if (texts[key].toBoolean())
                outline << section + ' ' + key;
            for (const auto &match : token.globalMatch(texts[key].toString()))
                outline << section + ' ' + key + ' ' + match.captured();
        }
    }
    return outline;
}

QString lacking(const QStringList &these, const QStringList &wanted)
{
    // What is wanted minus what is there: {a, b} wanted and {b, c} present gives "a". An empty
    // result means that nothing is missing.
    return (QSet(wanted.begin(), wanted.end()) - QSet(these.begin(), these.end())).values().join(", ");
}

using LanguageFile = testing::TestWithParam<const char *>;

TEST_P(LanguageFile, HasATextForEveryKeyThatTheCodeAsksFor)
{
    const Record table = tableOf(GetParam());
    const std::vector<KeyUse> uses = keysInTheSources();
    // A scan that found no keys would let the loop below pass without checking anything.
    ASSERT_FALSE(uses.empty());
    for (const auto &[section, key, file] : uses)
        EXPECT_TRUE(table[section][key].toBoolean())
            << qPrintable(section + ' ' + key + ", asked for by " + file);
}

TEST_P(LanguageFile, HasTheSameKeysAndTokensAsTheEnglishOne)
{
    const QStringList english = outlineOf(tableOf("en"));
    const QStringList own = outlineOf(tableOf(GetParam()));
    // Compares both ways, so a key or token that exists only in the translation is reported as
    // well.
    EXPECT_EQ(lacking(own, english), "") << "missing here";
    EXPECT_EQ(lacking(english, own), "") << "missing in English";
}

TEST_P(LanguageFile, UsesNoIdTwiceInASection)
{
    QSet<QString> seen;
    // Reads the XML itself, because in a parsed table a later entry has already replaced an
    // earlier one with the same key.
    QXmlStreamReader xml(languageFile(GetParam()));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || !xml.attributes().hasAttribute("id"))
            continue;
        // The element's name is part of the entry, so a label and a button may share an id.
        const QString item = xml.name().toString() + ' ' + xml.attributes().value("id").toString();
        EXPECT_FALSE(seen.contains(item)) << qPrintable(item);
        seen.insert(item);
    }
}

// The code becomes the end of the test's name, so a failure shows which language it concerns.
INSTANTIATE_TEST_SUITE_P(Packaged, LanguageFile, testing::Values("en", "sl", "sr"),
                         [](const auto &info) { return info.param; });

} // namespace
} // namespace qor::test
