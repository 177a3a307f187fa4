// The desktop local authentication: a modal confirm dialog whose answer
// reaches the awaiting coroutine, after which the dialog is freed.
#include "testmain.h"
#include "platform/DesktopLocalAuth.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPointer>
#include <optional>

namespace {

// Starts the authentication and stores its answer in *out when the coroutine resumes. The test
// does not await this task; it keeps the event loop running while the dialog is open and polls
// *out until an answer arrives.
QCoro::Task<> authenticateInto(DesktopLocalAuth *auth, std::optional<bool> *out)
{
    *out = co_await auth->authenticate(QStringLiteral("Confirma tu identidad para acceder a Kavelo"));
}

} // namespace

class TestDesktopLocalAuth : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The button is stored as an int and cast back to a StandardButton. Each row's tag is also the
    // caption the button must show.
    void answerReachesTheCaller_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("Confirmar") << int(QMessageBox::Ok) << true;
        QTest::newRow("Cancelar") << int(QMessageBox::Cancel) << false;
    }
    void answerReachesTheCaller()
    {
        QFETCH(int, button);
        QFETCH(bool, confirmed);
        DesktopLocalAuth auth;
        std::optional<bool> result;
        authenticateInto(&auth, &result);

        QTRY_VERIFY(qobject_cast<QMessageBox *>(QApplication::activeModalWidget()));
        // The test holds no pointer to the dialog, so it takes the active modal widget. QPointer
        // becomes null when the box is deleted, and the last check uses that to show the dialog is
        // freed after it answers.
        QPointer<QMessageBox> box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QCOMPARE(box->text(), QStringLiteral("Confirma tu identidad para acceder a Kavelo"));
        QAbstractButton *choice = box->button(QMessageBox::StandardButton(button));
        QVERIFY(choice);
        // The data tag is the expected caption, so these rows also fix the dialog's button labels.
        QCOMPARE(choice->text(), QString::fromUtf8(QTest::currentDataTag()));
        QTest::mouseClick(choice, Qt::LeftButton);

        QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), 3000);
        QCOMPARE(*result, confirmed);
        QTRY_VERIFY(box.isNull());
    }

    // Closing the dialog from the window frame counts as a refusal.
    void closingTheDialogRefuses()
    {
        DesktopLocalAuth auth;
        std::optional<bool> result;
        authenticateInto(&auth, &result);
        QTRY_VERIFY(qobject_cast<QMessageBox *>(QApplication::activeModalWidget()));
        // Closing the window sends neither Ok nor Cancel, so the awaited answer has to come from
        // the close itself.
        QApplication::activeModalWidget()->close();
        QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), 3000);
        QCOMPARE(*result, false);
    }
};

KAVELO_TEST_MAIN(TestDesktopLocalAuth)
#include "tst_desktop_local_auth.moc"
