/*
 * Keeps the selection lists and the comment field in step with the edited line: the build methods
 * read from m_edit, and the change signals write taps back to it. The field's current text is held
 * beside the text last filled in or entered, and a difference between them marks typing that is
 * still to be entered. takeTypedComment() collects that typing before the line is applied.
 */
#include "single/line/LineLists.h"

#include "model/functions/Shown.h"
#include "model/functions/Texts.h"
#include "shell/sync/RegisterLists.h"

namespace qor {

using namespace ordering;
using AppFunctions::Trim;

namespace {

constexpr int ShortestComment = 2;

QString textOf(const Value &comment)
{
    return comment["article_comment"].toString();
}

} // namespace

// The additions on offer are worked out once, here; a later rebuild renews what is selected, not
// what is offered. Both arguments are kept as references and must outlive this object.
LineLists::LineLists(const RegisterLists &lists, LineEdit &edit)
    : m_lists(lists)
    , m_edit(edit)
    , m_additions(additionsFor(lists, edit.line()))
{
    // Apply reads these two whether or not their sections were ever shown.
    buildModifiers();
    buildCourses();

    followTaps(AddonKind::Free);
    followTaps(AddonKind::Paid);
    connect(&m_comments, &Selection::changed, this, [this](const Value &comment) {
        m_edit.toggleComment(textOf(comment));
        emit commentChanged();
    });
}

void LineLists::buildComments()
{
    m_customComment = ownComments(m_edit.line());
    // Blank lines are dropped, so a comment of nothing but spaces leaves the field empty and the
    // clear button with nothing to remove.
    m_customComment.removeIf([](const QString &text) { return Trim(text).isEmpty(); });
    // What the waiter is still typing outlives a visit to another section.
    if (!hasTypedComment())
        showTypedComment(Trim(m_customComment.join(u'\n')));
    showComments();
}

void LineLists::showComments()
{
    Values records;
    for (const QString &text : predefinedComments(m_edit.line()))
        records.emplace_back(Record{{"article_comment", text}});
    m_comments.setRecords(records,
                          [this](const Value &comment) { return m_edit.hasComment(textOf(comment)); });
    emit commentChanged();
}

void LineLists::buildModifiers()
{
    m_modifiers.setRecords(m_additions.modifiers, modifierOf(m_edit.line(), m_additions.modifiers));
}

void LineLists::buildAddons(AddonKind kind)
{
    // The test captures `kind` by reference, so it may run just during this call and must not be
    // stored.
    addons(kind).setRecords(kind == AddonKind::Free ? m_additions.freeAddons : m_additions.paidAddons,
                            [&](const Value &addon) { return m_edit.hasAddon(kind, addon); });
}

void LineLists::buildCourses()
{
    m_courses.setRecords(m_lists.walks.items(), courseOf(m_edit.line(), m_lists));
}

Selection &LineLists::addons(AddonKind kind)
{
    return kind == AddonKind::Free ? m_freeAddons : m_paidAddons;
}

void LineLists::followTaps(AddonKind kind)
{
    connect(&addons(kind), &Selection::changed, this, [this, kind](const Value &addon, bool selected) {
        if (selected)
            m_edit.addAddon(kind, addon);
        else
            m_edit.removeAddon(kind, addon);
    });
}

void LineLists::setTypedComment(const QString &text)
{
    m_typedComment = text;
    m_commentError.clear();
    emit commentChanged();
}

void LineLists::showTypedComment(const QString &text)
{
    m_shownComment = text;
    setTypedComment(text);
}

bool LineLists::hasTypedComment() const
{
    const QString typed = Trim(m_typedComment);
    // Both sides are trimmed: with "no ice" shown, "no ice " is not new. An emptied field does not
    // count as typing either, so Apply leaves the line's comment alone.
    return !typed.isEmpty() && typed != Trim(m_shownComment);
}

QString LineLists::lineComments() const
{
    return shown::text(commentLines(m_edit.line().comment).join(", "));
}

void LineLists::enterComment()
{
    const QString text = Trim(m_typedComment);
    // The length is taken after trimming: "a " has 1 character and is refused, "ok" passes. After
    // a refusal the text still differs from m_shownComment and so remains to be entered.
    if (text.size() < ShortestComment) {
        m_commentError = QStringLiteral("2 characters minimum");
    } else {
        m_customComment = commentLines(text);
        // From here the text counts as entered, so Apply does not add it a second time.
        m_shownComment = m_typedComment;
        m_edit.addComment(text);
    }
    showComments();
}

void LineLists::clearComment()
{
    // The exchange empties the member while handing its lines over, so a second clear takes
    // nothing more off the line.
    if (!m_customComment.isEmpty())
        m_edit.removeComments(std::exchange(m_customComment, {}));
    showTypedComment({});
    showComments();
}

bool LineLists::takeTypedComment()
{
    if (!hasTypedComment())
        return true;
    enterComment();
    // The error tells the outcome reliably because setTypedComment() clears it with each new text;
    // one that is still set belongs to the present text.
    return m_commentError.isEmpty();
}

} // namespace qor
