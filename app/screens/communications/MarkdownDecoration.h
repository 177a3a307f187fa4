#pragma once
#include <QObject>
#include <QtQml/qqmlregistration.h>

// One drawing beside a document body's text, where the text's layout puts
// it: the rule under a level-1 heading, the band behind a table row, the
// square of a bullet, a divider line.
class MarkdownDecoration
{
    Q_GADGET
    QML_VALUE_TYPE(markdownDecoration)
    // The Kind as a number: QML compares it with the declaration order.
    Q_PROPERTY(int kind READ kindIndex CONSTANT)
    Q_PROPERTY(qreal x MEMBER x CONSTANT)
    Q_PROPERTY(qreal y MEMBER y CONSTANT)
    Q_PROPERTY(qreal width MEMBER width CONSTANT)
    Q_PROPERTY(qreal height MEMBER height CONSTANT)
public:
    enum Kind { Rule, Band, Square, Divider };
    Q_ENUM(Kind)

    Kind kind = Rule;
    qreal x = 0;
    qreal y = 0;
    qreal width = 0;
    qreal height = 0;

    int kindIndex() const { return int(kind); }

    bool operator==(const MarkdownDecoration &) const = default;
};
