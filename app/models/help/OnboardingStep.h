#pragma once
#include <QString>
#include <QtQml/qqmlregistration.h>

// One page of the onboarding guide: a Material icon, a caption in capitals,
// a title and a text.
class OnboardingStep
{
    Q_GADGET
    QML_VALUE_TYPE(onboardingStep)
    Q_PROPERTY(QString icon MEMBER icon CONSTANT)
    Q_PROPERTY(QString caption MEMBER caption CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
public:
    QString icon;
    QString caption;
    QString title;
    QString text;

    bool operator==(const OnboardingStep &) const = default;
};
