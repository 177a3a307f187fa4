#pragma once
#include <QRasterWindow>

class WidgetHost;

// A small window showing the host's current card, redrawn on every reload.
class WidgetHostWindow : public QRasterWindow
{
    Q_OBJECT
public:
    explicit WidgetHostWindow(WidgetHost &host);

    // How many times the card has been painted.
    int paintCount() const { return m_paintCount; }

signals:
    void painted();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    WidgetHost &m_host;
    int m_paintCount = 0;
};
