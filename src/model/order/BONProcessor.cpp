#include "model/order/BONProcessor.h"

#include "model/functions/Collections.h"

#include <algorithm>
#include <cmath>

namespace qor {

namespace {

using Entries = std::vector<Article>;
using Change = std::function<void(Article &)>;
using Test = std::function<bool(const Article &)>;

constexpr int QuantityDecimals = 3;
// Far more pieces than any venue orders of one line. Up to it, a number holds every ten-thousandth, and the
// sums and differences of the list's entries stay exact to the thousandth; far beyond it, 1e300 plus one is
// still 1e300.
constexpr double MostPieces = 1'000'000'000;

double rounded(double qty)
{
    return numbers::roundFixed(qty, QuantityDecimals);
}

bool goesToKitchen(const Article &line)
{
    return line.article_group_id >= 0;
}

bool isTicketed(const Article &line)
{
    return line.quantity_bon != 0;
}

/// Otherwise the entry is only the difference from what the kitchen has. Steps of 0.1 do not add up exactly.
bool carriesWholeLine(const Article &entry, const Article &line)
{
    return rounded(entry.qty - countedQuantity(line)) == 0;
}

/// The last entry with the line's key that is not skipped; null when there is none.
Article *entryOf(Entries &entries, const Article &line, const Test &skipped = {})
{
    const auto found = std::find_if(entries.rbegin(), entries.rend(), [&](const Article &entry) {
        return entry.article_xid == line.article_xid && !(skipped && skipped(entry));
    });
    return found == entries.rend() ? nullptr : &*found;
}

Article &append(Entries &entries, const Article &line, double qty)
{
    Article &entry = entries.emplace_back(line.clone());
    entry.qty = qty;
    return entry;
}

/// Cancels the line's old form, under a key of its own so that no later change finds it, and adds the new
/// form.
void replaceLine(Entries &entries, Article *entry, const Article &line, const Change &change)
{
    if (!entry && isTicketed(line))
        entry = &append(entries, line, 0);
    if (entry) {
        entry->qty -= countedQuantity(line);
        entry->article_xid = Article::newKey();
    }
    change(append(entries, line, countedQuantity(line)));
}

/// A change of course, modifier or add-on. A ticketed entry that has nothing to print, or for which the
/// change changes nothing, is passed over.
void changeForm(Entries &entries, const Article &line, bool isAlreadySo, const Change &change)
{
    if (!goesToKitchen(line))
        return;
    Article *entry = entryOf(entries, line, [=](const Article &candidate) {
        return isTicketed(candidate) && (isAlreadySo || rounded(candidate.qty) == 0);
    });
    if (entry && (!isTicketed(*entry) || carriesWholeLine(*entry, line)))
        change(*entry);
    else
        replaceLine(entries, entry, line, change);
}

/// A ticketed entry takes the change in place only when it mirrors the line and passes the further test.
void changeComment(Entries &entries, Article &line, const Change &change, const Test &matches = {})
{
    const auto mirrorsLine = [&](const Article &entry) {
        return carriesWholeLine(entry, line) && entry.comment == line.comment
               && entry.quantity_bon == line.quantity_bon && (!matches || matches(entry));
    };
    if (goesToKitchen(line)) {
        Article *entry = entryOf(entries, line);
        if (entry && (!isTicketed(*entry) || mirrorsLine(*entry)))
            change(*entry);
        else
            replaceLine(entries, entry, line, change);
    }
    change(line);
}

} // namespace

bool isCountableQuantity(double qty)
{
    return std::isfinite(qty) && std::abs(qty) <= MostPieces;
}

double largestCountableQuantity()
{
    return MostPieces;
}

bool hasCountableQuantity(const Article &line)
{
    return isCountableQuantity(line.qty);
}

double countedQuantity(const Article &line)
{
    if (hasCountableQuantity(line))
        return line.qty;
    return isTicketed(line) ? line.quantity_opened : 0;
}

void BONProcessor::AddArticleForBON(const Article &line)
{
    if (goesToKitchen(line))
        append(ArticlesChanged, line, countedQuantity(line));
}

void BONProcessor::RemoveArticleForBON(const Article &line)
{
    if (!goesToKitchen(line))
        return;
    if (Article *entry = entryOf(ArticlesChanged, line))
        entry->qty = rounded(entry->qty - countedQuantity(line));
    else
        append(ArticlesChanged, line, 0 - countedQuantity(line));
}

void BONProcessor::ChangeArticleQtyOnPositionForBON(const Article &line, double delta)
{
    if (!goesToKitchen(line))
        return;
    if (Article *entry = entryOf(ArticlesChanged, line))
        entry->qty += rounded(delta);
    else
        append(ArticlesChanged, line, delta);
}

void BONProcessor::AddArticleCommentOnPositionForBON(Article &line, const QString &added)
{
    changeComment(
        ArticlesChanged, line, [added](Article &target) { target.comment = target.comment.str() + added; },
        [&](const Article &entry) { return entry.walk_id == line.walk_id; });
}

void BONProcessor::RemoveArticleCommentOnPositionForBON(Article &line, const QString &remaining)
{
    changeComment(ArticlesChanged, line, [remaining](Article &target) { target.comment = remaining; });
}

void BONProcessor::ChangeArticleWalkOnPositionForBON(const Article &line, const Value &walk)
{
    changeForm(ArticlesChanged, line, looseEquals(line.walk_id, walk["article_walk_id"]),
               [&](Article &entry) { entry.setWalk(walk); });
}

void BONProcessor::ChangeArticleModificatorOnPositionForBON(const Article &line, const Value &modifier)
{
    const bool isAlreadySo =
        !line.modificator.isNothing() && looseEquals(line.modificator["article_id"], modifier["article_id"]);
    changeForm(ArticlesChanged, line, isAlreadySo, [&](Article &entry) {
        entry.modificator = modifier;
        entry.modificator_name = modifier["article_name"].toText();
    });
}

void BONProcessor::ChangeArticleFreeAddonOnPositionForBON(const Article &line, const Value &addon,
                                                          bool remove)
{
    changeForm(ArticlesChanged, line, false,
               [&](Article &entry) { applyAddon(entry.free_addons, addon, remove); });
}

void BONProcessor::ChangeArticlePaidAddonOnPositionForBON(const Article &line, const Value &addon,
                                                          bool remove)
{
    changeForm(ArticlesChanged, line, false,
               [&](Article &entry) { applyAddon(entry.paid_addons, addon, remove); });
}

Record BONProcessor::noModifier()
{
    return {{"article_id", 0}, {"article_name", ""}};
}

void applyAddon(Values &addons, const Value &addon, bool remove)
{
    if (!remove)
        addons.push_back(addon);
    else if (const int index = AppFunctions::FindIndexByProperty(addons, addon, u"article_id"); index >= 0)
        addons.erase(addons.begin() + index);
}

} // namespace qor
