// Every kind of card draws what people stored as typed: a title, a body or a
// name holding bold, a font change, a link and an image shows its tags
// literally, in light and dark, without a QML warning. Each card gets its
// record decoded from a small answer whose texts all hold that markup.
// KAVELO_RENDER_DIR=<folder> also writes each card as PNGs.
#include "StoredText.h"
#include "UiHarness.h"
#include "testmain.h"

#include "KavTheme.h"
#include "models/Building.h"
#include "models/ChangelogRelease.h"
#include "models/access/Vehicle.h"
#include "models/access/Visit.h"
#include "models/communications/Alert.h"
#include "models/communications/DocSummary.h"
#include "models/communications/Notification.h"
#include "models/communications/Post.h"
#include "models/communications/ResidentPost.h"
#include "models/community/AdminAssembly.h"
#include "models/community/Booking.h"
#include "models/community/Claim.h"
#include "models/community/CommonArea.h"
#include "models/community/Occurrence.h"
#include "models/community/ResidentAssembly.h"
#include "models/community/ResidentBooking.h"
#include "models/community/ResidentClaim.h"
#include "models/console/AuditLog.h"
#include "models/console/Company.h"
#include "models/console/FeedbackItem.h"
#include "models/finance/DelinquencyReport.h"
#include "models/finance/Fee.h"
#include "models/finance/Payment.h"
#include "models/finance/PaymentMethod.h"
#include "models/people/AppUserRow.h"
#include "models/people/Resident.h"
#include "models/property/Unit.h"
#include "models/settings/AuditEntry.h"
#include "screens/account/CompanyTile.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

using namespace kavelo::test;

namespace {

// Every markup field below uses this one value, so each place a card shows stored text carries the
// same markup for checkStoredText to inspect.
const QString M = StoredMarkup;

// A person whose name and last name were typed with markup.
QJsonObject person()
{
    // This is the nested user record for claims, visits, payments, audit entries, feedback and
    // residents. Its name, lastName and email all carry the markup, so any card that prints the
    // person's name counts as a place.
    return {{"id", "u-m"}, {"name", M}, {"lastName", M}, {"email", M}};
}

// A unit whose number and first resident carry markup.
QJsonObject unit()
{
    // The floor stays a plain number. The unit number, the tower name and the first resident's
    // person all carry markup. Claim, vehicle, fee, delinquent, resident and unit rows nest this
    // object.
    return {{"id", "un-m"},
            {"number", M},
            {"floor", QJsonObject{{"number", 3}}},
            {"tower", QJsonObject{{"name", M}}},
            {"residents", QJsonArray{QJsonObject{{"user", person()}}}}};
}

// A fresh record is decoded on each call, so AdminAssemblyCard and AssemblyCard never share one.
// Markup sits in the title, the description and the single option's label and description, and
// both rows ask for at least three places.
Assembly assembly()
{
    return Assembly::fromJson({{"id", "as-m"},
                               {"title", M},
                               {"description", M},
                               {"status", "ACTIVE"},
                               {"startsAt", "2026-03-01T15:00:00.000Z"},
                               {"endsAt", "2026-03-20T15:00:00.000Z"},
                               {"options", QJsonArray{QJsonObject{{"id", "o1"}, {"label", M}, {"description", M}}}}});
}

// This returns raw JSON rather than a decoded record, so ChangelogCard and ReleaseCard each decode
// their own copy. Markup sits in the summary and in the one change's title and detail. The version
// and date stay plain, so they cannot add places.
QJsonObject release()
{
    return {{"version", "1.4.0"},
            {"date", "2026-03-01"},
            {"summary", M},
            {"changes", QJsonArray{QJsonObject{{"kind", "feat"}, {"title", M}, {"detail", M}}}}};
}

} // namespace

// Each data row loads one card view with its properties and runs the stored-text check on the
// loaded tree, once in light and once in dark. No server is started, because every record is
// decoded locally.
class TestStoredTextCards : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every row. Any warning message fails the row, and the theme goes back to light,
    // so a row that failed midway through the dark pass cannot leave the next row dark.
    void init()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        KavTheme::instance()->setDark(false);
    }

    // Each row gives the QML view to load, the properties handed to it, and the lowest number of
    // stored-text places the check must find.
    void cardShowsStoredTextAsTyped_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QVariantMap>("properties");
        QTest::addColumn<int>("places"); // texts of the card that show stored text, at least
        // The view name serves as both the row tag and the view to load.
        const auto row = [](const char *view, QVariantMap properties, int places) {
            QTest::newRow(view) << QString::fromLatin1(view) << properties << places;
        };
        // Most cards take their record under the single property "entry". This generic lambda
        // wraps any decoded record type into that map.
        const auto entry = [](auto record) { return QVariantMap{{"entry", QVariant::fromValue(record)}}; };

        // News, alerts, notifications, documents.
        row("PostCard", entry(Post::fromJson({{"id", "p-m"}, {"title", M}, {"content", M}, {"isPublished", true}})), 2);
        // The resident post is decoded from a title and content alone, without an id. Both fields
        // carry markup, so two places are expected.
        row("ResidentPostCard", entry(ResidentPost::fromJson({{"title", M}, {"content", M}})), 2);
        row("AlertCard", entry(Alert::fromJson({{"id", "al-m"}, {"type", "WATER"}, {"title", M}, {"message", M}})), 2);
        row("NotificationCard",
            entry(Notification::fromJson({{"id", "n-m"}, {"title", M}, {"message", M}, {"isRead", false}})), 2);
        // Only the title carries markup here; the type and timestamp are plain. The row therefore
        // needs just one place.
        row("DocumentCard",
            entry(DocSummary::fromJson(
                {{"id", "d-m"}, {"title", M}, {"type", "REGULATION"}, {"updatedAt", "2026-03-01T15:00:00.000Z"}})),
            1);

        // Community.
        AdminAssembly admin;
        // AdminAssembly is filled by hand rather than decoded. Only its assembly member is set,
        // and every other member keeps its default.
        admin.assembly = assembly();
        row("AdminAssemblyCard", entry(admin), 3);
        // ResidentAssembly::of pairs the assembly with a fixed instant that falls between its
        // startsAt and endsAt, together with false and an empty list.
        row("AssemblyCard",
            entry(ResidentAssembly::of(assembly(), QDateTime::fromString("2026-03-05T15:00:00Z", Qt::ISODate), false, {})),
            3);
        // The name and description carry markup, which accounts for two places.
        row("AreaCard", entry(CommonArea::fromJson({{"id", "ar-m"}, {"name", M}, {"description", M}})), 2);
        // A booking's only markup is the nested area name, so one place suffices.
        row("BookingCard",
            entry(Booking::fromJson(
                {{"id", "b-m"}, {"area", QJsonObject{{"name", M}}}, {"date", "2026-03-05T10:00:00"}, {"status", "PENDING"}})),
            1);
        row("ResidentBookingCard",
            entry(ResidentBooking::fromJson({{"area", QJsonObject{{"name", M}}},
                                             {"date", "2026-03-05T10:00:00"},
                                             {"startTime", "10:00"},
                                             {"endTime", "11:00"}})),
            1);
        // One claim object feeds both ClaimCard and ProviderClaimCard, and each decodes its own
        // copy. The title and description carry markup, and the nested unit and user add more,
        // though only two places are required.
        const QJsonObject claim{{"id", "c-m"}, {"title", M}, {"description", M}, {"unit", unit()}, {"user", person()}};
        row("ClaimCard", entry(Claim::fromJson(claim)), 2);
        row("ProviderClaimCard", entry(Claim::fromJson(claim)), 2);
        // This claim has no unit or user, and the card is asked for one place.
        row("ResidentClaimCard", entry(ResidentClaim::fromJson({{"title", M}, {"description", M}})), 1);
        // The title, description and location all carry markup, which gives three places.
        row("OccurrenceCard",
            entry(Occurrence::fromJson(
                {{"eventId", "e-m"}, {"title", M}, {"description", M}, {"location", M}, {"start", "2026-03-05T10:00:00"}})),
            3);

        // Access.
        QVariantMap visit
            = entry(Visit::fromJson({{"id", "vi-m"}, {"visitorName", M}, {"destinationUnit", M}, {"createdBy", person()}}));
        // This extra property sits beside "entry", so the row covers VisitCard with history set to
        // true.
        visit.insert("history", true);
        row("VisitCard", visit, 2);
        // The plate, brand, model, colour and nested unit all carry markup, but the row asks only
        // for two places.
        row("VehicleCard",
            entry(Vehicle::fromJson(
                {{"id", "ve-m"}, {"plate", M}, {"brand", M}, {"vehicleModel", M}, {"color", M}, {"unit", unit()}})),
            2);

        // Finance.
        const QJsonObject fee{{"id", "f-m"}, {"description", M}, {"amount", 120}, {"unit", unit()}};
        // The same fee object is decoded separately for FeeCard and ResidentFeeCard. The amount is
        // plain, and markup sits in the description and the unit.
        row("FeeCard", entry(Fee::fromJson(fee)), 1);
        row("ResidentFeeCard", entry(Fee::fromJson(fee)), 1);
        row("PaymentCard",
            entry(Payment::fromJson({{"id", "pa-m"}, {"amount", 50}, {"operationNumber", M}, {"registeredBy", person()}})),
            1);
        // The type stays a plain code. The name and accountInfo carry markup.
        row("MethodCard",
            entry(PaymentMethod::fromJson({{"id", "m-m"}, {"type", "YAPE"}, {"name", M}, {"accountInfo", M}})), 2);
        // Markup reaches this card only through the nested unit. The numbers agree with each
        // other: a debt of 200 plus a surcharge of 10 gives the 210 owed.
        row("DelinquentCard",
            entry(Delinquent::fromJson({{"unit", unit()},
                                        {"feeCount", 2},
                                        {"totalDebt", 200},
                                        {"totalSurcharge", 10},
                                        {"totalOwed", 210},
                                        {"oldestDueDays", 45}})),
            2);
        // RuleCard takes loose properties instead of a record. Its toggle label is plain, so
        // markup comes only from the name and detail.
        row("RuleCard", {{"name", M}, {"detail", M}, {"toggleLabel", "Desactivar"}}, 2);

        // People and property.
        row("ResidentCard",
            {{"resident", QVariant::fromValue(Resident::fromJson({{"id", "r-m"}, {"unit", unit()}, {"user", person()}}))}},
            2);
        // UserCard reads its record from "user" and ResidentCard reads from "resident", not from
        // "entry".
        row("UserCard",
            {{"user", QVariant::fromValue(AppUserRow::fromJson(
                          {{"id", "u-m"}, {"name", M}, {"lastName", M}, {"email", M}, {"role", "RESIDENT"}}))}},
            2);
        row("BuildingCard", entry(Building::fromJson({{"id", "bl-m"}, {"name", M}, {"address", M}})), 2);
        // This decodes the same unit object that the other rows nest.
        row("UnitCard", entry(Unit::fromJson(unit())), 2);

        // Settings, help and the console.
        row("AuditEntryCard",
            entry(AuditEntry::fromJson({{"id", "au-m"},
                                        {"entityType", "Fee"},
                                        {"entityId", "f-m"},
                                        {"action", "UPDATE"},
                                        {"changes", QJsonObject{{"description", QJsonObject{{"old", M}, {"new", M}}}}},
                                        {"user", person()}})),
            2);
        // The extra "featured" flag is the only difference from the ReleaseCard row, and this row
        // asks for one more place.
        QVariantMap featured = entry(ChangelogRelease::fromJson(release()));
        featured.insert("featured", true);
        row("ChangelogCard", featured, 3);
        row("ReleaseCard", entry(ChangelogRelease::fromJson(release())), 2);
        // The subdomain is plain, so only the name counts.
        row("CompanyCard", entry(Company::fromJson({{"id", "co-m"}, {"name", M}, {"subdomain", "marcado"}})), 1);
        row("FeedbackCard",
            {{"item", QVariant::fromValue(
                          FeedbackItem::fromJson({{"id", "fb-m"}, {"title", M}, {"description", M}, {"user", person()}}))}},
            2);
        // The method and path are plain; only the description carries markup.
        row("TraceCard",
            {{"trace", QVariant::fromValue(
                           AuditLog::fromJson({{"id", "t-m"}, {"method", "POST"}, {"path", "/posts"}, {"description", M}}))}},
            1);
        // CompanyTile is filled field by field. Its web address stays plain, which leaves the name
        // as the one place.
        CompanyTile tile;
        tile.id = QStringLiteral("co-m");
        tile.name = M;
        tile.webAddress = QStringLiteral("marcado.kavelo.pe");
        row("CompanyTileView", {{"tile", QVariant::fromValue(tile)}}, 1);
    }

    void cardShowsStoredTextAsTyped()
    {
        QFETCH(QString, view);
        QFETCH(QVariantMap, properties);
        QFETCH(int, places);
        // These cards need no server, so the harness gets a fixed base address and no server
        // process is started.
        UiHarness ui(QStringLiteral("http://127.0.0.1:9/api/v1"));
        // The row fails at once if the view cannot be created with these properties.
        QVERIFY(ui.loadView(view, properties));
        for (const bool dark : {false, true}) {
            // Switching the theme before each check makes every fault and the place count hold for
            // both palettes.
            KavTheme::instance()->setDark(dark);
            // The short wait processes pending events, so the theme change reaches the items
            // before their texts are inspected.
            QTest::qWait(20);
            const StoredTextCheck check = checkStoredText(ui.rootItem());
            // All faults are joined one per line into the failure message.
            QVERIFY2(check.faults.isEmpty(), qPrintable(check.faults.join(u'\n')));
            // This is a lower bound: a card may show more places than the row names, but never
            // fewer.
            QVERIFY2(check.places >= places, qPrintable(QStringLiteral("%1 places").arg(check.places)));
        }
        // The theme is reset to light, so showBothThemes starts from the same theme on every row.
        KavTheme::instance()->setDark(false);
        // The "-markup" suffix keeps these images apart from images other tests write under the
        // bare view name.
        showBothThemes(ui, view + QStringLiteral("-markup"));
    }
};

KAVELO_TEST_MAIN(TestStoredTextCards)
#include "tst_stored_text_cards.moc"
