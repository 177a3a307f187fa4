/*
 * Runs the picker, then posts a two-field multipart form (the folder as bytes, the image with its
 * file name and MIME type) and returns the "url" of the JSON answer. The API client and any given
 * context are held by guarded pointers and checked after the picker's await.
 */
#include "services/ImageUpload.h"

#include "session/ApiClient.h"
#include "session/ApiError.h"

#include <QJsonObject>
#include <QPointer>

namespace {

QList<MultipartField> uploadForm(const QString &folder, const PickedImage &image)
{
    QList<MultipartField> fields;
    fields.append(MultipartField{QStringLiteral("folder"), folder.toUtf8(), {}, {}});
    fields.append(MultipartField{QStringLiteral("file"), image.data, image.fileName, image.mimeType});
    return fields;
}

// An answer that is not an object, or whose "url" is missing, not a string or empty, is a decode
// error with status 200.
QString uploadedUrl(const QJsonValue &answer)
{
    const QJsonValue url = answer.toObject().value(QStringLiteral("url"));
    if (!url.isString() || url.toString().isEmpty())
        throw ApiError(ApiError::Kind::Decode, 200, answer, QStringLiteral("upload answer without \"url\""));
    return url.toString();
}

} // namespace

QCoro::Task<std::optional<QString>> pickAndUploadImage(ApiClient &apiRef, ImagePicker &picker, QString folder,
                                                       ImageSource source, QObject *context)
{
    QPointer<ApiClient> api(&apiRef);
    QPointer<QObject> contextGuard(context);
    const std::optional<PickedImage> image = co_await picker.pickImage(source, uploadImageQuality);
    if (!image)
        co_return std::nullopt;
    // If either was destroyed while the picker was open, the result is nullopt, as for a cancel,
    // and nothing is sent. A null context is never checked.
    if (!api || (context && !contextGuard))
        co_return std::nullopt;
    const QList<MultipartField> fields = uploadForm(folder, *image);
    const QString path = QStringLiteral("/uploads/image");
    const QJsonValue answer = co_await api->postMultipart(path, fields, context);
    co_return uploadedUrl(answer);
}
