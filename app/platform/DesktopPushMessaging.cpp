/*
 * Emulates push messaging on the desktop with a random device token that persists across runs.
 * initialize loads the token from its file, or creates and saves a new one. deviceToken returns
 * that token and gives nullopt until initialize has run. Permission is always granted.
 */
#include "platform/DesktopPushMessaging.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStandardPaths>
#include <stdexcept>

namespace {

const QString tokenFileName = QStringLiteral("push-device-token");

QString newToken()
{
    QByteArray bytes(32, Qt::Uninitialized);
    // The 32 bytes are filled as eight 32-bit words. URL-safe base64 without padding turns them
    // into 43 characters.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

bool isTokenText(const QString &text)
{
    // Only 1 to 256 ASCII letters, digits, '-' or '_' are accepted, which is the alphabet newToken
    // writes. Any other file content gets replaced.
    if (text.isEmpty() || text.size() > 256)
        return false;
    for (const QChar c : text) {
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'-' && c != u'_')
            return false;
    }
    return true;
}

} // namespace

DesktopPushMessaging::DesktopPushMessaging(QString directory, QObject *parent)
    : PushMessaging(parent)
    , m_directory(std::move(directory))
{
    if (m_directory.isEmpty())
        m_directory = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString DesktopPushMessaging::tokenFile() const
{
    return QDir(m_directory).filePath(tokenFileName);
}

QCoro::Task<> DesktopPushMessaging::initialize(PushClientConfig)
{
    // There is no delivery on the desktop; the configuration is not needed.
    m_token = loadOrCreateToken();
    co_return;
}

QCoro::Task<bool> DesktopPushMessaging::requestPermission()
{
    co_return true;
}

QCoro::Task<std::optional<QString>> DesktopPushMessaging::deviceToken()
{
    if (m_token.isEmpty())
        co_return std::nullopt;
    // A copy: GCC 12 moves a member named in co_return.
    std::optional<QString> token = m_token;
    co_return token;
}

QString DesktopPushMessaging::loadOrCreateToken() const
{
    QFile existing(tokenFile());
    if (existing.open(QIODevice::ReadOnly)) {
        // At most 512 bytes are read, and surrounding whitespace is trimmed before the check.
        const QString text = QString::fromLatin1(existing.read(512)).trimmed();
        if (isTokenText(text))
            return text;
    }
    // A missing, unreadable or invalid file falls through to a fresh token; mkpath also succeeds
    // when the folder already exists.
    if (!QDir().mkpath(m_directory))
        throw std::runtime_error("cannot create " + m_directory.toStdString());
    const QString token = newToken();
    QSaveFile file(tokenFile());
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write " + tokenFile().toStdString());
    // The token file is limited to owner read and write.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(token.toLatin1());
    // QSaveFile replaces the target only on commit, so a failed write leaves any earlier file
    // untouched.
    if (!file.commit())
        throw std::runtime_error("cannot write " + tokenFile().toStdString());
    return token;
}
