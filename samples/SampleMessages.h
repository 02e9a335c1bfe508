#pragma once

#include "data/boxes/CubitStorage.h"
#include "data/http/NetworkTransport.h"
#include "logic/messages/MessageCubit.h"
#include "logic/profile/ProfileCubit.h"
#include "screens/messages/ConversationPageController.h"
#include "screens/messages/PrivateMsgPageController.h"

#include <QObject>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tavlo::samples {

// The direct messages of a fixture (threads, and one conversation with its
// sent, pending and failed messages), held as the account's stored state,
// with the controllers the two message pages take. The pages load when they
// open: a loopback answerer stands in for the service, answering the
// fixture's threads and nothing newer or older, and never a send, so the
// pictures show the fixture as it is and never reach a network.
class SampleMessages : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tavlo::MessageCubit* messages READ messages CONSTANT)
    Q_PROPERTY(tavlo::ProfileCubit* profile READ profile CONSTANT)
    Q_PROPERTY(tavlo::PrivateMsgPageController* threads READ threads CONSTANT)
    Q_PROPERTY(tavlo::ConversationPageController* conversation READ conversation CONSTANT)

public:
    explicit SampleMessages(QObject* parent = nullptr);
    ~SampleMessages() override;

    MessageCubit* messages() const { return m_messages.get(); }
    ProfileCubit* profile() const { return m_profile.get(); }
    PrivateMsgPageController* threads() const { return m_threads.get(); }
    ConversationPageController* conversation() const { return m_conversation.get(); }

private:
    void answer();

    QTemporaryDir m_dir;
    QTcpServer m_service;
    QByteArray m_threadsAnswer;
    NetworkTransport m_network;
    std::shared_ptr<CubitStorage> m_storage;
    std::unique_ptr<MessageCubit> m_messages;
    std::unique_ptr<ProfileCubit> m_profile;
    std::unique_ptr<PrivateMsgPageController> m_threads;
    std::unique_ptr<ConversationPageController> m_conversation;
};

} // namespace tavlo::samples
