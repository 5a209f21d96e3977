#pragma once

#include "components/lists/RowModel.h"
#include "components/tables/PlanPicture.h"
#include "platform/value/Value.h"

#include <QRectF>

namespace qor {

/// A table on the floor plan.
struct PlanTable {
    Id id = 0;
    QString title;
    /// With its place, "T1 [Terrace]": the name of an order that is saved onto it.
    QString namePlace;
    /// In the picture's pixels.
    QRectF area;
    /// The position record of the order that stands on it; absent for a free table.
    Value MatchingOrder;
};

/// What a GraphicalTableContainer shows: the picture of one place, and its tables.
class FloorPlan : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The tables view owns it.")
    Q_PROPERTY(QImage image READ image NOTIFY changed)
    Q_PROPERTY(QSizeF pictureSize READ pictureSize NOTIFY changed)
    Q_PROPERTY(QSizeF extent READ extent NOTIFY changed)
    Q_PROPERTY(double roomHeight MEMBER m_roomHeight WRITE setRoomHeight NOTIFY changed)
    Q_PROPERTY(double zoom READ zoom NOTIFY changed)
    Q_PROPERTY(qor::ListModel *tables READ tables CONSTANT)

public:
    FloorPlan();

    /// Takes a graphical table record, and the position records that tell which tables are occupied.
    void show(const Value &graphicalTable, const Values &positions);
    void clear() { show({}, {}); }
    /// Marks the table with this id as the chosen one; 0 marks none.
    void select(Id id);

    QImage image() const { return m_picture.image; }
    QSizeF pictureSize() const { return m_picture.size; }
    /// What the picture and the tables cover together.
    QSizeF extent() const;
    /// The height of the room that the plan fills, which the container sets.
    void setRoomHeight(double height);
    /// How much the picture and its tables are enlarged to fill the room's height; 1 without a picture.
    double zoom() const;
    ListModel *tables() { return &m_tables; }
    const PlanTable *tableAt(int index) const { return m_tables.at(index); }

signals:
    void changed();

private:
    PlanPicture m_picture;
    Id m_selectedId = 0;
    double m_roomHeight = 0;
    RowModel<PlanTable> m_tables;
};

} // namespace qor
