// The all-master-data grid's undo list.

#include "input/eingabeundo.h"

#include <utility>

#include "input/stammfeld.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/untdatenbank.h"

CEingabeUndoEintrag::CEingabeUndoEintrag(int aenderung, int aktion, std::string name, char art, int spalte,
                                         std::string alt)
    : m_nAenderung(aenderung), m_nAktion(aktion), m_strName(std::move(name)), m_cArt(art), m_nSpalte(spalte),
      m_strAlt(std::move(alt))
{
}

void CEingabeUndoEintrag::Undo()
{
    CElListe* liste = TheDaten().GetListe(m_cArt);
    if (liste == nullptr) return;
    const int flags = m_nAktion == kGeloescht ? CElListe::kNameGeloeschte : 0;
    CElement* element = liste->FindByName(m_strName, flags);
    if (element == nullptr || CDbTabUser::CheckEdit(element, CDb::kAktionElement, 0, 2) == 0) return;
    switch (m_nAktion) {
    case kGeloescht:
        if (!element->IsGeloescht()) return;
        element->SetGeloescht(false);
        element->m_nFlags1 = static_cast<std::uint8_t>((element->m_nFlags1 & CElement::kMarkenBits) |
                                                       (m_nFlagsVorher & ~CElement::kMarkenBits));
        break;
    case kAngelegt:
        element->SetGeloescht(true);
        break;
    case kFeld:
        SetStammFeld(element, m_strAlt, m_nSpalte);
        break;
    default:
        return;
    }
    MarkDokumentGeaendert();
}

void CEingabeUndo::AddFeldAenderung(int aktion, const CElement& element, int spalte, std::string alt)
{
    Anfuegen(std::make_unique<CEingabeUndoEintrag>(GetAenderung(), aktion, element.m_strName, element.m_cArt, spalte,
                                                   std::move(alt)));
}

void CEingabeUndo::AddElementAktion(int aktion, const CElement& element, std::uint8_t flagsVorher)
{
    auto eintrag = std::make_unique<CEingabeUndoEintrag>(GetAenderung(), aktion, element.m_strName, element.m_cArt, -1,
                                                         std::string());
    eintrag->m_nFlagsVorher = flagsVorher;
    Anfuegen(std::move(eintrag));
}
