/*
 * Supplies the views and the fixture for the component tests. SampleView offers one invokable
 * method for each thing a screen can do and notes its activations in the journal, a single list
 * shared by all who include this header. GalleryView supplies the data for a page of controls.
 * SampleTest starts the application and then clears the journal, and takeJournal() empties it on
 * reading, so each check sees only what happened since the last.
 */
#pragma once

#include "components/lists/RowModel.h"
#include "components/modal/MenuItem.h"
#include "components/navigation/Popup.h"
#include "components/navigation/View.h"
#include "components/navigation/Workspace.h"
#include "screens/ScreenTest.h"

namespace qor::test {

/// What the sample screens have been through, in order.
inline QStringList journal;

class SamplePopup : public Popup {
    Q_OBJECT

public:
    explicit SamplePopup(QORRodod &app)
        : Popup(app)
    {
    }
};

/// A screen that can do whatever a screen may, and notes its comings and goings.
class SampleView : public View {
    Q_OBJECT
    Q_PROPERTY(int depth MEMBER m_depth CONSTANT)

public:
    SampleView(QORRodod &app, int depth)
        : View(app)
        , m_depth(depth)
    {
    }

    // Each pushed view is one deeper than its opener, so the number behind a note tells which view
    // wrote it.
    Q_INVOKABLE void slide() { push<SampleView, Transition::SlideLeft>(m_depth + 1); }
    Q_INVOKABLE void flip() { push<SampleView, Transition::Flip>(m_depth + 1); }
    Q_INVOKABLE void refuse() { showAlertMark("field", "!"); }
    Q_INVOKABLE void home() { popToFirst(); }
    Q_INVOKABLE void ask()
    {
        // With this view as context, the connection ends when the view is destroyed.
        connect(&open<SamplePopup>(), &Popup::closed, this, [this] { note("popup closed"); });
    }
    /// Pops twice, as a careless handler might, and then goes on using itself.
    Q_INVOKABLE void finish()
    {
        pop(Transition::None, "done");
        pop();
        m_app.POSReset();
        note("finished");
    }

private:
    // The view at depth 1 writes "up 1" when it is activated.
    void note(const QString &what) const { journal.append(what + " " + QString::number(m_depth)); }
    void deactivate() override { note("down"); }
    void activate() override
    {
        note("up");
        // Subscribes anew at each activation; if an earlier subscription were still held, one
        // reset would be noted as "heard" twice.
        keep(m_app.on(QORRodod::POS_RESET, [this](const Event &) { note("heard"); }));
        m_app.ToggleTabs(this, m_depth == 0);
        // A view that gets "done" back from the one above, as finish() sends it, pops itself in
        // turn, while it is still being activated.
        if (returned() == Value("done"))
            pop();
    }

    int m_depth;
};

/// One of every control.
class GalleryView : public View {
    Q_OBJECT
    Q_PROPERTY(QVariantList menuItems READ menuItems CONSTANT)
    Q_PROPERTY(qor::ListModel *rows READ rows CONSTANT)

public:
    explicit GalleryView(QORRodod &app)
        : View(app)
    {
        // Sixty rows, numbered 0 to 59, each giving its own number as its role's value.
        std::vector<int> numbers(60);
        std::iota(numbers.begin(), numbers.end(), 0);
        m_rows.setRows(numbers);
    }

    ListModel *rows() { return &m_rows; }
    static QVariantList menuItems()
    {
        return {menuItem("customer", "Customer", "CLIENTButton"), menuItem("split", "SPLIT", "YESButton"),
                menuItem("cancel", "Discard", "NOButton")};
    }
    Q_INVOKABLE static void note(const QString &what) { journal.append(what); }

private:
    RowModel<int> m_rows{{"number", std::identity()}};
};

class SampleTest : public ScreenTest {
public:
    SampleTest()
    {
        start();
        journal.clear();
    }

    // The entries "down 0" and "up 1" come back as "down 0, up 1"; with no entries the result is
    // an empty string.
    static QString takeJournal() { return std::exchange(journal, {}).join(", "); }
};

} // namespace qor::test
