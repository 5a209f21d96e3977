/*
 * Checks that the row models report their changes well enough for a view to follow them. A Mirror
 * listens to the model's signals, re-reads just the reported rows and writes one character into
 * work for each row touched. A test can so compare both the result of setRows and what it cost the
 * view. RowModel is held to exact changes, LazyRowModel to a right result and few reads.
 */
#include "components/lists/RowModel.h"

#include "components/lists/LazyRowModel.h"
#include "support/Testing.h"

#include <QAbstractItemModelTester>

namespace qor::test {
namespace {

/// Shows a model's letters as a view would: it reads only the rows that it is told about.
struct Mirror : QObject {
    // In Warning mode the tester logs a broken model rule instead of ending the process.
    explicit Mirror(ListModel &model)
        : tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning)
    {
        const auto read = [&model](int row) { return model.data(model.index(row), Qt::UserRole).toChar(); };
        connect(&model, &ListModel::rowsInserted, this, [this, read](const auto &, int first, int last) {
            // Rows go in from first upwards, so each one lands at its final index.
            for (int row = first; row <= last; ++row, work += '+')
                shown.insert(row, read(row));
        });
        connect(&model, &ListModel::rowsRemoved, this, [this](const auto &, int first, int last) {
            shown.remove(first, last - first + 1);
            work += QString(last - first + 1, '-');
        });
        connect(&model, &ListModel::dataChanged, this, [this, read](const auto &first, const auto &last) {
            for (int row = first.row(); row <= last.row(); ++row, work += '~')
                shown[row] = read(row);
        });
    }

    QAbstractItemModelTester tester;
    QString shown;
    QString work;
};

std::vector<QChar> letters(const QString &text)
{
    return {text.begin(), text.end()};
}

} // namespace

TEST(RowModel, TellsTheViewOnlyWhatDiffers)
{
    RowModel<QChar> model{{"letter", std::identity()}};
    Mirror view(model);
    // Each step starts from the list before it. From "xac" to "yaz" the a stays and two rows are
    // rewritten: "~~". From "yaaaz" to "pq" three rows go and the two left are rewritten: "---~~".
    const std::pair<QString, QString> steps[] = {
        {"abc", "+++"}, {"abc", ""},    {"xabc", "+"},   {"xac", "-"}, {"yaz", "~~"},
        {"yaaz", "+"},  {"yaaaz", "+"}, {"pq", "---~~"}, {"pqq", "+"}, {"", "---"},
    };
    for (const auto &[rows, work] : steps) {
        model.setRows(letters(rows));
        EXPECT_EQ(view.shown, rows);
        // The exchange empties work, so the next step counts only its own changes.
        EXPECT_EQ(std::exchange(view.work, {}), work) << qPrintable(rows);
    }
    EXPECT_EQ(model.at(0), nullptr);
}

TEST(LazyRowModel, KeepsTheViewInStep)
{
    LazyRowModel<QChar> model{{"letter", std::identity()}};
    const Mirror view(model);
    for (const QString rows : {"abc", "xy", "pqrs", ""}) {
        model.setRows(letters(rows));
        EXPECT_EQ(view.shown, rows);
    }
}

TEST(LazyRowModel, ReadsOnlyWhatIsAskedFor)
{
    int reads = 0;
    // The role's function counts its own calls, so any row read by setRows or refresh would push
    // the total above the one read asked for below.
    LazyRowModel<int> model{{"number", [&](int) { return ++reads; }}};
    model.setRows(std::vector<int>(50'000));
    model.refresh();
    model.data(model.index(49'999), Qt::UserRole);

    EXPECT_EQ(reads, 1);
}

} // namespace qor::test
