/*
 * Checks tavlo::originalImageUrl with a table of links and the result each must give. A resized
 * copy loses everything from the at sign up to its query, and a query after that suffix is kept. A
 * link comes back unchanged when it is already plain, has two at signs, has nothing before the at
 * sign, has no path, or does not parse as a link.
 */
#include "core/util/OriginalImageUrl.h"

#include <QTest>

class TestOriginalImageUrl : public QObject {
    Q_OBJECT
private slots:
    void resizedCopiesLeadToTheOriginal_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("expected");
        QTest::newRow("resized copy") << "https://photo.fanfou.com/v1/mss_1/ff/n0/abc.jpg@100w_1l.jpg"
                                      << "https://photo.fanfou.com/v1/mss_1/ff/n0/abc.jpg";
        QTest::newRow("query kept") << "https://photo.fanfou.com/n0/abc.jpg@596w_1l.jpg?x=1"
                                    << "https://photo.fanfou.com/n0/abc.jpg?x=1";
        QTest::newRow("already original") << "https://photo.fanfou.com/n0/abc.jpg"
                                          << "https://photo.fanfou.com/n0/abc.jpg";
        // With two at signs the expected result is the link as given, not a cut at either sign.
        QTest::newRow("two at signs") << "https://photo.fanfou.com/n0/a@b@c.jpg"
                                      << "https://photo.fanfou.com/n0/a@b@c.jpg";
        QTest::newRow("nothing before the at sign") << "https://photo.fanfou.com/n0/@100w.jpg"
                                                    << "https://photo.fanfou.com/n0/@100w.jpg";
        QTest::newRow("no path") << "https://photo.fanfou.com"
                                 << "https://photo.fanfou.com";
        QTest::newRow("not a link") << "::::"
                                    << "::::";
    }

    void resizedCopiesLeadToTheOriginal()
    {
        QFETCH(QString, url);
        QFETCH(QString, expected);
        QCOMPARE(tavlo::originalImageUrl(url), expected);
    }
};

QTEST_GUILESS_MAIN(TestOriginalImageUrl)
#include "tst_original_image_url.moc"
