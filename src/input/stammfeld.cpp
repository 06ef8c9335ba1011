// The field store's dispatch, the reference look-up and the edit guard.

#include "input/stammfeld.h"

#include "input/detail/stammarten.h"
#include "input/stammkatalog.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/element.h"
#include "model/elliste.h"
#include "views/editsperre.h"

namespace {

// The column's own rule first, else its plain field; a column with neither
// (the name, the grey columns) changes nothing.
void FeldSetzen(const stammarten::CArtRegeln& regeln, CElement* element, const std::string& text, int spalte)
{
    if (element == nullptr || spalte < 1 || spalte >= regeln.nSpalten) return;
    if (regeln.setzen(*element, text, spalte)) return;
    stammzugriff::Speichern(regeln.zugriff(*element, spalte), text);
}

}  // namespace

void SetStammFeld(CElement* element, std::string text, int spalte)
{
    if (element == nullptr) return;
    if (const stammarten::CArtRegeln* regeln = stammarten::Regeln(element->m_cArt)) {
        FeldSetzen(*regeln, element, text, spalte);
    }
}

void SetKlaFeld(CElement* element, std::string text, int spalte) { FeldSetzen(stammarten::KlaRegeln(), element, text, spalte); }
void SetLeFeld(CElement* element, std::string text, int spalte) { FeldSetzen(stammarten::LeRegeln(), element, text, spalte); }
void SetRaFeld(CElement* element, std::string text, int spalte) { FeldSetzen(stammarten::RaRegeln(), element, text, spalte); }
void SetFaFeld(CElement* element, std::string text, int spalte) { FeldSetzen(stammarten::FaRegeln(), element, text, spalte); }
void SetNameFeld(CElement* element, std::string text, int spalte)
{
    FeldSetzen(stammarten::NameRegeln(), element, text, spalte);
}
void SetStudentFeld(CElement* element, std::string text, int spalte)
{
    FeldSetzen(stammarten::StudentRegeln(), element, text, spalte);
}
void SetBeschreibungFeld(CElement* element, std::string text, int spalte)
{
    FeldSetzen(stammarten::BeschreibungRegeln(), element, text, spalte);
}
void SetAbsenzGrundFeld(CElement* element, std::string text, int spalte)
{
    FeldSetzen(stammarten::AbsenzGrundRegeln(), element, text, spalte);
}

CElement* FindOrCreateStammElement(char art, const std::string& text)
{
    if (text.empty()) return nullptr;
    CElement* element = nullptr;
    if (CElListe* liste = TheDaten().GetListe(art)) {
        element = TheDaten().FindElement(text, std::string(1, art), 0);
        if (element != nullptr && element->IsGeloescht()) element = nullptr;
        if (element == nullptr) element = liste->GetOrCreate(text, CElListe::kAnlegenFragen, nullptr);
    }
    MarkDokumentGeaendert();
    return element;
}

bool StammFeldGesperrt(char art, int spalte)
{
    return CheckEditLock(kSperreBefehle | kSperreVertretung, 10005, kSperreFeld, StammFeldIdVon(art, spalte)) != 0;
}
