#include "ordering/order/Amounts.h"

#include "model/formats/Localization.h"
#include "model/order/PositionName.h"
#include "model/order/PriceIng.h"
#include "ordering/order/Totals.h"
#include "platform/value/DeepCopy.h"
#include "services/dialogs/MessageBox.h"
#include "services/dialogs/MessageOverlay.h"
#include "services/language/Lang.h"
#include "services/store/AppMobileMaster.h"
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

/// Filled by the register, and NaN until it does; the terminal hands them back as they are.
bool isLeftAsGiven(const QString &key)
{
    return key == u"cash_value" || key == u"unit_prefix_exponent";
}

/// As numbers::toText writes them, or a careless database.
bool isUnreadableText(const Value &value)
{
    static const QSet<QString> texts{"nan", "inf", "+inf", "-inf", "infinity", "+infinity", "-infinity"};
    return value.isText() && texts.contains(value.toString().trimmed().toLower());
}

/// A number that is not finite under the key, or an amount written as one.
bool isUnwritable(const QString &key, const Value &field)
{
    if (isLeftAsGiven(key))
        return false;
    if (field.isNumber())
        return !std::isfinite(field.toNumber());
    return isAmountKey(key) && isUnreadableText(field);
}

/// Every item, also those that a list's filter hides.
const Values &allItems(const Value &data)
{
    return data.isList() ? data.asList().source() : data.items();
}

/// A record of the register, such as an add-on link, is read loosely, as the line's value reads it.
bool isReadableRecord(const Value &record)
{
    const Record fields = record.asRecord();
    for (const QString &key : fields.keys()) {
        if (isAmountKey(key) && !std::isfinite(fields[key].toNumber()))
            return false;
    }
    return unreadableAmountIn(record).isEmpty();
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
        if (isUnwritable(key, field))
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
    for (const Value &item : allItems(data)) {
        if (QString found = pathIn(item, pathAt(path, QString::number(index++))); !found.isEmpty())
            return found;
    }
    // An array of the register's may carry named members beside its items, and they are written back too.
    return data.isArray() ? pathInFields(data.asArray().members(), path) : QString();
}

void zeroUnreadable(const Value &data);

void zeroUnreadableFields(Record record)
{
    for (const QString &key : record.keys()) {
        if (isUnwritable(key, record[key]))
            record.set(key, 0);
        else
            zeroUnreadable(record[key]);
    }
}

void zeroUnreadable(const Value &data)
{
    if (data.isRecord())
        zeroUnreadableFields(data.asRecord());
    if (data.isArray())
        zeroUnreadableFields(data.asArray().members());
    for (const Value &item : allItems(data))
        zeroUnreadable(item);
}

/// The first line with which the order's sum, or the value of that line, no longer fits in cents.
std::optional<QString> overflowingArticleIn(const Lines &lines)
{
    OrderSum sum;
    for (const Line &line : lines) {
        sum.add(*line);
        if (!PriceIng::fitsInCents(sum.total()))
            return line->article_name.str();
    }
    return std::nullopt;
}

std::optional<QString> unwritableArticleIn(const Lines &lines)
{
    if (auto article = unreadableArticleIn(lines))
        return article;
    return overflowingArticleIn(lines);
}

const Value &stepInto(const Value &data, const QString &step)
{
    if (data.isRecord())
        return data[step];
    bool isIndex = false;
    const Values &items = allItems(data);
    const qsizetype index = step.toLongLong(&isIndex);
    if (!isIndex)
        return data.isArray() ? data.asArray().members()[step] : Value::absent();
    return index >= 0 && index < qsizetype(items.size()) ? items[index] : Value::absent();
}

/// What the waiter is told to have corrected: the alert and what fills its placeholders.
struct Correction {
    QString alert;
    QList<std::pair<QString, QString>> names;
};

Correction ofArticle(const QString &article)
{
    return {"unreadable_amount", {{"##ARTICLE##", article}}};
}

/// The article that a path through a request leads to.
QString articleOnPath(const Value &data, const QString &path)
{
    QString article;
    const Value *at = &data;
    for (const QString &step : path.split(u'.')) {
        if (const Value &name = (*at)["article_name"]; name.isText())
            article = name.toString();
        at = &stepInto(*at, step);
    }
    return article;
}

/// The table or order that the request is about, as the waiter knows it; empty when it names none.
QString positionNamedIn(const Value &data)
{
    for (const Value &position : {data, data["position"]}) {
        if (QString name = shownName(position); !name.isEmpty())
            return name;
    }
    return {};
}

/// The printer by its name, or as the one chosen where its record has none.
QString printerNamed(const Value &printer)
{
    const QString name = printer["queue_name"].toString();
    return name.isEmpty() ? Lang::labels("printer_chosen")
                          : Lang::labels("printer_named").replace("##NAME##", name);
}

/// What a path through a request leads to: an article on it; else the chosen printer, whose record every
/// invoice carries; else the line whose value the lines' sum cannot bear; else the record of the table or
/// order that the request is about, where the number stands in a field of the request's own.
Correction correctionFor(const Value &data, const QString &path)
{
    if (const QString article = articleOnPath(data, path); !article.isEmpty())
        return ofArticle(article);
    const QString field = path.section(u'.', -1);
    if (path.startsWith(u"printer."))
        return {"unreadable_printer", {{"##FIELD##", field}, {"##PRINTER##", printerNamed(data["printer"])}}};
    Lines lines;
    for (const Value &record : allItems(data["articles"]))
        lines.push_back(std::make_shared<Article>(Article::fromRecord(record)));
    if (const auto line = unwritableArticleIn(lines))
        return ofArticle(*line);
    if (const QString table = positionNamedIn(data); !table.isEmpty())
        return {"unreadable_table", {{"##FIELD##", field}, {"##TABLE##", table}}};
    return {"unreadable_record", {{"##FIELD##", path}}};
}

void refuse(const QORRodod &app, const Correction &correction)
{
    app.Vibrate(AppVars::SIGNAL_ALERT);
    QString text = Lang::alerts(correction.alert + ".text");
    for (const auto &[placeholder, name] : correction.names)
        text.replace(placeholder, name);
    MessageBox::show(MessageBox::MB_OK, Lang::alerts(correction.alert + ".title"), text, {},
                     MessageBox::MB_CRIT);
}

} // namespace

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
    const std::optional<QString> article = unwritableArticleIn(lines);
    if (article)
        refuse(app, ofArticle(*article));
    return !article;
}

bool checkWritable(const QORRodod &app, const QString &type, const Value &data)
{
    const QString path = unreadableAmountIn(data);
    if (path.isEmpty())
        return true;
    AppMobileMaster::LogToFile("ERROR: " + type + " is not sent, it holds a number that is not finite at "
                               + path);
    // The sender's wait would otherwise stay up for a reply that never comes.
    MessageOverlay::close();
    refuse(app, correctionFor(data, path));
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
