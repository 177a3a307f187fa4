#pragma once
#include <QString>
#include <QVariant>

// Plain key-value settings that survive restarts.
class Preferences
{
public:
    virtual ~Preferences() = default;
    // An invalid QVariant when the key is absent.
    virtual QVariant value(const QString &key) const = 0;
    virtual void setValue(const QString &key, const QVariant &value) = 0;
    virtual void remove(const QString &key) = 0;
};
