#pragma once
#include "screens/ScreenBase.h"

#include <QJsonObject>
#include <QVariantList>

// "Nuevo reclamo": the type chips ("Otro" at start), title and description
// (both required). Closes with success once the claim is filed.
class CreateClaimSheet : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString type READ type WRITE setType NOTIFY fieldsChanged)
    Q_PROPERTY(QVariantList typeChips READ typeChips NOTIFY fieldsChanged)
    Q_PROPERTY(QString title MEMBER m_title NOTIFY fieldsChanged)
    Q_PROPERTY(QString description MEMBER m_description NOTIFY fieldsChanged)

public:
    static inline const QString MissingFields = QStringLiteral("Título y descripción son obligatorios");
    static inline const QString SendError = QStringLiteral("No se pudo enviar el reclamo");

    explicit CreateClaimSheet(QObject *parent = nullptr);

    QString type() const { return m_type; }
    void setType(const QString &type);
    QVariantList typeChips() const;

    // {"type", "title", "description"}, the texts trimmed.
    static QJsonObject body(const QString &type, const QString &title, const QString &description);

    // "Enviar reclamo".
    Q_INVOKABLE void submit();

Q_SIGNALS:
    void fieldsChanged();

private:
    QString m_type = QStringLiteral("OTHER");
    QString m_title;
    QString m_description;
};
