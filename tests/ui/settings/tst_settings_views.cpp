// The audit log and configuration views load offscreen, in light and dark,
// without a QML warning, and react to their controls; and the biometric lock
// works end to end: switched on from the configuration page, the App started
// again, the lock page asking through the desktop's confirmation dialog,
// cancelled with its message, then unlocked. KAVELO_RENDER_DIR=<folder> also
// writes each view as PNGs.
#include "KaveloServerProcess.h"
#include "UiHarness.h"
#include "testmain.h"

#include "KavTheme.h"
#include "platform/DesktopLocalAuth.h"
#include "screens/account/BiometricLockScreen.h"
#include "screens/settings/AdminAuditoriaScreen.h"
#include "screens/Navigator.h"
#include "screens/settings/AdminConfiguracionScreen.h"
#include "screens/settings/FeedbackForm.h"
#include "session/AppPrefs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QQuickItem>
#include <QSignalSpy>

using namespace kavelo::test;

namespace {

const QString kAdmin = QStringLiteral("empresa@torres-del-sol.pe");

// The desktop's confirmation dialog, once it is on screen.
QMessageBox *confirmationDialog()
{
    QMessageBox *found = nullptr;
    QTest::qWaitFor([&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (box && box->isVisible())
                found = box;
        }
        return found != nullptr;
    }, 5000);
    return found;
}

} // namespace

class TestSettingsViews : public QObject
{
    Q_OBJECT

    std::unique_ptr<KaveloServerProcess> m_server;

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<KaveloServerProcess>();
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
    }

    void init()
    {
        // Any warning fails, but the offscreen platform's note on each
        // dialog it shows.
        QTest::failOnWarning(
            QRegularExpression(QStringLiteral("^(?!This plugin does not support propagateSizeHints\\(\\)$).*")));
        KavTheme::instance()->setDark(false);
    }

    void cleanupTestCase() { m_server.reset(); }

    void auditLog()
    {
        auto ui = signedInHarness(m_server->baseUrl(), kAdmin);
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("AdminAuditoriaScreenView"), {{"buildingId", "bld-tds-1"}}));
        auto *screen = logicOf<AdminAuditoriaScreen>(*ui);
        QVERIFY(screen);
        QVERIFY(ui->waitForName(QStringLiteral("Siguiente")));
        QVERIFY(ui->findByName(QStringLiteral("Todos")));
        QVERIFY(ui->findByName(QStringLiteral("Regla de multa")) || ui->findByName(QStringLiteral("Pago")));
        showBothThemes(*ui, QStringLiteral("AdminAuditoriaScreen"));

        QVERIFY(ui->tapName(QStringLiteral("Servicio")));
        QTRY_COMPARE(screen->kind(), QStringLiteral("Service"));
        QTRY_VERIFY(!screen->loading());
        QVERIFY(ui->waitForName(QStringLiteral("Creación Servicio")));
        QVERIFY(!ui->findByName(QStringLiteral("Siguiente"))); // one page only
        showBothThemes(*ui, QStringLiteral("AdminAuditoriaScreen-services"));

        QVERIFY(m_server->queueFault(QStringLiteral("GET"), QStringLiteral("/buildings/bld-tds-1/audit-log*"), 500));
        QVERIFY(ui->tapName(QStringLiteral("Todos")));
        QVERIFY(ui->waitForName(AdminAuditoriaScreen::LoadError));
        QVERIFY(ui->findByName(QStringLiteral("Creación Servicio"))); // the last entries stay
        showBothThemes(*ui, QStringLiteral("AdminAuditoriaScreen-error"));
    }

    void configuration()
    {
        auto ui = signedInHarness(m_server->baseUrl(), kAdmin);
        QVERIFY(ui);
        ui->app().localAuth->deviceSupported = true;
        QVERIFY(ui->loadView(QStringLiteral("AdminConfiguracionScreenView")));
        auto *screen = logicOf<AdminConfiguracionScreen>(*ui);
        QVERIFY(screen);
        QVERIFY(ui->waitForName(QStringLiteral("Face ID / Touch ID")));
        QTRY_VERIFY(!screen->footerText().endsWith(QStringLiteral("—")));
        QCOMPARE(ui->findField(QStringLiteral("Nombre")) != nullptr, true);
        QTRY_COMPARE(screen->name(), QStringLiteral("Carmen"));
        showBothThemes(*ui, QStringLiteral("AdminConfiguracionScreen"));

        QVERIFY(ui->typeIntoName(QStringLiteral("Nueva contraseña"), QStringLiteral("1234567")));
        QVERIFY(ui->tapName(QStringLiteral("Cambiar contraseña")));
        QVERIFY(ui->waitForName(AdminConfiguracionScreen::PasswordTooShort));
        showBothThemes(*ui, QStringLiteral("AdminConfiguracionScreen-password-error"));
    }

    // "Enviar comentario" on the configuration page: a kind, a title and a
    // description go out, and the fields empty.
    void feedbackCard()
    {
        auto ui = signedInHarness(m_server->baseUrl(), kAdmin);
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("FeedbackFormCard")));
        auto *form = logicOf<FeedbackForm>(*ui);
        QVERIFY(form);
        QVERIFY(ui->tapName(QStringLiteral("Enviar comentario")));
        QVERIFY(ui->waitForName(FeedbackForm::MissingFieldsError));
        showBothThemes(*ui, QStringLiteral("FeedbackFormCard-invalid"));

        QVERIFY(ui->tapName(QStringLiteral("Mejora")));
        QCOMPARE(form->type(), QStringLiteral("IMPROVEMENT"));
        QVERIFY(ui->typeIntoName(QStringLiteral("Título"), QStringLiteral("Exportar")));
        QQuickItem *description = ui->findByObjectName(QStringLiteral("feedbackDescription"));
        QVERIFY(description);
        description->setProperty("text", QStringLiteral("Un botón para bajar las cuotas."));
        QCOMPARE(form->property("description").toString(), QStringLiteral("Un botón para bajar las cuotas."));
        QSignalSpy bar(&ui->app().context->navigator(), &Navigator::messageRequested);
        QVERIFY(ui->tapName(QStringLiteral("Enviar comentario")));
        QTRY_COMPARE(bar.count(), 1);
        QCOMPARE(bar.at(0).at(0).toString(), FeedbackForm::Sent);
        QVERIFY(!form->hasError());
        QVERIFY(ui->findByObjectName(QStringLiteral("feedbackTitle"))->property("text").toString().isEmpty());
        QVERIFY(description->property("text").toString().isEmpty());
    }

    void biometricLock_endToEnd()
    {
        // An administrator turns the lock on from his configuration page.
        auto first = signedInHarness(m_server->baseUrl(), kAdmin);
        QVERIFY(first);
        first->app().localAuth->deviceSupported = true;
        QVERIFY(first->loadView(QStringLiteral("AdminConfiguracionScreenView")));
        QVERIFY(first->waitForName(QStringLiteral("Face ID / Touch ID")));
        QVERIFY(first->tapName(QStringLiteral("Face ID / Touch ID")));
        QTRY_VERIFY(first->app().context->prefs().getBiometricEnabled());
        const QVariantMap stored = first->app().prefs->values();
        const QHash<QString, QString> secrets = first->app().secure->values();
        first.reset();

        // The App starts again on the same device, asking through the
        // desktop's confirmation dialog.
        PlatformServices platform = PlatformServices::inMemory();
        for (auto it = stored.begin(); it != stored.end(); ++it)
            platform.preferences->setValue(it.key(), it.value());
        for (auto it = secrets.begin(); it != secrets.end(); ++it)
            QVERIFY(await(platform.secureStore->write(it.key(), it.value())).ok());
        platform.localAuth = std::make_unique<DesktopLocalAuth>();
        UiHarness ui(m_server->baseUrl(), std::move(platform));
        ui.app().start();
        QCOMPARE(ui.app().state().status, SessionStatus::NeedsBiometricAuth);
        QVERIFY(ui.loadApp());

        // The lock asks by itself; the person cancels.
        QMessageBox *dialog = confirmationDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->text(), SessionController::BiometricReason);
        dialog->button(QMessageBox::Cancel)->click();
        QVERIFY(ui.waitForName(BiometricLockScreen::FailedError));
        QCOMPARE(ui.app().state().status, SessionStatus::NeedsBiometricAuth);

        // Asked again, the person confirms: the home of the role.
        QVERIFY(ui.tapName(QStringLiteral("Acceder con biometría")));
        dialog = confirmationDialog();
        QVERIFY(dialog);
        dialog->button(QMessageBox::Ok)->click();
        QTRY_COMPARE(ui.app().state().status, SessionStatus::Authenticated);
        QVERIFY(ui.waitForName(QStringLiteral("Torres del Sol - San Isidro")) || ui.waitForName(QStringLiteral("Dashboard")));
    }
};

KAVELO_TEST_MAIN(TestSettingsViews)
#include "tst_settings_views.moc"
