/*
 * Makes Qt draw without a display and drops its messages, keeping only critical and fatal ones,
 * which go to standard error.
 */
#include "print/OffscreenPlatform.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <iostream>

namespace k9r {

namespace {

void KeepOnlyErrors(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << message.toStdString() << "\n";
}

}  // namespace

void UseOffscreenPlatform() {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(KeepOnlyErrors);
}

}  // namespace k9r
