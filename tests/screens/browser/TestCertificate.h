/*
 * Makes the test TLS setup by running openssl and certutil in sequence inside the given home
 * folder; certificate and key hold the leaf's paths for the server.
 */
#pragma once

#include <QDir>
#include <QProcess>
#include <QString>
#include <QStringList>

// A certificate authority and a certificate for 127.0.0.1 that it signed,
// made with openssl in a folder of the test's own; the authority is trusted
// only in the NSS database of that folder's ".pki", which the web engine
// reads when HOME is that folder.
struct TestCertificate {
    QString certificate;
    QString key;

    // True only if the program, started in the folder with its error output forwarded, finishes
    // within 60 seconds, exits normally and returns code 0.
    static bool run(const QString& program, const QStringList& arguments, const QString& folder)
    {
        QProcess process;
        process.setWorkingDirectory(folder);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(program, arguments);
        return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit
            && process.exitCode() == 0;
    }

    // Returns false at the first step that fails; the && chain stops there and does not make any
    // later file.
    bool make(const QString& home)
    {
        QDir(home).mkpath(QStringLiteral(".pki/nssdb"));
        QFile extensions(home + QStringLiteral("/leaf.ext"));
        if (!extensions.open(QIODevice::WriteOnly))
            return false;
        // The leaf names its address as an IP subject alternative name, is not a CA, and is meant
        // for server authentication.
        extensions.write("subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n"
                         "keyUsage=digitalSignature,keyEncipherment\nextendedKeyUsage=serverAuth\n");
        extensions.close();
        const QString openssl = QStringLiteral("openssl");
        // certutil takes its database as "sql:" followed by the folder path.
        const QString nss = QStringLiteral("sql:") + home + QStringLiteral("/.pki/nssdb");
        certificate = home + QStringLiteral("/leaf.pem");
        key = home + QStringLiteral("/leaf.key");
        // A self-signed authority with an unencrypted key, valid for two days.
        return run(openssl,
                   {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj",
                       "/CN=Tavlo Test CA", "-addext", "basicConstraints=critical,CA:TRUE", "-addext",
                       "keyUsage=critical,keyCertSign,cRLSign", "-keyout", "ca.key", "-out", "ca.pem"},
                   home)
            && run(openssl,
                {"req", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1", "-keyout", "leaf.key",
                    "-out", "leaf.csr"},
                home)
            && run(openssl,
                {"x509", "-req", "-in", "leaf.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial",
                    "-days", "2", "-extfile", "leaf.ext", "-out", "leaf.pem"},
                home)
            && run(QStringLiteral("certutil"), {"-N", "--empty-password", "-d", nss}, home)
            && run(QStringLiteral("certutil"),
                {"-A", "-n", "Tavlo Test CA", "-t", "C,,", "-i", "ca.pem", "-d", nss}, home);
    }
};
