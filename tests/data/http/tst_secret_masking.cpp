/*
 * Table-driven QtTest checks of the three masking helpers: maskedUrl on request URLs,
 * maskedHeaderValue on header name and value pairs, and maskedText on answer bodies. Each _data
 * slot builds rows of input and expected output, and its paired slot runs the helper and compares
 * the whole resulting string. A change to the redaction marker, or to which keys count as secret,
 * therefore shows up here.
 */
#include "data/http/SecretMasking.h"

#include <QTest>

using namespace tavlo;

class SecretMaskingTest : public QObject {
    Q_OBJECT

private slots:
    void urls_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("masked");
        // A URL without a query, and a query with no secret keys, both come back unchanged,
        // percent-encoding included.
        QTest::newRow("no query") << "https://h/p.json"
                                  << "https://h/p.json";
        QTest::newRow("plain query kept") << "https://h/p.json?count=60&q=a%20b"
                                          << "https://h/p.json?count=60&q=a%20b";
        // Only the values of secret keys become [redacted]; key names, their order and the
        // harmless x=1 stay in place.
        QTest::newRow("token and password masked")
            << "https://h/a?oauth_token=T&x=1&x_auth_password=p%40ss&oauth_signature=S"
            << "https://h/a?oauth_token=[redacted]&x=1&x_auth_password=[redacted]&oauth_signature=[redacted]";
    }

    void urls()
    {
        QFETCH(QString, url);
        QFETCH(QString, masked);
        QCOMPARE(maskedUrl(QUrl(url)), masked);
    }

    void headers_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("masked");
        QTest::newRow("other header")
            << QByteArray("Accept") << QByteArray("application/json") << "application/json";
        // An OAuth header value is replaced by its scheme and the list of its parameter names. The
        // header name matches in either case, as this lower-case row and the capitalised row below
        // show.
        QTest::newRow("oauth header")
            << QByteArray("authorization")
            << QByteArray(
                   R"(OAuth oauth_nonce="1", oauth_token="T", x_auth_password="p", oauth_signature="S")")
            << "OAuth [oauth_nonce, oauth_token, x_auth_password, oauth_signature] [redacted]";
        // A value under any other scheme is redacted whole.
        QTest::newRow("other scheme")
            << QByteArray("Authorization") << QByteArray("Bearer abc") << "[redacted]";
    }

    void headers()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, value);
        QFETCH(QString, masked);
        QCOMPARE(maskedHeaderValue(name, value), masked);
    }

    void texts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("masked");
        QTest::newRow("form answer") << "oauth_token=T&oauth_token_secret=S&x=1"
                                     << "oauth_token=[redacted]&oauth_token_secret=[redacted]&x=1";
        // In JSON only the quoted string after a token key is replaced, and the spacing around
        // each colon is kept.
        QTest::newRow("json") << R"({"token": "T", "tokenSecret":"S", "error": "bad"})"
                              << R"({"token": "[redacted]", "tokenSecret":"[redacted]", "error": "bad"})";
        QTest::newRow("service error kept") << R"({"request":"/x.json","error":"Invalid signature"})"
                                            << R"({"request":"/x.json","error":"Invalid signature"})";
    }

    void texts()
    {
        QFETCH(QString, text);
        QFETCH(QString, masked);
        QCOMPARE(maskedText(text), masked);
    }
};

QTEST_GUILESS_MAIN(SecretMaskingTest)
#include "tst_secret_masking.moc"
