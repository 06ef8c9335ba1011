#pragma once
// A station of the command walk (view, document, child frame): the window
// whose content is active is asked first whether it runs a command. Any
// interface part can be a station without knowing the shell.

class IBefehlsZiel {
public:
    virtual ~IBefehlsZiel() = default;
    // True when the station ran the command.
    virtual bool BefehlAusfuehren(int id) = 0;
};
