#pragma once

#include "platform/value/Value.h"

namespace qor {

struct Article;

/// Collects the predefined comments that apply to an article or a line: its own and its group's.
class ArticleCommentProvider {
public:
    /// From an article record or an order-line record; null collects nothing.
    explicit ArticleCommentProvider(const Value &item = nullptr);
    explicit ArticleCommentProvider(const Article &line);

    static Values GroupComments(Id article_group_id = 0);

    /// The comment records themselves, each once, in the register's order.
    Values ArticleComments;
};

} // namespace qor
