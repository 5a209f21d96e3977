#pragma once

#include "components/navigation/View.h"
#include "components/rows/PositionModel.h"
#include "ordering/flows/Save.h"

namespace qor {

/// Saves the current order onto a table of the register, or under a typed name.
class PositionSelectView : public qor::View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes it.")
    Q_PROPERTY(qor::ListModel *rows READ rows CONSTANT)
    Q_PROPERTY(QString name READ typedName NOTIFY changed)
    /// In the name field while it is empty: what the order is called without a name of its own.
    Q_PROPERTY(QString prompt MEMBER m_prompt CONSTANT)
    Q_PROPERTY(QString applyLabel READ applyLabel NOTIFY changed)
    Q_PROPERTY(int selectedRow MEMBER m_selectedRow NOTIFY changed)
    Q_PROPERTY(bool ready READ isReady NOTIFY changed)
    Q_PROPERTY(bool failed READ hasFailed NOTIFY changed)

public:
    explicit PositionSelectView(QORRodod &app);

    ListModel *rows() { return &m_rows; }
    QString typedName() const { return m_target.name; }
    QString applyLabel() const;
    bool isReady() const { return m_list == ListState::Ready; }
    bool hasFailed() const { return m_list == ListState::Failed; }

    Q_INVOKABLE void loadTables();
    /// Turning to the name field gives the chosen row up.
    Q_INVOKABLE void editName(const QString &text);
    Q_INVOKABLE void choose(int row);
    Q_INVOKABLE void save();

signals:
    void changed();

private:
    enum class ListState { Loading, Ready, Failed };

    void activate() override;
    void deactivate() override { m_waiting.cancel(); }
    void showTables(const std::optional<Values> &tables);
    void emptyList(ListState state);
    void select(int row);
    void conclude(ordering::SaveResult result);

    ordering::SaveTarget m_target;
    QString m_prompt;
    bool m_nameTouched = false;
    PositionModel m_rows;
    int m_selectedRow = -1;
    ListState m_list = ListState::Loading;
    Subscription m_waiting;
};

} // namespace qor
