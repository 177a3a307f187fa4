#pragma once
// The keyboard hints a kit text input asks for: the caller's hints plus what
// hidden text, no autocorrection and several lines imply.
#include <QObject>
#include <QtQml/qqmlregistration.h>

class KavInputHints : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    static Qt::InputMethodHints effectiveHints(Qt::InputMethodHints hints, bool hidden, bool autocorrect,
                                               bool multiLine);

    Q_INVOKABLE int effective(int hints, bool hidden, bool autocorrect, bool multiLine) const
    {
        return int(effectiveHints(Qt::InputMethodHints(hints), hidden, autocorrect, multiLine));
    }
};
