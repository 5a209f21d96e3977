#pragma once

#include "platform/value/Value.h"

namespace qor::ordering {

/// A customer record while it is being typed. What is not edited stays as it came.
class CustomerDraft {
public:
    /// A new customer from the venue's own country, with nothing filled in.
    CustomerDraft();
    /// Works on a copy.
    explicit CustomerDraft(const Value &customer);

    /// "taxnum", "firm", "address", "postnum", "postname" and "discount".
    static QStringList fields();
    QString text(const QString &field) const;
    void setText(const QString &field, const QString &text);
    /// Once the waiter has left the discount, it shows the percentage that is stored.
    void settleDiscount();

    bool isTaxCommitted() const;
    void setTaxCommitted(bool committed);
    bool isForeign() const;
    void setForeign(bool foreign);

    /// A new customer with what the form shows of this one, and without their id or other hidden keys.
    CustomerDraft asNew() const;

    /// Whether every field has its minimum length.
    bool isComplete() const;
    /// What the register is to store: the discount is a number with one decimal.
    Record toRecord() const;

private:
    Record m_record;
    /// The country that setForeign gives; empty while nobody has named one.
    QString m_foreignCountry;
};

} // namespace qor::ordering
