/*
 * Shows the host's card in a window locked to the medium family's size. Each timelineReloaded
 * schedules a repaint, and each paint renders at the screen's device pixel ratio.
 */
#include "WidgetHostWindow.h"

#include "KaveloWidget.h"
#include "WidgetHost.h"

#include <QPainter>

WidgetHostWindow::WidgetHostWindow(WidgetHost &host)
    : m_host(host)
{
    const WidgetConfiguration config = KaveloWidget::configuration();
    setTitle(config.displayName);
    const QSize size = KaveloWidget::familySize(WidgetFamily::SystemMedium).toSize();
    resize(size);
    setMinimumSize(size);
    setMaximumSize(size);
    // Every reload repaints, so paintCount follows reloadCount.
    connect(&m_host, &WidgetHost::timelineReloaded, this, qOverload<>(&QRasterWindow::update));
}

void WidgetHostWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), m_host.render(devicePixelRatio()));
    ++m_paintCount;
    emit painted();
}
