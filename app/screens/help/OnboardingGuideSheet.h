#pragma once
#include "models/help/OnboardingStep.h"
#include "screens/ScreenBase.h"
#include "session/SessionState.h"

#include <QList>
#include <QVariantList>

// The one-time guide after signing in: swipeable steps for the role, each
// included only when the tenant's modules and the user's access allow it.
// The steps are chosen once, when the guide opens. "Saltar" and "Comenzar"
// close it (finished(true)); whether it was shown is the gate's business.
class OnboardingGuideSheet : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList steps READ stepList CONSTANT)
    Q_PROPERTY(int count READ count CONSTANT)
    Q_PROPERTY(int current READ current WRITE setCurrent NOTIFY currentChanged)
    Q_PROPERTY(bool last READ last NOTIFY currentChanged)
    // "Siguiente →", or "Comenzar" on the last step.
    Q_PROPERTY(QString forwardLabel READ forwardLabel NOTIFY currentChanged)

public:
    explicit OnboardingGuideSheet(QObject *parent = nullptr);

    static QList<OnboardingStep> stepsFor(const SessionState &state);

    const QList<OnboardingStep> &steps() const { return m_steps; }
    QVariantList stepList() const;
    int count() const { return int(m_steps.size()); }
    int current() const { return m_current; }
    void setCurrent(int index);
    bool last() const { return m_current == count() - 1; }
    QString forwardLabel() const { return last() ? QStringLiteral("Comenzar") : QStringLiteral("Siguiente →"); }

    // "Siguiente →" / "Atrás" (the pager follows `current`).
    Q_INVOKABLE void next();
    Q_INVOKABLE void back();
    // "Saltar" and "Comenzar".
    Q_INVOKABLE void close();
    // The forward button: the next step, or close() on the last one.
    Q_INVOKABLE void forward();

Q_SIGNALS:
    void currentChanged();

private:
    QList<OnboardingStep> m_steps;
    int m_current = 0;
};
