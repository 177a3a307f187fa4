// The App's help: the role-filtered FAQ and its search, the changelog and
// its dates and badges, the update check and sheet, and the onboarding
// guide's steps, against kavelo-server with the demo data.
#include "AppFixture.h"
#include "CoroTest.h"
#include "KaveloServerProcess.h"
#include "testmain.h"

#include "AppContext.h"
#include "core/Json.h"
#include "data/FaqData.h"
#include "models/ChangelogRelease.h"
#include "platform/MemoryUrlOpener.h"
#include "screens/help/ChangelogScreen.h"
#include "screens/help/FaqScreen.h"
#include "screens/help/OnboardingGuideSheet.h"
#include "screens/help/UpdateSheet.h"
#include "services/UpdateService.h"
#include "services/VersionFetch.h"
#include "session/SessionController.h"

#include <QJsonDocument>
#include <QSignalSpy>

using namespace kavelo::test;

namespace {

bool loaded(const ScreenBase &screen)
{
    return QTest::qWaitFor([&] { return !screen.loading(); }, 10000);
}

QStringList questions(const QList<FaqCategory> &categories)
{
    QStringList out;
    for (const FaqCategory &c : categories)
        for (const FaqItem &i : c.items)
            out << i.question;
    return out;
}

QByteArray versionBody(int build, bool forced = false)
{
    return QJsonDocument(QJsonObject{{"version", "2.0.0"},
                                     {"buildNumber", build},
                                     {"androidUrl", "https://play.example/kavelo"},
                                     {"iosUrl", "https://apps.example/kavelo"},
                                     {"releaseNotes", QJsonValue::Null},
                                     {"forceUpdate", forced}})
        .toJson(QJsonDocument::Compact);
}

} // namespace

class TestHelpScreens : public QObject
{
    Q_OBJECT

    std::unique_ptr<KaveloServerProcess> m_server;
    std::unique_ptr<AppFixture> m_fx;

    AppFixture &fx() { return *m_fx; }
    KaveloServerProcess &server() { return *m_server; }
    MemoryUrlOpener &opener() { return static_cast<MemoryUrlOpener &>(*fx().context->platform().urlOpener); }

    // Replaces the whole fixture, so each call starts a fresh App session for the given account,
    // and every later test runs as whoever signed in last.
    bool signInAs(const QString &email)
    {
        m_fx = std::make_unique<AppFixture>(m_server->baseUrl());
        fx().start();
        // Short-circuits: if linking the tenant fails, the sign-in is never attempted and the
        // helper returns false at once.
        if (!fx().linkTenant(QStringLiteral("torres-del-sol")) || !fx().signIn(email))
            return false;
        // The guide reads the access keys, which arrive after the sign-in.
        return QTest::qWaitFor([&] { return fx().state().accessKeys.has_value(); }, 10000);
    }

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<KaveloServerProcess>();
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
        // The whole case starts as the resident. The onboarding test, declared last, changes
        // account and company features, and it ends signed in as the resident with every module
        // switched on.
        QVERIFY(signInAs(QStringLiteral("residente@torres-del-sol.pe")));
    }

    // Clears whatever faults the previous test queued, so a fault it never consumed cannot hit an
    // unrelated request in the next test.
    void init() { QVERIFY(server().clearFaults()); }

    void cleanupTestCase()
    {
        // The fixture goes before the server, so the App is shut down while its backend process
        // still exists.
        m_fx.reset();
        m_server.reset();
    }

    void faq_filtersByRole()
    {
        // This question appears for reception and not for residents. The resident's vehicle
        // registration question goes the other way: present for residents, absent for reception.
        const QString adminVehicles = QStringLiteral("¿Cómo consulto los vehículos registrados en el edificio?");
        const QStringList resident = questions(faqForRole(QStringLiteral("RESIDENT")));
        QVERIFY(!resident.contains(adminVehicles));
        QVERIFY(resident.contains(QStringLiteral("¿Cómo registro un vehículo?")));
        QVERIFY(resident.contains(QStringLiteral("¿Cómo cambio mi contraseña?")));
        QVERIFY(questions(faqForRole(QStringLiteral("RECEPTION"))).contains(adminVehicles));
        QVERIFY(!questions(faqForRole(QStringLiteral("RECEPTION"))).contains(QStringLiteral("¿Cómo registro un vehículo?")));

        // The catalogue opens with the three fixed categories and holds the
        // 39 questions; a question answered per role is seen once by each
        // role, and no role sees an empty category. Every role has the two
        // questions of the first category.
        const QList<FaqCategory> &all = faqCatalog();
        QCOMPARE(all.at(0).title, QStringLiteral("Cuenta y acceso"));
        QCOMPARE(all.at(1).title, QStringLiteral("Vehículos"));
        QCOMPARE(all.at(2).title, QStringLiteral("Visitas con QR"));
        QCOMPARE(all.at(2).items.at(0).question, QStringLiteral("¿Cómo genero un código QR para una visita?"));
        const QStringList every = questions(all);
        // The count is of distinct question texts, because the flattened list can hold the same
        // text more than once when the catalogue keeps several role variants of it.
        QCOMPARE(QSet<QString>(every.begin(), every.end()).size(), 39);
        for (const char *role : {"RESIDENT", "PROVIDER", "RECEPTION", "SUPER_ADMIN", "COMPANY_ADMIN", "BUILDING_ADMIN"}) {
            const QList<FaqCategory> shown = faqForRole(QLatin1String(role));
            for (const FaqCategory &c : shown)
                QVERIFY(!c.items.isEmpty());
            const QStringList seen = questions(shown);
            // A set as large as the list means no question appears twice in what this role sees.
            QCOMPARE(QSet<QString>(seen.begin(), seen.end()).size(), seen.size());
            QVERIFY(seen.contains(QStringLiteral("¿Cómo cambio mi contraseña?")));
            QVERIFY(seen.contains(QStringLiteral("Olvidé mi contraseña, ¿qué hago?")));
        }
    }

    // Answers send each role only to what the App offers it.
    void faq_answersNameOnlyWhatTheRoleHas_data()
    {
        // Each row names a role and a phrase. The test fails if that phrase occurs, ignoring case,
        // in any answer that role sees; questions are not checked.
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("absent");
        // Residents have no configuration page, no side menu, no password
        // change and no way to send feedback.
        QTest::newRow("resident: configuration") << "RESIDENT" << "Configuración";
        QTest::newRow("resident: side menu") << "RESIDENT" << "menú lateral";
        QTest::newRow("resident: feedback") << "RESIDENT" << "Enviar comentario";
        QTest::newRow("resident: password change") << "RESIDENT" << "Cambiar contraseña";
        // The password is typed once; a post is published or unpublished.
        QTest::newRow("admin: password twice") << "COMPANY_ADMIN" << "dos veces";
        QTest::newRow("admin: drafts") << "COMPANY_ADMIN" << "como borrador";
        // The console's pages are not the administrator's, and the reverse.
        QTest::newRow("admin: traces") << "BUILDING_ADMIN" << "Trazas";
        QTest::newRow("admin: console") << "COMPANY_ADMIN" << "consola";
        QTest::newRow("super admin: audit") << "SUPER_ADMIN" << "Auditoría";
        QTest::newRow("super admin: password change") << "SUPER_ADMIN" << "Cambiar contraseña";
        // Collections offer no letters, case files, lawyers or agreements.
        QTest::newRow("admin: letters") << "COMPANY_ADMIN" << "Generar aviso";
        QTest::newRow("admin: lawyer") << "COMPANY_ADMIN" << "Derivar a abogado";
        QTest::newRow("admin: agreement") << "COMPANY_ADMIN" << "Registrar acuerdo";
        QTest::newRow("resident: commitment request") << "RESIDENT" << "Solicitar compromiso";
    }

    void faq_answersNameOnlyWhatTheRoleHas()
    {
        QFETCH(QString, role);
        QFETCH(QString, absent);
        for (const FaqCategory &c : faqForRole(role))
            for (const FaqItem &i : c.items)
                QVERIFY2(!i.answer.contains(absent, Qt::CaseInsensitive),
                         qPrintable(i.question + QStringLiteral(": ") + i.answer));
        // The feedback question sends an administrator to the form that exists.
        bool feedback = false;
        // This check does not depend on the row's columns, so it repeats for every row. It pairs
        // with the negative rows: for COMPANY_ADMIN the quoted form name must still appear in at
        // least one answer to the error-report question. The || keeps the flag set once any item
        // matches.
        for (const FaqCategory &c : faqForRole(QStringLiteral("COMPANY_ADMIN")))
            for (const FaqItem &i : c.items)
                feedback = feedback || (i.question.startsWith(QStringLiteral("¿Cómo reporto un error"))
                                        && i.answer.contains(QStringLiteral("\"Enviar comentario\"")));
        QVERIFY(feedback);
    }

    void faq_searchAppliesOnSubmit()
    {
        FaqScreen screen;
        screen.setRole(QStringLiteral("RESIDENT"));
        // The resident's unfiltered count is the baseline. Setting queryText alone must not change
        // it; only search() applies the query.
        const int all = questions(screen.shown()).size();
        screen.setProperty("queryText", QStringLiteral("  QR "));
        QCOMPARE(questions(screen.shown()).size(), all); // not while typing
        screen.search();
        // The query "  QR " has two leading spaces, yet it matches a question where QR follows a
        // single space. So the spaces are dropped before matching, and the match covers answers as
        // well as questions.
        const QStringList found = questions(screen.shown());
        QVERIFY(found.contains(QStringLiteral("¿Cómo genero un código QR para una visita?"))); // in the question
        QVERIFY(found.contains(QStringLiteral("¿Cómo registro un vehículo?")));                 // in the answer
        QVERIFY(found.size() < all);
        // Filtering also removes categories that are left with no matching item.
        for (const FaqCategory &c : screen.shown())
            QVERIFY(!c.items.isEmpty());

        screen.setProperty("queryText", QStringLiteral("zzzz"));
        screen.search();
        QVERIFY(screen.empty());
        // Submitting an empty query restores the full list, the same count as before any search.
        screen.setProperty("queryText", QString());
        screen.search();
        QCOMPARE(questions(screen.shown()).size(), all);

        // One open answer at a time.
        screen.toggle(FaqScreen::itemKey(QStringLiteral("Vehículos"), QStringLiteral("¿Cómo registro un vehículo?")));
        // itemKey joins the category title and the question with "::", as the expected openItem
        // values show. Opening a second item replaces the first, and toggling the open item again
        // closes it, leaving an empty key.
        QCOMPARE(screen.openItem(), QStringLiteral("Vehículos::¿Cómo registro un vehículo?"));
        screen.toggle(FaqScreen::itemKey(QStringLiteral("Cuenta y acceso"), QStringLiteral("¿Cómo cambio mi contraseña?")));
        QCOMPARE(screen.openItem(), QStringLiteral("Cuenta y acceso::¿Cómo cambio mi contraseña?"));
        screen.toggle(FaqScreen::itemKey(QStringLiteral("Cuenta y acceso"), QStringLiteral("¿Cómo cambio mi contraseña?")));
        QVERIFY(screen.openItem().isEmpty());
    }

    void changelog_datesAndBadges_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("shown");
        QTest::newRow("date") << "2025-03-05" << "5 de marzo de 2025";
        // Even at 23:30 UTC on the last day of the year, the shown day stays the 31st: the time of
        // day does not move the date into the next day or year.
        QTest::newRow("date-time late in the day") << "2025-12-31T23:30:00Z" << "31 de diciembre de 2025";
        // Text that does not parse as a date passes through unchanged. In the "absent" row the key
        // is never inserted, and dateText gives an empty string.
        QTest::newRow("not a date") << "Primavera 2025" << "Primavera 2025";
        QTest::newRow("absent") << "" << "";
    }

    void changelog_datesAndBadges()
    {
        QFETCH(QString, date);
        QFETCH(QString, shown);
        // Four changes: one with no kind, then feature, fix and refactor. The expected badges show
        // that any kind other than feature or fix, including a missing one, gets the improvement
        // badge.
        QJsonObject o{{"version", "1.2.0"}, {"changes", QJsonArray{QJsonObject{{"title", "Sin tipo"}},
                                                                   QJsonObject{{"kind", "feature"}},
                                                                   QJsonObject{{"kind", "fix"}},
                                                                   QJsonObject{{"kind", "refactor"}}}}};
        if (!date.isEmpty())
            o.insert("date", date);
        const ChangelogRelease r = ChangelogRelease::fromJson(o);
        QCOMPARE(r.dateText(), shown);
        QCOMPARE(r.changes.size(), 4);
        QCOMPARE(r.changes[0].badgeText(), QStringLiteral("⚙ Mejora"));
        QCOMPARE(r.changes[1].badgeText(), QStringLiteral("✦ Nuevo"));
        QCOMPARE(r.changes[2].badgeText(), QStringLiteral("⚑ Fix"));
        QCOMPARE(r.changes[3].badgeText(), QStringLiteral("⚙ Mejora"));
    }

    void changelog_loadsAndFails()
    {
        ChangelogScreen screen;
        screen.load();
        QVERIFY(loaded(screen));
        QVERIFY(!screen.hasError());
        QCOMPARE(screen.releases().size(), 3);
        // Releases keep the order the backend sends them in; they are not re-sorted by version or
        // date.
        QCOMPARE(screen.releases().first().version, QStringLiteral("1.0.0")); // in the order received
        QCOMPARE(screen.releases().last().dateText(), QStringLiteral("15 de septiembre de 2026"));

        // One queued 500 fails only the next load. The following load, like the retry button,
        // reaches the real handler again without clearing faults.
        QVERIFY(server().queueFault(QStringLiteral("GET"), QStringLiteral("/changelog"), 500));
        screen.load();
        QVERIFY(loaded(screen));
        QCOMPARE(screen.error(), ChangelogScreen::LoadError);
        screen.load(); // "Reintentar"
        QVERIFY(loaded(screen));
        QVERIFY(!screen.hasError());
    }

    void update_comparesBuildNumbers_data()
    {
        QTest::addColumn<QString>("local");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("offered");
        // Columns: the local build, a status to fake (0 queues no fault), the body to return, and
        // whether an update is offered. Only a remote build strictly greater than a numeric local
        // build is offered; a non-numeric local build such as "dev" is offered even build 1.
        QTest::newRow("same build") << "57" << 200 << versionBody(57) << false;
        QTest::newRow("newer build") << "57" << 200 << versionBody(58) << true;
        QTest::newRow("older build") << "57" << 200 << versionBody(12) << false;
        QTest::newRow("local not a number") << "dev" << 200 << versionBody(1) << true;
        // Neither a failing backend nor an answer without a build number offers an update. Both
        // still count as an ok check, as the test's QVERIFY(info.ok()) requires.
        QTest::newRow("backend fails") << "1" << 500 << QByteArray() << false;
        QTest::newRow("no build number") << "1" << 200 << QByteArray(R"({"version":"2.0.0","androidUrl":"a","iosUrl":"i"})")
                                         << false;
        // A null local string makes the test use UpdateService::ownBuild(), checked against the
        // unfaulted demo backend, which must not offer an update.
        QTest::newRow("demo backend") << QString() << 0 << QByteArray() << false;
    }

    void update_comparesBuildNumbers()
    {
        QFETCH(QString, local);
        QFETCH(int, status);
        QFETCH(QByteArray, answer);
        QFETCH(bool, offered);
        if (status)
            QVERIFY(server().queueFault(QStringLiteral("GET"), QStringLiteral("/app/version"), status, answer));
        // isNull, not isEmpty, picks the branch: only the demo row's QString() is null. Every
        // other row passes its text as the local build.
        UpdateService service(fx().session().apiClient(), opener(),
                              local.isNull() ? UpdateService::ownBuild() : local);
        const auto info = await(service.checkForUpdate());
        // Every row must end ok. Only the inner optional says whether an update is offered.
        QVERIFY(info.ok());
        QCOMPARE(info.value->has_value(), offered);
        if (offered)
            QCOMPARE((*info.value)->version, QStringLiteral("2.0.0"));
    }

    // The build number must be a whole number an int holds; anything else
    // is a decoding error (a number beyond int was once converted anyway).
    void update_buildNumberRange_data()
    {
        // Columns are doubles because JSON numbers are doubles. The rows sit exactly on and just
        // past the int limits, plus a fractional value.
        QTest::addColumn<double>("build");
        QTest::addColumn<bool>("decodes");
        QTest::newRow("largest int") << 2147483647.0 << true;
        QTest::newRow("smallest int") << -2147483648.0 << true;
        QTest::newRow("just beyond int") << 2147483648.0 << false;
        QTest::newRow("far beyond int (found by fuzzing)") << 1.1e91 << false;
        QTest::newRow("far below int") << -1e30 << false;
        QTest::newRow("fraction") << 57.5 << false;
    }
    void update_buildNumberRange()
    {
        QFETCH(double, build);
        QFETCH(bool, decodes);
        const QJsonObject o{{"version", "2.0.0"}, {"buildNumber", build}, {"androidUrl", "a"}, {"iosUrl", "i"}};
        // The int cast runs only for rows that decode, and those are whole numbers within int
        // range.
        if (decodes)
            QCOMPARE(AppUpdateInfo::fromJson(o).buildNumber, int(build));
        else
            QVERIFY_THROWS_EXCEPTION(DecodeError, AppUpdateInfo::fromJson(o));
    }

    void update_versionText()
    {
        // The demo backend's version text is "1.0.0". After a 500, fetchVersion still yields a
        // value, an empty string, which the test dereferences without checking.
        QCOMPARE(*await(fetchVersion(fx().session().apiClient())).value, QStringLiteral("1.0.0"));
        QVERIFY(server().queueFault(QStringLiteral("GET"), QStringLiteral("/app/version"), 500));
        QCOMPARE(*await(fetchVersion(fx().session().apiClient())).value, QString());
    }

    void updateSheet_forcedStaysAndFailureIsShown()
    {
        // Only the iOS URL is filled, and forceUpdate starts out false. The opener then records
        // exactly that URL.
        AppUpdateInfo info;
        info.version = QStringLiteral("2.0.0");
        info.buildNumber = 58;
        info.iosUrl = QStringLiteral("https://apps.example/kavelo");

        {
            UpdateSheet sheet;
            // UpdateSheet::properties maps property names to values, and each one is applied by
            // name through Qt's dynamic property system.
            for (auto [k, v] : UpdateSheet::properties(info).asKeyValueRange())
                sheet.setProperty(k.toUtf8(), v);
            QSignalSpy done(&sheet, &ScreenBase::finished);
            sheet.install();
            // An unforced sheet finishes once, with true, on install.
            QCOMPARE(done.count(), 1);
            QCOMPARE(done.at(0).at(0).toBool(), true);
            // The opener belongs to the fixture, so its list outlives this sheet. That is why the
            // forced block expects two URLs: this one plus its own install.
            QCOMPARE(opener().opened, QList<QUrl>{QUrl(info.iosUrl)});
        }
        {
            info.forceUpdate = true;
            UpdateSheet sheet;
            for (auto [k, v] : UpdateSheet::properties(info).asKeyValueRange())
                sheet.setProperty(k.toUtf8(), v);
            QSignalSpy done(&sheet, &ScreenBase::finished);
            sheet.later();
            sheet.install();
            // A forced sheet stays open through both "later" and install, but install still opens
            // the URL, so the list grows to two.
            QCOMPARE(done.count(), 0); // neither "Más tarde" nor the update closes it
            QCOMPARE(opener().opened.size(), 2);
            QVERIFY(!sheet.working());

            // With the opener refusing, install reports InstallError and leaves working false.
            // refuses is reset afterwards because the opener is shared with later tests.
            opener().refuses = true;
            sheet.install();
            QCOMPARE(sheet.error(), UpdateSheet::InstallError);
            QVERIFY(!sheet.working());
            opener().refuses = false;
        }
    }

    void onboarding_stepsFollowModulesAndAccess()
    {
        // Each call builds a new guide, so the captions reflect the session and company features
        // at the moment of the call.
        const auto captions = [] {
            QStringList out;
            const OnboardingGuideSheet guide;
            for (const OnboardingStep &s : guide.steps())
                out << s.caption;
            return out;
        };
        // The resident with the demo features sees seven steps: BIENVENIDO first and LISTO last.
        QCOMPARE(captions(), (QStringList{"BIENVENIDO", "ACCESO", "RECLAMOS", "FINANZAS", "RESERVAS", "COMUNIDAD",
                                          "LISTO"}));

        // All six module flags are off. A resident is left with only the first and last steps,
        // while an administrator still gets RESIDENTES.
        const QJsonObject allOff{{"visitas", false},  {"reclamos", false}, {"cobranza", false}, {"finanzas", false},
                                 {"reservas", false}, {"asambleas", false}};
        // Every feature change is followed by a fresh sign-in before the guide is built.
        QVERIFY(server().setCompanyFeatures(QStringLiteral("torres-del-sol"), allOff));
        QVERIFY(signInAs(QStringLiteral("residente@torres-del-sol.pe")));
        QCOMPARE(captions(), (QStringList{"BIENVENIDO", "LISTO"}));

        QVERIFY(signInAs(QStringLiteral("empresa@torres-del-sol.pe")));
        const QStringList admin = captions();
        QCOMPARE(admin.first(), QStringLiteral("BIENVENIDO"));
        QVERIFY(admin.contains(QStringLiteral("RESIDENTES")));
        QVERIFY(!admin.contains(QStringLiteral("RECLAMOS")));
        QCOMPARE(admin.last(), QStringLiteral("LISTO"));

        // The same six keys as allOff, each set to true.
        QJsonObject allOn;
        for (auto it = allOff.begin(); it != allOff.end(); ++it)
            allOn.insert(it.key(), true);
        QVERIFY(server().setCompanyFeatures(QStringLiteral("torres-del-sol"), allOn));
        QVERIFY(signInAs(QStringLiteral("residente@torres-del-sol.pe")));

        OnboardingGuideSheet guide;
        QSignalSpy done(&guide, &ScreenBase::finished);
        // back() on the first step stays at index 0. Ten next() calls run past the step count and
        // stop on the last step instead of going beyond it.
        guide.back();
        QCOMPARE(guide.current(), 0);
        for (int i = 0; i < 10; ++i)
            guide.next();
        QVERIFY(guide.last());
        QCOMPARE(guide.current(), guide.count() - 1);
        // close() emits finished exactly once.
        guide.close();
        QCOMPARE(done.count(), 1);
    }
};

KAVELO_TEST_MAIN(TestHelpScreens)
#include "tst_help_screens.moc"
