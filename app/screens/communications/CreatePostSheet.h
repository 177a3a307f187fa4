#pragma once
#include "screens/ScreenBase.h"

#include <QCoroTask>
#include <QJsonObject>

// "Nueva noticia": title and content (required) and an optional cover image,
// typed as a URL or picked and uploaded. Closes with success once the post
// is created; whether it starts published is the backend's choice.
class CreatePostSheet : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString buildingId MEMBER m_buildingId NOTIFY fieldsChanged)
    Q_PROPERTY(QString title MEMBER m_title NOTIFY fieldsChanged)
    Q_PROPERTY(QString content MEMBER m_content NOTIFY fieldsChanged)
    Q_PROPERTY(QString imageUrl MEMBER m_imageUrl NOTIFY fieldsChanged)
    Q_PROPERTY(bool sending READ sending NOTIFY busyChanged)
    Q_PROPERTY(bool uploading READ uploading NOTIFY busyChanged)

public:
    static inline const QString MissingFieldsError = QStringLiteral("Título y contenido son obligatorios");
    static inline const QString CreateError = QStringLiteral("No se pudo crear la noticia");
    static inline const QString UploadError = QStringLiteral("No se pudo subir la imagen");

    explicit CreatePostSheet(QObject *parent = nullptr);

    bool sending() const { return loading() && !m_uploading; }
    bool uploading() const { return m_uploading; }

    // "title" and "content" trimmed; "imageUrl" trimmed and only when not empty.
    static QJsonObject body(const QString &title, const QString &content, const QString &imageUrl);

    // "Publicar noticia".
    Q_INVOKABLE void submit();
    // "Subir imagen": the picker, then the upload; the stored image's URL
    // fills the image field. Cancelling changes nothing.
    Q_INVOKABLE void pickImage();

Q_SIGNALS:
    void fieldsChanged();
    void busyChanged();

private:
    QCoro::Task<> pickImageTask();

    QString m_buildingId;
    QString m_title;
    QString m_content;
    QString m_imageUrl;
    bool m_uploading = false;
};
