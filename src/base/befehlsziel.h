#pragma once
// A station of the command walk (view, document, child frame): the window
// whose content is active is asked first whether it runs a command. Any
// interface part can be a station without knowing the shell.

#include <optional>

class IBefehlsZiel {
public:
    virtual ~IBefehlsZiel() = default;
    // True when the station ran the command.
    virtual bool BefehlAusfuehren(int id) = 0;
    // The station's update rule for a command it takes: whether it may be
    // chosen now; no value for a command the station leaves to the next.
    [[nodiscard]] virtual std::optional<bool> BefehlFrei(int id) const
    {
        (void)id;
        return std::nullopt;
    }
};
