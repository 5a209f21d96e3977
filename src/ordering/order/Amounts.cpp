#include "ordering/order/Amounts.h"

#include "model/formats/Localization.h"
#include "platform/value/DeepCopy.h"
#include "services/dialogs/MessageBox.h"
#include "services/language/Lang.h"
#include "shell/QORRodod.h"

#include <QSet>

#include <cmath>

namespace qor::ordering {
namespace {

/// The keys of the prices, totals, quantities and discounts that lines, entries and requests carry.
bool isAmountKey(const QString &key)
{
    static const QSet<QString> keys{"qty",         "quantity", "quantity_opened", "price",
                                    "price_bruto", "priced",   "price_f",         "discount",
                                    "taxed",       "tax",      "timediff"};
    return keys.contains(key);
}

/// As numbers::toText writes them.
bool isUnreadableText(const Value &value)
{
    static const QSet<QString> texts{"NaN", "Infinity", "-Infinity"};
    return value.isText() && texts.contains(value.toString());
}

bool isUnreadable(const Value &amount)
{
    return (amount.isNumber() && !std::isfinite(amount.toNumber())) || isUnreadableText(amount);
}

/// A record of the register, such as an add-on link, is read loosely, as the line's value reads it.
bool isReadableRecord(const Value &record)
{
    const Record fields = record.asRecord();
    for (const QString &key : fields.keys()) {
        if (isAmountKey(key) && !std::isfinite(fields[key].toNumber()))
            return false;
    }
    return true;
}

bool hasReadableAmounts(const Article &line)
{
    for (const double amount : {line.qty, line.quantity_opened, line.price, line.price_bruto, line.priced,
                                line.discount, line.taxed, line.timediff}) {
        if (!std::isfinite(amount))
            return false;
    }
    return true;
}

/// The line's own name, or that of the add-on or modifier that cannot be read.
std::optional<QString> unreadableArticleOf(const Article &line)
{
    if (!hasReadableAmounts(line))
        return line.article_name.str();
    Values extras = line.paid_addons;
    extras.insert(extras.end(), line.free_addons.begin(), line.free_addons.end());
    extras.push_back(line.modificator);
    for (const Value &extra : extras) {
        if (extra.isRecord() && !isReadableRecord(extra))
            return extra["article_name"].toString();
    }
    return std::nullopt;
}

QString pathIn(const Value &data, const QString &path);

QString pathAt(const QString &path, const QString &step)
{
    return path.isEmpty() ? step : path + u'.' + step;
}

QString pathInFields(const Record &record, const QString &path)
{
    for (const QString &key : record.keys()) {
        const Value &field = record[key];
        if (isAmountKey(key) && isUnreadable(field))
            return pathAt(path, key);
        if (QString found = pathIn(field, pathAt(path, key)); !found.isEmpty())
            return found;
    }
    return {};
}

QString pathIn(const Value &data, const QString &path)
{
    if (data.isRecord())
        return pathInFields(data.asRecord(), path);
    qsizetype index = 0;
    for (const Value &item : data.items()) {
        if (QString found = pathIn(item, pathAt(path, QString::number(index++))); !found.isEmpty())
            return found;
    }
    return {};
}

void zeroUnreadable(const Value &data)
{
    if (data.isRecord()) {
        Record record = data.asRecord();
        for (const QString &key : record.keys()) {
            if (isAmountKey(key) && isUnreadable(record[key]))
                record.set(key, 0);
            else
                zeroUnreadable(record[key]);
        }
    }
    for (const Value &item : data.items())
        zeroUnreadable(item);
}

} // namespace

QString shownAmount(double number, const QString &text)
{
    return std::isfinite(number) ? text : UnreadableMark;
}

QString shownPrice(double price, bool withSymbol)
{
    return shownAmount(price, Localization::PrinterPrice(price, 2, withSymbol));
}

QString shownAsWritten(const Value &amount)
{
    const bool written = amount.isNumber() || amount.isText();
    return written ? shownAmount(amount.toNumber(), amount.toString()) : amount.toString();
}

std::optional<QString> unreadableArticleIn(const Lines &lines)
{
    for (const Line &line : lines) {
        if (const auto name = unreadableArticleOf(*line))
            return name;
    }
    return std::nullopt;
}

bool checkReadable(const QORRodod &app, const Lines &lines)
{
    const std::optional<QString> article = unreadableArticleIn(lines);
    if (!article)
        return true;
    app.Vibrate(AppVars::SIGNAL_ALERT);
    MessageBox::show(MessageBox::MB_OK, Lang::alerts("unreadable_amount.title"),
                     Lang::alerts("unreadable_amount.text").replace("##ARTICLE##", *article), {},
                     MessageBox::MB_CRIT);
    return false;
}

List entriesToSend(const std::vector<Article> &entries)
{
    const List records = toRecords(entries);
    zeroUnreadable(records);
    return records;
}

QString unreadableAmountIn(const Value &data)
{
    return pathIn(data, {});
}

Record readableCopy(const Record &data)
{
    if (unreadableAmountIn(data).isEmpty())
        return data;
    const Value copy = deepCopy(data);
    zeroUnreadable(copy);
    return copy.asRecord();
}

} // namespace qor::ordering
