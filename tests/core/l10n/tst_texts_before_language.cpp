/*
 * Checks that, before any language is chosen in the process, both C++ text (relative time
 * formatting) and a QML qsTrId lookup give the English text.
 */
#include "core/util/FanfouDateParser.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

using namespace tavlo;

// Nothing in this process asks for AppLocalizations before the texts.
class TestTextsBeforeLanguage : public QObject {
    Q_OBJECT
private slots:
    void textsAreEnglishBeforeALanguageIsChosen()
    {
        const QDateTime now(QDate(2026, 12, 20), QTime(8, 0), Qt::UTC);
        // The same instant passed twice means zero elapsed time, which is formatted as "just now".
        QCOMPARE(FanfouDateParser::toFanfouRelativeFormat(now, now), QStringLiteral("just now"));

        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQml\nQtObject { property string text: qsTrId(\"common-just-now\") }", {});
        // create returns null on failure, so the check shows the component's errorString instead.
        const std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("text").toString(), QStringLiteral("just now"));
    }
};

QTEST_GUILESS_MAIN(TestTextsBeforeLanguage)
#include "tst_texts_before_language.moc"
