/*
 * Filters the application object's comment list by article id, by group id or by both, using one
 * shared scan that copies the matches in list order.
 */
#include "shell/lookups/ArticleCommentProvider.h"

#include "shell/QORRodod.h"

#include <algorithm>

namespace qor {
namespace {

Values commentsWhere(const std::function<bool(const Value &)> &applies)
{
    Values found;
    std::ranges::copy_if(QORRodod::instance().comments, std::back_inserter(found), applies);
    return found;
}

} // namespace

ArticleCommentProvider::ArticleCommentProvider(const Value &item)
{
    if (!item.isRecord())
        return;
    // One test covers both ids, so a comment that matches by article and by group is still added
    // once.
    ArticleComments = commentsWhere([&](const Value &comment) {
        return looseEquals(comment["article_id"], item["article_id"])
               || looseEquals(comment["article_group_id"], item["article_group_id"]);
    });
}

// Builds a small record from the line's two ids, so that lines and records go through the same
// test.
ArticleCommentProvider::ArticleCommentProvider(const Article &line)
    : ArticleCommentProvider(
        Record{{"article_id", line.article_id}, {"article_group_id", line.article_group_id}})
{
}

Values ArticleCommentProvider::GroupComments(Id article_group_id)
{
    return commentsWhere(
        [&](const Value &comment) { return looseEquals(comment["article_group_id"], article_group_id); });
}

} // namespace qor
