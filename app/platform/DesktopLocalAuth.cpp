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
    QPointer<QMessageBox> box = new QMessageBox(QMessageBox::Question, QStringLiteral("Kavelo"), reason,
                                                QMessageBox::Ok | QMessageBox::Cancel);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    box->button(QMessageBox::Ok)->setText(QStringLiteral("Confirmar"));
    box->button(QMessageBox::Cancel)->setText(QStringLiteral("Cancelar"));
    box->open();
    const int result = co_await qCoro(box.data(), &QDialog::finished);
    co_return result == QMessageBox::Ok;
}
