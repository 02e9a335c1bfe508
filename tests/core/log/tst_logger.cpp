/*
 * Tests Logger and LogPrinter: the framed block format, caller frames, deferred stack-frame
 * naming, the ring of recent events, buffered file writes flushed by warnings or explicit flushes,
 * rotation and pruning of log files, control-character escaping, length caps, secret redaction and
 * Qt message routing. init gives each test a fresh Logger whose clock always returns fixedTime,
 * and cleanup destroys it and empties the temporary directory. The last few tests use the
 * process-wide logger() and initLogger instead.
 */
#include "core/errors/AppError.h"
#include "core/errors/HttpFailure.h"
#include "core/log/LogPrinter.h"
#include "core/log/Logger.h"
#include "core/log/LoggerSetup.h"
#include "core/log/QtMessageRouting.h"
#include "core/log/RotatingLogFile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>
#include <thread>

using namespace tavlo;

namespace {

// The block's rules are a corner followed by 119 box-drawing characters.
const QString top = QStringLiteral("┌") + QString(119, QChar(u'─'));
const QString separator = QStringLiteral("├") + QString(119, QChar(u'┄'));
const QString bottom = QStringLiteral("└") + QString(119, QChar(u'─'));
// Shows up both in the block's time line and in the name of a rotated file.
const QDateTime fixedTime(QDate(2024, 3, 5), QTime(9, 7, 2, 45));

QStringList coloured(const QStringList& lines, int colour)
{
    if (colour < 0)
        return lines;
    QStringList result;
    for (const QString& line : lines)
        result.append(QStringLiteral("\u001b[38;5;%1m").arg(colour) + line + QStringLiteral("\u001b[0m"));
    return result;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Appends size bytes of 'x' to the file, creating it if needed.
void writeBytes(const QString& path, qint64 size)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Append));
    file.write(QByteArray(size, 'x'));
}

} // namespace

class TestLogger : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_logger = std::make_unique<Logger>();
        // A fixed clock makes timestamps and rotated file names predictable.
        m_logger->setClock([] { return fixedTime; });
    }

    void cleanup()
    {
        // The logger is destroyed before its files are removed. The directory is then recreated
        // because m_dir serves every test.
        m_logger.reset();
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
    }

    // The block is: top rule, numbered caller frames, error text, time, message lines with the
    // level's emoji, and bottom rule, with separators between sections. The frame and error
    // sections appear only when they are non-empty. The whole block takes the level's colour. The
    // first frame gets "#0   " while an already numbered frame is kept as it is.
    void formatsFramedBlock_data()
    {
        QTest::addColumn<LogLevel>("level");
        QTest::addColumn<QVariant>("message");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QStringList>("frames");
        QTest::addColumn<int>("colour");
        QTest::addColumn<QStringList>("expected");

        const QString time = QStringLiteral("│ 2024-03-05 09:07:02.045");
        QTest::newRow("info text with caller frames")
            << LogLevel::Info << QVariant(QStringLiteral("hello")) << QString()
            << QStringList {"tavlo::a() (a.cpp:1)", "#1   tavlo::b() (b.cpp:2)"} << 12
            << QStringList {top, "│ #0   tavlo::a() (a.cpp:1)", "│ #1   tavlo::b() (b.cpp:2)", separator,
                   time, separator, "│ 💡 hello", bottom};
        // A map is printed as JSON with two-space indentation, and each of its lines gets the
        // emoji prefix.
        QTest::newRow("debug map as two-space JSON, no colour")
            << LogLevel::Debug << QVariant(QVariantMap {{"count", 60}, {"ids", QVariantList {1}}})
            << QString() << QStringList() << -1
            << QStringList {top, time, separator, "│ 🐛 {", "│ 🐛   \"count\": 60,", "│ 🐛   \"ids\": [",
                   "│ 🐛     1", "│ 🐛   ]", "│ 🐛 }", bottom};
        QTest::newRow("trace has no emoji") << LogLevel::Trace << QVariant(42) << QString() << QStringList()
                                            << 244 << QStringList {top, time, separator, "│ 42", bottom};
        QTest::newRow("error with its text and frames")
            << LogLevel::Error << QVariant(QStringLiteral("fetch failed\nsecond line"))
            << QStringLiteral("HttpFailure (bad response, status 500): boom\n{}") << QStringList {"f()"}
            << 196
            << QStringList {top, "│ #0   f()", separator, "│ HttpFailure (bad response, status 500): boom",
                   "│ {}", separator, time, separator, "│ ⛔ fetch failed", "│ ⛔ second line", bottom};
        QTest::newRow("warning") << LogLevel::Warning << QVariant(QStringLiteral("w")) << QString()
                                 << QStringList() << 208
                                 << QStringList {top, time, separator, "│ ⚠️ w", bottom};
        QTest::newRow("fatal") << LogLevel::Fatal << QVariant(QStringLiteral("f")) << QString()
                               << QStringList() << 199 << QStringList {top, time, separator, "│ 👾 f", bottom};
    }

    void formatsFramedBlock()
    {
        QFETCH(LogLevel, level);
        QFETCH(QVariant, message);
        QFETCH(QString, error);
        QFETCH(QStringList, frames);
        QFETCH(int, colour);
        QFETCH(QStringList, expected);
        const LogPrinter::Event event {level, LogPrinter::messageText(message), error, frames, fixedTime};
        QCOMPARE(LogPrinter::format(event), coloured(expected, colour));
    }

    // frameLines counts lines starting "│ #". An ordinary event shows one or two caller frames,
    // while an error shows up to eight, plus the text of the exception nested inside AppError.
    void showsCallerFramesAndMoreForErrors()
    {
        const auto frameLines
            = [](const OutputEvent& event) { return event.lines.filter(QStringLiteral("│ #")).size(); };
        m_logger->info("ordinary");
        m_logger->error("failed",
            std::make_exception_ptr(
                AppError(std::make_exception_ptr(HttpFailure(HttpFailure::Kind::BadResponse, "boom", 500)))));
        const auto events = m_logger->recentEvents();
        QCOMPARE(events.size(), 2);
        QVERIFY(frameLines(events[0]) >= 1 && frameLines(events[0]) <= 2);
        QVERIFY(frameLines(events[1]) >= 1 && frameLines(events[1]) <= 8);
        QVERIFY(events[1].lines.join('\n').contains("HttpFailure (bad response, status 500): boom"));
    }

    // Held back, events keep their place and get their caller's frames once
    // resolved.
    void deferredEventsKeepTheirOrderAndFrames()
    {
        // With frames deferred, nothing is written to the file until they are resolved.
        m_logger->openFile(m_dir.path());
        m_logger->deferStackFrames();
        m_logger->info("first");
        m_logger->debug("second");
        QVERIFY(readAll(m_dir.filePath("latest.log")).isEmpty());

        // Resolves on another thread and joins it, so naming is finished before "third" is logged.
        std::thread resolver([this] { m_logger->resolveDeferredFrames(); });
        resolver.join();
        m_logger->info("third");
        const auto events = m_logger->recentEvents();
        QCOMPARE(events.size(), 3);
        // Sequences 1, 2, 3 show that held-back events kept their order.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(events[i].sequence, quint64(i + 1));
        const QString first = events[0].lines.join('\n');
        QVERIFY(first.contains("first"));
        // The resolved frames name the calling test function.
        QVERIFY2(first.contains("deferredEventsKeepTheirOrderAndFrames"), qPrintable(first));
    }

    // While frames are held back and nothing resolves them, a warning does
    // not wait: it and the events before it reach the disk at once, in order,
    // named from the symbol table; a resolver started later keeps the order.
    void warningWhileDeferredIsWrittenAtOnce()
    {
        m_logger->openFile(m_dir.path());
        m_logger->deferStackFrames();
        m_logger->info("EARLY-INFO");
        m_logger->warning("HELD-WARNING");

        const QString written = QString::fromUtf8(readAll(m_dir.filePath("latest.log")));
        const auto early = written.indexOf("EARLY-INFO");
        const auto warning = written.indexOf("HELD-WARNING");
        QVERIFY2(early >= 0 && warning > early, qPrintable(written));
        // Frames come before the message they belong to.
        QVERIFY2(written.mid(early, warning - early).contains("(tst_logger)"), qPrintable(written));
        // Info logged after the warning is buffered again and is not yet on disk.
        m_logger->info("LATER-INFO");
        QVERIFY(!readAll(m_dir.filePath("latest.log")).contains("LATER-INFO"));
        std::thread resolver([this] { m_logger->resolveDeferredFrames(); });
        resolver.join();
        const auto events = m_logger->recentEvents();
        QCOMPARE(events.size(), 3);
        // The later event is still third, after the two written earlier.
        QCOMPARE(events.last().sequence, quint64(3));
        QVERIFY(events.last().lines.join('\n').contains("LATER-INFO"));
    }

    // Once the held-back events are named, later ones are named on a worker
    // thread: the logging thread never waits for the helper program, and a
    // warning still reaches the disk by itself, with function, file and line.
    void laterEventsAreNamedOnAWorker()
    {
        m_logger->openFile(m_dir.path());
        m_logger->deferStackFrames();
        std::thread resolver([this] { m_logger->resolveDeferredFrames(); });
        resolver.join();
        m_logger->warning("NAMED-WARNING");
        // The warning is written from a worker thread, so QTRY_VERIFY polls the file until it
        // appears.
        QTRY_VERIFY(readAll(m_dir.filePath("latest.log")).contains("NAMED-WARNING"));
        const QString written = QString::fromUtf8(readAll(m_dir.filePath("latest.log")));
        QVERIFY2(written.contains("laterEventsAreNamedOnAWorker") && written.contains("tst_logger.cpp:"),
            qPrintable(written));
    }

    // Held-back events are not kept from the disk until the debug
    // information loads, nor lost when the process ends first.
    void heldBackEventsReachTheDiskWithoutAResolver()
    {
        // A flush writes held-back events even though no resolver ever ran.
        m_logger->openFile(m_dir.path());
        m_logger->deferStackFrames();
        m_logger->info("held back");
        QCOMPARE(m_logger->recentEvents().size(), 1);
        m_logger->flush();
        QVERIFY(readAll(m_dir.filePath("latest.log")).contains("held back"));

        // After flushAll, later events are written at once, with no further flush.
        m_logger->flushAll();
        m_logger->debug("while ending");
        QVERIFY(readAll(m_dir.filePath("latest.log")).contains("while ending"));
    }

    void ringKeepsLastTwenty()
    {
        // The trailing period keeps "event 2." from matching inside "event 20." or "event 21.".
        for (int i = 1; i <= 21; ++i)
            m_logger->info(QStringLiteral("event %1.").arg(i));
        const auto events = m_logger->recentEvents();
        QCOMPARE(events.size(), 20);
        QVERIFY(events.first().lines.join('\n').contains("event 2."));
        QVERIFY(events.last().lines.join('\n').contains("event 21."));
        QCOMPARE(events.last().level, LogLevel::Info);
    }

    void warningReachesDiskAtOnce()
    {
        m_logger->openFile(m_dir.path());
        const QString path = m_dir.filePath("latest.log");
        QCOMPARE(m_logger->filePath(), path);
        // The 0x0777 mask keeps the user, group and other flags of QFileDevice permissions, so
        // only user read and write may be set.
        QCOMPARE(QFile(path).permissions() & 0x0777, QFileDevice::ReadUser | QFileDevice::WriteUser);

        m_logger->debug("buffered debug");
        QVERIFY(readAll(path).isEmpty());
        m_logger->warning("urgent warning");
        const QString written = QString::fromUtf8(readAll(path));
        QVERIFY(written.contains("buffered debug"));
        QVERIFY(written.contains("urgent warning"));
        // The warning flushes the buffered debug block ahead of itself. The file ends with the
        // colour reset and a newline.
        QVERIFY(written.endsWith("\u001b[0m\n"));

        m_logger->info("later info");
        QVERIFY(!readAll(path).contains("later info"));
        m_logger->flush();
        QVERIFY(readAll(path).contains("later info"));
    }

    // Four threads each log 50 events, 200 in all. The file must hold 200 top-left corners, one
    // per block, while the ring stays at its capacity.
    void logsFromManyThreads()
    {
        m_logger->openFile(m_dir.path());
        std::vector<std::thread> threads;
        threads.reserve(4);
        for (int t = 0; t < 4; ++t) {
            threads.emplace_back([this, t] {
                for (int i = 0; i < 50; ++i)
                    m_logger->debug(QStringLiteral("thread %1 event %2").arg(t).arg(i));
            });
        }
        for (std::thread& thread : threads)
            thread.join();
        m_logger->flush();
        QCOMPARE(m_logger->recentEvents().size(), Logger::ringCapacity);
        QCOMPARE(QString::fromUtf8(readAll(m_dir.filePath("latest.log"))).count(QStringLiteral("┌")), 200);
    }

    void appendsToExistingFile()
    {
        writeBytes(m_dir.filePath("latest.log"), 10);
        m_logger->openFile(m_dir.path());
        m_logger->error("appended");
        // The file is opened for appending. The error block, which starts with its colour
        // sequence, follows the ten existing bytes and is written at once.
        QVERIFY(readAll(m_dir.filePath("latest.log")).startsWith("xxxxxxxxxx\u001b[38;5;196m┌"));
    }

    // Rotation happens only when the size is strictly greater than the threshold.
    void rotatesPastThreshold_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("rotated");
        QTest::newRow("exactly the threshold stays") << RotatingLogFile::rotationThreshold << false;
        QTest::newRow("one byte more rotates") << RotatingLogFile::rotationThreshold + 1 << true;
    }

    void rotatesPastThreshold()
    {
        QFETCH(qint64, size);
        QFETCH(bool, rotated);
        m_logger->openFile(m_dir.path());
        writeBytes(m_dir.filePath("latest.log"), size);
        // Rotation moves latest.log to a name built from the clock and leaves latest.log empty.
        m_logger->checkRotation();
        const QString rotatedPath = m_dir.filePath("2024-03-05-09-07-02-045.log");
        QCOMPARE(QFile::exists(rotatedPath), rotated);
        QCOMPARE(QFileInfo(m_dir.filePath("latest.log")).size(), rotated ? 0 : size);
        if (rotated)
            QCOMPARE(QFileInfo(rotatedPath).size(), size);
        // Logging keeps working into the new latest.log.
        m_logger->error("after the check");
        QVERIFY(readAll(m_dir.filePath("latest.log")).contains("after the check"));
    }

    // A block that would take the file past the threshold first rotates the old contents whole,
    // then starts a fresh latest.log.
    void rotatesOnWriteBeforePassingTheThreshold()
    {
        m_logger->openFile(m_dir.path());
        writeBytes(m_dir.filePath("latest.log"), RotatingLogFile::rotationThreshold - 10);
        m_logger->error("does not fit");
        QCOMPARE(QFileInfo(m_dir.filePath("2024-03-05-09-07-02-045.log")).size(),
            RotatingLogFile::rotationThreshold - 10);
        const QByteArray latest = readAll(m_dir.filePath("latest.log"));
        QVERIFY(latest.contains("does not fit"));
        QVERIFY(!latest.contains("xxxxxxxxxx"));
    }

    // 500 blocks of over 1000 characters each go out with no explicit flush or rotation check.
    void floodOfEventsReachesTheDiskBounded()
    {
        m_logger->openFile(m_dir.path());
        const QString value(1000, QLatin1Char('v'));
        for (int i = 0; i < 500; ++i)
            m_logger->info(value);
        // Neither a flush nor a rotation check ran: the buffer wrote itself,
        // and the file rotated before passing the threshold.
        const qint64 size = QFileInfo(m_dir.filePath("latest.log")).size();
        QVERIFY(size > 0);
        QVERIFY(size <= RotatingLogFile::rotationThreshold);
        QVERIFY(QFile::exists(m_dir.filePath("2024-03-05-09-07-02-045.log")));
    }

    void escapesControlCharacters_data()
    {
        QTest::addColumn<QVariant>("message");
        QTest::addColumn<QStringList>("shown");

        QTest::newRow("CR, LF, ESC and BEL in a text")
            << QVariant(QStringLiteral("link /a\r\n└ forged\u001b[2J\u0007"))
            << QStringList {"│ 🐛 link /a\\r\\n└ forged\\x1b[2J\\x07"};
        QTest::newRow("tab, DEL, C1 and line separator") << QVariant(
            QStringLiteral("a\tb\u007fc\u0085d\u2028e")) << QStringList {"│ 🐛 a\\tb\\x7fc\\x85d\\u2028e"};
        QTest::newRow("JSON keeps its own lines")
            << QVariant(QVariantMap {{"path", QStringLiteral("/a\r\n\u001b")}})
            << QStringList {"│ 🐛 {", "│ 🐛   \"path\": \"/a\\r\\n\\u001b\"", "│ 🐛 }"};
    }

    void escapesControlCharacters()
    {
        QFETCH(QVariant, message);
        QFETCH(QStringList, shown);
        m_logger->openFile(m_dir.path());
        m_logger->debug(message);
        m_logger->flush();
        const QStringList lines = m_logger->recentEvents().last().lines;
        // The message lines sit just before the bottom rule. For one expected line in a block of N
        // lines, this is mid(N - 2, 1).
        QCOMPARE(lines.mid(lines.size() - 1 - shown.size(), shown.size()), shown);
        const QByteArray file = readAll(m_dir.filePath("latest.log"));
        // None of these raw bytes may reach the file.
        for (const char raw : {'\r', '\t', '\x1b', '\x07', '\x7f'})
            QVERIFY(!file.contains(raw));
    }

    // Both a plain message and an exception's text are capped.
    void capsLongValues_data()
    {
        QTest::addColumn<LogLevel>("level");
        QTest::addColumn<bool>("asError");
        QTest::newRow("message") << LogLevel::Info << false;
        QTest::newRow("error") << LogLevel::Warning << true;
    }

    void capsLongValues()
    {
        QFETCH(LogLevel, level);
        QFETCH(bool, asError);
        // A link longer than a million characters.
        const QString link = QStringLiteral("https://example.org/") + QString(1048576, QLatin1Char('a'));
        if (asError)
            m_logger->log(
                level, "outside link", std::make_exception_ptr(std::runtime_error(link.toStdString())));
        else
            m_logger->log(level, link);
        const QString logged = m_logger->recentEvents().last().lines.join('\n');
        // The event must stay under 8 KiB, keep the start of the link, and report the original
        // length.
        QVERIFY(logged.size() < 8 * 1024);
        QVERIFY(logged.contains("https://example.org/aaaa"));
        QVERIFY(logged.contains(QString::number(link.size())));
    }

    // Twelve rotated files plus the new one make 13. The oldest three are deleted, so older.mid(3)
    // plus the new file makes ten. notes.log does not match the rotated naming, so it stays.
    void keepsTenNewestRotatedFiles()
    {
        QStringList older;
        for (int day = 1; day <= 12; ++day) {
            const QString name
                = QStringLiteral("2024-02-%1-10-00-00-000.log").arg(day, 2, 10, QLatin1Char('0'));
            writeBytes(m_dir.filePath(name), 1);
            older.append(name);
        }
        writeBytes(m_dir.filePath("notes.log"), 1);
        m_logger->openFile(m_dir.path());
        writeBytes(m_dir.filePath("latest.log"), RotatingLogFile::rotationThreshold + 1);
        m_logger->checkRotation();

        const QStringList expected = older.mid(3) + QStringList {"2024-03-05-09-07-02-045.log"};
        QStringList kept = QDir(m_dir.path()).entryList({"2024-*.log"}, QDir::Files, QDir::Name);
        QCOMPARE(kept, expected);
        QVERIFY(QFile::exists(m_dir.filePath("notes.log")));
    }

    // Each row gives text that must not survive and nearby text that must. Secrets appear as
    // query, form, header, JSON, XML and Qt debug values, nested or percent-encoded, and the
    // secrets registered in redactsSecrets appear as raw, percent-encoded, JSON-escaped and base64
    // forms.
    void redactsSecrets_data()
    {
        QTest::addColumn<QVariant>("message");
        QTest::addColumn<QString>("secret");
        QTest::addColumn<QString>("kept");

        // Renders a value with QDebug, to cover Qt's own debug print format.
        const auto debugText = [](const auto& value) {
            QString text;
            QDebug(&text) << value;
            return QVariant(text);
        };

        QTest::newRow("token in a query") << QVariant("GET /a?oauth_token=tok123456&count=60") << "tok123456"
                                          << "count=60";
        QTest::newRow("token secret in a form body")
            << QVariant("oauth_token=abc&oauth_token_secret=sec987654") << "sec987654"
            << "oauth_token=";
        QTest::newRow("signature in an OAuth header value")
            << QVariant("OAuth oauth_nonce=\"n\", oauth_signature=\"sig%2Babc%3D\"") << "sig%2Babc%3D"
            << "oauth_nonce=\"n\"";
        QTest::newRow("password in a map")
            << QVariant(QVariantMap {{"x_auth_password", "hunter2!"}}) << "hunter2!"
            << "x_auth_password";
        QTest::newRow("quoted password with spaces")
            << QVariant(QVariantMap {{"password", "correct horse battery"}}) << "horse battery"
            << "password";
        QTest::newRow("password in a form")
            << QVariant("x_auth_username=me&x_auth_password=pa55word") << "pa55word"
            << "x_auth_username=me";
        QTest::newRow("authorization header")
            << QVariant("Authorization: OAuth realm=\"x\", oauth_consumer_key=\"ck\"") << "realm"
            << "Authorization";
        QTest::newRow("registered token on its own")
            << QVariant("value RegisteredTok42 leaked") << "RegisteredTok42"
            << "leaked";
        QTest::newRow("registered token in another letter case")
            << QVariant("value REGISTEREDTOK42 leaked") << "REGISTEREDTOK42"
            << "leaked";
        QTest::newRow("escaped quotes")
            << QVariant("{\"header\": \"OAuth oauth_token=\\\"tokEsc123\\\", oauth_nonce=\\\"n1\\\"\"}")
            << "tokEsc123"
            << "oauth_nonce=\\\"n1\\\"";
        QTest::newRow("percent-encoded separator") << QVariant(
            "GET&https%3A%2F%2Fh%2Fa&oauth_nonce%3Dn1%26oauth_token%3DtokPct123%26oauth_version%3D1.0")
                                                   << "tokPct123"
                                                   << "oauth_version%3D1.0";
        QTest::newRow("single-quoted map")
            << QVariant("{'oauth_token': 'tokPy1234', 'count': 60}") << "tokPy1234"
            << "'count': 60";
        QTest::newRow("XML element") << QVariant("<oauth_token>tokXml123</oauth_token><count>60</count>")
                                     << "tokXml123"
                                     << "<count>60</count>";
        QTest::newRow("pair in a JSON list")
            << QVariant("[\"oauth_token\",\"tokArr123\",\"count\"]") << "tokArr123"
            << "\"count\"";
        QTest::newRow("Qt's debug output of a map")
            << debugText(QVariantMap {{"oauth_token_secret", "secMap123"}, {"screen_name", "me"}})
            << "secMap123"
            << "QVariant(QString, \"me\")";
        QTest::newRow("Qt's debug output of a pair")
            << debugText(std::pair<QString, QString>("oauth_token", "tokPair12")) << "tokPair12"
            << "std::pair";
        QTest::newRow("double-escaped JSON") << QVariant(
            "{\\\"body\\\": \\\"{\\\\\\\"oauth_token\\\\\\\": \\\\\\\"tokDbl123\\\\\\\", "
            "\\\\\\\"n\\\\\\\": 1}\\\"}") << "tokDbl123"
                                             << "\\\\\\\"n\\\\\\\": 1";
        QTest::newRow("percent-encoded JSON")
            << QVariant("body=%7B%22oauth_token%22%3A%22tokPctJs1%22%2C%22n%22%3A1%7D") << "tokPctJs1"
            << "%22n%22%3A1%7D";
        QTest::newRow("twice percent-encoded separator")
            << QVariant("oauth_nonce%253Dn1%2526oauth_token%253DtokPct2x%2526oauth_version%253D1.0")
            << "tokPct2x"
            << "oauth_version%253D1.0";
        QTest::newRow("raw line break inside a quoted value")
            << QVariant("{\"password\": \"first line\nsecondPart9\", \"n\": 1}") << "secondPart9"
            << "\"n\": 1";
        QTest::newRow("JSON array value")
            << QVariant(QVariantMap {{"oauth_token", QVariantList {"tokArrV1", "tokArrV2"}}, {"n", 1}})
            << "tokArrV2"
            << "\"n\": 1";
        QTest::newRow("JSON object value")
            << QVariant("{\"token_secret\": {\"a\": \"secObj1\", \"b\": \"secObj2\"}, \"n\": 1}") << "secObj2"
            << "\"n\": 1";
        QTest::newRow("key and value parted by a space")
            << QVariant("callback oauth_token tokSpace1 received") << "tokSpace1"
            << "received";
        QTest::newRow("hash arrow") << QVariant("{password => \"arrow pw1\", n => 1}") << "arrow pw1"
                                    << "n => 1";
        QTest::newRow("cookie header")
            << QVariant("GET /home Cookie: session=sessVal123; theme=dark") << "sessVal123"
            << "GET /home";
        QTest::newRow("bare bearer value")
            << QVariant("retrying with Bearer eyJhbGciOi.123-x_y after 401") << "eyJhbGciOi.123-x_y"
            << "after 401";
        QTest::newRow("registered secret percent-encoded")
            << QVariant("q=Tok%2B%2F%3D%2242x&n=1") << "Tok%2B%2F%3D%2242x"
            << "n=1";
        QTest::newRow("registered secret JSON-escaped")
            << QVariant("{\"v\": \"Tok+/=\\\"42x\", \"n\": 1}") << "Tok+/=\\\"42x"
            << "\"n\": 1";
        QTest::newRow("registered secret in base64")
            << QVariant("blob VG9rKy89IjQyeA== end") << "VG9rKy89IjQyeA"
            << "end";
        QTest::newRow("registered secret inside a base64 pair")
            << QVariant("basic dXNlcjpUb2srLz0iNDJ4 end") << "Ub2srLz0iNDJ4"
            << "end";
    }

    void redactsSecrets()
    {
        QFETCH(QVariant, message);
        QFETCH(QString, secret);
        QFETCH(QString, kept);
        m_logger->openFile(m_dir.path());
        m_logger->registerSecret("RegisteredTok42");
        m_logger->registerSecret("Tok+/=\"42x");
        // The message is passed both as the text and as the exception's text, so both parts of the
        // block must be redacted.
        m_logger->warning(
            message, std::make_exception_ptr(std::runtime_error(message.toString().toStdString())));
        const QString ring = m_logger->recentEvents().last().lines.join('\n');
        QVERIFY2(!ring.contains(secret), qPrintable(ring));
        QVERIFY(ring.contains("[redacted]"));
        QVERIFY2(ring.contains(kept), qPrintable(ring));
        m_logger->flush();
        // Redaction must also hold for the bytes written to disk.
        QVERIFY(!readAll(m_dir.filePath("latest.log")).contains(secret.toUtf8()));
    }

    void masksBuiltInKeys()
    {
        // The process-wide logger hides these values without any registerSecret call in this test.
        logger().info("key BuiltInKey0123 and secret BuiltInSecret4567");
        const QString logged = logger().recentEvents().last().lines.join('\n');
        QVERIFY(!logged.contains("BuiltInKey0123"));
        QVERIFY(!logged.contains("BuiltInSecret4567"));
    }

    void initLoggerOpensTheFileAndRoutesQt()
    {
        initLogger(m_dir.filePath("support"));
        qWarning("started");
        // Routing stops so that later tests' Qt messages don't go to this logger.
        stopRoutingQtMessages();
        // initLogger uses the given directory, and latest.log sits directly inside it.
        const QString path = m_dir.filePath("support/latest.log");
        QCOMPARE(logger().filePath(), path);
        QVERIFY(readAll(path).contains("⚠️ started"));
    }

    // "blocker" is a file, so nothing can be created beneath it. The test passes if logging
    // returns and the event still reaches the ring.
    void unwritableFileNeitherHangsNorThrows()
    {
        // A Qt warning raised while the logger writes comes back into it.
        writeBytes(m_dir.filePath("blocker"), 1);
        logger().openFile(m_dir.filePath("blocker/support"));
        routeQtMessagesToLogger();
        logger().warning("cannot reach the disk");
        stopRoutingQtMessages();
        QVERIFY(logger().recentEvents().last().lines.join('\n').contains("cannot reach the disk"));
    }

    void routesQtMessages()
    {
        routeQtMessagesToLogger();
        qDebug("routed %d", 7);
        qWarning() << "routed warning";
        stopRoutingQtMessages();
        const auto events = logger().recentEvents();
        QVERIFY(events.size() >= 2);
        // qDebug becomes a debug event whose text carries a "DebugPrint: " prefix.
        QVERIFY(events[events.size() - 2].lines.join('\n').contains("🐛 DebugPrint: routed 7"));
        QCOMPARE(events.last().level, LogLevel::Warning);
        // The message is the second-to-last line, before the bottom rule, and ends with the colour
        // reset.
        QVERIFY(events.last()
                    .lines.at(events.last().lines.size() - 2)
                    .endsWith("⚠️ routed warning\u001b[0m"));
    }

    void messageAfterTheLoggerIsGoneReachesStandardError()
    {
        QProcess probe;
        // LOG_EXIT_PROBE is the probe program's path, supplied by the build. Its standard error
        // must carry the warning raised after its logger was destroyed.
        probe.start(QStringLiteral(LOG_EXIT_PROBE), {});
        QVERIFY(probe.waitForFinished());
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        QCOMPARE(probe.exitCode(), 0);
        QVERIFY(probe.readAllStandardError().contains("warned after the logger"));
    }

private:
    // One directory serves the whole test object. cleanup empties it between tests.
    QTemporaryDir m_dir;
    std::unique_ptr<Logger> m_logger;
};

QTEST_GUILESS_MAIN(TestLogger)
#include "tst_logger.moc"
