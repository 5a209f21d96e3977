#pragma once

#include <QGuiApplication>

namespace qor {

/// Qt's application, which passes the platform's notices on and survives a handler that throws.
class Application : public QGuiApplication {
public:
    Application(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};

} // namespace qor
