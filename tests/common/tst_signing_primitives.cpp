/*
 * Checks the text encoders and the HMAC-SHA1 digest used for signing. The two percent encoders
 * differ only in whether they escape !*'(). Query decoding has its own rule for "+". The digest is
 * checked against fixed vectors.
 */
#include "common/HmacSha1.h"
#include "common/PercentEncoding.h"

#include <QTest>

using namespace tavlo;

class SigningPrimitivesTest : public QObject {
    Q_OBJECT

private slots:
    void encoders_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("component");
        QTest::addColumn<QString>("parameter");
        QTest::newRow("unreserved") << "AZaz09-_.~"
                                    << "AZaz09-_.~"
                                    << "AZaz09-_.~";
        // The component encoder leaves these marks as they are, while the parameter encoder
        // escapes each one with upper-case hex.
        QTest::newRow("marks") << "!*'()"
                               << "!*'()"
                               << "%21%2A%27%28%29";
        // Both encoders write a space as %20 and never as "+", so a "+" in the text must itself be
        // escaped, as the next row shows.
        QTest::newRow("space is %20") << "a b"
                                      << "a%20b"
                                      << "a%20b";
        QTest::newRow("plus and equals") << "a+b=c&d"
                                         << "a%2Bb%3Dc%26d"
                                         << "a%2Bb%3Dc%26d";
        QTest::newRow("url") << "http://x/y"
                             << "http%3A%2F%2Fx%2Fy"
                             << "http%3A%2F%2Fx%2Fy";
        // Non-ASCII text is encoded as its UTF-8 bytes, each escaped on its own: three bytes for
        // each of the two CJK characters and two for é.
        QTest::newRow("utf-8, upper-case hex") << QString::fromUtf8("饭否é") << "%E9%A5%AD%E5%90%A6%C3%A9"
                                               << "%E9%A5%AD%E5%90%A6%C3%A9";
        QTest::newRow("percent") << "100%"
                                 << "100%25"
                                 << "100%25";
    }

    void encoders()
    {
        QFETCH(QString, text);
        QFETCH(QString, component);
        QFETCH(QString, parameter);
        QCOMPARE(percentEncodeComponent(text), component);
        QCOMPARE(percentEncodeParameter(text), parameter);
    }

    void queryDecoding_data()
    {
        QTest::addColumn<QString>("encoded");
        QTest::addColumn<QString>("decoded");
        // Decoding differs from the encoders here: a bare "+" reads as a space, while an escaped
        // %2B stays a literal plus.
        QTest::newRow("plus is a space") << "a+b"
                                         << "a b";
        QTest::newRow("escapes") << "%E9%A5%AD%21" << QString::fromUtf8("饭!");
        QTest::newRow("encoded plus") << "1%2B1"
                                      << "1+1";
    }

    void queryDecoding()
    {
        QFETCH(QString, encoded);
        QFETCH(QString, decoded);
        QCOMPARE(percentDecodeQueryValue(encoded), decoded);
    }

    // RFC 2202, section 3.
    void hmacSha1_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QByteArray>("digestHex");
        QTest::newRow("case 1") << QByteArray(20, '\x0b') << QByteArray("Hi There")
                                << QByteArray("b617318655057264e28bc0b6fb378c8ef146be00");
        QTest::newRow("case 2") << QByteArray("Jefe") << QByteArray("what do ya want for nothing?")
                                << QByteArray("effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
        QTest::newRow("case 3") << QByteArray(20, '\xaa') << QByteArray(50, '\xdd')
                                << QByteArray("125d7342b9ac11cd91a39af48aa17b4f63f175d3");
        // The 80-byte key is longer than SHA-1's 64-byte block, so the digest must hash the key
        // down first; the next row also has a message longer than one block.
        QTest::newRow("case 6, key longer than a block")
            << QByteArray(80, '\xaa') << QByteArray("Test Using Larger Than Block-Size Key - Hash Key First")
            << QByteArray("aa4ae5e15272d00e95705637ce8a3b55ed402112");
        QTest::newRow("case 7") << QByteArray(80,
            '\xaa') << QByteArray("Test Using Larger Than Block-Size Key and Larger Than One Block-Size Data")
                                << QByteArray("e8e99d0f45237d786d6bbaa7965c7808bbff1a91");
    }

    void hmacSha1()
    {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, message);
        QFETCH(QByteArray, digestHex);
        // The vectors are given in hex, so each is turned into raw bytes and then into Base64 to
        // match what hmacSha1Base64 returns.
        QCOMPARE(hmacSha1Base64(key, message), QByteArray::fromHex(digestHex).toBase64());
    }
};

QTEST_GUILESS_MAIN(SigningPrimitivesTest)
#include "tst_signing_primitives.moc"
