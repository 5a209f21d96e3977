#pragma once

#include "platform/value/Keys.h"
#include "platform/value/Value.h"

#include <algorithm>

namespace qor {

/// How each type of field is read from a record, written into one, and compared.
namespace fields {

void read(bool &field, const Value &value);
void read(int &field, const Value &value);
void read(unsigned &field, const Value &value);
void read(Id &field, const Value &value);
void read(double &field, const Value &value);
void read(Text &field, const Value &value);
void read(Value &field, const Value &value);
void read(Values &field, const Value &value);

/// A record that is not there travels as null.
Value written(const Value &field);
Value written(const Values &field);

bool same(const Value &a, const Value &b);
bool same(const Values &a, const Values &b);

} // namespace fields

/// Ties the members of a struct to the keys of its record form. All the records made share one set of keys.
template <typename Owner>
class FieldTable {
public:
    struct Field {
        QString key;
        std::variant<bool Owner::*, int Owner::*, unsigned Owner::*, Id Owner::*, double Owner::*,
                     Text Owner::*, Value Owner::*, Values Owner::*>
            member;
    };

    FieldTable(std::initializer_list<Field> table)
        : m_fields(table)
    {
        for (const Field &field : m_fields)
            m_keys->append(field.key);
    }

    Owner fromRecord(const Value &record) const
    {
        Owner owner;
        for (const Field &field : m_fields)
            std::visit([&](auto member) { fields::read(owner.*member, record[field.key]); }, field.member);
        return owner;
    }

    Record toRecord(const Owner &owner) const
    {
        Values values;
        values.reserve(m_fields.size());
        for (const Field &field : m_fields)
            values.push_back(
                std::visit([&](auto member) { return fields::written(owner.*member); }, field.member));
        return {m_keys, std::move(values)};
    }

    bool equal(const Owner &a, const Owner &b) const
    {
        return std::ranges::all_of(m_fields, [&](const Field &field) {
            return std::visit([&](auto member) { return fields::same(a.*member, b.*member); }, field.member);
        });
    }

private:
    std::vector<Field> m_fields;
    std::shared_ptr<Keys> m_keys = std::make_shared<Keys>();
};

} // namespace qor
