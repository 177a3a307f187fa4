#pragma once
#include "models/community/Claim.h"
#include "screens/PhotoFormSheet.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

// The provider's sheet for one claim: its status, text and problem photos;
// unless it is resolved or closed, the new status ("En proceso" or
// "Resuelto"), a note and evidence photos taken with the camera and uploaded.
// Closes with success once the backend has the update; a failure keeps the
// note, status and photos.
class ProviderClaimSheet : public PhotoFormSheet
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant claim READ claimVariant WRITE setClaim NOTIFY claimChanged)
    Q_PROPERTY(bool readOnly READ readOnly NOTIFY claimChanged)
    Q_PROPERTY(QString status READ status WRITE setStatus NOTIFY fieldsChanged)
    Q_PROPERTY(QVariantList statusChips READ statusChips NOTIFY fieldsChanged)
    Q_PROPERTY(QString note MEMBER m_note NOTIFY fieldsChanged)
    Q_PROPERTY(QStringList photos READ photos NOTIFY fieldsChanged)
    Q_PROPERTY(QString photosLabel READ photosLabel NOTIFY fieldsChanged)

public:
    static inline const QString NoteRequired = QStringLiteral("Describe brevemente el trabajo realizado");
    static inline const QString PhotoRequired
        = QStringLiteral("Debes subir al menos una foto de evidencia para resolver el reclamo");
    static inline const QString SaveError = QStringLiteral("No se pudo actualizar el reclamo");
    static inline const QString UploadError = QStringLiteral("No se pudo subir la foto");

    explicit ProviderClaimSheet(QObject *parent = nullptr);

    QVariant claimVariant() const { return QVariant::fromValue(m_claim); }
    void setClaim(const QVariant &claim);
    bool readOnly() const { return m_claim.done(); }
    QString status() const { return m_status; }
    void setStatus(const QString &status);
    QVariantList statusChips() const;
    QStringList photos() const { return m_photos; }
    // "Fotos de evidencia (obligatorio)" when resolving, "(opcional)" otherwise.
    QString photosLabel() const;

    static QJsonObject body(const QString &status, const QString &note, const QStringList &photos);

    // The add tile: the camera, then the upload to "claim-evidence".
    Q_INVOKABLE void addPhoto();
    Q_INVOKABLE void removePhoto(int index);
    // "Guardar".
    Q_INVOKABLE void submit();

Q_SIGNALS:
    void claimChanged();
    void fieldsChanged();

private:
    QCoro::Task<> saveTask(QJsonObject body);

    Claim m_claim;
    QString m_status = QStringLiteral("IN_PROGRESS");
    QString m_note;
    QStringList m_photos;
};
