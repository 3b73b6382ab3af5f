// The command line of the real program: help and version without a display, faults
// with status 2 before any window, and the toolkit's own options passed through.
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include <QFile>
#include <QThread>
#include <filesystem>

#include "app/qt/CommandLine.h"
#include "store/SqliteHistory.h"
#include "tests/qt/QtTestSupport.h"

namespace {

struct Outcome {
    bool finished = false;
    int status = -1;
    std::string out;
    std::string err;
};

std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

// Runs the program with no display in the environment, so that anything that tried
// to open a window would fail. A program still running after `waitMs` is ended.
Outcome RunProgram(const std::vector<std::string>& args, int waitMs = 10000) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        env.remove(QString::fromLatin1(name));
    }
    QTemporaryDir config;
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    QStringList arguments;
    for (const std::string& arg : args) {
        arguments << QString::fromStdString(arg);
    }
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(PEBRIX_PROGRAM), arguments);
    Outcome outcome;
    if (!process.waitForStarted(10000)) {
        return outcome;
    }
    outcome.finished = process.waitForFinished(waitMs);
    if (!outcome.finished) {
        process.kill();
        process.waitForFinished(10000);
    } else {
        outcome.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }
    outcome.out = process.readAllStandardOutput().toStdString();
    outcome.err = process.readAllStandardError().toStdString();
    return outcome;
}

}  // namespace

TEST(CommandLine, AnswersAndFaultsOfTheRealProgram) {
    const std::string usage = "Usage: pebrix [OPTION]...";
    const std::string version = "Pebrix 1.67";
    const std::string longArgument(100 * 1024, 'x');
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string outFirst;  // first line of standard output
        std::string errFirst;  // first line of standard error
    };
    const Case cases[] = {
        {{"--help"}, 0, usage, ""},
        {{"-h"}, 0, usage, ""},
        {{"--version"}, 0, version, ""},
        {{"-v"}, 0, version, ""},
        {{"-platform", "offscreen", "--help"}, 0, usage, ""},
        {{"--version", "--help"}, 0, usage, ""},
        {{"--version=x"}, 2, "", "pebrix: option '--version' takes no value"},
        {{"--help=1"}, 2, "", "pebrix: option '--help' takes no value"},
        {{"--"}, 2, "", "pebrix: unexpected argument '--'"},
        {{"-"}, 2, "", "pebrix: unexpected argument '-'"},
        {{""}, 2, "", "pebrix: empty argument"},
        {{"--help", ""}, 2, "", "pebrix: empty argument"},
        {{"--frobnicate"}, 2, "", "pebrix: unknown option '--frobnicate'"},
        {{"-x", "--version"}, 2, "", "pebrix: unknown option '-x'"},
        {{"saved.game"}, 2, "", "pebrix: unexpected argument 'saved.game'"},
        {{longArgument}, 2, "", "pebrix: unexpected argument '" + std::string(40, 'x') + "...'"},
        {{"-platform"}, 2, "", "pebrix: option '-platform' needs a value"},
        {{"-style", ""}, 2, "", "pebrix: option '-style' needs a value"},
        {{"-style="}, 2, "", "pebrix: odd value in '-style='"},
        {{"-reverse=1"}, 2, "", "pebrix: odd value in '-reverse=1'"},
        {{"--export-history"}, 2, "", "pebrix: option '--export-history' needs a file"},
        {{"--export-history", "games.txt"},
         2,
         "",
         "pebrix: the history is exported to a .csv or a .json file, not 'games.txt'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.empty() ? std::string() : c.args[0].substr(0, 40));
        const Outcome outcome = RunProgram(c.args);
        ASSERT_TRUE(outcome.finished);
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_EQ(FirstLine(outcome.out), c.outFirst);
        EXPECT_EQ(FirstLine(outcome.err), c.errFirst);
        if (c.status == 2) {
            // The usage follows the fault, and nothing reaches standard output.
            EXPECT_NE(outcome.err.find("\n" + usage + "\n"), std::string::npos);
            EXPECT_EQ(outcome.out, "");
            EXPECT_LT(outcome.err.size(), 2000u);
        }
    }
}

TEST(CommandLine, ToolkitOptionsPassThroughAndTheGameStarts) {
    // -platform names the display, so the game starts without DISPLAY; it is still
    // running when the test ends it.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"-platform", "offscreen"},
             {"--platform", "offscreen", "-reverse", "-style=Fusion"},
             {"-platform", "offscreen", "-qwindowtitle", "Pebrix", "-widgetcount"},
         }) {
        SCOPED_TRACE(args.back());
        const Outcome outcome = RunProgram(args, 1500);
        EXPECT_FALSE(outcome.finished) << outcome.err;
    }
}

TEST(CommandLine, ParsedWithoutTheToolkit) {
    const char* const platform[] = {"-platform", "offscreen", "-reverse"};
    const CCommandLine line = ParseCommandLine(platform);
    EXPECT_EQ(line.launch, CLaunch::Run);
    EXPECT_TRUE(line.platformChosen);
    const char* const style[] = {"-style", "platform"};
    EXPECT_FALSE(ParseCommandLine(style).platformChosen);
    EXPECT_EQ(ParseCommandLine({}).launch, CLaunch::Run);
    const char* const withNull[] = {"--help", nullptr};
    EXPECT_EQ(ParseCommandLine(withNull).launch, CLaunch::Error);
}

// The history leaves through --export-history, and a request to end (SIGTERM) closes the
// game as File > Exit does: status 0, the window's place kept.
TEST(CommandLine, ExportsTheHistoryAndEndsAsExitDoesOnARequestToEnd) {
    QTemporaryDir home;
    const std::string root = home.path().toStdString();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        env.remove(QString::fromLatin1(name));
    }
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + "/config");
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + "/data");
    env.insert(QStringLiteral("XDG_STATE_HOME"), home.path() + "/state");
    const std::string data = root + "/data/Dovmel/Pebrix";
    {
        CSqliteHistory history(data);
        CGameSummary game;
        game.score = 12;
        game.ended = true;
        game.name = "Ann, \"A\"";
        game.record = "r1";
        ASSERT_EQ(history.Add(game), CHistoryStatus::Stored);
    }
    const auto run = [&](const QStringList& args) {
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(PEBRIX_PROGRAM), args);
        EXPECT_TRUE(process.waitForFinished(10000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        return process.exitCode();
    };
    const QString csv = home.path() + "/out.csv";
    const QString json = home.path() + "/out.json";
    EXPECT_EQ(run({"--export-history", csv}), 0);
    EXPECT_EQ(run({"--export-history=" + json}), 0);
    QFile csvFile(csv);
    ASSERT_TRUE(csvFile.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = csvFile.readAll().split('\n');
    ASSERT_EQ(lines.size(), 3);  // the header, the game, and nothing after the last break
    EXPECT_TRUE(lines[1].endsWith(",true,\"Ann, \"\"A\"\"\",r1\r"));
    QFile jsonFile(json);
    ASSERT_TRUE(jsonFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(jsonFile.readAll().contains("\"name\":\"Ann, \\\"A\\\"\",\"record\":\"r1\""));
    EXPECT_EQ(run({"--export-history", home.path() + "/missing/folder/x.csv"}), 0)
        << "missing folders are made";

    // The game runs; a request to end closes its window, which keeps its place.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess game;
    game.setProcessEnvironment(env);
    game.start(QStringLiteral(PEBRIX_PROGRAM), {});
    ASSERT_TRUE(game.waitForStarted(10000));
    // Once the game has opened its history (it catches requests to end before that), the
    // request may come at any moment: one made before the window is up waits for it.
    const std::string opened = data + "/history.sqlite-shm";
    for (int i = 0; i < 400 && !std::filesystem::exists(opened); ++i) {
        QThread::msleep(50);
    }
    ASSERT_TRUE(std::filesystem::exists(opened));
    game.terminate();
    ASSERT_TRUE(game.waitForFinished(20000));
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 0);
    EXPECT_TRUE(std::filesystem::exists(root + "/state/Dovmel/Pebrix/window"));
}
