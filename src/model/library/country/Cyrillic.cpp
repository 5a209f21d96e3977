#include "model/library/country/Cyrillic.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace qor::Localization {
namespace {

struct Letter {
    QString latin;
    QString cyrillic;
};

/// In lower case. The digraphs come first, so that their halves are not replaced one by one.
const std::vector<Letter> &alphabet()
{
    static const std::vector<Letter> letters = {
        {"dž", "џ"}, {"lj", "љ"}, {"nj", "њ"}, {"a", "а"}, {"b", "б"}, {"c", "ц"}, {"č", "ч"}, {"ć", "ћ"},
        {"d", "д"},  {"đ", "ђ"},  {"e", "е"},  {"f", "ф"}, {"g", "г"}, {"h", "х"}, {"i", "и"}, {"j", "ј"},
        {"k", "к"},  {"l", "л"},  {"m", "м"},  {"n", "н"}, {"o", "о"}, {"p", "п"}, {"r", "р"}, {"s", "с"},
        {"š", "ш"},  {"t", "т"},  {"u", "у"},  {"v", "в"}, {"z", "з"}, {"ž", "ж"},
    };
    return letters;
}

QString capitalised(const QString &letter)
{
    return letter.first(1).toUpper() + letter.sliced(1);
}

const QRegularExpression &markup()
{
    static const QRegularExpression tagOrEntity(R"(<[^<>\s][^<>]*>|&#?\w+;)");
    return tagOrEntity;
}

/// The longest first, so that a short piece never breaks up a longer one that holds it.
QStringList piecesToTurn(const QString &text)
{
    static const QRegularExpression beforeTag("[^<>]++(?=<)");
    QStringList pieces;
    for (const QString &line : text.split('\n')) {
        if (!line.contains('<'))
            pieces += line.split(markup(), Qt::SkipEmptyParts);
        for (const QRegularExpressionMatch &run : beforeTag.globalMatch(line))
            pieces += run.captured().split(markup(), Qt::SkipEmptyParts);
    }
    pieces.removeDuplicates();
    std::ranges::stable_sort(pieces, std::greater(), &QString::size);
    return pieces;
}

QString turned(QString words, const QStringList &pieces)
{
    for (const QString &piece : pieces) {
        if (words.contains(piece))
            words.replace(piece, LatinicToCyrilic(piece));
    }
    return words;
}

} // namespace

QString LatinicToCyrilic(const QString &text)
{
    QString result = text;
    for (const auto &[latin, cyrillic] : alphabet()) {
        result.replace(latin, cyrillic);
        // Whatever is left holds a capital: "Lj", "LJ" or "lJ".
        result.replace(latin, cyrillic.toUpper(), Qt::CaseInsensitive);
    }
    return result;
}

QString CyrilicToLatinic(const QString &text)
{
    QString result = text;
    for (const auto &[latin, cyrillic] : alphabet())
        result.replace(cyrillic, latin).replace(cyrillic.toUpper(), capitalised(latin));
    return result;
}

QString PrintInCyrilic(const QString &text)
{
    const QStringList pieces = piecesToTurn(text);
    QString result;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch &kept : markup().globalMatch(text)) {
        result += turned(text.sliced(copied, kept.capturedStart() - copied), pieces) + kept.captured();
        copied = kept.capturedEnd();
    }
    return result + turned(text.sliced(copied), pieces);
}

} // namespace qor::Localization
