#pragma once

#include "ordering/editor/LineFields.h"

namespace qor {

enum class OpenedFrom {
    ArticlesTab, ///< Leaving without Apply takes the comment changes back.
    OrderScreen, ///< They stay.
};

/// One visit to the line editor. The navigator holds it, so it outlives the screen while the camera covers
/// that. However the editor leaves the navigator without Apply, the visit ends as if by Back.
class LineDraft {
public:
    LineDraft(QORRodod &app, Line line, OpenedFrom origin);
    ~LineDraft();
    Q_DISABLE_COPY_MOVE(LineDraft)

    // Only the first of these has an effect.
    void apply();
    void drop();
    bool hasEnded() const { return m_ended; }

    ordering::LineEdit edit;
    ordering::LineFields fields;
    Value course; ///< The chosen walk record, or nothing.
    QStringList writtenComments; ///< Those written during this visit, the latest first.
    QStringList offeredComments; ///< The predefined ones, then those that the line came with.

private:
    OpenedFrom m_origin;
    bool m_ended = false;
};

/// What the editor is pushed with: `push<ListItem_ArticleDetails>(draftOf(m_app, line, OpenedFrom::…))`.
std::shared_ptr<LineDraft> draftOf(QORRodod &app, Line line, OpenedFrom origin);

} // namespace qor
