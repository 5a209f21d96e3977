#pragma once

#include "components/navigation/View.h"
#include "components/tables/FloorPlan.h"
#include "components/tables/TableRows.h"
#include "ordering/register/Positions.h"
#include "single/tables/TableChoice.h"

#include <QColor>

namespace qor {

/// The tables view: saves the current order onto a table, or opens the order that stands on one.
class TablesPopup : public qor::View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes it.")
    Q_PROPERTY(bool saveMode READ SaveMode CONSTANT)
    Q_PROPERTY(qor::ListModel *places READ places CONSTANT)
    Q_PROPERTY(qor::ListModel *rows READ rows CONSTANT)
    Q_PROPERTY(qor::FloorPlan *plan READ plan CONSTANT)
    Q_PROPERTY(double placeId READ placeId NOTIFY changed)
    Q_PROPERTY(QColor placeColor READ placeColor NOTIFY changed)
    Q_PROPERTY(bool loading MEMBER m_loading NOTIFY changed)
    /// The rows could not be loaded; a place tap tries again.
    Q_PROPERTY(bool failed MEMBER m_failed NOTIFY changed)
    Q_PROPERTY(bool showsNameField READ showsNameField NOTIFY changed)
    Q_PROPERTY(bool showsList READ showsList NOTIFY changed)
    Q_PROPERTY(bool showsPlan READ showsPlan NOTIFY changed)
    Q_PROPERTY(int chosenRow READ chosenRow NOTIFY changed)
    Q_PROPERTY(QString orderName READ orderName NOTIFY changed)
    /// In the name field while it is empty.
    Q_PROPERTY(QString namePrompt READ namePrompt NOTIFY changed)
    Q_PROPERTY(QString caption READ caption NOTIFY changed)
    Q_PROPERTY(bool actionReady READ actionReady NOTIFY changed)

public:
    enum class Mode { Save, Open };
    static constexpr Id AllPlaces = -1;

    TablesPopup(QORRodod &app, Mode mode);

    bool SaveMode() const { return m_mode == Mode::Save; }
    ListModel *places() { return &m_places; }
    ListModel *rows() { return &m_rows; }
    FloorPlan *plan() { return &m_plan; }
    /// A number in QML, which holds any id whole.
    double placeId() const { return static_cast<double>(m_placeId); }
    /// Transparent while no place is chosen.
    QColor placeColor() const;
    /// A name is typed only for a save, and not where a table of the plan gives it.
    bool showsNameField() const { return SaveMode() && !hasPlan(); }
    /// Once the rows have come, either the list or the plan shows them.
    bool showsList() const { return hasRows() && !hasPlan(); }
    bool showsPlan() const { return hasRows() && hasPlan(); }
    int chosenRow() const { return m_rows.indexOf(m_choice.row()); }
    QString orderName() const { return m_choice.typedName(); }
    QString namePrompt() const;
    /// Of the save or the open button.
    QString caption() const;
    /// The next step stands out: a save goes to a new table when none is chosen, an open needs an order.
    bool actionReady() const { return SaveMode() || chosenRow() >= 0; }

    Q_INVOKABLE void choosePlace(double placeId);
    Q_INVOKABLE void chooseRow(int index);
    Q_INVOKABLE void chooseTable(int index);
    Q_INVOKABLE void typeName(const QString &name);
    Q_INVOKABLE void saveOrder();
    Q_INVOKABLE void openOrder();
    Q_INVOKABLE void leave();

    /// Only the view's own buttons leave it.
    void back() override {}

signals:
    void changed();

private:
    struct Place {
        Id id;
        QString name;
        QColor color;
    };

    void activate() override;
    void deactivate() override;

    void listPlaces();
    void loadRows(ordering::Overlay overlay);
    void showRows(const Values &positions);
    /// The chosen place's floor plan, if it has one and the waiter works with plans.
    const Value &graphicalTable() const;
    bool hasPlan() const { return graphicalTable().isRecord(); }
    bool hasRows() const { return !m_loading && !m_failed; }
    bool pick(Id position_id, const QString &name, const Value &row);
    void renewChoice();
    void showChoice();

    const Mode m_mode;
    Id m_placeId = AllPlaces;
    bool m_loading = true;
    bool m_failed = false;
    RowModel<Place> m_places{{"placeId", &Place::id}, {"name", &Place::name}, {"tint", &Place::color}};
    TableRows m_rows;
    FloorPlan m_plan;
    TableChoice m_choice;
    /// The load, save or opening under way. The register takes one at a time.
    Subscription m_request;
};

} // namespace qor
