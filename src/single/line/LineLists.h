#pragma once

#include "components/selection/Selection.h"
#include "ordering/editor/LineChoices.h"
#include "ordering/order/LineEdit.h"

namespace qor {

/// The five lists of the line popup, and its field for a comment in the waiter's own words. Comments and
/// add-ons reach the line at the tap; the modifier and course lists only hold a choice for Apply.
class LineLists : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The line popup makes it.")
    Q_PROPERTY(qor::Selection *comments READ comments CONSTANT)
    Q_PROPERTY(qor::Selection *modifiers READ modifiers CONSTANT)
    Q_PROPERTY(qor::Selection *freeAddons READ freeAddons CONSTANT)
    Q_PROPERTY(qor::Selection *paidAddons READ paidAddons CONSTANT)
    Q_PROPERTY(qor::Selection *courses READ courses CONSTANT)
    Q_PROPERTY(QString typedComment READ typedComment WRITE setTypedComment NOTIFY commentChanged)
    Q_PROPERTY(QString commentError MEMBER m_commentError NOTIFY commentChanged)
    Q_PROPERTY(QString lineComments READ lineComments NOTIFY commentChanged)

public:
    LineLists(const RegisterLists &lists, ordering::LineEdit &edit);

    Selection *comments() { return &m_comments; }
    Selection *modifiers() { return &m_modifiers; }
    Selection *freeAddons() { return &m_freeAddons; }
    Selection *paidAddons() { return &m_paidAddons; }
    Selection *courses() { return &m_courses; }

    // Each takes its selection from the line as it is now.
    void buildComments();
    void buildModifiers();
    void buildAddons(ordering::AddonKind kind);
    void buildCourses();

    QString typedComment() const { return m_typedComment; }
    void setTypedComment(const QString &text);
    /// All that the kitchen will read, in one line.
    QString lineComments() const;

    Q_INVOKABLE void enterComment();
    Q_INVOKABLE void clearComment();
    /// A comment that the waiter typed and did not enter yet is entered now. False when it was refused, and
    /// the field says why.
    bool takeTypedComment();

signals:
    void commentChanged();

private:
    Selection &addons(ordering::AddonKind kind);
    void followTaps(ordering::AddonKind kind);
    void showComments();
    /// Puts a text into the field that counts as entered.
    void showTypedComment(const QString &text);
    bool hasTypedComment() const;

    const RegisterLists &m_lists;
    ordering::LineEdit &m_edit;
    ordering::Additions m_additions;

    Selection m_comments{Selection::Mode::Several};
    Selection m_modifiers{Selection::Mode::One};
    Selection m_freeAddons{Selection::Mode::Several};
    Selection m_paidAddons{Selection::Mode::Several};
    Selection m_courses{Selection::Mode::One};

    QStringList m_customComment; ///< The comment lines that the clear button takes off the line.
    QString m_typedComment;
    QString m_shownComment; ///< The field's text when it was last filled or entered.
    QString m_commentError;
};

} // namespace qor
