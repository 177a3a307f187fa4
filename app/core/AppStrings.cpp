/*
 * Holds the label table and the lookups over it. Each entry pairs a key with one text per
 * language, in the slot order of languageCodes(). A value's text(key) finds the entry by a linear
 * scan and hands it to lookup(). lookup() picks the value's language, then falls back to Spanish,
 * then to any non-empty text. languageName() reads a parallel array of names by the same index, so
 * the codes, the names and every entry's texts must keep one order.
 */
#include "core/AppStrings.h"

#include <algorithm>

namespace {

// Each row's four texts sit in languageCodes() order: es, en, zh, pt. A key must equal the string
// literal its getter passes in the header; if the row is missing, that getter returns an empty
// string. buildingIdHint has the same text in every slot, so no language changes it.
constexpr AppStrings::Entry kTable[] = {
    {u"buildingIdLabel", {u"Identificador del edificio", u"Building identifier", u"楼栋标识符", u"Identificador do edifício"}},
    {u"buildingIdHint", {u"torres-del-sol", u"torres-del-sol", u"torres-del-sol", u"torres-del-sol"}},
    {u"buildingQuestion", {u"¿A qué edificio perteneces?", u"Which building do you belong to?", u"您属于哪栋楼？", u"Qual edifício você pertence?"}},
    {u"linkBuilding", {u"Vincular edificio", u"Link building", u"关联楼栋", u"Vincular edifício"}},
    {u"globalAccess", {u"Acceso global (múltiples empresas)", u"Global access (multiple companies)", u"全局访问（多公司）", u"Acesso global (múltiplas empresas)"}},
    {u"welcome", {u"Bienvenido", u"Welcome", u"欢迎", u"Bem-vindo"}},
    {u"emailLabel", {u"Correo electrónico", u"Email", u"邮箱", u"E-mail"}},
    {u"passwordLabel", {u"Contraseña", u"Password", u"密码", u"Senha"}},
    {u"signIn", {u"Ingresar", u"Sign In", u"登录", u"Entrar"}},
    {u"signingIn", {u"Ingresando...", u"Signing in...", u"登录中...", u"Entrando..."}},
    {u"tryAgain", {u"Intentar de nuevo", u"Try again", u"重试", u"Tentar novamente"}},
    {u"changeTenant", {u"No es tu edificio · Cambiar", u"Not your building · Change", u"不是您的楼栋 · 更换", u"Não é o seu edifício · Alterar"}},
    {u"selectCompany", {u"Selecciona una empresa", u"Select a company", u"选择公司", u"Selecionar empresa"}},
    {u"selectCompanySubtitle", {u"Tienes acceso a múltiples empresas", u"You have access to multiple companies", u"您有多个公司的访问权限", u"Você tem acesso a múltiplas empresas"}},
    {u"accountInactive", {u"Cuenta inactiva", u"Inactive account", u"账户已停用", u"Conta inativa"}},
    {u"back", {u"Volver", u"Back", u"返回", u"Voltar"}},
    {u"blockedPaymentTitle", {u"Acceso bloqueado por pago", u"Access blocked for payment", u"因欠费被封锁", u"Acesso bloqueado por pagamento"}},
    {u"blockedPaymentMsg", {u"Esta empresa tiene pagos pendientes. Contacta al administrador para regularizar el acceso.", u"This company has pending payments. Contact your administrator to restore access.", u"该公司有待付款项，请联系管理员处理。", u"Esta empresa tem pagamentos pendentes. Contate o administrador para regularizar o acesso."}},
    {u"maintenanceTitle", {u"En mantenimiento", u"Under maintenance", u"维护中", u"Em manutenção"}},
    {u"maintenanceMsg", {u"El sistema está en mantenimiento. Intenta nuevamente en unos minutos.", u"The system is under maintenance. Try again in a few minutes.", u"系统正在维护中，请稍后重试。", u"O sistema está em manutenção. Tente novamente em alguns minutos."}},
    {u"suspendedTitle", {u"Acceso suspendido", u"Access suspended", u"访问已暂停", u"Acesso suspenso"}},
    {u"suspendedMsg", {u"Esta empresa ha sido suspendida. Contacta a soporte para más información.", u"This company has been suspended. Contact support for more information.", u"该公司已被暂停，请联系客服获取更多信息。", u"Esta empresa foi suspensa. Contate o suporte para mais informações."}},
    {u"dashboard", {u"Dashboard", u"Dashboard", u"控制台", u"Painel"}},
    {u"buildings", {u"Edificios", u"Buildings", u"楼栋", u"Edifícios"}},
    {u"residents", {u"Residentes", u"Residents", u"住户", u"Residentes"}},
    {u"visits", {u"Visitas", u"Visits", u"访客", u"Visitas"}},
    {u"vehicles", {u"Vehículos", u"Vehicles", u"车辆", u"Veículos"}},
    {u"parcels", {u"Paquetes", u"Parcels", u"包裹", u"Encomendas"}},
    {u"bookings", {u"Reservas", u"Bookings", u"预订", u"Reservas"}},
    {u"claims", {u"Reclamos", u"Claims", u"投诉", u"Reclamações"}},
    {u"newsLabel", {u"Noticias", u"News", u"公告", u"Notícias"}},
    {u"alerts", {u"Alertas", u"Alerts", u"警报", u"Alertas"}},
    {u"delinquency", {u"Morosidad", u"Delinquency", u"欠费", u"Inadimplência"}},
    {u"fees", {u"Cuotas", u"Fees", u"物业费", u"Cotas"}},
    {u"receivables", {u"Cuentas por cobrar", u"Receivables", u"应收账款", u"Contas a receber"}},
    {u"services", {u"Servicios", u"Services", u"服务", u"Serviços"}},
    {u"audit", {u"Auditoría", u"Audit", u"审计", u"Auditoria"}},
    {u"assemblies", {u"Asambleas", u"Assemblies", u"会议", u"Assembleias"}},
    {u"users", {u"Usuarios", u"Users", u"用户", u"Usuários"}},
    {u"settingsLabel", {u"Configuración", u"Settings", u"设置", u"Configurações"}},
    {u"faq", {u"FAQ", u"FAQ", u"常见问题", u"FAQ"}},
    {u"agenda", {u"Agenda", u"Agenda", u"日程安排", u"Agenda"}},
    {u"accessGroup", {u"Accesos", u"Access", u"门禁", u"Acessos"}},
    {u"communicationGroup", {u"Comunicación", u"Communication", u"通知", u"Comunicação"}},
    {u"financeGroup", {u"Finanzas", u"Finance", u"财务", u"Finanças"}},
    {u"systemGroup", {u"Sistema", u"System", u"系统", u"Sistema"}},
    {u"roleCompanyAdmin", {u"Admin de Empresa", u"Company Admin", u"企业管理员", u"Admin de Empresa"}},
    {u"roleBuildingAdmin", {u"Admin de Edificio", u"Building Admin", u"楼栋管理员", u"Admin de Edifício"}},
    {u"logout", {u"Cerrar sesión", u"Sign out", u"退出登录", u"Sair"}},
    {u"darkMode", {u"Modo oscuro", u"Dark mode", u"深色模式", u"Modo escuro"}},
    {u"lightMode", {u"Modo claro", u"Light mode", u"浅色模式", u"Modo claro"}},
};

// Indexed by a code's position in languageCodes(); languageName("zh") finds index 2 and returns
// the third name. A new language needs an entry in both lists and a wider texts array in Entry.
constexpr std::array<QStringView, 4> kLanguageNames = {u"Español", u"English", u"中文", u"Português"};

} // namespace

const QStringList &AppStrings::languageCodes()
{
    // Built once, on the first call, as a function-local static whose initialisation runs once
    // even if first calls overlap. It is returned by reference, so every caller shares one list.
    static const QStringList codes = {QStringLiteral("es"), QStringLiteral("en"), QStringLiteral("zh"),
                                      QStringLiteral("pt")};
    return codes;
}

bool AppStrings::isLanguageCode(QStringView code)
{
    // Exact, case-sensitive match, so "ES" or "es-PE" is not a language code.
    return languageCodes().contains(code);
}

QString AppStrings::languageName(QStringView code)
{
    // An unknown code gives -1, which yields an empty string instead of indexing past the array.
    const qsizetype index = languageCodes().indexOf(code);
    return index < 0 ? QString() : kLanguageNames[size_t(index)].toString();
}

QString AppStrings::lookup(const Entry &entry, QStringView code)
{
    // For "en" the index is 1, and the English text is used when it is non-empty. An unknown code
    // such as "fr" gives -1 and goes straight to the Spanish slot.
    const qsizetype index = languageCodes().indexOf(code);
    if (index >= 0 && !entry.texts[size_t(index)].isEmpty())
        return entry.texts[size_t(index)].toString();
    // Slot 0 is Spanish, the language the default constructor picks.
    if (!entry.texts[0].isEmpty())
        return entry.texts[0].toString();
    // Last resort: the first non-empty text in slot order. An entry with no text at all gives an
    // empty string.
    const auto first = std::find_if(entry.texts.begin(), entry.texts.end(),
                                    [](QStringView text) { return !text.isEmpty(); });
    return first == entry.texts.end() ? QString() : first->toString();
}

std::span<const AppStrings::Entry> AppStrings::table()
{
    // The span views the static array, so it stays valid for the whole run.
    return kTable;
}

AppStrings::AppStrings()
    : m_language(QStringLiteral("es"))
{
}

AppStrings::AppStrings(const QString &language)
    : m_language(language)
{
}

QString AppStrings::text(const QString &key) const
{
    // Linear scan in table order, comparing the QString with each entry's QStringView by content.
    // The first entry with the key wins, so a duplicated key hides the later row.
    for (const Entry &entry : kTable) {
        if (entry.key == key)
            return lookup(entry, m_language);
    }
    // An unknown key gives an empty string, not the key itself, so a typo in a getter's literal
    // shows as a blank label.
    return {};
}
