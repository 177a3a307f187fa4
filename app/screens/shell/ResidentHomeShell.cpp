/*
 * Builds the resident bottom bar from the main tabs the session allows, and the page of the
 * selected tab. The filter runs again on every session change and on each tap. The body is
 * replaced only when the selected tab's label changes or no body exists yet, so a refresh that
 * keeps the same tab also keeps its page.
 */
#include "screens/shell/ResidentHomeShell.h"

#include "AppContext.h"
#include "screens/Navigator.h"
#include "session/SessionController.h"

ResidentHomeShell::ResidentHomeShell(QObject *parent)
    : QObject(parent)
    , m_context(*AppContext::instance())
{
    connect(&m_context.session(), &SessionController::stateChanged, this, &ResidentHomeShell::rebuild);
    rebuild();
}

int ResidentHomeShell::selectedIndex() const
{
    // Keeps the stored choice inside the visible tabs when they shrink. For example, m_selected 3
    // with two visible tabs gives 1.
    return m_visible.isEmpty() ? 0 : std::clamp(m_selected, 0, int(m_visible.size()) - 1);
}

QString ResidentHomeShell::title() const
{
    return m_visible.isEmpty() ? QString() : m_visible.at(selectedIndex()).label;
}

QList<ShellTab> ResidentHomeShell::tabs() const
{
    QList<ShellTab> out;
    for (int i = 0; i < m_visible.size(); ++i)
        out.append({m_visible.at(i).label, m_visible.at(i).icon, i == selectedIndex()});
    out.append({MoreLabel, QStringLiteral("more_horiz"), false});
    return out;
}

QVariantList ResidentHomeShell::tabList() const
{
    QVariantList out;
    for (const ShellTab &tab : tabs())
        out << QVariant::fromValue(tab);
    return out;
}

QStringList ResidentHomeShell::visibleLabels() const
{
    QStringList labels;
    for (const NavEntry &e : m_visible)
        labels << e.label;
    return labels;
}

void ResidentHomeShell::rebuild()
{
    m_visible = shownEntries(residentMainTabs(), m_context.session().state());
    const QString label = title();
    const bool bodyMoves = label != m_bodyLabel || m_body.url.isEmpty();
    if (bodyMoves) {
        m_bodyLabel = label;
        m_body = m_visible.isEmpty() ? PageSpec() : pageFor(m_visible.at(selectedIndex()), label);
    }
    Q_EMIT changed();
    if (bodyMoves)
        Q_EMIT bodyChanged();
}

void ResidentHomeShell::start()
{
    m_context.session().refreshTenantInfo();
}

void ResidentHomeShell::select(int index)
{
    // An index equal to the count is the "Más" tab that tabs() appends last. It opens the sheet
    // and leaves m_selected unchanged.
    if (index == m_visible.size()) {
        m_context.navigator().openSheet(Navigator::viewUrl(QStringLiteral("ResidentMoreSheetView")));
        return;
    }
    if (index < 0 || index > m_visible.size())
        return;
    m_selected = index;
    rebuild();
}
