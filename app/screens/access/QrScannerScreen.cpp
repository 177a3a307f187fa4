/*
 * Wraps the platform barcode scanner for one scan. start opens the camera; onDetected takes the
 * first usable code, stops the camera and finishes the page; the destructor stops the camera only
 * if it is still running. m_returned ends scanning after the first result, and m_started tells the
 * torch and the destructor whether the camera is open.
 */
#include "screens/access/QrScannerScreen.h"

#include "AppContext.h"
#include "platform/BarcodeScanner.h"

QrScannerScreen::QrScannerScreen(QObject *parent)
    : ScreenBase(parent)
{
    connect(&scanner(), &BarcodeScanner::detected, this, &QrScannerScreen::onDetected);
    connect(&scanner(), &BarcodeScanner::torchChanged, this, &QrScannerScreen::torchChanged);
}

QrScannerScreen::~QrScannerScreen()
{
    if (m_started)
        scanner().stop();
}

BarcodeScanner &QrScannerScreen::scanner() const
{
    return *context().platform().barcodeScanner;
}

bool QrScannerScreen::hasCamera() const
{
    return scanner().hasCamera();
}

bool QrScannerScreen::torchOn() const
{
    // Reports off whenever the camera is not running, whatever the scanner holds.
    return m_started && scanner().torchOn();
}

QString QrScannerScreen::torchIcon() const
{
    return torchOn() ? QStringLiteral("flash_on") : QStringLiteral("flash_off");
}

QString QrScannerScreen::torchName() const
{
    return torchOn() ? QStringLiteral("Apagar linterna") : QStringLiteral("Encender linterna");
}

void QrScannerScreen::start(QObject *preview)
{
    if (m_returned || !hasCamera())
        return;
    m_started = true;
    scanner().start(preview);
    // torchOn depends on m_started, so the torch properties are read again.
    Q_EMIT torchChanged();
}

void QrScannerScreen::toggleTorch()
{
    if (m_started)
        scanner().setTorch(!scanner().torchOn());
}

void QrScannerScreen::onDetected(const QStringList &texts)
{
    // Only the first text counts: ["", "ABC"] is ignored.
    if (m_returned || !m_started || texts.isEmpty() || texts.first().isEmpty())
        return;
    m_returned = true;
    m_result = texts.first();
    scanner().stop();
    // Cleared so the destructor does not stop the camera a second time.
    m_started = false;
    Q_EMIT resultChanged();
    Q_EMIT finished(true);
}
