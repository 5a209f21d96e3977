/*
 * Supplies the steps for each field type that FieldTable's templates pick by overload when they
 * read a record into a struct, write one out or compare two structs.
 */
#include "model/order/FieldTable.h"

#include "platform/amf3/Amf3.h"

#include <cmath>

namespace qor::fields {

void read(bool &field, const Value &value)
{
    field = value.toBoolean();
}

void read(int &field, const Value &value)
{
    field = value.toInt();
}

void read(unsigned &field, const Value &value)
{
    field = value.toUint();
}

void read(Id &field, const Value &value)
{
    field = value.toId();
}

void read(double &field, const Value &value)
{
    field = value.toNumber();
}

void read(Text &field, const Value &value)
{
    field = value.toText();
}

void read(Value &field, const Value &value)
{
    field = value;
}

void read(Values &field, const Value &value)
{
    field = value.items();
}

Value written(const Value &field)
{
    return field.isAbsent() ? Value(nullptr) : field;
}

Value written(const Values &field)
{
    return Array(field);
}

bool same(const Value &a, const Value &b)
{
    // Two values that are both nothing match, even where == tells them apart.
    if (a == b || (a.isNothing() && b.isNothing()))
        return true;
    // Numbers get here only when == found them different, so NaN with NaN is the one pair left to
    // match; 1 and 2 give false.
    if (a.isNumber() && b.isNumber())
        return std::isnan(a.toNumber()) && std::isnan(b.toNumber());
    // The encoding compares to any depth and is not misled by a record that contains itself.
    return a.identity() && b.identity() && amf3::encode(a) == amf3::encode(b);
}

bool same(const Values &a, const Values &b)
{
    // Length and order count: the same add-ons in another order make the lists differ.
    return std::ranges::equal(a, b, [](const Value &x, const Value &y) { return same(x, y); });
}

} // namespace qor::fields
