#pragma once
#include "screens/PhotoFormSheet.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QStringList>

// "Nuevo método de pago": type, name, telephone or account, and the QR image
// uploaded to the server. Closes with success once the method is saved.
class CreateMethodSheet : public PhotoFormSheet
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString buildingId MEMBER m_buildingId NOTIFY formChanged)
    Q_PROPERTY(QStringList typeLabels READ typeLabels CONSTANT)
    Q_PROPERTY(int typeIndex READ typeIndex WRITE setTypeIndex NOTIFY formChanged)
    Q_PROPERTY(QString name MEMBER m_name NOTIFY formChanged)
    Q_PROPERTY(QString accountInfo MEMBER m_accountInfo NOTIFY formChanged)
    Q_PROPERTY(QString imageUrl READ imageUrl NOTIFY formChanged)
    Q_PROPERTY(bool hasImage READ hasImage NOTIFY formChanged)

public:
    static inline const QString MissingFieldsError = QStringLiteral("Nombre e imagen QR son obligatorios");
    static inline const QString UploadError = QStringLiteral("No se pudo subir la imagen");
    static inline const QString SaveError = QStringLiteral("No se pudo guardar el método de pago");

    explicit CreateMethodSheet(QObject *parent = nullptr);

    // "Yape", "Plin", "Transferencia", "Otro".
    QStringList typeLabels() const;
    int typeIndex() const { return m_typeIndex; }
    // No choice (-1) falls back to YAPE.
    void setTypeIndex(int index);
    QString imageUrl() const { return m_imageUrl; }
    bool hasImage() const { return !m_imageUrl.isEmpty(); }

    // "type", "name" (trimmed), "accountInfo" (trimmed, only when not
    // empty) and "imageUrl".
    QJsonObject body() const;

    // The QR box: picks and uploads an image (taps during an upload are
    // ignored); cancelling changes nothing.
    Q_INVOKABLE void pickImage();
    // "Guardar".
    Q_INVOKABLE void submit();

Q_SIGNALS:
    void formChanged();

private:

    QString m_buildingId;
    int m_typeIndex = 0;
    QString m_name;
    QString m_accountInfo;
    QString m_imageUrl;
};
