/*
 * Edits one order line through a shared draft, which holds the typed fields, the course and the
 * comments. Field setters write to the draft and emit changed(), and the line takes the fields and
 * the course only at Apply. Comments go through the draft's edit straight away, and the order's
 * change notice then leads back to refresh(), which rebuilds both lists. Apply and Back each end
 * the draft and then pop.
 */
#include "tabbed/editor/ListItem_ArticleDetails.h"

#include "model/formats/Localization.h"
#include "model/functions/Shown.h"
#include "model/order/ShownAmounts.h"
#include "ordering/order/CurrentOrder.h"
#include "ordering/order/Rights.h"
#include "services/dialogs/MessageBox.h"
#include "services/language/Lang.h"
#include "shell/QORRodod.h"
#include "tabbed/photo/CameraView.h"

namespace qor {

ListItem_ArticleDetails::ListItem_ArticleDetails(QORRodod &app, std::shared_ptr<LineDraft> draft)
    : View(app)
    , m_draft(std::move(draft))
{
}

std::unique_ptr<RowModel<ListItem_ArticleDetails::Choice>> ListItem_ArticleDetails::choiceModel()
{
    return std::make_unique<RowModel<Choice>>(std::initializer_list<Role<Choice>>{
        {"name", &Choice::name}, {"chosen", &Choice::chosen}, {"writes", &Choice::writes}});
}

void ListItem_ArticleDetails::activate()
{
    logShown();
    m_app.ToggleTabs(this, false);
    keep(ordering::onOrderChanged(m_app, [this] { refresh(); }));
    refresh();
}

void ListItem_ArticleDetails::takeModelsOf(Presenter &last)
{
    // The kept form is bound to the last screen's models, so this screen takes those over and
    // refresh() fills them from its own draft. The cast needs the last screen to be of this same
    // class.
    auto &shown = static_cast<ListItem_ArticleDetails &>(last);
    std::swap(m_comments, shown.m_comments);
    std::swap(m_courses, shown.m_courses);
    refresh();
}

void ListItem_ArticleDetails::refresh()
{
    m_comments->setRows(commentChoices());
    m_courses->setRows(courseChoices());
    emit changed();
}

QString ListItem_ArticleDetails::discountPrompt() const
{
    // Only an empty field has a prompt: with a highest discount of 20 it reads "0-20%".
    return discount().isEmpty() ? QStringLiteral("0-%1%").arg(ordering::maxDiscount()) : QString();
}

QString ListItem_ArticleDetails::total() const
{
    // A preview, priced from what the fields hold now, before Apply.
    return shown::price(m_draft->edit.totalWith(m_draft->fields.changes()));
}

QString ListItem_ArticleDetails::commentLabel() const
{
    return shown::text(ordering::commentLines(m_draft->edit.line().comment).join(", "));
}

QString ListItem_ArticleDetails::courseLabel() const
{
    if (m_draft->course.isNothing())
        return {};
    return Lang::textBoxes("walk") + ": " + shown::text(m_draft->course["walk_name"].toString());
}

QString ListItem_ArticleDetails::stepCaption(double step)
{
    // The sign is written apart, as a true minus, so the number is formatted without it. Steps
    // below 1 get a single decimal, so a step of 0.25 could not be shown exactly, and a step of 2
    // gets none.
    const double size = qAbs(step);
    return (step < 0 ? u'−' : u'+') + Localization::LocalDecimal(size, size < 1 ? 1 : 0);
}

std::vector<ListItem_ArticleDetails::Choice> ListItem_ArticleDetails::commentChoices() const
{
    std::vector<Choice> choices;
    for (const QString &text : m_draft->writtenComments + m_draft->offeredComments)
        choices.push_back({text, m_draft->edit.hasComment(text)});
    // The row for writing a comment stands between the two groups: with two written comments it
    // has index 2, after both and ahead of the offered ones.
    choices.insert(choices.begin() + m_draft->writtenComments.size(),
                   {.name = Lang::labels("article_comment_add"), .writes = true});
    return choices;
}

std::vector<ListItem_ArticleDetails::Choice> ListItem_ArticleDetails::courseChoices() const
{
    std::vector<Choice> choices;
    // One row for each walk, in the same order, as pickCourse() uses the row as an index into
    // m_app.walks.
    for (const Value &walk : m_app.walks)
        choices.push_back({walk["walk_name"].toString(), walk == m_draft->course});
    return choices;
}

void ListItem_ArticleDetails::setQty(const QString &text)
{
    // Also where the field refused the text: so it shows again what it holds.
    m_draft->fields.qty.type(text);
    emit changed();
}

void ListItem_ArticleDetails::setDiscount(const QString &text)
{
    // Exactly "0" empties the field, so that the prompt shows in its place.
    m_draft->fields.discount.text = text == u"0" ? QString() : text;
    emit changed();
}

void ListItem_ArticleDetails::stepQuantity(double step)
{
    m_draft->fields.stepQuantity(step);
    emit changed();
}

void ListItem_ArticleDetails::settleFields()
{
    m_draft->fields.settle();
    emit changed();
}

void ListItem_ArticleDetails::pickComment(int row)
{
    dropFocus();
    const Choice *choice = m_comments->at(row);
    if (!choice)
        return;
    if (choice->writes)
        askForComment();
    else
        m_draft->edit.toggleComment(QString(choice->name)); // a copy, as the change replaces the rows
}

void ListItem_ArticleDetails::askForComment()
{
    MessageBox &box = MessageBox::show(MessageBox::MB_OK, Lang::alerts("article_comment.title"),
                                       Lang::alerts("article_comment.text") + u'\n' + article(), "...");
    keep(box.onOk([this, &box] {
        addWrittenComment(box.inputData());
        box.Close();
    }));
}

void ListItem_ArticleDetails::addWrittenComment(const QString &text)
{
    if (text.isEmpty())
        return;
    // Comes before addComment(), as the rows are rebuilt from this list when the order changes.
    m_draft->writtenComments.prepend(text);
    m_draft->edit.addComment(text);
}

void ListItem_ArticleDetails::pickCourse(int row)
{
    dropFocus();
    const Value &walk = m_app.walks.at(row);
    // Picking the chosen course again clears it.
    m_draft->course = walk == m_draft->course ? Value() : walk;
    // The course is only in the draft until Apply, so no change of the order would refresh the
    // rows.
    refresh();
}

void ListItem_ArticleDetails::takePhoto()
{
    push<CameraView>();
}

void ListItem_ArticleDetails::apply()
{
    // Settled first, so that the draft applies what the fields then show.
    settleFields();
    // Ended before the pop, because keepsForm() keeps the form only for a draft that has ended.
    m_draft->apply();
    pop();
}

void ListItem_ArticleDetails::back()
{
    m_draft->drop();
    pop();
}

} // namespace qor
