/*
 * Holds one visit to an order line and sees that it ends once. apply() and drop() share m_ended,
 * so whichever comes first decides, and the destructor's drop() cancels a visit that nobody ended.
 */
#include "tabbed/editor/LineDraft.h"

#include "ordering/editor/LineChoices.h"
#include "shell/QORRodod.h"

namespace qor {

using namespace ordering;

// The line is moved into edit, so the members after it read edit.line(). This relies on edit being
// declared first.
LineDraft::LineDraft(QORRodod &app, Line line, OpenedFrom origin)
    : edit(app, std::move(line), Editor::Screen)
    , fields(edit.line(), Editor::Screen)
    , course(edit.line().walk_id > 0 ? courseOf(edit.line(), app) : Value())
    , offeredComments(predefinedComments(edit.line()) + ownComments(edit.line()))
    , m_origin(origin)
{
    // A comment of the line that is also a predefined one is offered once, in its predefined
    // place.
    offeredComments.removeDuplicates();
}

LineDraft::~LineDraft()
{
    drop();
}

void LineDraft::apply()
{
    if (std::exchange(m_ended, true))
        return;
    LineChanges changes = fields.changes();
    changes.course = course;
    edit.apply(changes);
}

void LineDraft::drop()
{
    using enum LineEdit::Comments;
    if (!std::exchange(m_ended, true))
        edit.cancel(m_origin == OpenedFrom::ArticlesTab ? TakeBack : Keep);
}

std::shared_ptr<LineDraft> draftOf(QORRodod &app, Line line, OpenedFrom origin)
{
    // Nothing here reads the mark, but it goes to the register with the line.
    if (origin == OpenedFrom::OrderScreen)
        line->orderDetails = true;
    return std::make_shared<LineDraft>(app, std::move(line), origin);
}

} // namespace qor
