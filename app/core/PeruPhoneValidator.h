#pragma once
#include <QValidator>
#include <QtQml/qqmlregistration.h>

// Input filter of the phone field: every edit (typing, pasting) keeps only
// its digits, at most nine, instead of being refused as a whole.
class PeruPhoneValidator : public QValidator
{
    Q_OBJECT
    QML_ELEMENT

public:
    using QValidator::QValidator;

    State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;
};
