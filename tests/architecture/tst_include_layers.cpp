/*
 * Checks that each project file includes only from the folders its layer allows. A folder table
 * maps source folders to allowed include prefixes, and violation judges one include against the
 * first layer whose folder holds the file. rules checks violation on hand-written cases.
 * sourceTree scans every header and source under the four top folders and reports all broken
 * includes at once.
 */
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <optional>

namespace {

// Which project folders a file in each folder may include from. Includes
// without a folder (a sibling header, a system header) are always allowed.
struct Layer {
    QString folder; // relative to the source root
    QStringList allowed; // include prefixes
};

// No layer folder is a prefix of another, so at most one layer matches a file. Files under folders
// not listed here are never checked.
const QList<Layer>& layers()
{
    static const QList<Layer> table = {
        {"app/core", {"core/", "common/"}},
        {"app/data", {"data/", "core/", "common/"}},
        {"app/logic", {"logic/", "data/", "core/", "common/"}},
        {"app/shell", {"shell/", "logic/", "data/", "core/", "common/"}},
        // Pages are assembled here, the GIF maker's too.
        {"app/screens", {"screens/", "trimmer/", "shell/", "logic/", "data/", "core/", "common/"}},
        {"app/trimmer", {"trimmer/", "shell/ui/", "core/", "common/"}},
        {"host", {"common/", "shell/startup/AppEntry.h"}},
        {"widget", {"common/"}},
        {"common", {"common/"}},
    };
    return table;
}

// The rule an include of a file breaks, or nothing when it keeps to its layer.
std::optional<QString> violation(const QString& file, const QString& included)
{
    // A bare name such as "MainWindow.h" is a sibling header and always passes.
    if (!included.contains(QLatin1Char('/')))
        return std::nullopt;
    for (const Layer& layer : layers()) {
        // The added slash keeps "app/core" from matching a folder like "app/corex".
        if (!file.startsWith(layer.folder + QLatin1Char('/')))
            continue;
        for (const QString& prefix : layer.allowed) {
            // Prefixes can be narrow: the trimmer may use "shell/ui/" but no other part of shell,
            // and host gets a single header.
            if (included.startsWith(prefix))
                return std::nullopt;
        }
        // For example: app/core/x.cpp includes "data/models/Status.h", outside of core/, common/.
        return QStringLiteral("%1 includes \"%2\", outside of %3")
            .arg(file, included, layer.allowed.join(", "));
    }
    // Files outside every layer are left unchecked.
    return std::nullopt;
}

} // namespace

class TestIncludeLayers : public QObject {
    Q_OBJECT
private slots:
    // Each row gives a file relative to the source root, an include and whether it should pass.
    // The rows cover a case going up or across for most layers.
    void rules_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("included");
        QTest::addColumn<bool>("allowed");

        QTest::newRow("core includes core") << "app/core/log/Logger.cpp"
                                            << "core/log/Logger.h" << true;
        QTest::newRow("core includes common") << "app/core/x.cpp"
                                              << "common/HostChannel.h" << true;
        QTest::newRow("core reaches up to data") << "app/core/x.cpp"
                                                 << "data/models/Status.h" << false;
        QTest::newRow("data reaches up to logic") << "app/data/x.cpp"
                                                  << "logic/base/Cubit.h" << false;
        QTest::newRow("logic includes data") << "app/logic/x.cpp"
                                             << "data/models/Status.h" << true;
        QTest::newRow("logic reaches up to shell") << "app/logic/x.cpp"
                                                   << "shell/startup/AppEntry.h" << false;
        QTest::newRow("shell includes logic") << "app/shell/x.cpp"
                                              << "logic/base/Cubit.h" << true;
        QTest::newRow("shell reaches up to screens") << "app/shell/x.cpp"
                                                     << "screens/a/A.h" << false;
        QTest::newRow("screens include the trimmer") << "app/screens/a/APageObject.cpp"
                                                     << "trimmer/TrimmerViewState.h" << true;
        QTest::newRow("trimmer includes shared UI") << "app/trimmer/x.cpp"
                                                    << "shell/ui/Spring.h" << true;
        QTest::newRow("trimmer reaches into logic") << "app/trimmer/x.cpp"
                                                    << "logic/base/Cubit.h" << false;
        QTest::newRow("host includes the entry point") << "host/main.cpp"
                                                       << "shell/startup/AppEntry.h" << true;
        QTest::newRow("host reaches into core") << "host/x.cpp"
                                                << "core/util/PhotoPreparation.h" << false;
        QTest::newRow("host includes a sibling") << "host/main.cpp"
                                                 << "MainWindow.h" << true;
        QTest::newRow("widget reaches into the app") << "widget/x.cpp"
                                                     << "data/models/Status.h" << false;
        QTest::newRow("common reaches into the app") << "common/x.cpp"
                                                     << "core/log/Logger.h" << false;
    }

    void rules()
    {
        QFETCH(QString, file);
        QFETCH(QString, included);
        QFETCH(bool, allowed);
        // allowed means no violation, hence the negation.
        QCOMPARE(!violation(file, included).has_value(), allowed);
    }

    // Every include of the tree keeps to its layer.
    void sourceTree()
    {
        const QDir root(QStringLiteral(TAVLO_SOURCE_DIR));
        // Only quoted includes are captured, so angle-bracket system headers are skipped.
        // MultilineOption lets ^ match at each line.
        static const QRegularExpression include(
            QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""), QRegularExpression::MultilineOption);
        QStringList found;
        int files = 0;
        // The folder list matches the top-level folders of the layer table.
        for (const char* top : {"app", "host", "widget", "common"}) {
            QDirIterator it(root.filePath(QLatin1String(top)), {"*.h", "*.cpp"}, QDir::Files,
                QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                QFile source(path);
                QVERIFY2(source.open(QIODevice::ReadOnly), qPrintable(path));
                ++files;
                const QString text = QString::fromUtf8(source.readAll());
                // Relative paths such as "app/core/log/Logger.cpp" are what the layer folders
                // match against.
                const QString relative = root.relativeFilePath(path);
                for (auto match = include.globalMatch(text); match.hasNext();) {
                    if (const auto broken = violation(relative, match.next().captured(1)))
                        found.append(*broken);
                }
            }
        }
        // Stops the test passing vacuously when TAVLO_SOURCE_DIR points at the wrong place.
        QVERIFY2(files > 100, "the source tree was not found");
        // All violations are listed together, one per line, rather than stopping at the first.
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }
};

QTEST_GUILESS_MAIN(TestIncludeLayers)
#include "tst_include_layers.moc"
