/*
 * Forwards a PDF print job and its layout callback to the devices plugin, and throws when the
 * plugin cannot be loaded.
 */
#include "platform/DesktopPrinter.h"

#include "platform/DeviceBackend.h"
#include "platform/DeviceLoader.h"

#include <stdexcept>

QCoro::Task<> DesktopPrinter::layoutPdf(QString jobName, Layout onLayout)
{
    DeviceBackend *devices = DeviceLoader::backend();
    if (!devices)
        throw std::runtime_error("the print dialog is not available");
    co_await devices->printPdf(std::move(jobName), std::move(onLayout));
}
