#include "model/order/BONProcessor.h"

#include "support/Testing.h"

#include <map>
#include <random>

namespace qor::test {
namespace {

Record extra(int id)
{
    return {{"article_id", id}, {"article_name", QString::number(id)}};
}

Record course(int id)
{
    return {{"article_walk_id", id}, {"walk_name", QString::number(id)}};
}

/// What the kitchen reads beside the quantity: " comment @course &modifier +free $paid".
QString formOf(const Article &line)
{
    QString form = line.comment.isEmpty() ? QString() : ' ' + line.comment.str().simplified();
    if (line.walk_id != 0)
        form += " @" + line.walk_name.str();
    if (!line.modificator_name.isEmpty())
        form += " &" + line.modificator_name.str();
    for (const Value &addon : line.free_addons)
        form += " +" + addon["article_name"].toString();
    for (const Value &addon : line.paid_addons)
        form += " $" + addon["article_name"].toString();
    return form;
}

/// One line, changed together with its entries as the screens do it.
struct Editor {
    Editor(double qty, bool stored, int group = 1)
        : line{.article_xid = "X",
               .article_group_id = group,
               .qty = qty,
               .quantity_bon = stored ? 7 : 0,
               .comment = ""}
    {
        if (!stored)
            bon.AddArticleForBON(line);
    }

    Editor &step(double delta)
    {
        bon.ChangeArticleQtyOnPositionForBON(line, delta);
        line.qty = numbers::roundFixed(line.qty + delta, 3);
        return *this;
    }
    Editor &remove()
    {
        bon.RemoveArticleForBON(line);
        line.qty = 0;
        return *this;
    }
    Editor &comment(const QString &text)
    {
        bon.AddArticleCommentOnPositionForBON(line, text + '\n');
        return *this;
    }
    Editor &clearComment()
    {
        bon.RemoveArticleCommentOnPositionForBON(line, "");
        return *this;
    }
    Editor &walk(int id) { return walk(id, line); }
    Editor &walk(int id, const Article &handedOver)
    {
        bon.ChangeArticleWalkOnPositionForBON(handedOver, course(id));
        line.setWalk(course(id));
        return *this;
    }
    Editor &modifier(int id)
    {
        const Record chosen = id == 0 ? BONProcessor::noModifier() : extra(id);
        bon.ChangeArticleModificatorOnPositionForBON(line, chosen);
        line.modificator = id == 0 ? Value() : chosen;
        line.modificator_name = chosen["article_name"].toText();
        return *this;
    }
    Editor &freeAddon(int id, bool off = false)
    {
        bon.ChangeArticleFreeAddonOnPositionForBON(line, extra(id), off);
        applyAddon(line.free_addons, extra(id), off);
        return *this;
    }
    Editor &paidAddon(int id, bool off = false)
    {
        bon.ChangeArticlePaidAddonOnPositionForBON(line, extra(id), off);
        applyAddon(line.paid_addons, extra(id), off);
        return *this;
    }

    /// An entry under a key of its own stands in brackets.
    QString entries() const
    {
        QStringList texts;
        for (const Article &entry : bon.ArticlesChanged) {
            const QString text = QString::number(entry.qty) + formOf(entry);
            texts << (entry.article_xid == line.article_xid ? text : '[' + text + ']');
        }
        return texts.join(", ");
    }

    BONProcessor bon;
    Article line;
};

Editor fresh(double qty)
{
    return {qty, false};
}

Editor stored(double qty)
{
    return {qty, true};
}

void expectEntries(std::initializer_list<std::pair<Editor, const char *>> cases)
{
    for (const auto &[editor, entries] : cases)
        EXPECT_EQ(editor.entries(), entries);
}

TEST(KitchenTicket, ChangesToALineThatTheKitchenHasNotSeenAreFoldedIntoItsEntry)
{
    expectEntries({
        {fresh(1).step(2).comment("hot").walk(2).modifier(3).freeAddon(4).paidAddon(5), "3 hot @2 &3 +4 $5"},
        {fresh(1).comment("hot").modifier(3).clearComment().modifier(0), "1"},
        {fresh(1).freeAddon(4).freeAddon(5).freeAddon(4).freeAddon(4, true).freeAddon(6, true), "1 +4 +5"},
        {fresh(1).step(0.12345), "1.123"},
        {fresh(1).step(0.1).step(0.1).step(0.1).remove(), "0"},
    });
}

TEST(KitchenTicket, ALineThatTheKitchenHasIsCancelledAndAddedAgainOnce)
{
    expectEntries({
        {stored(2).remove(), "-2"},
        {stored(2).step(0.12345), "0.12345"},
        {stored(2).step(-1).step(-1).remove(), "-2"},
        {stored(2).comment("hot"), "[-2], 2 hot"},
        {stored(2).comment("hot").comment("now").walk(1).paidAddon(5).clearComment(), "[-2], 2 @1 $5"},
        {stored(2).step(1).comment("hot").walk(1), "[-2], 3 hot @1"},
        {stored(2).step(1).comment("hot").walk(1).remove(), "[-2], 0 hot @1"},
        {stored(1).comment("hot").step(0.1).step(0.1).comment("now").walk(1), "[-1], 1.2 hot now @1"},
        // An entry with nothing to print is passed over, and so is any for a change that changes nothing.
        {stored(2).step(0).walk(1), "0, [-2], 2 @1"},
        {stored(2).walk(1).walk(1), "[-2], 2 @1, [-2 @1], 2 @1"},
        {stored(2).modifier(3).modifier(3), "[-2], 2 &3, [-2 &3], 2 &3"},
    });
}

TEST(KitchenTicket, AnEntryThatIsOnlyADifferenceTakesNoNewForm)
{
    expectEntries({
        {stored(2).step(-1).paidAddon(5), "[-2], 1 $5"},
        {stored(2).step(-1).freeAddon(4), "[-2], 1 +4"},
        {stored(2).step(1).walk(1), "[-2], 3 @1"},
        {stored(2).step(2).modifier(3), "[-2], 4 &3"},
    });
}

TEST(KitchenTicket, ALineOfANegativeGroupLeavesNoTraceButTakesItsComment)
{
    for (const bool isStored : {false, true}) {
        Editor editor(2, isStored, -1);
        editor.comment("hot")
            .clearComment()
            .comment("now")
            .step(1)
            .walk(1)
            .modifier(3)
            .freeAddon(4)
            .paidAddon(5);
        EXPECT_EQ(editor.remove().entries(), "");
        EXPECT_EQ(editor.line.comment, Text("now\n"));
    }
}

void changeAtRandom(Editor &editor, std::mt19937 &random)
{
    const auto below = [&](unsigned limit) { return static_cast<int>(random() % limit); };
    const auto step = [&] {
        const double targets[] = {editor.line.qty, 0.1, 0.3, 1, 2, 2.7, 4};
        editor.step(targets[below(std::size(targets))] - editor.line.qty);
    };
    // The line popup's Apply hands the course change the line as it was when the popup opened.
    const auto popup = [&] {
        const Article opening = editor.line;
        if (below(2) == 0)
            editor.comment("hot");
        if (below(2) == 0)
            editor.modifier(below(3));
        if (const int id = below(3); id != opening.walk_id)
            editor.walk(id, opening);
        step();
    };
    const std::function<void()> changes[] = {
        step,
        step,
        popup,
        [&] { editor.comment("now"); },
        [&] { editor.clearComment(); },
        [&] { editor.walk(below(3)); },
        [&] { editor.modifier(below(3)); },
        [&] { editor.freeAddon(1, below(2) == 0); },
        [&] { editor.paidAddon(1, below(2) == 0); },
    };
    changes[below(std::size(changes))]();
}

/// The forms in which what the kitchen had, plus the entries, differs from the order.
QStringList unbalancedForms(const Editor &editor, double inKitchen)
{
    std::map<QString, double> balance{{"", inKitchen}};
    for (const Article &entry : editor.bon.ArticlesChanged)
        balance[formOf(entry)] += entry.qty;
    balance[formOf(editor.line)] -= editor.line.qty;

    QStringList forms;
    for (const auto &[form, difference] : balance) {
        if (std::abs(difference) > 1e-9)
            forms << QString::number(difference) + form;
    }
    return forms;
}

TEST(KitchenTicket, WhatTheKitchenHasPlusTheEntriesIsAlwaysTheOrder)
{
    for (unsigned seed = 0; seed < 300; ++seed) {
        std::mt19937 random(seed);
        const double inKitchen = seed % 4;
        Editor editor = inKitchen > 0 ? stored(inKitchen) : fresh(1);
        for (int change = 0; change < 8; ++change) {
            changeAtRandom(editor, random);
            ASSERT_EQ(unbalancedForms(editor, inKitchen).join(", "), "")
                << "seed " << seed << ": " << qPrintable(editor.entries());
        }
        ASSERT_EQ(unbalancedForms(editor.remove(), inKitchen).join(", "), "") << "seed " << seed;
    }
}

} // namespace
} // namespace qor::test
