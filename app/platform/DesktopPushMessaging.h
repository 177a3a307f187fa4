#pragma once
#include "platform/PushMessaging.h"

// Push messaging on the desktop: nothing is delivered, permission is always
// granted, and the device token is a random value created once and kept in a
// file of the App's data folder, so it survives restarts like a phone's.
class DesktopPushMessaging final : public PushMessaging
{
    Q_OBJECT
public:
    // directory: where the token file lives; empty means the App's data folder.
    explicit DesktopPushMessaging(QString directory = {}, QObject *parent = nullptr);

    QCoro::Task<> initialize(PushClientConfig config) override;
    QCoro::Task<bool> requestPermission() override;
    QCoro::Task<std::optional<QString>> deviceToken() override;

    QString tokenFile() const;

private:
    QString loadOrCreateToken() const;

    QString m_directory;
    QString m_token;
};
