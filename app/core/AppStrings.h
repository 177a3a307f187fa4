/*
 * Declares the label value that follows the language switch, together with its static helpers. An
 * AppStrings stores only a language code. Every property getter passes its own key to text(),
 * which searches the table on each call, so a value is cheap to copy and two values with the same
 * code always yield the same labels. Entry, languageCodes(), lookup() and table() are public, so
 * the table can be walked and an entry resolved for any language without building a value.
 */
#pragma once
#include <QObject>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <span>

// The label table: the few texts that follow the language switch (sign-in
// pages, the administrator's navigation, the blocked panels). Every other
// text of the app is Spanish and lives in its screen.
//
// A value holds one language; QML reads the labels as properties
// (LocaleNotifier.strings.signIn), C++ through the getters.
class AppStrings
{
    // A gadget, not a QObject: it has no signals and is copied by value. QML sees each Q_PROPERTY
    // below as a read-only field of the appStrings value type. CONSTANT holds because there is no
    // setter and a value keeps its language for life, so switching languages means handing out a
    // new value.
    Q_GADGET
    QML_VALUE_TYPE(appStrings)
    Q_PROPERTY(QString language READ language CONSTANT)
    Q_PROPERTY(QString buildingIdLabel READ buildingIdLabel CONSTANT)
    Q_PROPERTY(QString buildingIdHint READ buildingIdHint CONSTANT)
    Q_PROPERTY(QString buildingQuestion READ buildingQuestion CONSTANT)
    Q_PROPERTY(QString linkBuilding READ linkBuilding CONSTANT)
    Q_PROPERTY(QString globalAccess READ globalAccess CONSTANT)
    Q_PROPERTY(QString welcome READ welcome CONSTANT)
    Q_PROPERTY(QString emailLabel READ emailLabel CONSTANT)
    Q_PROPERTY(QString passwordLabel READ passwordLabel CONSTANT)
    Q_PROPERTY(QString signIn READ signIn CONSTANT)
    Q_PROPERTY(QString signingIn READ signingIn CONSTANT)
    Q_PROPERTY(QString tryAgain READ tryAgain CONSTANT)
    Q_PROPERTY(QString changeTenant READ changeTenant CONSTANT)
    Q_PROPERTY(QString selectCompany READ selectCompany CONSTANT)
    Q_PROPERTY(QString selectCompanySubtitle READ selectCompanySubtitle CONSTANT)
    Q_PROPERTY(QString accountInactive READ accountInactive CONSTANT)
    Q_PROPERTY(QString back READ back CONSTANT)
    Q_PROPERTY(QString blockedPaymentTitle READ blockedPaymentTitle CONSTANT)
    Q_PROPERTY(QString blockedPaymentMsg READ blockedPaymentMsg CONSTANT)
    Q_PROPERTY(QString maintenanceTitle READ maintenanceTitle CONSTANT)
    Q_PROPERTY(QString maintenanceMsg READ maintenanceMsg CONSTANT)
    Q_PROPERTY(QString suspendedTitle READ suspendedTitle CONSTANT)
    Q_PROPERTY(QString suspendedMsg READ suspendedMsg CONSTANT)
    Q_PROPERTY(QString dashboard READ dashboard CONSTANT)
    Q_PROPERTY(QString buildings READ buildings CONSTANT)
    Q_PROPERTY(QString residents READ residents CONSTANT)
    Q_PROPERTY(QString visits READ visits CONSTANT)
    Q_PROPERTY(QString vehicles READ vehicles CONSTANT)
    Q_PROPERTY(QString parcels READ parcels CONSTANT)
    Q_PROPERTY(QString bookings READ bookings CONSTANT)
    Q_PROPERTY(QString claims READ claims CONSTANT)
    Q_PROPERTY(QString newsLabel READ newsLabel CONSTANT)
    Q_PROPERTY(QString alerts READ alerts CONSTANT)
    Q_PROPERTY(QString delinquency READ delinquency CONSTANT)
    Q_PROPERTY(QString fees READ fees CONSTANT)
    Q_PROPERTY(QString receivables READ receivables CONSTANT)
    Q_PROPERTY(QString services READ services CONSTANT)
    Q_PROPERTY(QString audit READ audit CONSTANT)
    Q_PROPERTY(QString assemblies READ assemblies CONSTANT)
    Q_PROPERTY(QString users READ users CONSTANT)
    Q_PROPERTY(QString settingsLabel READ settingsLabel CONSTANT)
    Q_PROPERTY(QString faq READ faq CONSTANT)
    Q_PROPERTY(QString agenda READ agenda CONSTANT)
    Q_PROPERTY(QString accessGroup READ accessGroup CONSTANT)
    Q_PROPERTY(QString communicationGroup READ communicationGroup CONSTANT)
    Q_PROPERTY(QString financeGroup READ financeGroup CONSTANT)
    Q_PROPERTY(QString systemGroup READ systemGroup CONSTANT)
    Q_PROPERTY(QString roleCompanyAdmin READ roleCompanyAdmin CONSTANT)
    Q_PROPERTY(QString roleBuildingAdmin READ roleBuildingAdmin CONSTANT)
    Q_PROPERTY(QString logout READ logout CONSTANT)
    Q_PROPERTY(QString darkMode READ darkMode CONSTANT)
    Q_PROPERTY(QString lightMode READ lightMode CONSTANT)

public:
    // One label: its key and its text per language, in the order of
    // languageCodes(). An empty text means the entry has none for that language.
    struct Entry
    {
        // Compared with text()'s argument by exact content, case included.
        QStringView key;
        // One slot per language, indexed like languageCodes(). The size 4 must match that list and
        // the names array in the source file.
        std::array<QStringView, 4> texts;
    };

    // "es", "en", "zh", "pt", in this order.
    static const QStringList &languageCodes();
    // True only for one of the four codes exactly as listed, with no case folding and no region
    // stripping.
    static bool isLanguageCode(QStringView code);
    // The language's name in itself ("Español", "English", "中文", "Português");
    // empty for an unknown code.
    static QString languageName(QStringView code);

    // The text of an entry for a language: that language's text, else the
    // Spanish one, else the first text the entry has.
    static QString lookup(const Entry &entry, QStringView code);
    // Every entry in table order, as a read-only view over static storage.
    static std::span<const Entry> table();

    // Uses "es", the same language lookup() falls back to.
    AppStrings(); // Spanish
    // Stores the code unchecked. An unknown code such as "fr" is kept and language() returns it,
    // while every label falls back to the Spanish text.
    explicit AppStrings(const QString &language);

    // The code exactly as it was passed in, even when it is not one of languageCodes().
    QString language() const { return m_language; }
    // The label for a key in this value's language; empty for an unknown key.
    Q_INVOKABLE QString text(const QString &key) const;

    // Each getter passes a key literal that must equal an entry's key; a mismatch yields an empty
    // label and raises no error. Every call rescans the table, so each QML binding read costs one
    // linear lookup.
    QString buildingIdLabel() const { return text(QStringLiteral("buildingIdLabel")); }
    QString buildingIdHint() const { return text(QStringLiteral("buildingIdHint")); }
    QString buildingQuestion() const { return text(QStringLiteral("buildingQuestion")); }
    QString linkBuilding() const { return text(QStringLiteral("linkBuilding")); }
    QString globalAccess() const { return text(QStringLiteral("globalAccess")); }
    QString welcome() const { return text(QStringLiteral("welcome")); }
    QString emailLabel() const { return text(QStringLiteral("emailLabel")); }
    QString passwordLabel() const { return text(QStringLiteral("passwordLabel")); }
    QString signIn() const { return text(QStringLiteral("signIn")); }
    QString signingIn() const { return text(QStringLiteral("signingIn")); }
    QString tryAgain() const { return text(QStringLiteral("tryAgain")); }
    QString changeTenant() const { return text(QStringLiteral("changeTenant")); }
    QString selectCompany() const { return text(QStringLiteral("selectCompany")); }
    QString selectCompanySubtitle() const { return text(QStringLiteral("selectCompanySubtitle")); }
    QString accountInactive() const { return text(QStringLiteral("accountInactive")); }
    QString back() const { return text(QStringLiteral("back")); }
    // The blocked panels come in pairs: each ...Title getter has a matching ...Msg getter, and a
    // page shows both.
    QString blockedPaymentTitle() const { return text(QStringLiteral("blockedPaymentTitle")); }
    QString blockedPaymentMsg() const { return text(QStringLiteral("blockedPaymentMsg")); }
    QString maintenanceTitle() const { return text(QStringLiteral("maintenanceTitle")); }
    QString maintenanceMsg() const { return text(QStringLiteral("maintenanceMsg")); }
    QString suspendedTitle() const { return text(QStringLiteral("suspendedTitle")); }
    QString suspendedMsg() const { return text(QStringLiteral("suspendedMsg")); }
    // The navigation labels for the administrator's menu run from here to systemGroup; the
    // ...Group keys name the menu sections.
    QString dashboard() const { return text(QStringLiteral("dashboard")); }
    QString buildings() const { return text(QStringLiteral("buildings")); }
    QString residents() const { return text(QStringLiteral("residents")); }
    QString visits() const { return text(QStringLiteral("visits")); }
    QString vehicles() const { return text(QStringLiteral("vehicles")); }
    QString parcels() const { return text(QStringLiteral("parcels")); }
    QString bookings() const { return text(QStringLiteral("bookings")); }
    QString claims() const { return text(QStringLiteral("claims")); }
    QString newsLabel() const { return text(QStringLiteral("newsLabel")); }
    QString alerts() const { return text(QStringLiteral("alerts")); }
    QString delinquency() const { return text(QStringLiteral("delinquency")); }
    QString fees() const { return text(QStringLiteral("fees")); }
    QString receivables() const { return text(QStringLiteral("receivables")); }
    QString services() const { return text(QStringLiteral("services")); }
    QString audit() const { return text(QStringLiteral("audit")); }
    QString assemblies() const { return text(QStringLiteral("assemblies")); }
    QString users() const { return text(QStringLiteral("users")); }
    QString settingsLabel() const { return text(QStringLiteral("settingsLabel")); }
    QString faq() const { return text(QStringLiteral("faq")); }
    QString agenda() const { return text(QStringLiteral("agenda")); }
    QString accessGroup() const { return text(QStringLiteral("accessGroup")); }
    QString communicationGroup() const { return text(QStringLiteral("communicationGroup")); }
    QString financeGroup() const { return text(QStringLiteral("financeGroup")); }
    QString systemGroup() const { return text(QStringLiteral("systemGroup")); }
    // Role names shown for the signed-in administrator, resolved like every other label.
    QString roleCompanyAdmin() const { return text(QStringLiteral("roleCompanyAdmin")); }
    QString roleBuildingAdmin() const { return text(QStringLiteral("roleBuildingAdmin")); }
    QString logout() const { return text(QStringLiteral("logout")); }
    QString darkMode() const { return text(QStringLiteral("darkMode")); }
    QString lightMode() const { return text(QStringLiteral("lightMode")); }
    // Compares only the language, because every label is derived from it. Two values built from
    // "es" are equal even if one came from the default constructor.
    friend bool operator==(const AppStrings &a, const AppStrings &b) { return a.m_language == b.m_language; }
    friend bool operator!=(const AppStrings &a, const AppStrings &b) { return !(a == b); }

private:
    QString m_language;
};
