#pragma once

#include "data/store/SecureStore.h"

namespace tavlo {

// The Secret Service (through QtKeychain), items under one service name.
// QtKeychain's plain-file fallback stays off: with no Secret Service the
// operations fail rather than write secrets into a file.
class KeychainSecureStore : public SecureStore {
public:
    explicit KeychainSecureStore(QString service);

    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<> write(QString key, QString value) override;
    QCoro::Task<> remove(QString key) override;

private:
    QString m_service;
};

} // namespace tavlo
