/*
 * Stands in for device authentication with a modal Confirmar/Cancelar box. It reports no
 * biometrics but a supported device. authenticate resolves true only when the user presses
 * Confirmar.
 */
#include "platform/DesktopLocalAuth.h"

#include <QCoroSignal>
#include <QAbstractButton>
#include <QMessageBox>
#include <QPointer>

QCoro::Task<bool> DesktopLocalAuth::canCheckBiometrics()
{
    co_return false;
}

QCoro::Task<bool> DesktopLocalAuth::isDeviceSupported()
{
    co_return true;
}

QCoro::Task<bool> DesktopLocalAuth::authenticate(QString reason)
{
    // Not WA_DeleteOnClose: the box would be gone before `finished` reaches
    // this coroutine, which would then never resume.
    QPointer<QMessageBox> box = new QMessageBox(QMessageBox::Question, QStringLiteral("Kavelo"), reason,
                                                QMessageBox::Ok | QMessageBox::Cancel);
    box->setWindowModality(Qt::ApplicationModal);
    box->button(QMessageBox::Ok)->setText(QStringLiteral("Confirmar"));
    box->button(QMessageBox::Cancel)->setText(QStringLiteral("Cancelar"));
    box->open();
    // open() returns at once; the coroutine resumes when finished delivers the button's result
    // code.
    const int result = co_await qCoro(box.data(), &QDialog::finished);
    // The box may already be deleted when the coroutine resumes, so the QPointer is checked before
    // scheduling its deletion.
    if (box)
        box->deleteLater();
    co_return result == QMessageBox::Ok;
}
