#include "screens/communications/CreatePostSheet.h"

#include "AppContext.h"
#include "core/ErrorText.h"
#include "services/ImageUpload.h"
#include "session/ApiClient.h"

#include <QDebug>

CreatePostSheet::CreatePostSheet(QObject *parent)
    : ScreenBase(parent)
{
    connect(this, &ScreenBase::loadingChanged, this, &CreatePostSheet::busyChanged);
}

QJsonObject CreatePostSheet::body(const QString &title, const QString &content, const QString &imageUrl)
{
    QJsonObject body;
    body.insert(QStringLiteral("title"), title.trimmed());
    body.insert(QStringLiteral("content"), content.trimmed());
    if (const QString url = imageUrl.trimmed(); !url.isEmpty())
        body.insert(QStringLiteral("imageUrl"), url);
    return body;
}

void CreatePostSheet::submit()
{
    if (loading())
        return;
    if (m_title.trimmed().isEmpty() || m_content.trimmed().isEmpty()) {
        setError(MissingFieldsError);
        return;
    }
    postAndFinish(QStringLiteral("/buildings/%1/posts").arg(m_buildingId), body(m_title, m_content, m_imageUrl),
                  CreateError);
}

void CreatePostSheet::pickImage()
{
    if (loading())
        return;
    pickImageTask();
}

QCoro::Task<> CreatePostSheet::pickImageTask()
{
    m_uploading = true;
    auto alive = beginLoad();
    try {
        const std::optional<QString> url = co_await pickAndUploadImage(
            api(), *context().platform().imagePicker, uploadfolders::posts, ImageSource::Gallery, this);
        if (!alive)
            co_return;
        if (url) {
            m_imageUrl = *url;
            Q_EMIT fieldsChanged();
        }
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        qDebug().noquote() << QStringLiteral("CreatePostSheet.pickImage failed: ") + errorText(e);
        setError(UploadError);
    }
    m_uploading = false;
    endLoad();
}
