// Fees, payments and payment methods: the administrator's fee list (with
// data, empty, failed, a receipt open in the viewer), the creation sheet in
// its three modes (the service mode with its consumption box, preview and
// warnings), the payment sheets, the payment methods with their sheet, and
// the resident's fees (sections open, empty, failed); the delinquency screen
// (with data, without delinquents, failed, without the collections module)
// with its penalty-rule, reminder-rule and commitment sheets; the services
// with their creation sheet, the readings of a period with the reading and
// bill sheets; the accounts receivable. Nothing here changes the gallery
// server's records.
#include "KaveloServerProcess.h"
#include "SceneSteps.h"
#include "AppContext.h"
#include "core/Json.h"
#include "core/VariantList.h"
#include "models/finance/Commitment.h"
#include "models/finance/CollectionRules.h"
#include "models/finance/Fee.h"
#include "session/ApiClient.h"
#include "session/SessionController.h"
#include "platform/MemoryImagePicker.h"
#include "screens/finance/AdminCuotasScreen.h"
#include "scenes/SceneGroups.h"

#include <QBuffer>
#include <QDate>
#include <QImage>
#include <QJsonDocument>
#include <QPainter>
#include <stdexcept>

namespace kavelo::gallery {

namespace {

// A building and one of its fees, as the fee list hands them to a sheet.
QVariantMap withFee(const char *json)
{
    // Parses the fee JSON and adds it as "fee" beside the building property. Malformed JSON hands
    // Fee::fromJson an empty object rather than throwing.
    const Fee fee = Fee::fromJson(QJsonDocument::fromJson(QByteArray(json)).object());
    QVariantMap properties = buildingProperty("bld-tds-1");
    properties.insert(QStringLiteral("fee"), QVariant::fromValue(fee));
    return properties;
}

// A partly paid fee: 400 due and three payments of 100, 150 and 100, 350 in all, leaving 50. The
// payment sheet enters exactly 50.00 against it, and the history sheet gets three payments to
// show.
const char *const kPartialFee = R"({"id":"fee-tds-7","description":"Mantenimiento - mes en curso","amount":400,
    "status":"PARTIAL","unit":{"number":"B-102"},"payments":[{"amount":100},{"amount":150},{"amount":100}]})";
// A pending fee of 350 with no payments field. It is used for the refused payment and for the
// empty history.
const char *const kPendingFee = R"({"id":"fee-tds-3","description":"Mantenimiento - mes en curso","amount":350,
    "status":"PENDING","unit":{"number":"A-301"}})";

// A QR-like square for the method sheet's upload.
QByteArray qrPng()
{
    // Fills a white 240 by 240 image with a 12 by 12 grid of 20 pixel cells and paints a cell
    // black when (7x + 3y + xy) mod 5 is below 2. For example, cell (0, 0) gives 0 and is black,
    // (1, 0) gives 7 mod 5 = 2 and stays white, and (1, 1) gives 11 mod 5 = 1 and is black.
    QImage image(240, 240, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
            if ((x * 7 + y * 3 + x * y) % 5 < 2)
                p.drawRect(x * 20, y * 20, 20, 20);
    // The painter is ended before save. The PNG bytes then go into a byte array through a QBuffer,
    // as with the evidence photo in the community scenes.
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QCoro::Task<> signInAdmin(SceneEnv *env)
{
    co_await signIn(env, QStringLiteral("empresa@torres-del-sol.pe"));
}

QCoro::Task<> signInResident(SceneEnv *env)
{
    co_await signIn(env, QStringLiteral("residente@torres-del-sol.pe"));
}

// Lives in "Torres del Sol - Miraflores", where no fee was issued.
QCoro::Task<> signInResidentWithoutFees(SceneEnv *env)
{
    co_await signIn(env, QStringLiteral("sofia.torres@correo.pe"));
}

// The failing helpers here sign in first and only then queue a 500 for one GET path, where * takes
// the building id, so requests made while signing in cannot meet the fault.
QCoro::Task<> feesFail(SceneEnv *env)
{
    co_await signInAdmin(env);
    env->server->queueFault(QStringLiteral("GET"), QStringLiteral("/buildings/*/fees"), 500);
}

QCoro::Task<> methodsFail(SceneEnv *env)
{
    co_await signInAdmin(env);
    env->server->queueFault(QStringLiteral("GET"), QStringLiteral("/buildings/*/payment-methods"), 500);
}

QCoro::Task<> myFeesFail(SceneEnv *env)
{
    co_await signInResident(env);
    env->server->queueFault(QStringLiteral("GET"), QStringLiteral("/me/fees"), 500);
}

// Only waits 800 ms. It is the drive step of the four default scenes that list it below.
QCoro::Task<> imagesLoaded(SceneEnv *)
{
    pause(800);
    co_return;
}

// The first receipt of the list, open in the viewer.
QCoro::Task<> openReceipt(SceneEnv *env)
{
    // Reads the fee list from the screen when it is an AdminCuotasScreen and keeps the receipt URL
    // of the first fee that has one. If the cast fails, the loop runs over an empty list and the
    // URL stays empty.
    QString url;
    const auto *list = qobject_cast<AdminCuotasScreen *>(env->screen);
    for (const Fee &fee : list ? list->fees() : QList<Fee>()) {
        if (fee.hasReceipt()) {
            url = fee.receiptUrlText();
            break;
        }
    }
    // The viewer is found by object name among the view's descendants. With no URL or no viewer
    // the step throws; otherwise the URL goes to the viewer's show method as a QVariant, followed
    // by a 1.2 s pause.
    QObject *viewer = env->view->findChild<QObject *>(QStringLiteral("imageViewer"));
    if (url.isEmpty() || !viewer)
        throw std::runtime_error("no receipt to open");
    QMetaObject::invokeMethod(viewer, "show", Q_ARG(QVariant, url));
    pause(1200);
    co_return;
}

QCoro::Task<> bulkFilled(SceneEnv *env)
{
    // Fills description, amount and due date in the sheet's starting mode; nothing is submitted.
    setScreenProperty(env, "description", QStringLiteral("Expensa marzo 2026"));
    setScreenProperty(env, "amount", QStringLiteral("350"));
    setScreenProperty(env, "dueDate", QStringLiteral("2026-03-10"));
    co_return;
}

QCoro::Task<> bulkRefused(SceneEnv *env)
{
    // Only the amount is filled before submit, so description and due date are empty when the
    // sheet checks them.
    setScreenProperty(env, "amount", QStringLiteral("350"));
    callScreen(env, "submit");
    co_return;
}

QCoro::Task<> individualFilled(SceneEnv *env)
{
    // Mode 0 with a decimal amount. The final wait holds the step until the sheet's unit list has
    // finished loading.
    setScreenProperty(env, "modeIndex", 0);
    setScreenProperty(env, "description", QStringLiteral("Reparación de intercomunicador"));
    setScreenProperty(env, "amount", QStringLiteral("85.50"));
    setScreenProperty(env, "dueDate", QStringLiteral("2026-03-15"));
    waitUntil([env] { return !env->screen->property("unitsLoading").toBool(); });
    co_return;
}

// The service mode on a service, with its preview computed.
void previewService(SceneEnv *env, const char *serviceName, const char *amount)
{
    // A plain function, not a task, so its waits run inside the caller's step. It switches to mode
    // 2, waits for the services to load and picks the service by its displayed name. The name goes
    // through fromUtf8 because one service name has an accented letter. A name that is not listed
    // throws.
    setScreenProperty(env, "modeIndex", 2);
    waitUntil([env] { return !env->screen->property("servicesLoading").toBool(); });
    const int index = env->screen->property("serviceNames").toStringList().indexOf(QString::fromUtf8(serviceName));
    if (index < 0)
        throw std::runtime_error("no such service");
    setScreenProperty(env, "serviceIndex", index);
    // Pauses 600 ms after the service is chosen, before the amount and due date are set.
    pause(600);
    // The amount is optional: nullptr leaves the sheet's amount as it is, as in the water preview,
    // while the light preview passes 333.33.
    if (amount)
        setScreenProperty(env, "amount", QLatin1String(amount));
    setScreenProperty(env, "dueDate", QStringLiteral("2026-03-20"));
    callScreen(env, "calculate");
    // After calculate, the wait needs both conditions. A finished calculation alone is not enough;
    // it must also have produced preview lines.
    waitUntil([env] {
        return !env->screen->property("previewing").toBool() && env->screen->property("hasPreviewLines").toBool();
    });
}

QCoro::Task<> waterPreview(SceneEnv *env)
{
    previewService(env, "Agua", nullptr);
    co_return;
}

QCoro::Task<> lightPreview(SceneEnv *env)
{
    previewService(env, "Luz de áreas comunes", "333.33");
    co_return;
}

QCoro::Task<> waterRefused(SceneEnv *env)
{
    // The same water preview, followed by submit.
    previewService(env, "Agua", nullptr);
    callScreen(env, "submit");
    co_return;
}

QCoro::Task<> paymentFilled(SceneEnv *env)
{
    // 50.00 is exactly the balance left on the partial fee (400 minus the 350 already paid).
    // Method index 0 and an operation number complete the form.
    setScreenProperty(env, "amount", QStringLiteral("50.00"));
    setScreenProperty(env, "methodIndex", 0);
    setScreenProperty(env, "operationNumber", QStringLiteral("00458812"));
    co_return;
}

QCoro::Task<> paymentRefused(SceneEnv *env)
{
    // Zero amount on the pending fee, then submit.
    setScreenProperty(env, "amount", QStringLiteral("0"));
    callScreen(env, "submit");
    co_return;
}

QCoro::Task<> askVoid(SceneEnv *env)
{
    // Asks to void payment pay-tds-2 and pauses 300 ms, giving the confirm-void state.
    callScreen(env, "askVoid", QStringLiteral("pay-tds-2"));
    pause(300);
    co_return;
}

QCoro::Task<> askDeleteMethod(SceneEnv *env)
{
    // Asks to delete method pm-tds-2 and pauses, giving the confirm-delete state.
    callScreen(env, "askDelete", QStringLiteral("pm-tds-2"));
    pause(300);
    co_return;
}

QCoro::Task<> methodFilled(SceneEnv *env)
{
    // Sets type index 1, a name and account text, then loads a QR-like PNG into the in-memory
    // picker before pickImage is called, so the pick is answered at once. The wait ends when the
    // sheet reports hasImage, and a different picker type throws.
    setScreenProperty(env, "typeIndex", 1);
    setScreenProperty(env, "name", QStringLiteral("Plin portería"));
    setScreenProperty(env, "accountInfo", QStringLiteral("912 000 111"));
    auto *picker = dynamic_cast<MemoryImagePicker *>(env->context->platform().imagePicker.get());
    if (!picker)
        throw std::runtime_error("the platform's image picker is not the in-memory one");
    picker->next = PickedImage{qrPng(), QStringLiteral("qr.png"), QStringLiteral("image/png")};
    callScreen(env, "pickImage");
    waitUntil([env] { return env->screen->property("hasImage").toBool(); });
    pause(500);
    co_return;
}

QCoro::Task<> methodRefused(SceneEnv *env)
{
    // Only a name, then submit.
    setScreenProperty(env, "name", QStringLiteral("Yape administración"));
    callScreen(env, "submit");
    co_return;
}

QCoro::Task<> sectionsOpen(SceneEnv *env)
{
    // Waits until the screen reports both payment methods and readings, then expands those two
    // sections and pauses 800 ms.
    waitUntil([env] {
        return env->screen->property("hasMethods").toBool() && env->screen->property("hasReadings").toBool();
    });
    setScreenProperty(env, "methodsExpanded", true);
    setScreenProperty(env, "readingsExpanded", true);
    pause(800);
    co_return;
}

// ---- delinquency ----

QCoro::Task<> delinquencyFails(SceneEnv *env)
{
    // Queues a 500 for the delinquency GET after sign-in.
    co_await signInAdmin(env);
    env->server->queueFault(QStringLiteral("GET"), QStringLiteral("/buildings/*/fees/delinquency"), 500);
}

QCoro::Task<> withoutCollections(SceneEnv *env)
{
    // Turns the collections feature off for the company before signing in. This changes the
    // server's company features; restoreCollections, the cleanup of the no-collections scene,
    // turns the feature back on.
    env->server->setCompanyFeatures(QStringLiteral("torres-del-sol"), {{"cobranza", false}});
    co_await signInAdmin(env);
}

QCoro::Task<> restoreCollections(SceneEnv *env)
{
    env->server->setCompanyFeatures(QStringLiteral("torres-del-sol"), {{"cobranza", true}});
    co_return;
}

// A sheet's own copy of the building's list, as the delinquency screen hands it.
template<typename T>
QCoro::Task<> fillItems(SceneEnv *env, QString tail)
{
    // Fetches the list under building bld-tds-1 with the signed-in session's API client, decodes
    // it into a list of T and sets it as the sheet's items, then pauses 300 ms. The tail picks
    // which list: penalty rules, reminder rules or commitments.
    const QJsonValue json = co_await env->context->session().apiClient().get(QStringLiteral("/buildings/bld-tds-1/") + tail);
    setScreenProperty(env, "items", toVariantList(json::decodeList<T>(json)));
    pause(300);
}

QVariantMap sheetProperties()
{
    // Starting properties for the three delinquency sheets: an empty items list and a null owner.
    // The empty states use them as they are, and the other states fill items in their drive step.
    QVariantMap properties = buildingProperty("bld-tds-1");
    properties.insert(QStringLiteral("items"), QVariantList());
    properties.insert(QStringLiteral("owner"), QVariant::fromValue<QObject *>(nullptr));
    return properties;
}

QCoro::Task<> penaltyRules(SceneEnv *env)
{
    co_await fillItems<PenaltyRule>(env, QStringLiteral("fees/penalty-rules"));
}

QCoro::Task<> penaltyForm(SceneEnv *env)
{
    // Loads the rules, then opens the form.
    co_await penaltyRules(env);
    callScreen(env, "openForm");
}

QCoro::Task<> penaltyRefused(SceneEnv *env)
{
    // Builds on penaltyForm, with the rules loaded and the form open, then puts a word in the
    // amount field and saves.
    co_await penaltyForm(env);
    setScreenProperty(env, "amount", QStringLiteral("veinte"));
    callScreen(env, "save");
}

QCoro::Task<> reminderRules(SceneEnv *env)
{
    co_await fillItems<ReminderRule>(env, QStringLiteral("collections/reminder-rules"));
}

QCoro::Task<> reminderForm(SceneEnv *env)
{
    // Loads the reminder rules, opens the form and toggles its email option.
    co_await reminderRules(env);
    callScreen(env, "openForm");
    callScreen(env, "toggleEmail");
}

QCoro::Task<> reminderRefused(SceneEnv *env)
{
    // Loads the rules, opens the form, toggles the app option and saves, giving the invalid state.
    co_await reminderRules(env);
    callScreen(env, "openForm");
    callScreen(env, "toggleApp");
    callScreen(env, "save");
}

QCoro::Task<> commitments(SceneEnv *env)
{
    // Fills the sheet with the building's commitments.
    co_await fillItems<Commitment>(env, QStringLiteral("collections/commitments"));
}

// ---- services, readings, receivables ----

QCoro::Task<> servicesFail(SceneEnv *env)
{
    co_await signInAdmin(env);
    env->server->queueFault(QStringLiteral("GET"), QStringLiteral("/buildings/*/services"), 500);
}

QCoro::Task<> periodFails(SceneEnv *env)
{
    co_await signInAdmin(env);
    // The pattern covers the readings of any service in any building.
    env->server->queueFault(QStringLiteral("GET"), QStringLiteral("/buildings/*/services/*/readings"), 500);
}

QCoro::Task<> receivablesFail(SceneEnv *env)
{
    co_await signInAdmin(env);
    env->server->queueFault(QStringLiteral("GET"), QStringLiteral("/buildings/*/fees/account-statement"), 500);
}

QCoro::Task<> unitsLoaded(SceneEnv *env)
{
    // Waits for the units to load, then names the service; nothing is submitted.
    waitUntil([env] { return !env->screen->property("unitsLoading").toBool(); });
    setScreenProperty(env, "name", QStringLiteral("Luz de cocheras"));
    co_return;
}

// Three units of Torre B checked with coefficients that miss 100 %.
QCoro::Task<> customCoefficients(SceneEnv *env)
{
    co_await unitsLoaded(env);
    // Method index 1 and scope index 1 are set first. The three units then get a coefficient of 30
    // each and are toggled, so the total is 3 × 30 = 90, ten short of 100. setCoefficient takes
    // two arguments, so it is invoked directly.
    setScreenProperty(env, "methodIndex", 1);
    setScreenProperty(env, "scopeIndex", 1);
    // The coefficients first, so the rows are drawn with them.
    const QStringList ids{"unt-tds-1-b-101", "unt-tds-1-b-201", "unt-tds-1-b-301"};
    for (const QString &id : ids)
        QMetaObject::invokeMethod(env->screen, "setCoefficient", Q_ARG(QString, id), Q_ARG(QString, QStringLiteral("30")));
    for (const QString &id : ids)
        callScreen(env, "toggleUnit", id);
    pause(300);
}

QCoro::Task<> customWithoutUnits(SceneEnv *env)
{
    // Scope index 1 with no unit toggled, then submit, so the sheet has no chosen units to check.
    co_await unitsLoaded(env);
    setScreenProperty(env, "scopeIndex", 1);
    callScreen(env, "submit");
}

QCoro::Task<> lastMonth(SceneEnv *env)
{
    // Picks the month before the current one and moves the year picker to index 1 when that month
    // falls in the previous year. In January, last is December of the previous year, so yearIndex
    // becomes 1 and monthIndex 11; in May only monthIndex changes, to 4 - 1 = 3.
    const QDate last = QDate::currentDate().addMonths(-1);
    if (last.year() != QDate::currentDate().year())
        setScreenProperty(env, "yearIndex", 1);
    setScreenProperty(env, "monthIndex", last.month() - 1);
    // Waits until that period's load has finished.
    waitUntil([env] { return !env->screen->property("loading").toBool(); });
    co_return;
}

QVariantMap readingProperties()
{
    // Properties for the reading sheet: the water service, unit B-402, and the month and year
    // current when the scene list is built.
    QVariantMap properties = buildingProperty("bld-tds-1");
    properties.insert(QStringLiteral("serviceId"), QStringLiteral("srv-tds-agua"));
    properties.insert(QStringLiteral("unitId"), QStringLiteral("unt-tds-1-b-402"));
    properties.insert(QStringLiteral("unitNumber"), QStringLiteral("B-402"));
    properties.insert(QStringLiteral("month"), QDate::currentDate().month());
    properties.insert(QStringLiteral("year"), QDate::currentDate().year());
    return properties;
}

QVariantMap readingsProperties()
{
    // The readings screen needs only the service id and its displayed name.
    QVariantMap properties = buildingProperty("bld-tds-1");
    properties.insert(QStringLiteral("serviceId"), QStringLiteral("srv-tds-agua"));
    properties.insert(QStringLiteral("serviceName"), QStringLiteral("Agua"));
    return properties;
}

// Bill sheet properties, with amount and consumption passed as text. The invalid scene passes two
// empty strings, so save meets empty fields.
QVariantMap billProperties(const char *amount, const char *consumption)
{
    QVariantMap properties = buildingProperty("bld-tds-1");
    properties.insert(QStringLiteral("serviceId"), QStringLiteral("srv-tds-agua"));
    properties.insert(QStringLiteral("month"), QDate::currentDate().month());
    properties.insert(QStringLiteral("year"), QDate::currentDate().year());
    properties.insert(QStringLiteral("amount"), QString::fromLatin1(amount));
    properties.insert(QStringLiteral("consumption"), QString::fromLatin1(consumption));
    return properties;
}

QCoro::Task<> readingBelowPrevious(SceneEnv *env)
{
    // Saves 2700 as the reading and waits until loading ends, for the below-previous state.
    setScreenProperty(env, "reading", QStringLiteral("2700"));
    callScreen(env, "save");
    waitUntil([env] { return !env->screen->property("loading").toBool(); });
    co_return;
}

QCoro::Task<> readingRefused(SceneEnv *env)
{
    // A word instead of a number, then save.
    setScreenProperty(env, "reading", QStringLiteral("mil"));
    callScreen(env, "save");
    co_return;
}

QCoro::Task<> billRefused(SceneEnv *env)
{
    callScreen(env, "save");
    co_return;
}

} // namespace

// Every scene here is prepared by a sign-in, or by a helper that signs in and then queues a fault
// or changes a feature. Building bld-tds-3 supplies the admin screens' empty states.
QList<Scene> financeScenes()
{
    QList<Scene> scenes;
    scenes << viewScene("admin", "AdminCuotasScreen", "", buildingProperty("bld-tds-1"), signInAdmin)
           << viewScene("admin", "AdminCuotasScreen", "empty", buildingProperty("bld-tds-3"), signInAdmin)
           << viewScene("admin", "AdminCuotasScreen", "error", buildingProperty("bld-tds-1"), feesFail)
           << viewScene("admin", "AdminCuotasScreen", "receipt", buildingProperty("bld-tds-1"), signInAdmin, openReceipt)
           << viewScene("admin", "CreateFeeSheet", "", buildingProperty("bld-tds-1"), signInAdmin, bulkFilled)
           << viewScene("admin", "CreateFeeSheet", "invalid", buildingProperty("bld-tds-1"), signInAdmin, bulkRefused)
           << viewScene("admin", "CreateFeeSheet", "individual", buildingProperty("bld-tds-1"), signInAdmin, individualFilled)
           << viewScene("admin", "CreateFeeSheet", "service", buildingProperty("bld-tds-1"), signInAdmin, waterPreview)
           << viewScene("admin", "CreateFeeSheet", "service-refused", buildingProperty("bld-tds-1"), signInAdmin, waterRefused)
           << viewScene("admin", "CreateFeeSheet", "service-percentage", buildingProperty("bld-tds-1"), signInAdmin, lightPreview)
           << viewScene("admin", "RegisterPaymentSheet", "", withFee(kPartialFee), signInAdmin, paymentFilled)
           << viewScene("admin", "RegisterPaymentSheet", "invalid", withFee(kPendingFee), signInAdmin, paymentRefused)
           << viewScene("admin", "PaymentHistorySheet", "", withFee(kPartialFee), signInAdmin, imagesLoaded)
           << viewScene("admin", "PaymentHistorySheet", "empty", withFee(kPendingFee), signInAdmin)
           << viewScene("admin", "PaymentHistorySheet", "confirm-void", withFee(kPartialFee), signInAdmin, askVoid)
           << viewScene("admin", "AdminMetodosPagoScreen", "", buildingProperty("bld-tds-1"), signInAdmin, imagesLoaded)
           << viewScene("admin", "AdminMetodosPagoScreen", "empty", buildingProperty("bld-tds-3"), signInAdmin)
           << viewScene("admin", "AdminMetodosPagoScreen", "error", buildingProperty("bld-tds-1"), methodsFail)
           << viewScene("admin", "AdminMetodosPagoScreen", "confirm-delete", buildingProperty("bld-tds-1"), signInAdmin,
                    askDeleteMethod)
           << viewScene("admin", "CreateMethodSheet", "", buildingProperty("bld-tds-1"), signInAdmin, methodFilled)
           << viewScene("admin", "CreateMethodSheet", "invalid", buildingProperty("bld-tds-1"), signInAdmin, methodRefused)
           << viewScene("resident", "ResidentCuotasScreen", "", {}, signInResident, imagesLoaded)
           << viewScene("resident", "ResidentCuotasScreen", "sections-open", {}, signInResident, sectionsOpen)
           << viewScene("resident", "ResidentCuotasScreen", "empty", {}, signInResidentWithoutFees)
           << viewScene("resident", "ResidentCuotasScreen", "error", {}, myFeesFail)
           << viewScene("admin", "AdminMorosidadScreen", "", buildingProperty("bld-tds-1"), signInAdmin)
           << viewScene("admin", "AdminMorosidadScreen", "empty", buildingProperty("bld-tds-3"), signInAdmin)
           << viewScene("admin", "AdminMorosidadScreen", "error", buildingProperty("bld-tds-1"), delinquencyFails)
           << viewScene("admin", "PenaltyRulesSheet", "", sheetProperties(), signInAdmin, penaltyRules)
           << viewScene("admin", "PenaltyRulesSheet", "empty", sheetProperties(), signInAdmin)
           << viewScene("admin", "PenaltyRulesSheet", "form", sheetProperties(), signInAdmin, penaltyForm)
           << viewScene("admin", "PenaltyRulesSheet", "invalid", sheetProperties(), signInAdmin, penaltyRefused)
           << viewScene("admin", "ReminderRulesSheet", "", sheetProperties(), signInAdmin, reminderRules)
           << viewScene("admin", "ReminderRulesSheet", "form", sheetProperties(), signInAdmin, reminderForm)
           << viewScene("admin", "ReminderRulesSheet", "invalid", sheetProperties(), signInAdmin, reminderRefused)
           << viewScene("admin", "CommitmentsSheet", "", sheetProperties(), signInAdmin, commitments)
           << viewScene("admin", "CommitmentsSheet", "empty", sheetProperties(), signInAdmin);
    // The no-collections scene is built apart from the list so that its cleanup can be set before
    // it is added.
    Scene noCollections =
        viewScene("admin", "AdminMorosidadScreen", "no-collections", buildingProperty("bld-tds-1"), withoutCollections);
    noCollections.cleanup = restoreCollections;
    scenes << noCollections;

    scenes << viewScene("admin", "AdminServiciosScreen", "", buildingProperty("bld-tds-1"), signInAdmin)
           << viewScene("admin", "AdminServiciosScreen", "empty", buildingProperty("bld-tds-3"), signInAdmin)
           << viewScene("admin", "AdminServiciosScreen", "error", buildingProperty("bld-tds-1"), servicesFail)
           << viewScene("admin", "CreateServiceSheet", "", buildingProperty("bld-tds-1"), signInAdmin, unitsLoaded)
           << viewScene("admin", "CreateServiceSheet", "coefficients", buildingProperty("bld-tds-1"), signInAdmin,
                        customCoefficients)
           << viewScene("admin", "CreateServiceSheet", "invalid", buildingProperty("bld-tds-1"), signInAdmin,
                        customWithoutUnits)
           << viewScene("admin", "AdminServicioLecturasScreen", "", readingsProperties(), signInAdmin, imagesLoaded)
           << viewScene("admin", "AdminServicioLecturasScreen", "last-month", readingsProperties(), signInAdmin, lastMonth)
           << viewScene("admin", "AdminServicioLecturasScreen", "error", readingsProperties(), periodFails)
           << viewScene("admin", "MeterReadingSheet", "", readingProperties(), signInAdmin)
           << viewScene("admin", "MeterReadingSheet", "invalid", readingProperties(), signInAdmin, readingRefused)
           << viewScene("admin", "MeterReadingSheet", "below-previous", readingProperties(), signInAdmin,
                        readingBelowPrevious)
           << viewScene("admin", "UtilityBillSheet", "", billProperties("350.5", "180.75"), signInAdmin)
           << viewScene("admin", "UtilityBillSheet", "invalid", billProperties("", ""), signInAdmin, billRefused)
           << viewScene("admin", "AdminCuentasPorCobrarScreen", "", buildingProperty("bld-tds-1"), signInAdmin)
           << viewScene("admin", "AdminCuentasPorCobrarScreen", "empty", buildingProperty("bld-tds-3"), signInAdmin)
           << viewScene("admin", "AdminCuentasPorCobrarScreen", "error", buildingProperty("bld-tds-1"), receivablesFail);
    return scenes;
}

} // namespace kavelo::gallery
