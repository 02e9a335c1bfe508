/*
 * Checks decryptTavlo2Export against bytes from the test's own AES-GCM sealer. Non-ASCII JSON must
 * come back unchanged through Base64, and every damaged input must raise DecodingFailure instead
 * of returning text.
 */
#include "core/errors/DecodingFailure.h"
#include "data/tavlo2/Tavlo2ExportDecryption.h"
#include "tests/data/tavlo2/Tavlo2ExportSealing.h"

#include <QTest>

using namespace tavlo;

class Tavlo2ExportDecryptionTest : public QObject {
    Q_OBJECT

private slots:
    void decryptsWhatTheExporterSealed()
    {
        const QString plain
            = QStringLiteral(R"([{"accountID":"a1","uniqueID":"~XzdXX_fS7ZA","displayName":"王兴"}])");
        const QByteArray sealed = sealLikeTheExporter(plain.toUtf8());
        // The export arrives as Base64 text, so the sealed bytes are encoded before decrypting.
        QCOMPARE(decryptTavlo2Export(QString::fromLatin1(sealed.toBase64())), plain);
    }

    void refusesDamagedExports_data()
    {
        QTest::addColumn<QString>("text");
        const QByteArray sealed = sealLikeTheExporter("[]");
        QByteArray tamperedTag = sealed;
        // Flipping the lowest bit of the last byte changes only the tag, so authentication must
        // fail.
        tamperedTag[tamperedTag.size() - 1] = char(tamperedTag.back() ^ 0x01);
        QByteArray tamperedText = sealed;
        // Flipping a bit in the first ciphertext byte means the tag no longer matches.
        tamperedText[0] = char(tamperedText.front() ^ 0x01);
        QTest::newRow("tampered tag") << QString::fromLatin1(tamperedTag.toBase64());
        QTest::newRow("tampered ciphertext") << QString::fromLatin1(tamperedText.toBase64());
        // Fifteen bytes cannot even hold the 16-byte tag.
        QTest::newRow("shorter than a tag") << QString::fromLatin1(sealed.left(15).toBase64());
        QTest::newRow("not Base64") << QStringLiteral("!!not base64!!");
    }

    void refusesDamagedExports()
    {
        QFETCH(QString, text);
        QVERIFY_THROWS_EXCEPTION(DecodingFailure, decryptTavlo2Export(text));
    }
};

QTEST_GUILESS_MAIN(Tavlo2ExportDecryptionTest)
#include "tst_tavlo2_export_decryption.moc"
