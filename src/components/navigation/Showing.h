#pragma once

#include <QObject>

#include <memory>

class QQuickItem;

namespace qor {

class Presenter;
class Workspace;

/// Owns a presenter and its form for one showing. The form binds to the presenter, so it goes first.
class Showing : public QObject {
public:
    Showing(std::unique_ptr<Presenter> presenter, Workspace &workspace);
    ~Showing() override;

    Presenter &presenter() const { return *m_presenter; }
    QQuickItem *form() const { return m_form.get(); }

    /// Runs the set-up and, unless that has left again, makes the form, or takes the one kept from the last
    /// showing of its class, which gets the presenter as `property`.
    void start(QQuickItem &parent, const QString &property);
    /// Runs the teardown, once.
    void stop();
    /// Takes the form off the screen; both halves are destroyed after the running handler, or kept hidden
    /// until the next showing of the class if its presenter keepsForm().
    void discard();
    /// Binds the kept form to the next presenter and hands it over; this showing is destroyed after the
    /// running handler, and after the items that the form dropped in following the next presenter.
    std::unique_ptr<QQuickItem> handOver(Presenter &next, QQuickItem &parent, const QString &property);

private:
    std::unique_ptr<QQuickItem> makeForm(QQuickItem &parent, const QString &property);

    std::unique_ptr<Presenter> m_presenter;
    std::unique_ptr<QQuickItem> m_form;
};

} // namespace qor
