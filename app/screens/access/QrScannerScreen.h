#pragma once
#include "screens/ScreenBase.h"

#include <QPointer>

class BarcodeScanner;

// The camera scanner page: the preview, the torch and the first code read.
// The first detection whose first code has a non-empty text ends the page
// with that text as its `result`; later detections, codes without text and
// scanning errors are ignored. The camera is released when the page closes.
class QrScannerScreen : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title MEMBER m_title NOTIFY titleChanged)
    Q_PROPERTY(bool hasCamera READ hasCamera CONSTANT)
    Q_PROPERTY(bool torchOn READ torchOn NOTIFY torchChanged)
    Q_PROPERTY(QString torchIcon READ torchIcon NOTIFY torchChanged)
    Q_PROPERTY(QString torchName READ torchName NOTIFY torchChanged)
    Q_PROPERTY(QString result READ result NOTIFY resultChanged)
    Q_PROPERTY(QString hint READ hint CONSTANT)
    Q_PROPERTY(QString noCameraText READ noCameraText CONSTANT)

public:
    static inline const QString Hint = QStringLiteral("Apunta la cámara al código QR de la visita");
    static inline const QString NoCamera =
        QStringLiteral("No se encontró una cámara en este dispositivo. Ingresa el código manualmente en recepción.");

    explicit QrScannerScreen(QObject *parent = nullptr);
    ~QrScannerScreen() override;

    bool hasCamera() const;
    bool torchOn() const;
    QString torchIcon() const;
    QString torchName() const;
    QString result() const { return m_result; }
    QString hint() const { return Hint; }
    QString noCameraText() const { return NoCamera; }

    // Opens the camera, showing its frames on `preview` (a QVideoSink).
    Q_INVOKABLE void start(QObject *preview);
    Q_INVOKABLE void toggleTorch();

Q_SIGNALS:
    void titleChanged();
    void torchChanged();
    void resultChanged();

private:
    void onDetected(const QStringList &texts);
    BarcodeScanner &scanner() const;

    QString m_title;
    QString m_result;
    bool m_returned = false;
    bool m_started = false;
};
