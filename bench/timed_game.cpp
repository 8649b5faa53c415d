// The game, telling when it first painted.

#include "first_paint.h"
#include "startup/program.h"
#include "toolkit/application.h"

int main(int, char* argv[])
{
    tk::Application application(argv[0]);
    const FirstPaint firstPaint;
    tk::SystemClock clock;
    tk::Shell shell;
    Program program({clock, shell});
    return application.run();
}
