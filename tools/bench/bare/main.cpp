// The least that a Qt Quick program can be: the yardstick for the terminal's launch time and memory.

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char **argv)
{
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(import QtQuick
        Window { width: 720; height: 1280; visible: true; Text { text: "Ready" } })");
    return QGuiApplication::exec();
}
