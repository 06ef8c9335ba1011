#pragma once
// A stand-in for the question dialog: it records every question asked and
// answers with a preset result and check-box state. Installed for the
// lifetime of the object.

#include <memory>
#include <string>
#include <vector>

#include "base/nachfrage.h"

struct SGestellteFrage {
    std::string text;
    int buttons = 0;
    int icon = 0;
    bool dauerhaft = false;
};

class CNachfrageFake {
public:
    CNachfrageFake()
    {
        m_Vorher = SetNachfrageDialogFabrik([this](int buttons, int icon) -> std::unique_ptr<INachfrageDialog> {
            ++erzeugt;
            return std::make_unique<CDialog>(*this, buttons, icon);
        });
    }
    ~CNachfrageFake() { SetNachfrageDialogFabrik(std::move(m_Vorher)); }
    CNachfrageFake(const CNachfrageFake&) = delete;
    CNachfrageFake& operator=(const CNachfrageFake&) = delete;

    std::vector<SGestellteFrage> fragen;
    int antwort = 1;
    bool haken = false;
    int erzeugt = 0;  // dialogs made

private:
    class CDialog final : public INachfrageDialog {
    public:
        CDialog(CNachfrageFake& fake, int buttons, int icon) : m_Fake(fake), m_nButtons(buttons), m_nIcon(icon) {}
        void SetButtons(int buttonSet) override { m_nButtons = buttonSet; }
        void SetStyle(int iconKind) override { m_nIcon = iconKind; }
        int Ausfuehren(const std::string& text, bool dauerhaft, bool& haken) override
        {
            m_Fake.fragen.push_back({text, m_nButtons, m_nIcon, dauerhaft});
            // A cancel never takes the check box.
            haken = m_Fake.antwort == kNachfrageAbbrechen ? false : m_Fake.haken;
            return m_Fake.antwort;
        }

    private:
        CNachfrageFake& m_Fake;
        int m_nButtons;
        int m_nIcon;
    };

    NachfrageDialogFabrik m_Vorher;
};
