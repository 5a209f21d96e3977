#pragma once

#include "components/lists/RowModel.h"
#include "platform/value/Value.h"

namespace qor {

/// The records of a SelectionList and which of them are selected.
class Selection : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The list's owner makes it.")
    Q_PROPERTY(qor::ListModel *rows READ rows CONSTANT)
    Q_PROPERTY(bool several READ allowsSeveral CONSTANT)
    Q_PROPERTY(bool allowDeselect MEMBER allowDeselect NOTIFY allowDeselectChanged)

public:
    enum class Mode { One, Several };

    explicit Selection(Mode mode);

    ListModel *rows() { return &m_rows; }
    bool allowsSeveral() const { return m_mode == Mode::Several; }

    void setRecords(const Values &records, const std::function<bool(const Value &)> &isSelected);
    /// Selects one record or none, in such a way that the first tap on it deselects it.
    void setRecords(const Values &records, const Value &selected);

    /// The first selected record; null for none.
    Value selectedItem() const;
    /// The record that the last tap left selected.
    const Value &lastSelectedItem() const { return m_lastSelectedItem; }
    void setLastSelectedItem(const Value &record);

    /// Any number that is no row stands for the empty space below them.
    Q_INVOKABLE void tap(int row);

    /// Whether a tap that selects nothing new clears a single selection.
    bool allowDeselect = true;

signals:
    /// A tap has selected or deselected the record. Clearing a single selection is not announced.
    void changed(const qor::Value &record, bool selected);
    void lastSelectedItemChanged();
    void allowDeselectChanged();

private:
    struct Row {
        Value record;
        bool selected = false;
    };

    void toggle(int row);
    void deselectIfUnchanged();
    std::vector<Row> withoutSelection() const;

    Mode m_mode;
    RowModel<Row> m_rows;
    Value m_lastSelectedItem = nullptr;
};

} // namespace qor
