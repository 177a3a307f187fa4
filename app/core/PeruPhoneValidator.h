#pragma once
#include <QValidator>
#include <QtQml/qqmlregistration.h>

// Input filter of the phone field: an edit (typing, pasting) keeps only its
// digits; one that would hold more than nine digits is refused as a whole,
// so a digit typed into a full field never pushes another one out.
class PeruPhoneValidator : public QValidator
{
    Q_OBJECT
    QML_ELEMENT

public:
    using QValidator::QValidator;

    State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;
};
