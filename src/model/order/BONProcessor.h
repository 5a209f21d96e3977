#pragma once

#include "model/order/Article.h"

namespace qor {

/// The kitchen-ticket change list of the order being edited.
///
/// For every article and form (comment, course, modifier, add-ons), what the kitchen already has plus these
/// entries equals the order's lines. A change to a line that the kitchen has not seen is folded into its
/// entry; a line that it has seen is cancelled in its old form and added again in the new.
class BONProcessor {
public:
    /// A positive qty adds pieces, a negative one cancels them. Whoever sends the list empties it.
    std::vector<Article> ArticlesChanged;

    void AddArticleForBON(const Article &line);
    /// The line's qty is the quantity that goes away.
    void RemoveArticleForBON(const Article &line);
    void ChangeArticleQtyOnPositionForBON(const Article &line, double delta);

    // These two change the line's comment themselves.
    /// Appends one comment with its line feed.
    void AddArticleCommentOnPositionForBON(Article &line, const QString &added);
    /// Leaves the given text as the whole comment.
    void RemoveArticleCommentOnPositionForBON(Article &line, const QString &remaining);

    // These take the line as it is before the change; the caller changes it afterwards.
    void ChangeArticleWalkOnPositionForBON(const Article &line, const Value &walk);
    /// Taking the modifier off is a change to noModifier().
    void ChangeArticleModificatorOnPositionForBON(const Article &line, const Value &modifier);
    void ChangeArticleFreeAddonOnPositionForBON(const Article &line, const Value &addon, bool remove = false);
    void ChangeArticlePaidAddonOnPositionForBON(const Article &line, const Value &addon, bool remove = false);

    /// {article_id: 0, article_name: ""}
    static Record noModifier();
};

/// Whether a quantity can be counted with, to the thousandth at which the list counts: one that is not
/// finite, or above a billion pieces, cannot. The terminal never sets such a quantity itself.
bool isCountableQuantity(double qty);

/// The largest quantity that can be counted with, a whole number, to tell the waiter where counting ends.
double largestCountableQuantity();

/// Whether the line's qty can be counted with. One that cannot was written so by the register.
bool hasCountableQuantity(const Article &line);

/// The quantity by which the list counts a line: its qty. One that cannot be counted with, as the register
/// wrote it unreadably, counts as what the kitchen holds of it: the quantity that the register stored, for a
/// line that is on a ticket, so that a removal still cancels it there; nothing, for a line that the kitchen
/// has not seen.
double countedQuantity(const Article &line);

/// Appends the add-on, or removes the last one with its article_id, if there is one.
void applyAddon(Values &addons, const Value &addon, bool remove);

} // namespace qor
