/*
 * Reads the installation record from a file, checks it and stores it, in that order. Each step
 * hands its failure straight back, so nothing is written until the whole record has passed every
 * check.
 */
#include "shell/start/Installation.h"

#include "platform/files/Files.h"
#include "platform/value/Json.h"
#include "services/store/AppMobileMaster.h"

#include <QRegularExpression>

namespace qor {
namespace {

struct RequiredField {
    const char *name;
    bool mayBeEmpty;
};

// A field that may be empty must still be present and be a text; the flag lifts only the last test
// in checkField.
constexpr RequiredField RequiredFields[] = {
    {"cmp_name", false}, {"cmp_country", false}, {"cmp_taxnum", false}, {"pe_uid", false},
    {"pe_name", true},   {"pe_name_only", true}, {"description", true}, {"registration_app_uid", false},
    {"token", false},
};

/// Never quotes the value, which may be the token.
Failure badField(const QString &name, const QString &fault)
{
    return {"The field \"" + name + "\" " + fault + "."};
}

// Goes through all the fields of the record, not just the required ones, so an extra field is
// accepted as long as it holds a single value.
Status checkFlat(const Record &record)
{
    for (const QString &name : record.keys()) {
        if (record[name].isRecord() || record[name].isSequence())
            return badField(name, "must not be an object or a list");
    }
    return {};
}

// The tests run from missing to wrong type to empty, so the message names the most basic fault. A
// text of nothing but spaces counts as empty.
Status checkField(const RequiredField &field, const Value &value)
{
    if (value.isNothing())
        return badField(field.name, "is missing");
    if (!value.isText())
        return badField(field.name, "must be a text in double quotes");
    if (!field.mayBeEmpty && value.toString().trimmed().isEmpty())
        return badField(field.name, "must not be empty");
    return {};
}

Status check(const Record &record)
{
    for (const RequiredField &field : RequiredFields) {
        if (Status checked = checkField(field, record[field.name]); !checked)
            return checked;
    }
    // The anchors make the pattern cover the whole text: "SI" passes, while "si", "SVN" and "SI"
    // followed by a line break fail. The expression is built once, on first use.
    static const QRegularExpression countryCode("\\A[A-Z]{2}\\z");
    if (!countryCode.match(record["cmp_country"].toString()).hasMatch())
        return badField("cmp_country", "must be a country code of two capital letters");
    return checkFlat(record);
}

Result<Record> readRecord(const QString &file)
{
    const Result<QByteArray> bytes = files::read(file);
    if (!bytes)
        return bytes.failure();
    const Result<Value> value = json::decode(QString::fromUtf8(*bytes));
    if (!value)
        return Failure{"The installation record is not JSON: " + value.error()};
    // A list or a bare text is valid JSON too, but has no named fields to check.
    if (!value->isRecord())
        return Failure{"The installation record must be one JSON object."};
    return value->asRecord();
}

Status store(const Record &record, std::optional<int> theme)
{
    // Asked before the first write, so that a store that cannot be read is reported and not
    // written over.
    if (const QString problem = AppMobileMaster::storeProblem(); !problem.isEmpty())
        return Failure{"The store cannot be read: " + problem};
    if (!AppMobileMaster::SaveData(record) || (theme && !AppMobileMaster::SaveData(*theme, StoreKey::Theme)))
        return Failure{"The store cannot be written."};
    return {};
}

} // namespace

Status install(const QString &recordFile, std::optional<int> theme)
{
    const Result<Record> record = readRecord(recordFile);
    if (!record)
        return record.failure();
    if (Status checked = check(*record); !checked)
        return checked;
    return store(*record, theme);
}

} // namespace qor
