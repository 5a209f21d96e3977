/*
 * Carries one opening of a line editor from the first tap to apply or cancel. Each change runs
 * through change(), which does nothing once the line has left the order and announces the result
 * once. Inside it the kitchen entry is made through journal() before the line's own field is
 * altered. Two states are kept for going back: the line as it was at opening or at the last apply,
 * and a snapshot of line and entries that moves on when something else changes the order.
 */
#include "ordering/order/LineEdit.h"

#include "model/functions/Collections.h"
#include "model/order/BONProcessor.h"
#include "model/order/LineHtml.h"
#include "model/order/PriceIng.h"
#include "ordering/order/CurrentOrder.h"
#include "ordering/order/Journal.h"
#include "ordering/order/Rights.h"
#include "ordering/order/Totals.h"
#include "ordering/order/TypedAmounts.h"
#include "shell/QORRodod.h"

#include <QScopedValueRollback>

namespace qor::ordering {
namespace {

// A pointer to member lets the same code reach either list on the line, on the opening copy or on
// another Article.
Values Article::*addonsOf(AddonKind kind)
{
    return kind == AddonKind::Free ? &Article::free_addons : &Article::paid_addons;
}

/// The fields refuse what cannot be counted; a caller that hands it over all the same is passed over too.
bool isUsable(const std::optional<double> &field, Refusal refusal)
{
    return field && *field > 0 && !refusal(*field);
}

std::optional<double> usableQty(const LineChanges &changes)
{
    // Empty for a field left alone, for 0 or less, for NaN, which fails the comparison, and for a
    // refused quantity.
    return isUsable(changes.qty, quantityRefusal) ? changes.qty : std::nullopt;
}

} // namespace

QStringList commentLines(const QString &comment)
{
    return comment.split(u'\n', Qt::SkipEmptyParts);
}

// m_opening copies from m_line, not from the moved parameter, so m_line has to stay declared
// before it.
LineEdit::LineEdit(QORRodod &app, Line line, Editor editor)
    : m_app(app)
    , m_line(std::move(line))
    , m_editor(editor)
    , m_opening(*m_line)
{
    rememberPresent();
    // The editor's own changes raise this event too. Without the flag each tap would move the
    // snapshot on, and cancel would have nothing to go back to.
    m_otherChanges = onOrderChanged(app, [this] {
        if (!m_changing)
            rememberPresent();
    });
}

bool LineEdit::isInOrder() const
{
    return ordering::isInOrder(m_app, m_line);
}

bool LineEdit::mayChangePrice() const
{
    return maxDiscount() > 0;
}

bool LineEdit::mayChangeDiscount() const
{
    return m_line->allow_rabat != 0 && maxDiscount() > 0;
}

bool LineEdit::hasComment(const QString &text) const
{
    return commentLines(m_line->comment).contains(text);
}

void LineEdit::addComment(const QString &text)
{
    change([&] { journal().AddArticleCommentOnPositionForBON(*m_line, text + u'\n'); });
}

void LineEdit::removeComments(const QStringList &texts)
{
    QStringList parts = m_line->comment.str().split(u'\n');
    // Empty parts stay, so the closing line break survives the join: "a\nb\n" without "a" becomes
    // "b\n".
    parts.removeIf([&](const QString &part) { return !part.isEmpty() && texts.contains(part); });
    change([&] { setComment(parts.join(u'\n')); });
}

void LineEdit::toggleComment(const QString &text)
{
    if (hasComment(text))
        removeComments({text});
    else
        addComment(text);
}

bool LineEdit::hasAddon(AddonKind kind, const Value &addon) const
{
    return AppFunctions::ItemExistsByProperty(line().*addonsOf(kind), addon, "article_id");
}

void LineEdit::addAddon(AddonKind kind, const Value &addon)
{
    change([&] { changeAddon(kind, addon, false); });
}

void LineEdit::removeAddon(AddonKind kind, const Value &addon)
{
    // An add-on that the line does not have makes neither an entry nor an announcement.
    if (hasAddon(kind, addon))
        change([&] { changeAddon(kind, addon, true); });
}

double LineEdit::totalWith(const LineChanges &changes) const
{
    // Works on a copy and through the same setAmounts as apply, so the preview keeps to the
    // waiter's rights and limits as well.
    Article changed = *m_line;
    if (const auto qty = usableQty(changes))
        changed.qty = *qty;
    setAmounts(changed, changes);
    const double addons = m_editor == Editor::Popup ? addonsValue(changed.paid_addons) : 0;
    return PriceIng::FixDcm(lineValue(changed) + addons);
}

void LineEdit::apply(const LineChanges &changes)
{
    change([&] {
        if (changes.modifier)
            setModifier(*changes.modifier);
        if (changes.course)
            setCourse(*changes.course);
        // Left alone, a quantity that cannot be counted with is not entered as if it had been typed.
        const double kept = hasCountableQuantity(*m_line) ? m_line->qty : numbers::NaN;
        // NaN fails the comparison, so setQuantity is then skipped. A countable quantity goes
        // through it even when the waiter left the field alone.
        if (const double qty = usableQty(changes).value_or(kept); qty > 0)
            setQuantity(qty);
        setAmounts(*m_line, changes);
        rebuildMarkup();
        if (m_editor == Editor::Screen)
            storeLineValue(*m_line);
    });
    // What is applied stays, whatever way the editor is left afterwards.
    m_opening = *m_line;
    // The listener stood still during the change, so the snapshot is moved on here.
    rememberPresent();
}

void LineEdit::cancel(Comments comments)
{
    change([&] {
        // Read before the line is overwritten, since a kept comment exists only there.
        const QString comment = comments == Comments::Keep ? m_line->comment : m_opening.comment;
        *m_line = m_earlierLine;
        // Line and entries go back as a pair; one without the other would tell the kitchen
        // something the line does not show.
        m_app._BONProcessor.ArticlesChanged = m_earlierEntries;

        // The snapshot may already hold add-ons tapped before some other change to the order.
        // Those are taken back one by one, with entries of their own.
        restoreAddons(AddonKind::Free);
        restoreAddons(AddonKind::Paid);
        setComment(comment);
        // The markup put back with the snapshot may lack the kept comment.
        if (comment != m_opening.comment.str())
            rebuildMarkup();
    });
}

void LineEdit::change(const std::function<void()> &action)
{
    if (!isInOrder())
        return;
    // Stays set through the announcement, which calls this editor's own listener, and is put back
    // on leaving even by an exception.
    const QScopedValueRollback changing(m_changing, true);
    action();
    announceChange(m_app);
}

BONProcessor &LineEdit::journal()
{
    // Asked for anew at each entry, because the line's form changes between entries and journalFor
    // compares it as it is at that moment.
    return journalFor(m_app._BONProcessor, *m_line);
}

void LineEdit::rememberPresent()
{
    m_earlierLine = *m_line;
    m_earlierEntries = m_app._BONProcessor.ArticlesChanged;
}

void LineEdit::setComment(const QString &comment)
{
    if (comment != m_line->comment.str())
        journal().RemoveArticleCommentOnPositionForBON(*m_line, comment);
}

void LineEdit::changeAddon(AddonKind kind, const Value &addon, bool remove)
{
    // The entry comes before the line changes. The other way round, journalFor would find this
    // line's earlier entries in another form and give them a new key, as if they were a sibling's.
    if (kind == AddonKind::Free)
        journal().ChangeArticleFreeAddonOnPositionForBON(*m_line, addon, remove);
    else
        journal().ChangeArticlePaidAddonOnPositionForBON(*m_line, addon, remove);
    applyAddon((*m_line).*addonsOf(kind), addon, remove);
}

void LineEdit::restoreAddons(AddonKind kind)
{
    // A copy, because changeAddon alters the line's list during the loop.
    const Values present = line().*addonsOf(kind);
    const Values &wanted = m_opening.*addonsOf(kind);
    if (present == wanted)
        return;
    // All come off and the wanted ones go on again, which restores their order too: from a, b to
    // a, the steps are minus a, minus b, plus a.
    for (const Value &addon : present)
        changeAddon(kind, addon, true);
    for (const Value &addon : wanted)
        changeAddon(kind, addon, false);
}

void LineEdit::setModifier(const Value &modifier)
{
    const QString name = modifier["article_name"].toString();
    // Only another name makes an entry, and it comes before the new name is stored, since the name
    // is part of the form that journalFor compares.
    if (name != m_line->modificator_name.str()) {
        journal().ChangeArticleModificatorOnPositionForBON(
            *m_line, modifier.isNothing() ? Value(BONProcessor::noModifier()) : modifier);
    }
    m_line->modificator_name = name;
    m_line->modificator = modifier.isNothing() ? Value(nullptr) : AppFunctions::CloneObject(modifier);
}

void LineEdit::setCourse(const Value &course)
{
    const Id walk_id = course["article_walk_id"].toId();
    if (m_editor == Editor::Screen) {
        m_line->walk_id = walk_id;
        m_line->walk_name = course["walk_name"].toString();
    } else if (!course.isNothing() && walk_id != m_line->walk_id) {
        journal().ChangeArticleWalkOnPositionForBON(*m_line, course);
        m_line->setWalk(course);
    }
}

void LineEdit::setQuantity(double qty)
{
    // From what the kitchen holds, also where the register's quantity could not be read.
    const double counted = countedQuantity(*m_line);
    // Only lowering needs the right. The entry holds the difference: from 3 to 5 it is +2, from 3
    // to 2 it is -1.
    if (qty < counted && !checkMayLower(*m_line))
        return;
    journal().ChangeArticleQtyOnPositionForBON(*m_line, qty - counted);
    m_line->qty = qty;
}

void LineEdit::setAmounts(Article &line, const LineChanges &changes) const
{
    if (changes.discount && mayChangeDiscount())
        line.discount = heldDiscount(*changes.discount);
    // An unusable price or a missing right leaves the prices alone, but a discount set above
    // stays.
    if (!isUsable(changes.unitPrice, priceRefusal) || !mayChangePrice())
        return;
    line.priced = line.price_bruto = *changes.unitPrice;
    // A price that the register wrote unreadably is corrected too, so that the line can be sent.
    if (!std::isfinite(line.price))
        line.price = *changes.unitPrice;
}

void LineEdit::rebuildMarkup()
{
    // The tabbed set gives each comma-separated part of a comment a row of its own.
    using enum LineHtml::CommentPieces;
    m_line->htmlText = LineHtml::rebuild(*m_line, m_editor == Editor::Popup ? TrimmedLines : LabelParts);
}

} // namespace qor::ordering
