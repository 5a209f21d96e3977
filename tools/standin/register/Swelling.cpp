/*
 * Makes oversized variants of reply data, either by lengthening names or by appending numbers.
 * Both work on copies of the rows and merge the new payload into the data, so its other fields
 * survive.
 */
#include "standin/register/Swelling.h"

#include "standin/venue/Rows.h"

namespace qor::standin {
namespace {

/// The text by which each kind of row is known on screen.
QString nameKeyOf(const Record &row)
{
    // The first key present wins, so the general "name" comes last.
    for (const char *key :
         {"article_name", "article_group_name", "customer_name", "article_comment", "walk_name", "name"}) {
        if (row.has(key))
            return key;
    }
    return {};
}

QString hugeText(const QString &word, qsizetype length)
{
    // One repeat too many, then cut: for ten characters and a length of 25, 25 / 10 + 1 = 3
    // repeats give 30, cut to 25.
    return word.repeated(length / word.size() + 1).left(length);
}

} // namespace

Value swollen(const Value &data, int sharing, qsizetype length)
{
    const Value &payload = data["payload"];
    if (!payload.isList())
        return data;

    const QString own = hugeText("Long name ", length);
    const QString shared = hugeText("Shared name ", length);
    Values rows = payload.items();
    // Row 0 gets its own text and rows 1 to `sharing` the shared one, so sharing = 2 touches three
    // rows. A row without a name key is skipped but still counted.
    for (qsizetype i = 0; i < std::ssize(rows) && i <= sharing; ++i) {
        const Record row = rows[i].asRecord();
        if (const QString key = nameKeyOf(row); !key.isEmpty())
            rows[i] = merged(row, Record{{key, i == 0 ? own : shared}});
    }
    return merged(data.asRecord(), Record{{"payload", List(std::move(rows))}});
}

Value swelling(const Value &data, qsizetype numbers)
{
    const Value &payload = data["payload"];
    if (!payload.isList())
        return data;

    Values rows = payload.items();
    rows.reserve(rows.size() + numbers);
    for (qsizetype i = 0; i < numbers; ++i)
        rows.emplace_back(i);
    return merged(data.asRecord(), Record{{"payload", List(std::move(rows))}});
}

} // namespace qor::standin
