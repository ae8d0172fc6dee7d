#include "ui/application.h"

#include <QCoreApplication>

namespace velmora {

QString Application::ShortVersion() { return QCoreApplication::applicationVersion(); }

}  // namespace velmora
