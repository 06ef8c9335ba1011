#pragma once
// CWarnungsTabelle: the switchable messages met so far with their state,
// kept from program start to program end. Each entry has a current state
// and an edited one; the settings page "Warnungen" changes the edited state
// and the sheet's acceptance takes it over. Stored in [Messages] of the
// program profile as "ErrorAnz", "ErrorNrs" and "OnOff".

#include <vector>

#include "base/warnungen.h"

class CHApp;

class CWarnungsTabelle final : public IWarnungsRegister {
public:
    struct Eintrag {
        int nr = 0;
        bool an = true;
        bool bearbeitet = true;
    };

    [[nodiscard]] int IndexOf(int nr) const override;
    [[nodiscard]] bool IsOn(int nr) const override;
    // Appends the number with both states set unless it is there.
    void Register(int nr, bool an) override;
    // Sets both states of a registered number; nothing for another one.
    void SetOn(int nr, bool an) override;

    // The edited state of the entry at the position (page check boxes).
    void SetBearbeitet(int index, bool an);
    // Every entry: current := edited, resp. edited := current.
    void TakeEdits();
    void DropEdits();

    [[nodiscard]] const std::vector<Eintrag>& Eintraege() const { return m_aEintraege; }

    // Appends the entries stored in the profile (as read, without a
    // duplicate test); an entry without a state token is on.
    void Load(const CHApp& app);
    void Save(const CHApp& app) const;

private:
    std::vector<Eintrag> m_aEintraege;
};
