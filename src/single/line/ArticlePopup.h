#pragma once

#include "components/navigation/Popup.h"
#include "ordering/editor/LineFields.h"
#include "single/line/LineLists.h"

namespace qor {

/// The editor of one line of the current order: `open<ArticlePopup>(line)`.
class ArticlePopup : public qor::Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The main screen opens it.")
    Q_PROPERTY(QString heading READ heading CONSTANT)
    Q_PROPERTY(Section section READ section NOTIFY sectionChanged)
    Q_PROPERTY(qor::LineLists *lists READ lists CONSTANT)
    Q_PROPERTY(QString qty READ qty WRITE setQty NOTIFY changed)
    Q_PROPERTY(QString price READ price WRITE setPrice NOTIFY changed)
    Q_PROPERTY(QString discount READ discount WRITE setDiscount NOTIFY changed)
    Q_PROPERTY(QString qtyRefusal READ qtyRefusal NOTIFY changed)
    Q_PROPERTY(QString priceRefusal READ priceRefusal NOTIFY changed)
    Q_PROPERTY(QString total READ total NOTIFY changed)
    Q_PROPERTY(bool mayChangePrice READ mayChangePrice CONSTANT)
    Q_PROPERTY(bool mayChangeDiscount READ mayChangeDiscount CONSTANT)

public:
    enum class Section { Basic, Comments, Modifier, FreeAddons, PaidAddons, Course };
    Q_ENUM(Section)

    ArticlePopup(QORRodod &app, Line line);

    QString heading() const;
    Section section() const { return m_section; }
    LineLists *lists() { return &m_lists; }
    QString qty() const { return m_fields.qty.text; }
    QString price() const { return m_fields.price.text; }
    QString discount() const { return m_fields.discount.text; }
    /// Why the field kept its number: what was typed or stepped to cannot be counted.
    QString qtyRefusal() const { return m_fields.qty.refusal(); }
    QString priceRefusal() const { return m_fields.price.refusal(); }
    QString total() const;
    bool mayChangePrice() const { return m_edit.mayChangePrice(); }
    bool mayChangeDiscount() const { return m_edit.mayChangeDiscount(); }

    void setQty(const QString &text) { type(m_fields.qty, text); }
    void setPrice(const QString &text) { type(m_fields.price, text); }
    void setDiscount(const QString &text) { type(m_fields.discount, text); }

    /// The section's list starts again from the line as it is.
    Q_INVOKABLE void showSection(qor::ArticlePopup::Section section);
    Q_INVOKABLE void stepQuantity(double step);
    /// Once the waiter leaves a field, the fields show what Apply takes from them.
    Q_INVOKABLE void settleFields();
    Q_INVOKABLE void apply();
    /// Cancel.
    void back() override;

signals:
    void changed();
    void sectionChanged();

private:
    void activate() override;
    /// Its section buttons and amounts take longer to make than a full group of articles.
    bool keepsForm() const override { return true; }
    void type(ordering::NumberField &field, const QString &text);
    void rebuildList(Section section);

    ordering::LineEdit m_edit;
    ordering::LineFields m_fields;
    LineLists m_lists;
    Section m_section = Section::Basic;
};

} // namespace qor
