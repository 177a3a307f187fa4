/*
 * Builds the swipeable onboarding steps from the session and moves through them. stepsFor picks
 * the administrator or the resident sequence by role, then adds each module step only when its
 * conditions hold. Each sequence opens with a welcome step and ends with a ready step. The
 * constructor fixes the steps once from the session's state. next, back and forward move the
 * current index within range, and close reports finished(true).
 */
#include "screens/help/OnboardingGuideSheet.h"

#include "core/VariantList.h"
#include "session/SessionController.h"

namespace {

OnboardingStep step(const char *icon, const char *caption, const char *title, const char *text)
{
    // fromUtf8 keeps accented literals such as COMUNICACIÓN intact.
    return {QString::fromUtf8(icon), QString::fromUtf8(caption), QString::fromUtf8(title), QString::fromUtf8(text)};
}

bool isAdministrator(const SessionState &state)
{
    // With no user the role is empty, so the resident sequence is used.
    const QString role = state.user ? state.user->role : QString();
    return role == QLatin1String("BUILDING_ADMIN") || role == QLatin1String("COMPANY_ADMIN");
}

} // namespace

OnboardingGuideSheet::OnboardingGuideSheet(QObject *parent)
    : ScreenBase(parent)
    , m_steps(stepsFor(session().state()))
{
}

QList<OnboardingStep> OnboardingGuideSheet::stepsFor(const SessionState &s)
{
    // A module step needs both the tenant feature, under its Spanish module name, and the user's
    // access key; for example, the visits step needs feature visitas and access visits.
    const auto on = [&](const char *module, const char *access) {
        return s.hasFeature(QLatin1String(module)) && s.canAccess(QLatin1String(access));
    };
    QList<OnboardingStep> steps;
    if (isAdministrator(s)) {
        steps << step("dashboard", "BIENVENIDO", "Panel de administración",
                      "Gestiona tu edificio desde la palma de tu mano. Desliza para ver todo lo que puedes hacer.");
        if (s.canAccess(QStringLiteral("residents")))
            steps << step("groups", "RESIDENTES", "Gestiona tu comunidad",
                          "Registra residentes, asigna unidades y mantén actualizado el directorio de tu edificio.");
        if (on("reclamos", "claims"))
            steps << step("support_agent", "RECLAMOS", "Atiende los reportes",
                          "Recibe, asigna y da seguimiento a los reclamos de tus residentes en tiempo real.");
        if (on("finanzas", "fees"))
            steps << step("account_balance_wallet", "FINANZAS", "Control financiero",
                          "Cuotas, cobranza y morosidad en un solo lugar. Mantén las cuentas al día sin papeles.");
        // Alerts and news share one step: either feature together with either access is enough, so
        // a tenant with alertas and a user with only news access still sees it.
        if ((s.hasFeature(QStringLiteral("alertas")) || s.hasFeature(QStringLiteral("noticias")))
            && (s.canAccess(QStringLiteral("alerts")) || s.canAccess(QStringLiteral("news"))))
            steps << step("campaign", "COMUNICACIÓN", "Informa a tu comunidad",
                          "Envía alertas y noticias a todos los residentes con un solo toque.");
        if (on("visitas", "visits"))
            steps << step("qr_code_2", "ACCESO", "Control de acceso",
                          "Supervisa visitas, vehículos y todo el flujo de personas en tu edificio.");
        steps << step("check_circle", "LISTO", "¡Todo bajo control!",
                      "Abre el menú lateral para navegar entre módulos. El FAQ está disponible si necesitas ayuda.");
        return steps;
    }
    steps << step("apartment", "BIENVENIDO", "Tu edificio en tu bolsillo",
                  "Gestiona todo lo de tu departamento desde aquí. Desliza para ver qué puedes hacer.");
    if (on("visitas", "visits"))
        steps << step("qr_code_2", "ACCESO", "Autoriza visitas con QR",
                      "Genera un código QR para que tus visitas ingresen sin llamadas ni esperas en portería.");
    if (on("reclamos", "claims"))
        steps << step("report", "RECLAMOS", "Reporta lo que no funciona",
                      "Crea reclamos desde tu teléfono y haz seguimiento hasta que se resuelvan.");
    // The resident finance step checks only the features cobranza or finanzas, with no access
    // check.
    if (s.hasFeature(QStringLiteral("cobranza")) || s.hasFeature(QStringLiteral("finanzas")))
        steps << step("payments", "FINANZAS", "Consulta tus cuotas",
                      "Revisa cuotas pendientes e historial de pagos sin ir a la administración.");
    if (on("reservas", "bookings"))
        steps << step("event_available", "RESERVAS", "Reserva áreas comunes",
                      "Salón, piscina, gimnasio… Reserva con anticipación desde tu celular.");
    if (on("asambleas", "assemblies"))
        steps << step("how_to_vote", "COMUNIDAD", "Participa en asambleas",
                      "Mantente informado y ejerce tu voto en las decisiones de tu comunidad.");
    steps << step("check_circle", "LISTO", "¡Ya puedes empezar!",
                  "Encuentra todo desde el menú inferior. En \"Más\" tienes el FAQ si necesitas ayuda.");
    return steps;
}

QVariantList OnboardingGuideSheet::stepList() const
{
    return toVariantList(m_steps);
}

void OnboardingGuideSheet::setCurrent(int index)
{
    // Clamps to the valid range, so back() on the first step and next() on the last change
    // nothing. Both sequences have at least the welcome and ready steps, so count() - 1 is at
    // least 1.
    index = std::clamp(index, 0, count() - 1);
    if (index == m_current)
        return;
    m_current = index;
    Q_EMIT currentChanged();
}

void OnboardingGuideSheet::next()
{
    setCurrent(m_current + 1);
}

void OnboardingGuideSheet::back()
{
    setCurrent(m_current - 1);
}

void OnboardingGuideSheet::forward()
{
    if (last())
        close();
    else
        next();
}

void OnboardingGuideSheet::close()
{
    Q_EMIT finished(true);
}
