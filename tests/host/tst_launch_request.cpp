/*
 * Tests LaunchRequest::parse on command lines in the form the program receives them, with a
 * leading program name, and OpenedItems::fromUris on the URIs it keeps. Rows check how arguments
 * split into existing local files and links, which actions and modes options select, and which
 * mixes are refused with an error message. They also check that asksForModeWithoutUi, working on
 * raw argv, agrees with parse. The last test runs the built executable to see that --help and
 * --version print their text and exit with status zero.
 */
#include "LaunchRequest.h"
#include "OpenedItems.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace tavlo;

// Lets Mode serve as a QTest data column.
Q_DECLARE_METATYPE(LaunchRequest::Mode)

class TestLaunchRequest : public QObject {
    Q_OBJECT
private slots:
    void splitsIntoFilesAndLinks_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("links");
        QTest::addColumn<QString>("action");

        // $DIR stands for a folder holding "photo.jpg"; it is the working directory.
        QTest::newRow("scheme link") << QStringList {"fluttertavlo://x-callback-url/compose"}
                                     << QStringList {}
                                     << QStringList {"fluttertavlo://x-callback-url/compose"} << QString();
        // The file URL's percent escapes are decoded into a plain path.
        QTest::newRow("file URL") << QStringList {"file:///tmp/a%20b.jpg"} << QStringList {"/tmp/a b.jpg"}
                                  << QStringList {} << QString();
        // A relative path is resolved against the directory handed to parse.
        QTest::newRow("relative path")
            << QStringList {"photo.jpg"} << QStringList {"$DIR/photo.jpg"} << QStringList {} << QString();
        QTest::newRow("absolute path") << QStringList {"$DIR/photo.jpg"} << QStringList {"$DIR/photo.jpg"}
                                       << QStringList {} << QString();
        QTest::newRow("mixed, each in order")
            << QStringList {"https://fanfou.com/statuses/abc", "photo.jpg",
                   "fluttertavlo://x-callback-url/login_callback?oauth_token=t", "file:///b.png"}
            << QStringList {"$DIR/photo.jpg", "/b.png"}
            << QStringList {"https://fanfou.com/statuses/abc",
                   "fluttertavlo://x-callback-url/login_callback?oauth_token=t"}
            << QString();
        // An argument that is neither an existing file nor a URL is dropped, and parsing still
        // succeeds.
        QTest::newRow("neither a file nor a URL")
            << QStringList {"missing.jpg"} << QStringList {} << QStringList {} << QString();
        // A file URL with a relative path is dropped, and so is one naming another host.
        QTest::newRow("file URL with a relative path")
            << QStringList {"file:photo.jpg"} << QStringList {} << QStringList {} << QString();
        QTest::newRow("file on another host")
            << QStringList {"file://server/share/x.jpg"} << QStringList {} << QStringList {} << QString();
        QTest::newRow("settings action")
            << QStringList {"--settings"} << QStringList {} << QStringList {} << "settings";
        QTest::newRow("compose action")
            << QStringList {"--compose"} << QStringList {} << QStringList {} << "compose";
        // An action option and a link may come together, and both are kept.
        QTest::newRow("quit action with a link")
            << QStringList {"--quit", "https://fanfou.com/"} << QStringList {}
            << QStringList {"https://fanfou.com/"} << "quit";
        // "--" ends option parsing, so the dash-led name is taken as a file.
        QTest::newRow("dash-led file after --")
            << QStringList {"--", "-odd.jpg"} << QStringList {"$DIR/-odd.jpg"} << QStringList {} << QString();
    }

    void splitsIntoFilesAndLinks()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, files);
        QFETCH(QStringList, links);
        QFETCH(QString, action);

        QTemporaryDir dir;
        // Creates empty files, because only files that exist are kept.
        for (const char* name : {"photo.jpg", "-odd.jpg"}) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // The placeholder is replaced in both the input and the expectation.
        arguments.replaceInStrings("$DIR", dir.path());
        files.replaceInStrings("$DIR", dir.path());

        QString error;
        const std::optional<LaunchRequest> request
            = LaunchRequest::parse(QStringList {"Tavlo"} + arguments, QDir(dir.path()), &error);
        QVERIFY2(request, qPrintable(error));
        const OpenedItems items = OpenedItems::fromUris(request->uris);
        QCOMPARE(items.files, files);
        QCOMPARE(items.links, links);
        // Without an action option, action is a null QString.
        QCOMPARE(request->action, action);
    }

    void modesWithoutUi_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<LaunchRequest::Mode>("mode");
        QTest::addColumn<bool>("force");
        QTest::newRow("widget feeds")
            << QStringList {"--refresh-widget-feeds"} << LaunchRequest::Mode::RefreshWidgetFeeds << false;
        QTest::newRow("widget feeds, forced") << QStringList {"--force", "--refresh-widget-feeds"}
                                              << LaunchRequest::Mode::RefreshWidgetFeeds << true;
        QTest::newRow("background fetch")
            << QStringList {"--background-fetch"} << LaunchRequest::Mode::BackgroundFetch << false;
        // A command line with only a link is the Window mode.
        QTest::newRow("window") << QStringList {"https://fanfou.com/"} << LaunchRequest::Mode::Window
                                << false;
    }

    void modesWithoutUi()
    {
        QFETCH(QStringList, arguments);
        QFETCH(LaunchRequest::Mode, mode);
        QFETCH(bool, force);
        QString error;
        const std::optional<LaunchRequest> request
            = LaunchRequest::parse(QStringList {"Tavlo"} + arguments, QDir::current(), &error);
        QVERIFY2(request, qPrintable(error));
        QCOMPARE(request->mode, mode);
        QCOMPARE(request->force, force);

        // argv owns the bytes and pointers points into its buffers, so argv must stay unchanged
        // while pointers is in use.
        QList<QByteArray> argv {"Tavlo"};
        for (const QString& argument : arguments)
            argv.append(argument.toUtf8());
        QList<char*> pointers;
        for (QByteArray& argument : argv)
            pointers.append(argument.data());
        // Must be true exactly for the modes other than Window.
        QCOMPARE(LaunchRequest::asksForModeWithoutUi(int(pointers.size()), pointers.data()),
            mode != LaunchRequest::Mode::Window);
    }

    void mixedModesAreRefused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // --force without a mode is refused, as is any mix of a mode with a second mode, a link or
        // an action.
        QTest::newRow("force alone") << QStringList {"--force"};
        QTest::newRow("both modes") << QStringList {"--refresh-widget-feeds", "--background-fetch"};
        QTest::newRow("mode with a link") << QStringList {"--background-fetch", "https://fanfou.com/"};
        QTest::newRow("mode with an action") << QStringList {"--refresh-widget-feeds", "--settings"};
    }

    void mixedModesAreRefused()
    {
        QFETCH(QStringList, arguments);
        QString error;
        QVERIFY(!LaunchRequest::parse(QStringList {"Tavlo"} + arguments, QDir::current(), &error));
        // A refusal must also fill in the error text.
        QVERIFY(!error.isEmpty());
    }

    void unknownOptionIsRefused()
    {
        QString error;
        QVERIFY(!LaunchRequest::parse({"Tavlo", "--exec=rm"}, QDir::current(), &error));
        // The error must name the offending option.
        QVERIFY(error.contains("exec"));
    }

    void helpAndVersionPrintAndEnd_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("printed");
        // The help text must mention --settings. The version output must be the program name, a
        // space, TAVLO_VERSION and a newline.
        QTest::newRow("help") << "--help"
                              << "--settings";
        QTest::newRow("version") << "--version"
                                 << "Tavlo " TAVLO_VERSION "\n";
    }

    void helpAndVersionPrintAndEnd()
    {
        QFETCH(QString, option);
        QFETCH(QString, printed);
        QProcess tavlo;
        tavlo.start(QStringLiteral(TAVLO_EXECUTABLE), {option});
        QVERIFY(tavlo.waitForFinished());
        // NormalExit rules out a crash, and the exit code must be 0.
        QCOMPARE(tavlo.exitStatus(), QProcess::NormalExit);
        QCOMPARE(tavlo.exitCode(), 0);
        QVERIFY(QString::fromUtf8(tavlo.readAllStandardOutput()).contains(printed));
    }
};

QTEST_GUILESS_MAIN(TestLaunchRequest)
#include "tst_launch_request.moc"
