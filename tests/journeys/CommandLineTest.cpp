/*
 * Runs the built program in a process of its own and checks its exit code, its output and what it
 * stored. The fixture takes the display variables away and points each run at the sandbox's
 * storage folder, so several runs can follow each other over the same data, which the test then
 * reads directly. The last test does without the fixture, because it needs a window that opens and
 * stays.
 */
#include "fixtures/Sandbox.h"
#include "platform/files/Files.h"
#include "platform/files/StorageFolder.h"
#include "platform/value/Json.h"
#include "services/store/AppMobileMaster.h"
#include "standin/venue/Demo.h"
#include "support/Paths.h"
#include "support/Testing.h"

#include <QProcess>

namespace qor::test {

/// The real program, on a machine without a display, over the sandbox's storage folder.
class ProgramWithoutDisplay : public testing::Test, public Sandbox {
public:
    struct Outcome {
        int exitCode;
        QString output;
        QString errors;
    };

    // Waits for the program to end, so it suits only calls that finish by themselves.
    Outcome run(const QStringList &arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The machine running the tests may have a display, and its variables would otherwise be
        // inherited.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(name);
        QProcess program;
        program.setProcessEnvironment(environment);
        const QString config = write("config.json", {{"keyring", false}});
        // The test's arguments come last, so a --config among them follows the one given here. The
        // case with bad.json counts on the later one being used.
        program.start(buildPath("bin/qor-virud"),
                      QStringList{"--storage", StorageFolder::path(), "--config", config} + arguments);
        // A crash fails here too, so an exit code is compared only for what it is.
        EXPECT_TRUE(program.waitForFinished() && program.exitStatus() == QProcess::NormalExit);
        return {program.exitCode(), program.readAllStandardOutput(), program.readAllStandardError()};
    }

    // Returns the full path, so a call can stand directly in an argument list. The encoded text is
    // used unchecked, so the record must be one that JSON can hold.
    QString write(const QString &name, const Record &record)
    {
        EXPECT_TRUE(files::writeAtomically(m_files.filePath(name), json::encode(record)->toUtf8()));
        return m_files.filePath(name);
    }

private:
    QTemporaryDir m_files;
};

TEST_F(ProgramWithoutDisplay, AnswersOrSaysWhatIsWrong)
{
    // The exit codes fall into three groups: 0 for an answer, 1 when the surroundings or a file's
    // content prevent the work, 2 when the arguments themselves are wrong.
    const std::tuple<QStringList, int, QString> cases[] = {
        {{"--help"}, 0, "--install FILE.json"},
        {{"--version"}, 0, "QOR Virud 4.15.80"},
        {{}, 1, "There is no display"},
        {{"--colour"}, 2, "colour"},
        {{"record.json"}, 2, "record.json"},
        {{"--theme", "0"}, 2, "--theme goes with --install"},
        {{"--install", "record.json", "--theme", "dark"}, 2, "whole number"},
        {{"--install", "/nonexistent/record.json"}, 1, "/nonexistent/record.json"},
        {{"--config", write("bad.json", {{"registerPort", "many"}})}, 1, "registerPort"},
    };
    for (const auto &[arguments, exitCode, said] : cases) {
        const Outcome outcome = run(arguments);
        // Answers are expected on standard output and complaints on standard error.
        const QString &text = exitCode == 0 ? outcome.output : outcome.errors;
        EXPECT_EQ(outcome.exitCode, exitCode) << qPrintable(said);
        EXPECT_TRUE(text.contains(said)) << qPrintable(text);
    }
}

TEST_F(ProgramWithoutDisplay, InstallsAGoodRecordAndLeavesItAloneForABadOne)
{
    Record record = standin::demo::installation();
    // Taken now, because the record is changed below and the stored one is compared with its first
    // state.
    const QString good = describe(record);
    EXPECT_EQ(run({"--install", write("good.json", record), "--theme", "0"}).exitCode, 0);

    record.remove("pe_uid");
    // The refused call also names another theme. That 0 is still stored afterwards shows that no
    // part of the call took effect.
    const Outcome refused = run({"--install", write("bad.json", record), "--theme", "1"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.errors.contains("pe_uid")) << qPrintable(refused.errors);

    EXPECT_EQ(describe(AppMobileMaster::ReadData()), good);
    EXPECT_EQ(AppMobileMaster::ReadData(StoreKey::Theme), Value(0));
}

TEST(ProgramThatCannotStart, SaysWhyOnTheConsoleAndKeepsAWindowOpenToSayItThere)
{
    const QTemporaryDir files;
    const QString notAFolder = files.filePath("storage");
    // A plain file where the storage folder should be makes creating the folder fail, whatever
    // rights the user has.
    ASSERT_TRUE(files::writeAtomically(notAFolder, "x"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets a window open without a display.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(buildPath("bin/qor-virud"), {"--storage", notAFolder});

    QByteArray errors;
    ASSERT_TRUE(eventually([&] {
        // Each read takes away what has arrived so far, and a message may come in pieces, so the
        // pieces are collected.
        errors += program.readAllStandardError();
        return errors.contains("cannot make the storage folder " + QFile::encodeName(notAFolder));
    }));
    EXPECT_FALSE(program.waitForFinished(500)); // The window waits to be closed.
    program.kill();
    // Collects the killed process, so that the QProcess is not destroyed while it is still
    // running.
    program.waitForFinished();
}

} // namespace qor::test
