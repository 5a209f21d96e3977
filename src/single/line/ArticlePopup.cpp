/*
 * Edits one order line through three members whose declaration order matters: m_edit takes the
 * line, m_fields is filled from it, and m_lists keeps a reference to it. Typed numbers stay in
 * m_fields until apply() hands them to m_edit together with the chosen modifier and course. A
 * change of the order from elsewhere refreshes the popup or closes it.
 */
#include "single/line/ArticlePopup.h"

#include "model/functions/Shown.h"
#include "model/order/ShownAmounts.h"
#include "ordering/order/CurrentOrder.h"
#include "shell/QORRodod.h"

namespace qor {

using namespace ordering;

ArticlePopup::ArticlePopup(QORRodod &app, Line line)
    : Popup(app)
    , m_edit(app, std::move(line), Editor::Popup)
    , m_fields(m_edit.line(), Editor::Popup)
    , m_lists(app, m_edit)
{
}

void ArticlePopup::activate()
{
    keep(onOrderChanged(m_app, [this] {
        // A late reply of the register may have taken the line away.
        if (m_edit.isInOrder())
            emit changed();
        else
            close();
    }));
}

QString ArticlePopup::heading() const
{
    // Taken from the opening state, so the heading stays the same while the quantity is edited, as
    // its CONSTANT property requires.
    const double qty = m_edit.opening().qty;
    return shown::quantity(qty, numbers::toText(qty)) + " x " + shown::text(m_edit.opening().article_name);
}

QString ArticlePopup::total() const
{
    // Works out the total from the pending changes without applying them to the line.
    return shown::price(m_edit.totalWith(m_fields.changes()));
}

void ArticlePopup::type(NumberField &field, const QString &text)
{
    // Also where the field refused the text: so it shows again what it holds.
    field.type(text);
    emit changed();
}

void ArticlePopup::showSection(Section section)
{
    dropFocus();
    rebuildList(section);
    // The list above is rebuilt even when the section is shown already; the signal is sent just
    // for a real change.
    if (std::exchange(m_section, section) != section)
        emit sectionChanged();
}

void ArticlePopup::rebuildList(Section section)
{
    switch (section) {
    case Section::Basic:
        return;
    case Section::Comments:
        return m_lists.buildComments();
    case Section::Modifier:
        return m_lists.buildModifiers();
    case Section::FreeAddons:
        return m_lists.buildAddons(AddonKind::Free);
    case Section::PaidAddons:
        return m_lists.buildAddons(AddonKind::Paid);
    case Section::Course:
        return m_lists.buildCourses();
    }
}

void ArticlePopup::stepQuantity(double step)
{
    m_fields.stepQuantity(step);
    emit changed();
}

void ArticlePopup::settleFields()
{
    m_fields.settle();
    emit changed();
}

void ArticlePopup::apply()
{
    if (!isActive())
        return;
    // This comes before the other changes, so that a refused comment, such as "x", leaves the
    // popup open with the numbers not yet applied. Showing the section keeps the typed text and
    // its error.
    if (!m_lists.takeTypedComment())
        return showSection(Section::Comments);
    settleFields();
    // Read after settling, so the line receives the same numbers that the fields now show.
    LineChanges changes = m_fields.changes();
    changes.modifier = m_lists.modifiers()->selectedItem();
    changes.course = m_lists.courses()->selectedItem();
    m_edit.apply(changes);
    close();
}

void ArticlePopup::back()
{
    if (!isActive())
        return;
    m_edit.cancel(LineEdit::Comments::Keep);
    close();
}

} // namespace qor
