#include "model/ferien.h"

#include <algorithm>
#include <memory>
#include <string>

#include "base/kennbuchstaben.h"
#include "base/schuljahrbasis.h"
#include "base/textrand.h"
#include "model/daten.h"
#include "model/detail/elementdatei.h"
#include "model/lesezustand.h"

CFerien::CFerien() { CFerien::Reset(); }

void CFerien::Reset()
{
    ClearFlagsBisFaktorText();
    // A holiday is of its list's kind from the start, also one read from its
    // record or copied: the change queue finds its table by the letter.
    m_cArt = 'I';
    m_Von.Reset();
    m_Bis.Reset();
    m_nWocheNach = 0;
    m_nFlagF = 0;
}

void CFerien::WriteFlagLetters(std::string& text) const { AppendFlagLetter(text, 'F', m_nFlagF != 0); }

void CFerien::ReadFlagLetters(std::string_view text) { m_nFlagF = HasFlagLetter(text, 'F') ? 1 : 0; }

void CFerien::CopyFerien(const CFerien& quelle)
{
    m_strName = quelle.m_strName;
    m_strLangname = quelle.m_strLangname;
    m_Von = quelle.m_Von;
    m_Bis = quelle.m_Bis;
    m_nFlags1 = quelle.m_nFlags1;
    m_nFlags2 = quelle.m_nFlags2;
    m_nWocheNach = quelle.m_nWocheNach;
    m_nNummer = quelle.m_nNummer;
    m_nFlagF = quelle.m_nFlagF;
}

CElListe& TheFerienListe() { return *TheDaten().GetListe('I'); }

CFerien* ReadFerienSatz(std::string_view line)
{
    auto ferien = std::make_unique<CFerien>();
    ReadFerienRecord(*ferien, line);
    CElListe& liste = TheFerienListe();
    const auto gleicheTage = [&](const std::unique_ptr<CElement>& element) {
        const auto* andere = dynamic_cast<const CFerien*>(element.get());
        return andere != nullptr && andere->m_Von.GetTag() == ferien->m_Von.GetTag() && andere->m_Bis.GetTag() == ferien->m_Bis.GetTag();
    };
    const bool behalten = !ferien->m_Von.IsEmpty() && ferien->m_Von.GetTag() > AktuellesSchuljahr().GetBeginn().GetTag() &&
                          std::none_of(liste.Elemente().begin(), liste.Elemente().end(), gleicheTage);
    if (!behalten) {
        // The reader must not keep pointing at a holiday that is gone.
        CLeseZustand& zustand = TheLeseZustand();
        if (zustand.m_pFerien == ferien.get()) zustand.m_pFerien = nullptr;
        return nullptr;
    }
    return static_cast<CFerien*>(liste.Add(std::move(ferien)));
}

CFerien* FindOrCreateFerien(std::string_view name, int flags)
{
    name = Getrimmt(name);
    if (name.empty()) return nullptr;
    CElListe& liste = TheFerienListe();
    const auto heisst = [&](const CElement& ferien) { return ferien.m_strName == name; };
    if ((flags & kFerienWiederbeleben) != 0) {
        for (const auto& ferien : liste.Elemente()) {
            if (heisst(*ferien) && ferien->IsGeloescht()) {
                ferien->SetGeloescht(false);
                break;
            }
        }
    }
    for (const auto& ferien : liste.Elemente()) {
        if (heisst(*ferien) && !ferien->IsGeloescht()) return dynamic_cast<CFerien*>(ferien.get());
    }
    auto neu = std::make_unique<CFerien>();
    neu->m_strName = std::string(name);
    return static_cast<CFerien*>(liste.Add(std::move(neu)));
}
