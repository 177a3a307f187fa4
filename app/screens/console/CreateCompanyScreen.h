#pragma once
#include "screens/ScreenBase.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QPointer>
#include <QStringList>

class SuperAdminEmpresasScreen;

// "Nueva empresa" (a full page): the company, its first administrator, plan,
// property type and the buildings and floors to make. A temporary password
// in the answer is shown once in a dialog that only "Entendido" closes, and
// is never kept; then the page closes and the companies list reloads.
class CreateCompanyScreen : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *opener READ opener WRITE setOpener NOTIFY openerChanged)
    Q_PROPERTY(QString name MEMBER m_name NOTIFY formChanged)
    Q_PROPERTY(QString subdomain MEMBER m_subdomain NOTIFY formChanged)
    Q_PROPERTY(QString email MEMBER m_email NOTIFY formChanged)
    Q_PROPERTY(QString adminEmail MEMBER m_adminEmail NOTIFY formChanged)
    // The nine digits typed, without the prefix.
    Q_PROPERTY(QString adminPhone MEMBER m_adminPhone NOTIFY formChanged)
    Q_PROPERTY(QString taxId MEMBER m_taxId NOTIFY formChanged)
    Q_PROPERTY(QString phone MEMBER m_phone NOTIFY formChanged)
    Q_PROPERTY(int planIndex READ planIndex WRITE setPlanIndex NOTIFY formChanged)
    Q_PROPERTY(QStringList planLabels READ planLabels CONSTANT)
    Q_PROPERTY(int typeIndex READ typeIndex WRITE setTypeIndex NOTIFY formChanged)
    Q_PROPERTY(QStringList typeLabels READ typeLabels CONSTANT)
    Q_PROPERTY(QString buildingCount MEMBER m_buildingCount NOTIFY formChanged)
    Q_PROPERTY(QString floorsPerBuilding MEMBER m_floorsPerBuilding NOTIFY formChanged)
    Q_PROPERTY(QString adminPassword MEMBER m_adminPassword NOTIFY formChanged)
    Q_PROPERTY(bool submitting READ loading NOTIFY loadingChanged)

public:
    static inline const QString RequiredError = QStringLiteral("Nombre, subdominio y correo son obligatorios");
    static inline const QString PhoneError =
        QStringLiteral("El celular de contacto y el del administrador son obligatorios (9 dígitos peruanos)");
    static inline const QString CreateError = QStringLiteral("No se pudo crear la empresa. Verifica los datos.");

    explicit CreateCompanyScreen(QObject *parent = nullptr);

    QObject *opener() const { return m_opener; }
    void setOpener(QObject *opener);
    int planIndex() const { return m_planIndex; }
    void setPlanIndex(int index);
    static QStringList planLabels();
    int typeIndex() const { return m_typeIndex; }
    void setTypeIndex(int index);
    static QStringList typeLabels();

    // The request body, or the error that stops it (empty when none).
    QString validate() const;
    QJsonObject body() const;
    // Whole numbers only: "x" or "" gives the fallback.
    static int wholeNumber(const QString &text, int fallback);

    // "Crear empresa".
    Q_INVOKABLE void submit();
    // The password dialog closed, or there was none: back to the list.
    Q_INVOKABLE void close();

Q_SIGNALS:
    void openerChanged();
    void formChanged();

private:
    QCoro::Task<> submitTask();

    QPointer<QObject> m_opener;
    QString m_name;
    QString m_subdomain;
    QString m_email;
    QString m_adminEmail;
    QString m_adminPhone;
    QString m_taxId;
    QString m_phone;
    int m_planIndex = 0;
    int m_typeIndex = 0;
    QString m_buildingCount = QStringLiteral("1");
    QString m_floorsPerBuilding = QStringLiteral("10");
    QString m_adminPassword;
};
