// The golden figures in scheme_golden.txt come from the reference package of
// Material dynamic colour, run once and never copied from:
//   mkdir /tmp/mcu && cd /tmp/mcu && npm init -y
//   npm install @material/material-color-utilities@0.3.0
//   cp <this folder>/make_scheme_golden.mjs . && node make_scheme_golden.mjs
// and its output, under a one-line comment, saved as scheme_golden.txt.
// (0.4.0 does not load under Node: its modules import paths without
// extensions.)

#include "shell/theme/SeededColorScheme.h"

#include <QFile>
#include <QTest>

#include <functional>

using namespace tavlo;

namespace {

using RoleGetter = std::function<QColor(const ColorScheme&)>;

// Fixed roles are optional; an absent one becomes an invalid QColor, which argbText prints as
// unset, so the table can record that a role is missing.
QColor fixed(const std::optional<QColor>& color)
{
    return color.value_or(QColor());
}

// In the order of the table's columns.
const std::vector<std::pair<const char*, RoleGetter>>& roles()
{
    // Built once on the first call. The order has to match the golden table's columns, which
    // matchesGoldenTable_data checks name by name; the table's inverseOnSurface column reads
    // onInverseSurface.
    static const std::vector<std::pair<const char*, RoleGetter>> list {
        {"primary", [](const ColorScheme& s) { return s.primary; }},
        {"onPrimary", [](const ColorScheme& s) { return s.onPrimary; }},
        {"primaryContainer", [](const ColorScheme& s) { return s.primaryContainer; }},
        {"onPrimaryContainer", [](const ColorScheme& s) { return s.onPrimaryContainer; }},
        {"primaryFixed", [](const ColorScheme& s) { return fixed(s.primaryFixed); }},
        {"primaryFixedDim", [](const ColorScheme& s) { return fixed(s.primaryFixedDim); }},
        {"onPrimaryFixed", [](const ColorScheme& s) { return fixed(s.onPrimaryFixed); }},
        {"onPrimaryFixedVariant", [](const ColorScheme& s) { return fixed(s.onPrimaryFixedVariant); }},
        {"secondary", [](const ColorScheme& s) { return s.secondary; }},
        {"onSecondary", [](const ColorScheme& s) { return s.onSecondary; }},
        {"secondaryContainer", [](const ColorScheme& s) { return s.secondaryContainer; }},
        {"onSecondaryContainer", [](const ColorScheme& s) { return s.onSecondaryContainer; }},
        {"secondaryFixed", [](const ColorScheme& s) { return fixed(s.secondaryFixed); }},
        {"secondaryFixedDim", [](const ColorScheme& s) { return fixed(s.secondaryFixedDim); }},
        {"onSecondaryFixed", [](const ColorScheme& s) { return fixed(s.onSecondaryFixed); }},
        {"onSecondaryFixedVariant", [](const ColorScheme& s) { return fixed(s.onSecondaryFixedVariant); }},
        {"tertiary", [](const ColorScheme& s) { return s.tertiary; }},
        {"onTertiary", [](const ColorScheme& s) { return s.onTertiary; }},
        {"tertiaryContainer", [](const ColorScheme& s) { return s.tertiaryContainer; }},
        {"onTertiaryContainer", [](const ColorScheme& s) { return s.onTertiaryContainer; }},
        {"tertiaryFixed", [](const ColorScheme& s) { return fixed(s.tertiaryFixed); }},
        {"tertiaryFixedDim", [](const ColorScheme& s) { return fixed(s.tertiaryFixedDim); }},
        {"onTertiaryFixed", [](const ColorScheme& s) { return fixed(s.onTertiaryFixed); }},
        {"onTertiaryFixedVariant", [](const ColorScheme& s) { return fixed(s.onTertiaryFixedVariant); }},
        {"error", [](const ColorScheme& s) { return s.error; }},
        {"onError", [](const ColorScheme& s) { return s.onError; }},
        {"errorContainer", [](const ColorScheme& s) { return s.errorContainer; }},
        {"onErrorContainer", [](const ColorScheme& s) { return s.onErrorContainer; }},
        {"surface", [](const ColorScheme& s) { return s.surface; }},
        {"onSurface", [](const ColorScheme& s) { return s.onSurface; }},
        {"surfaceDim", [](const ColorScheme& s) { return s.surfaceDim; }},
        {"surfaceBright", [](const ColorScheme& s) { return s.surfaceBright; }},
        {"surfaceContainerLowest", [](const ColorScheme& s) { return s.surfaceContainerLowest; }},
        {"surfaceContainerLow", [](const ColorScheme& s) { return s.surfaceContainerLow; }},
        {"surfaceContainer", [](const ColorScheme& s) { return s.surfaceContainer; }},
        {"surfaceContainerHigh", [](const ColorScheme& s) { return s.surfaceContainerHigh; }},
        {"surfaceContainerHighest", [](const ColorScheme& s) { return s.surfaceContainerHighest; }},
        {"onSurfaceVariant", [](const ColorScheme& s) { return s.onSurfaceVariant; }},
        {"outline", [](const ColorScheme& s) { return s.outline; }},
        {"outlineVariant", [](const ColorScheme& s) { return s.outlineVariant; }},
        {"shadow", [](const ColorScheme& s) { return s.shadow; }},
        {"scrim", [](const ColorScheme& s) { return s.scrim; }},
        {"inverseSurface", [](const ColorScheme& s) { return s.inverseSurface; }},
        {"inverseOnSurface", [](const ColorScheme& s) { return s.onInverseSurface; }},
        {"inversePrimary", [](const ColorScheme& s) { return s.inversePrimary; }},
        {"surfaceTint", [](const ColorScheme& s) { return s.surfaceTint; }},
    };
    return list;
}

QString argbText(const QColor& color)
{
    // Invalid colours print as unset rather than as a number.
    if (!color.isValid())
        return QStringLiteral("unset");
    // rgba() gives 0xAARRGGBB; padding to eight hex digits with zeros and upper-casing matches the
    // table, so opaque red prints FFFF0000.
    return QStringLiteral("%1").arg(color.rgba(), 8, 16, QLatin1Char('0')).toUpper();
}

} // namespace

class TestSeededColorScheme : public QObject {
    Q_OBJECT

private slots:
    void matchesGoldenTable_data();
    void matchesGoldenTable();
};

void TestSeededColorScheme::matchesGoldenTable_data()
{
    QTest::addColumn<QString>("seed");
    QTest::addColumn<int>("variant");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QStringList>("expected");

    // TAVLO_SCHEME_GOLDEN is a string-literal macro naming the table file.
    QFile table(QStringLiteral(TAVLO_SCHEME_GOLDEN));
    QVERIFY(table.open(QIODevice::ReadOnly | QIODevice::Text));
    // Line one is the one-line comment starting with #, line two the header. If line one is no
    // comment the header stays empty, and the size check below fails.
    const QStringList header = QString::fromLatin1(table.readLine()).startsWith(QLatin1Char('#'))
        ? QString::fromLatin1(table.readLine()).split(QLatin1Char(' '), Qt::SkipEmptyParts)
        : QStringList();
    // Three leading columns (seed, variant, brightness), then one per role: 46 roles make 49
    // names.
    QCOMPARE(header.size(), 3 + static_cast<qsizetype>(roles().size()));
    // Each role must match its column, so a reordered list or table fails here instead of showing
    // up as colour mismatches.
    for (std::size_t i = 0; i < roles().size(); ++i)
        QCOMPARE(header.at(3 + i).trimmed(), QString::fromLatin1(roles()[i].first));

    int rows = 0;
    while (!table.atEnd()) {
        // trimmed drops the line end before splitting on single spaces.
        const QStringList fields = QString::fromLatin1(table.readLine()).trimmed().split(QLatin1Char(' '));
        // Lines with fewer than three fields, such as a blank last line, are skipped.
        if (fields.size() < 3)
            continue;
        // Row names join seed, variant and brightness, so a failure names its case.
        QTest::addRow("%s/%s/%s", qPrintable(fields[0]), qPrintable(fields[1]), qPrintable(fields[2]))
            << fields[0] << fields[1].toInt() << (fields[2] == QLatin1String("dark")) << fields.mid(3);
        ++rows;
    }
    // Fourteen seeds, nine variants, light and dark.
    QCOMPARE(rows, 14 * 9 * 2);
}

void TestSeededColorScheme::matchesGoldenTable()
{
    QFETCH(QString, seed);
    QFETCH(int, variant);
    QFETCH(bool, dark);
    QFETCH(QStringList, expected);

    // The seed is parsed as base-16 ARGB, and the variant number is cast straight to
    // SchemeVariant, so the table's numbering has to match the enum's.
    const ColorScheme scheme = seededColorScheme(QColor::fromRgba(seed.toUInt(nullptr, 16)),
        static_cast<SchemeVariant>(variant), dark ? Brightness::Dark : Brightness::Light);
    QCOMPARE(scheme.brightness, dark ? Brightness::Dark : Brightness::Light);
    QCOMPARE(expected.size(), static_cast<qsizetype>(roles().size()));
    // Every role is compared and all differences are reported in one message, so a single run
    // shows the whole picture for a case.
    QStringList mismatches;
    for (std::size_t i = 0; i < roles().size(); ++i) {
        const QString actual = argbText(roles()[i].second(scheme));
        if (actual != expected.at(i))
            mismatches << QStringLiteral("%1 %2 (want %3)")
                              .arg(QLatin1String(roles()[i].first), actual, expected.at(i));
    }
    QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches.join(QStringLiteral(", "))));
}

QTEST_GUILESS_MAIN(TestSeededColorScheme)
#include "tst_seeded_color_scheme.moc"
