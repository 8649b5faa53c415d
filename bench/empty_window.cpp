// The yardstick: what any Qt Widgets program costs.

#include "first_paint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const FirstPaint firstPaint;
    QWidget window;
    window.resize(521, 297);
    window.show();
    return QApplication::exec();
}
