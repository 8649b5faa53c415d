/*
 * Passes desktop requests on to the toolkit's About box and Qt's desktop services, and judges the
 * network from Qt's list of interfaces.
 */
#include "toolkit/shell.h"

#include "toolkit/message_box.h"
#include "toolkit/to_qt.h"

#include <QDesktopServices>
#include <QNetworkInterface>
#include <QUrl>

#include <algorithm>

namespace tk {

void Shell::ShellAboutA(Window& owner, std::string_view name, std::string_view text)
{
    showAbout(owner, name, text);
}

void Shell::ShellExecuteA(std::string_view address)
{
    QDesktopServices::openUrl(QUrl(toQt(address)));
}

bool Shell::IsNetworkAlive()
{
    return std::ranges::any_of(QNetworkInterface::allInterfaces(), [](const QNetworkInterface& adapter) {
        // Both flags are needed: an adapter that is up but not running does not count.
        return adapter.flags().testFlags(QNetworkInterface::IsUp | QNetworkInterface::IsRunning) &&
               !adapter.flags().testFlag(QNetworkInterface::IsLoopBack);
    });
}

} // namespace tk
