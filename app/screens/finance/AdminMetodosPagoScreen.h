#pragma once
#include "models/finance/PaymentMethod.h"
#include "screens/ScreenBase.h"

#include <QCoroTask>
#include <QList>
#include <QVariantList>

// "Métodos de pago" of a building (pushed from the fee list): the QR codes
// and accounts residents are shown, each switched on or off or deleted
// after a confirmation; the floating "+" adds one.
class AdminMetodosPagoScreen : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString buildingId MEMBER m_buildingId NOTIFY buildingIdChanged)
    Q_PROPERTY(QVariantList methods READ methodsVariant NOTIFY methodsChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY methodsChanged)
    Q_PROPERTY(bool confirmingDelete READ confirmingDelete NOTIFY pendingDeleteChanged)
    // The name of the method waiting for the delete confirmation.
    Q_PROPERTY(QString deleteName READ deleteName NOTIFY pendingDeleteChanged)

public:
    static inline const QString LoadError = QStringLiteral("No se pudieron cargar los métodos de pago");
    static inline const QString ToggleError = QStringLiteral("No se pudo actualizar");
    static inline const QString DeleteError = QStringLiteral("No se pudo eliminar");

    explicit AdminMetodosPagoScreen(QObject *parent = nullptr);

    const QList<PaymentMethod> &methods() const { return m_methods; }
    QVariantList methodsVariant() const;
    bool empty() const { return m_methods.isEmpty(); }
    bool confirmingDelete() const { return !m_pendingDeleteId.isEmpty(); }
    QString deleteName() const;

    Q_INVOKABLE void load();
    // The floating "+": CreateMethodSheet; reloads when it closes with success.
    Q_INVOKABLE void create();
    // "Activar" / "Desactivar": sends the negated flag, then reloads. A method
    // without an id is left alone.
    Q_INVOKABLE void toggle(const QString &methodId);
    Q_INVOKABLE void askDelete(const QString &methodId);
    Q_INVOKABLE void cancelDelete();
    Q_INVOKABLE void confirmDelete();

Q_SIGNALS:
    void buildingIdChanged();
    void methodsChanged();
    void pendingDeleteChanged();

private:
    QCoro::Task<> loadTask();
    QCoro::Task<> changeTask(QByteArray method, QString path, QJsonObject body, QString failure);
    const PaymentMethod *methodById(const QString &id) const;

    QString m_buildingId;
    QList<PaymentMethod> m_methods;
    QString m_pendingDeleteId;
};
