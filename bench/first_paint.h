#pragma once

#include <QCoreApplication>

#include <cstdio>

/// Prints a line as soon as the program has finished its first paint.
class FirstPaint final : public QObject {
public:
    FirstPaint() { QCoreApplication::instance()->installEventFilter(this); }

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            QCoreApplication::instance()->removeEventFilter(this);
            QMetaObject::invokeMethod(this, report, Qt::QueuedConnection);
        }
        return false;
    }

    static void report()
    {
        std::puts("painted");
        std::fflush(stdout);
    }
};
