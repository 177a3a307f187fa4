#include "testmain.h"

#include <QQuickItem>
#include <QQuickView>
#include <QRegularExpression>
#include <QTest>

#include <memory>

class TestPeruPhoneField : public QObject
{
    Q_OBJECT

    std::unique_ptr<QQuickView> m_view;
    QQuickItem *m_input = nullptr;

    QString typed() const { return m_input->property("text").toString(); }

    void type(const QString &keys)
    {
        for (QChar c : keys)
            QTest::keyClick(m_view.get(), c.toLatin1());
    }

private slots:
    void init()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        m_view = std::make_unique<QQuickView>();
        m_view->setResizeMode(QQuickView::SizeRootObjectToView);
        m_view->resize(358, 48);
        m_view->setColor(QColor(QStringLiteral("#FAFAF5")));
        m_view->setSource(QUrl(QStringLiteral("qrc:/Kavelo/PeruPhoneField.qml")));
        QCOMPARE(m_view->status(), QQuickView::Ready);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
        m_input = m_view->rootObject()->findChild<QQuickItem *>(QStringLiteral("phoneInput"));
        QVERIFY(m_input);
        m_input->forceActiveFocus();
        QVERIFY(m_input->hasActiveFocus());
    }

    void cleanup()
    {
        m_input = nullptr;
        m_view.reset();
    }

    void showsPrefixAndHint()
    {
        QCOMPARE(m_input->property("placeholderText").toString(), QStringLiteral("987654321"));
        const auto texts = m_view->rootObject()->findChildren<QQuickItem *>();
        const bool hasPrefix = std::any_of(texts.begin(), texts.end(), [](QQuickItem *item) {
            return item->property("text").toString() == QLatin1String("+51") && item->isVisible();
        });
        QVERIFY(hasPrefix);
        const auto hints = Qt::InputMethodHints(m_input->property("inputMethodHints").toInt());
        QVERIFY(hints.testFlag(Qt::ImhDialableCharactersOnly));
    }

    void keepsDigitsOnlyAndAtMostNine_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("kept");

        QTest::newRow("nine digits") << "987654321" << "987654321";
        QTest::newRow("letters and signs dropped") << "ab9+8-7 x" << "987";
        QTest::newRow("tenth digit onwards dropped") << "98765432101234" << "987654321";
        QTest::newRow("mixed and too long") << "9a8b7c6d5e4f3g2h1i0j" << "987654321";
    }

    void keepsDigitsOnlyAndAtMostNine()
    {
        QFETCH(QString, keys);
        QFETCH(QString, kept);
        type(keys);
        QCOMPARE(typed(), kept);
    }

    void pasteKeepsTheDigits()
    {
        // Inserted text goes through the same filter as a paste.
        QMetaObject::invokeMethod(m_input, "insert", Q_ARG(int, 0), Q_ARG(QString, QStringLiteral("987 654-321")));
        QCOMPARE(typed(), QStringLiteral("987654321"));
        QMetaObject::invokeMethod(m_input, "clear");
        QMetaObject::invokeMethod(m_input, "insert", Q_ARG(int, 0), Q_ARG(QString, QStringLiteral("+51 987 654 321")));
        QCOMPARE(typed(), QStringLiteral("987654321"));
    }

    void textIsReadableAndEditingContinuesAfterFiltering()
    {
        type(QStringLiteral("98x7"));
        QTest::keyClick(m_view.get(), Qt::Key_Backspace);
        type(QStringLiteral("65"));
        QCOMPARE(m_view->rootObject()->property("text").toString(), QStringLiteral("9865"));

        const QByteArray shots = qgetenv("KAVELO_SHOT_DIR");
        if (!shots.isEmpty())
            m_view->grabWindow().save(QString::fromLocal8Bit(shots) + QStringLiteral("/PeruPhoneField.png"));
    }
};

KAVELO_TEST_MAIN(TestPeruPhoneField)
#include "tst_peruphonefield.moc"
