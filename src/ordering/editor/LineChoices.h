#pragma once

#include "model/order/Article.h"

namespace qor {
struct RegisterLists;
}

/// What a line editor offers for a line.
namespace qor::ordering {

/// The add-on link records of one article, each kind in the reverse of the register's order.
struct Additions {
    Values modifiers;
    Values freeAddons;
    Values paidAddons;
};

/// From an index of the venue's links that lasts until they change, latest link first.
Additions additionsFor(const RegisterLists &lists, const Article &line);

/// The modifier that the line names; of several the register's first. Absent for none.
Value modifierOf(const Article &line, const Values &modifiers);

/// The line's walk record; absent for none.
Value courseOf(const Article &line, const RegisterLists &lists);

/// The texts of the predefined comments for the line's article and group, each once.
QStringList predefinedComments(const Article &line);

/// The lines of its comment that are not predefined.
QStringList ownComments(const Article &line);

} // namespace qor::ordering
