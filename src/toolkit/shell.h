#pragma once

#include <string_view>

namespace tk {

class Window;

/// What the desktop does on the program's behalf.
class Shell {
public:
    virtual ~Shell() = default;

    /// Shows the About box, which blocks its owner only.
    virtual void ShellAboutA(Window& owner, std::string_view name, std::string_view text);

    /// Hands a web address to the default browser. A browser that does not start goes unreported.
    virtual void ShellExecuteA(std::string_view address);

    /// Whether any network interface other than loopback is up and running. Sends nothing.
    virtual bool IsNetworkAlive();
};

} // namespace tk
