#pragma once
#include "screens/ScreenBase.h"

#include <QCoroTask>
#include <QJsonObject>

// "Nueva visita": the form of a resident (no building) or of an
// administrator (the selected building, plus the destination unit). "Generar
// QR" creates the visit; the form then shows the QR the backend made for it,
// with "Compartir QR" and "Listo", which ends the page with success.
class CreateVisitScreen : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString buildingId MEMBER m_buildingId NOTIFY fieldsChanged)
    Q_PROPERTY(bool adminForm READ adminForm NOTIFY fieldsChanged)
    Q_PROPERTY(QString visitorName MEMBER m_visitorName NOTIFY fieldsChanged)
    Q_PROPERTY(QString visitorDni MEMBER m_visitorDni NOTIFY fieldsChanged)
    Q_PROPERTY(QString purpose MEMBER m_purpose NOTIFY fieldsChanged)
    Q_PROPERTY(QString destinationUnit MEMBER m_destinationUnit NOTIFY fieldsChanged)
    Q_PROPERTY(QString hoursValid MEMBER m_hoursValid NOTIFY fieldsChanged)
    // The QR data URL of the created visit; empty until then.
    Q_PROPERTY(QString qrDataUrl READ qrDataUrl NOTIFY qrChanged)
    // The decoded QR image as a clean PNG data URL for the view.
    Q_PROPERTY(QString qrImage READ qrImage NOTIFY qrChanged)
    Q_PROPERTY(bool hasQr READ hasQr NOTIFY qrChanged)

public:
    static inline const QString NameRequired = QStringLiteral("El nombre del visitante es obligatorio");
    static inline const QString ResidentCreateError = QStringLiteral("No se pudo generar el QR");
    static inline const QString AdminCreateError = QStringLiteral("No se pudo crear la visita");
    static inline const QString ShareError = QStringLiteral("No se pudo compartir el QR");

    explicit CreateVisitScreen(QObject *parent = nullptr);

    bool adminForm() const { return !m_buildingId.isEmpty(); }
    QString qrDataUrl() const { return m_qrDataUrl; }
    QString qrImage() const { return m_qrImage; }
    bool hasQr() const { return !m_qrDataUrl.isEmpty(); }

    // The integer of the trimmed text; 24 for anything else.
    static int hoursOf(const QString &text);
    // "visitorName" trimmed; "visitorDni", "purpose" and (administrators)
    // "destinationUnit" trimmed and only when not empty; "hoursValid".
    static QJsonObject body(const QString &visitorName, const QString &visitorDni, const QString &purpose,
                            const QString &destinationUnit, const QString &hoursValid, bool adminForm);

    // "Generar QR".
    Q_INVOKABLE void submit();
    // "Compartir QR": the share sheet with the image and the visitor's name.
    Q_INVOKABLE void share();
    // "Listo".
    Q_INVOKABLE void done() { Q_EMIT finished(true); }

Q_SIGNALS:
    void fieldsChanged();
    void qrChanged();

private:
    QCoro::Task<> submitTask();
    QCoro::Task<> shareTask();

    QString m_buildingId;
    QString m_visitorName;
    QString m_visitorDni;
    QString m_purpose;
    QString m_destinationUnit;
    QString m_hoursValid = QStringLiteral("24");
    QString m_qrDataUrl;
    QString m_qrImage;
};
