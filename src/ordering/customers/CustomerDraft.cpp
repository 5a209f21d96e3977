#include "ordering/customers/CustomerDraft.h"

#include "model/formats/TypedNumber.h"
#include "model/state/AppVars.h"
#include "platform/value/DeepCopy.h"

#include <algorithm>

namespace qor::ordering {
namespace {

struct Field {
    const char *name;
    const char *key;
    int minimumLength;
};

constexpr Field Fields[] = {
    {"taxnum", "customer_taxnum", 4},   {"firm", "customer_name", 3},
    {"address", "customer_address", 3}, {"postnum", "customer_postnum", 4},
    {"postname", "customer_post", 2},   {"discount", "customer_discount", 0},
};

QString keyOf(const QString &name)
{
    const auto *field = std::ranges::find_if(Fields, [&](const Field &each) { return name == each.name; });
    Q_ASSERT(field != std::end(Fields));
    return field->key;
}

QString homeCountry()
{
    return AppVars::ClientData["cmp_country"].toString().toUpper();
}

constexpr int DiscountDecimals = 1;

double percentIn(const QString &text)
{
    return std::clamp(TypedNumber::read(text, DiscountDecimals).value_or(0), 0.0, 100.0);
}

} // namespace

CustomerDraft::CustomerDraft()
    : m_record{{"customer_id", 0}, {"customer_country", homeCountry()}, {"customer_taxc", 0}}
{
}

CustomerDraft::CustomerDraft(const Value &customer)
    : m_record(deepCopy(customer).asRecord())
    , m_foreignCountry(isForeign() ? customer["customer_country"].toString() : QString())
{
}

QStringList CustomerDraft::fields()
{
    QStringList names;
    for (const Field &field : Fields)
        names.append(field.name);
    return names;
}

QString CustomerDraft::text(const QString &field) const
{
    return m_record[keyOf(field)].toString();
}

void CustomerDraft::setText(const QString &field, const QString &text)
{
    m_record.set(keyOf(field), text);
}

void CustomerDraft::settleDiscount()
{
    if (const QString typed = text("discount"); !typed.isEmpty())
        setText("discount", TypedNumber::shown(percentIn(typed), DiscountDecimals, 0));
}

bool CustomerDraft::isTaxCommitted() const
{
    return looseEquals(m_record["customer_taxc"], 1);
}

void CustomerDraft::setTaxCommitted(bool committed)
{
    m_record.set("customer_taxc", committed ? 1 : 0);
}

bool CustomerDraft::isForeign() const
{
    return m_record["customer_country"].toString().toUpper() != homeCountry();
}

void CustomerDraft::setForeign(bool foreign)
{
    m_record.set("customer_country", foreign ? m_foreignCountry : homeCountry());
}

CustomerDraft CustomerDraft::asNew() const
{
    CustomerDraft draft;
    for (const QString &field : fields())
        draft.setText(field, text(field));
    draft.setTaxCommitted(isTaxCommitted());
    draft.setForeign(isForeign());
    return draft;
}

bool CustomerDraft::isComplete() const
{
    return std::ranges::all_of(Fields, [this](const Field &field) {
        return m_record[field.key].toString().size() >= field.minimumLength;
    });
}

Record CustomerDraft::toRecord() const
{
    Record record = deepCopy(m_record).asRecord();
    record.set("customer_discount", percentIn(text("discount")));
    return record;
}

} // namespace qor::ordering
