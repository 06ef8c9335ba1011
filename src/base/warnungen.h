#pragma once
// The registry of switchable messages: which message numbers the user has
// switched off with the check box of a question. The settings page
// "Warnungen" owns the registry (it loads it from the program profile and
// lets the user switch numbers on again) and registers it here. Until one
// is registered every number counts as shown and nothing is remembered.

class IWarnungsRegister {
public:
    virtual ~IWarnungsRegister() = default;
    // Index of the number in the registry, -1 when it is not registered.
    [[nodiscard]] virtual int IndexOf(int nr) const = 0;
    // Whether the number is shown; true for a number that is not registered.
    [[nodiscard]] virtual bool IsOn(int nr) const = 0;
    // Registers the number with the given state unless it is registered.
    virtual void Register(int nr, bool an) = 0;
    // Sets the state of the number.
    virtual void SetOn(int nr, bool an) = 0;
};

// Registers the registry (null: none); returns the one registered before.
IWarnungsRegister* SetWarnungsRegister(IWarnungsRegister* reg);
// The registered registry, or one under which every number is shown.
IWarnungsRegister& GetWarnungsRegister();
