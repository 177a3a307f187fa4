#pragma once
#include "screens/people/PersonSheet.h"

#include <QCoroTask>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// "Nuevo usuario": a staff account of the company with a role and a
// temporary password, sent exactly as typed.
class CreateUserSheet : public PersonSheet
{
    Q_OBJECT
    QML_ELEMENT
    // "Recepción", "Admin de edificio", "Admin de empresa", "Proveedor externo".
    Q_PROPERTY(QStringList roleLabels READ roleLabels CONSTANT)
    Q_PROPERTY(int roleIndex READ roleIndex WRITE setRoleIndex NOTIFY formChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY formChanged)

public:
    static constexpr int MinPasswordLength = 8;
    static inline const QString MissingFieldsError =
        QStringLiteral("Completa todos los campos (contraseña mínimo 8 caracteres)");
    static inline const QString CreateError =
        QStringLiteral("No se pudo crear el usuario. Verifica que el correo no esté en uso.");

    explicit CreateUserSheet(QObject *parent = nullptr);

    QStringList roleLabels() const;
    int roleIndex() const { return m_roleIndex; }
    void setRoleIndex(int index);
    QString password() const { return m_password; }
    void setPassword(const QString &value);

    // "Crear usuario".
    Q_INVOKABLE void submit();

private:
    QCoro::Task<> submitTask(QJsonObject body);

    int m_roleIndex = 0;
    QString m_password;
};
