#pragma once

#include "model/order/Article.h"
#include "platform/events/Subscription.h"

#include <optional>

namespace qor {
class BONProcessor;
class QORRodod;
} // namespace qor

namespace qor::ordering {

/// The non-empty lines of a line's comment.
QStringList commentLines(const QString &comment);

enum class AddonKind { Free, Paid };

/// The two line editors agree but for what they write beside the waiter's changes.
enum class Editor {
    Popup, ///< The single-screen set's: the kitchen is told of a new course, and comment lines are trimmed.
    Screen, ///< The tabbed set's: a course only marks the line, each comma-separated part of a comment is a
            ///< row of the markup, and the line's price holds its value.
};

/// What the waiter changed in an editor's fields. A field that they left alone stays empty here,
/// so that the line keeps its exact value.
struct LineChanges {
    std::optional<double> qty; ///< Ignored unless above 0 and countable with.
    std::optional<double> unitPrice; ///< Ignored unless above 0 and countable to the cent.
    std::optional<double> discount; ///< Held to the waiter's limit.
    std::optional<Value> modifier; ///< An add-on link record, or nothing to take the modifier off.
    std::optional<Value> course; ///< A walk record, or nothing for no course (which the popup cannot set).
};

/// One opening of a line editor. Comments and add-ons reach the line and the kitchen's entries at the tap,
/// the fields at `apply`. Once the line has left the order, nothing has any effect.
class LineEdit {
public:
    LineEdit(QORRodod &app, Line line, Editor editor);
    Q_DISABLE_COPY_MOVE(LineEdit)

    const Article &line() const { return *m_line; }
    /// The line as it was when the editor opened.
    const Article &opening() const { return m_opening; }

    bool isInOrder() const;
    bool mayChangePrice() const;
    bool mayChangeDiscount() const;

    bool hasComment(const QString &text) const;
    /// Adds one more comment line, also when the line has it already.
    void addComment(const QString &text);
    /// Removes every comment line that equals one of the texts.
    void removeComments(const QStringList &texts);
    /// Removes the comment if the line has it, else adds it.
    void toggleComment(const QString &text);

    bool hasAddon(AddonKind kind, const Value &addon) const;
    void addAddon(AddonKind kind, const Value &addon);
    /// Removes the last add-on with that article_id.
    void removeAddon(AddonKind kind, const Value &addon);

    /// The line's value, to the cent, as it would be after `apply`; in the popup with its paid add-ons.
    double totalWith(const LineChanges &changes) const;

    /// A quantity that the waiter may not lower stays, with a box that says so; the rest is applied.
    void apply(const LineChanges &changes);

    enum class Comments { Keep, TakeBack };
    /// Leaves without applying: add-on changes are taken back, on the line and for the kitchen alike.
    void cancel(Comments comments);

private:
    void change(const std::function<void()> &action);
    BONProcessor &journal();
    void rememberPresent();

    void setComment(const QString &comment);
    void changeAddon(AddonKind kind, const Value &addon, bool remove);
    void restoreAddons(AddonKind kind);
    void setModifier(const Value &modifier);
    void setCourse(const Value &course);
    void setQuantity(double qty);
    void setAmounts(Article &line, const LineChanges &changes) const;
    void rebuildMarkup();

    QORRodod &m_app;
    Line m_line;
    Editor m_editor;
    Article m_opening;

    // The last moment to which line and entries can simply be put back, which spares the kitchen a ticket
    // that cancels a line and orders it again unchanged.
    Article m_earlierLine;
    std::vector<Article> m_earlierEntries;
    bool m_changing = false;
    Subscription m_otherChanges;
};

} // namespace qor::ordering
