/*
 * Flattens a record into form fields, posts them and reads the reply's body back into a record. In
 * both directions a repeated name stands for a list of values.
 */
#include "services/library/PlainData.h"

#include "platform/http/Http.h"

#include <QUrlQuery>

namespace qor {

namespace {

std::vector<http::FormField> formFields(const Record &variables)
{
    std::vector<http::FormField> fields;
    for (const QString &name : variables.keys()) {
        const Value &value = variables[name];
        // A list of 1 and 2 under "id" is sent as two fields named "id"; an empty list sends none.
        for (const Value &item : value.isSequence() ? value.items() : Values{value})
            fields.push_back({name, item.toString()});
    }
    return fields;
}

// For "a=1&a=2&a=3" the first value is stored as plain text, the second turns it into an array of
// both, and the third is appended.
void addVariable(Record &variables, const QString &name, const QString &text)
{
    const Value known = variables[name];
    if (known.isArray())
        known.asArray().append(text);
    else
        variables.set(name, known.isAbsent() ? Value(text) : Value(Array{known, text}));
}

Record urlVariables(const QByteArray &body)
{
    // A form writes a blank as "+", which a URL's query takes literally.
    const QUrlQuery query(QString::fromUtf8(body).replace('+', ' '));
    Record variables;
    // Decoding comes after the blanks are restored, so a plus sign sent as "%2B" stays a plus.
    for (const auto &[name, text] : query.queryItems(QUrl::FullyDecoded))
        addVariable(variables, name, text);
    return variables;
}

} // namespace

Subscription SendPlainData(const QUrl &url, const Record &variables,
                           std::function<void(const Record &)> onComplete,
                           std::function<void(const QString &)> onError)
{
    auto done = [onComplete = std::move(onComplete), onError = std::move(onError)](const http::Reply &reply) {
        // Both callbacks are optional, and calling an empty std::function would throw.
        if (reply.ok() && onComplete)
            onComplete(urlVariables(reply.body));
        else if (!reply.ok() && onError)
            onError(reply.errorText);
    };
    return http::postForm(url, formFields(variables), std::move(done));
}

} // namespace qor
