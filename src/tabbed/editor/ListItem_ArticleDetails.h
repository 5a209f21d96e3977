#pragma once

#include "components/lists/RowModel.h"
#include "components/navigation/View.h"
#include "model/functions/Shown.h"
#include "tabbed/editor/LineDraft.h"

namespace qor {

/// The editor of one line of the current order:
///
///     push<ListItem_ArticleDetails>(draftOf(m_app, line, OpenedFrom::ArticlesTab));
///
/// The line is always the order's own, never a copy.
class ListItem_ArticleDetails : public qor::View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes it.")
    Q_PROPERTY(QString article READ article CONSTANT)
    Q_PROPERTY(QString qty READ qty WRITE setQty NOTIFY changed)
    Q_PROPERTY(QString qtyRefusal READ qtyRefusal NOTIFY changed)
    Q_PROPERTY(QString discount READ discount WRITE setDiscount NOTIFY changed)
    Q_PROPERTY(QString discountPrompt READ discountPrompt NOTIFY changed)
    Q_PROPERTY(bool mayChangeDiscount READ mayChangeDiscount CONSTANT)
    Q_PROPERTY(QString total READ total NOTIFY changed)
    Q_PROPERTY(QString commentLabel READ commentLabel NOTIFY changed)
    Q_PROPERTY(QString courseLabel READ courseLabel NOTIFY changed)
    Q_PROPERTY(qor::ListModel *comments READ comments CONSTANT)
    Q_PROPERTY(qor::ListModel *courses READ courses CONSTANT)

public:
    ListItem_ArticleDetails(QORRodod &app, std::shared_ptr<LineDraft> draft);

    QString article() const { return shown::text(m_draft->edit.line().article_name); }
    QString qty() const { return m_draft->fields.qty.text; }
    /// Why the field kept its number: what was typed or stepped to cannot be counted.
    QString qtyRefusal() const { return m_draft->fields.qty.refusal(); }
    QString discount() const { return m_draft->fields.discount.text; }
    QString discountPrompt() const;
    bool mayChangeDiscount() const { return m_draft->edit.mayChangeDiscount(); }
    QString total() const;
    QString commentLabel() const;
    QString courseLabel() const;
    /// "+1" or "−0,1".
    Q_INVOKABLE static QString stepCaption(double step);
    ListModel *comments() { return m_comments.get(); }
    ListModel *courses() { return m_courses.get(); }

    void setQty(const QString &text);
    void setDiscount(const QString &text);
    Q_INVOKABLE void stepQuantity(double step);
    /// Once the waiter leaves a field, the fields show what Apply takes from them.
    Q_INVOKABLE void settleFields();
    Q_INVOKABLE void pickComment(int row);
    Q_INVOKABLE void pickCourse(int row);
    Q_INVOKABLE void takePhoto();
    Q_INVOKABLE void apply();
    void back() override;

signals:
    void changed();

private:
    /// A row of either list.
    struct Choice {
        QString name;
        bool chosen = false;
        bool writes = false; ///< It asks for a comment in the waiter's own words.
    };

    static std::unique_ptr<RowModel<Choice>> choiceModel();

    void activate() override;
    /// Made anew, its form takes several times as long as a full group of articles. It is kept once the
    /// visit has ended by Back or Apply, as nothing of the visit then waits for this screen to go; covered by
    /// the camera, the screen lets go of the form, so that the draft ends with the navigator's hold on it.
    bool keepsForm() const override { return m_draft->hasEnded(); }
    void takeModelsOf(Presenter &last) override;
    void refresh();
    std::vector<Choice> commentChoices() const;
    std::vector<Choice> courseChoices() const;
    void askForComment();
    void addWrittenComment(const QString &text);

    std::shared_ptr<LineDraft> m_draft;
    // Each is handed on with the kept form.
    std::unique_ptr<RowModel<Choice>> m_comments = choiceModel();
    std::unique_ptr<RowModel<Choice>> m_courses = choiceModel();
};

} // namespace qor
