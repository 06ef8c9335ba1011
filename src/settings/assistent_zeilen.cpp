#include "settings/assistent_zeilen.h"

#include <memory>

#include "base/linguaformat.h"
#include "base/meldung.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/le.h"
#include "model/schule.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untpuffer.h"

namespace {

constexpr int kMeldungDoppelt = 61668;
constexpr int kMeldungUnvollstaendig = 61560;
constexpr int kMeldungKeineZeilen = 61561;
constexpr int kFrageAendern = 61592;
constexpr std::size_t kZiehNamen = 10;

std::string AssistEintrag(int nummer) { return "," + std::to_string(nummer) + ","; }

// The teacher "?" of lines that have no teacher yet, made when missing.
CLe* AssistFragezeichen()
{
    CDaten& daten = TheDaten();
    if (CElement* le = daten.FindElement("?", "L", 0)) return static_cast<CLe*>(le);
    CElListe* liste = daten.GetListe('L');
    return liste != nullptr ? static_cast<CLe*>(liste->GetOrCreate("?", 0, nullptr)) : nullptr;
}

bool AssistIstZeile(const AssistZeilen& zeilen, int zeile)
{
    return zeile >= 1 && zeile <= static_cast<int>(zeilen.size());
}

std::string AssistKlassenText(const std::vector<CElement*>& klassen)
{
    std::string text;
    for (const CElement* klasse : klassen) {
        if (!text.empty()) text += ',';
        text += klasse->m_strName;
    }
    return text;
}

}  // namespace

// ---- the wizard's lessons --------------------------------------------------------

void CAssistUnterrichte::Add(int nummer) { m_strListe += AssistEintrag(nummer); }

bool CAssistUnterrichte::Enthaelt(int nummer) const
{
    return m_strListe.find(AssistEintrag(nummer)) != std::string::npos;
}

CAssistUnterrichte& TheAssistUnterrichte() { return TheSchule().Teil<CAssistUnterrichte>(); }

// ---- lines ------------------------------------------------------------------------

std::vector<CElement*> AssistElemente(char art)
{
    std::vector<CElement*> elemente;
    const CElListe* liste = TheDaten().GetListe(art);
    if (liste == nullptr) return elemente;
    for (int i = 0; i < liste->GetSize(); ++i) {
        CElement* element = liste->GetAt(i);
        if (element != nullptr && !element->IsGeloescht()) elemente.push_back(element);
    }
    return elemente;
}

int FindZeileByLehrer(const AssistZeilen& zeilen, const CLe* le)
{
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        if (zeilen[i].pLe == le) return static_cast<int>(i);
    }
    return -1;
}

bool HasDoppelteZeilen(const AssistZeilen& zeilen)
{
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        for (std::size_t j = i + 1; j < zeilen.size(); ++j) {
            if (zeilen[i].pLe == zeilen[j].pLe && zeilen[i].pFa == zeilen[j].pFa &&
                zeilen[i].strKlassen == zeilen[j].strKlassen)
                return true;
        }
    }
    return false;
}

EAssistPruefung CheckZeilen(const AssistZeilen& zeilen)
{
    if (HasDoppelteZeilen(zeilen)) return EAssistPruefung::Doppelt;
    for (const AssistZeile& zeile : zeilen) {
        if (!zeile.Komplett()) return EAssistPruefung::Unvollstaendig;
    }
    return zeilen.empty() ? EAssistPruefung::Leer : EAssistPruefung::Ok;
}

bool AssistDrop(AssistZeilen& zeilen, char art, int zeile, const std::vector<CElement*>& elemente)
{
    if (elemente.empty()) return false;
    const bool aufZeile = AssistIstZeile(zeilen, zeile);
    switch (art) {
    case 'F': {
        if (aufZeile) {
            zeilen[static_cast<std::size_t>(zeile - 1)].pFa = static_cast<CFa*>(elemente.front());
            return true;
        }
        CLe* fragezeichen = AssistFragezeichen();
        for (CElement* fach : elemente) zeilen.push_back({fragezeichen, static_cast<CFa*>(fach), {}});
        return true;
    }
    case 'K':
        if (!aufZeile) return false;
        zeilen[static_cast<std::size_t>(zeile - 1)].strKlassen = AssistKlassenText(elemente);
        return true;
    case 'L': {
        if (elemente.size() == 1) {
            auto* le = static_cast<CLe*>(elemente.front());
            if (aufZeile)
                zeilen[static_cast<std::size_t>(zeile - 1)].pLe = le;
            else
                zeilen.push_back({le, nullptr, {}});
            return true;
        }
        std::size_t ab = 0;
        AssistZeile vorlage;
        if (aufZeile) {
            AssistZeile& ziel = zeilen[static_cast<std::size_t>(zeile - 1)];
            ziel.pLe = static_cast<CLe*>(elemente.front());
            vorlage = {nullptr, ziel.pFa, ziel.strKlassen};
            ab = 1;
        }
        for (std::size_t i = ab; i < elemente.size(); ++i) {
            auto* le = static_cast<CLe*>(elemente[i]);
            if (FindZeileByLehrer(zeilen, le) >= 0) continue;
            AssistZeile neu = vorlage;
            neu.pLe = le;
            zeilen.push_back(std::move(neu));
        }
        return true;
    }
    default:
        return false;
    }
}

bool AssistDoppelklick(AssistZeilen& zeilen, CElement& element, int aktuell)
{
    const bool aufZeile = AssistIstZeile(zeilen, aktuell);
    if (element.m_cArt == 'F') {
        // A subject completes the current line when it has none; otherwise
        // it begins a line of its own, so that subject after subject makes
        // line after line (the lines' grid always has a current line).
        CLe* fragezeichen = AssistFragezeichen();
        if (aufZeile && zeilen[static_cast<std::size_t>(aktuell - 1)].pFa == nullptr)
            zeilen[static_cast<std::size_t>(aktuell - 1)].pFa = static_cast<CFa*>(&element);
        else
            zeilen.push_back({fragezeichen, static_cast<CFa*>(&element), {}});
        return true;
    }
    if (element.m_cArt != 'L' && element.m_cArt != 'K') return false;
    int ziel = aufZeile ? aktuell : (zeilen.size() == 1 ? 1 : 0);
    if (ziel == 0) return false;
    AssistZeile& zeile = zeilen[static_cast<std::size_t>(ziel - 1)];
    if (element.m_cArt == 'L')
        zeile.pLe = static_cast<CLe*>(&element);
    else
        zeile.strKlassen = element.m_strName;
    return true;
}

std::string AssistZiehText(const std::vector<std::string>& namen)
{
    std::string text;
    for (std::size_t i = 0; i < namen.size() && i < kZiehNamen; ++i) {
        text += namen[i];
        text += '\n';
    }
    if (namen.size() > kZiehNamen) text += "...";
    return text;
}

// ---- making and changing lessons -----------------------------------------------

bool CAssistUnterricht::Pruefen() const
{
    switch (CheckZeilen(m_rZeilen)) {
    case EAssistPruefung::Doppelt:
        ShowMeldung(kMeldungDoppelt);
        return false;
    case EAssistPruefung::Unvollstaendig:
        ShowMeldung(kMeldungUnvollstaendig);
        return false;
    case EAssistPruefung::Leer:
        ShowMeldung(kMeldungKeineZeilen);
        return false;
    case EAssistPruefung::Ok:
        break;
    }
    return true;
}

void CAssistUnterricht::Schreiben(CUnt& unt) const
{
    unt.m_nEditFlags |= CUnt::kEditPlan | CUnt::kEditGeschrieben;
    CUntPuffer puffer;
    puffer.m_pUnt = &unt;
    for (const AssistZeile& zeile : m_rZeilen) {
        auto text = std::make_unique<CUntZeileText>();
        text->m_strFach = zeile.pFa != nullptr ? zeile.pFa->m_strName : std::string();
        text->m_strKlassen = zeile.strKlassen;
        text->m_strLehrer = zeile.pLe != nullptr ? zeile.pLe->m_strName : std::string();
        text->m_pPuffer = &puffer;
        text->m_pUnt = &unt;
        puffer.m_apZeilen.push_back(std::move(text));
    }
    puffer.SetGeaendert(true);
    puffer.ParseTexts();
    puffer.Apply(0);
}

void CAssistUnterricht::Abschliessen(CUnt& unt)
{
    unt.CalcWertFaktor();
    CUntListe& liste = TheUntListe();
    liste.SetAenderung(CUntListe::kGeaendert | CUntListe::kWerteNeu);
    MarkDokumentGeaendert();
    liste.UpdateIfChanged(0);
}

bool CAssistUnterricht::CreateLesson(const Wochenstunden& wochenstunden)
{
    if (!Pruefen()) return false;
    const int stunden = wochenstunden ? wochenstunden() : 0;
    if (stunden <= 0) {
        m_rZeilen.clear();
        return false;
    }
    CUnt* unt = CUnt::InsertNew(std::make_unique<CUnt>(), -1, nullptr, m_rZeilen.front().pFa, nullptr);
    if (unt == nullptr) return false;
    unt->m_nStunden = static_cast<std::uint8_t>(stunden);
    unt->ResetStd();
    Schreiben(*unt);
    m_rZeilen.clear();
    Abschliessen(*unt);
    TheAssistUnterrichte().Add(unt->m_nNummer);
    return true;
}

bool CAssistUnterricht::UpdateLesson()
{
    CUnt* unt = m_pEditUnt;
    if (unt == nullptr || !Pruefen()) return false;
    if (ShowMeldungText(FormatLinguaText(kFrageAendern, 1, unt->m_nNummer), MB_YESNO) != IDYES) {
        m_rZeilen.clear();
        m_pEditUnt = nullptr;
        return false;
    }
    Schreiben(*unt);
    Abschliessen(*unt);
    m_pEditUnt = nullptr;
    m_rZeilen.clear();
    return true;
}

void CAssistUnterricht::LoadLesson(CUnt* unt)
{
    m_rZeilen.clear();
    m_pEditUnt = unt;
    if (unt == nullptr) return;
    const CUntPuffer puffer(unt);
    for (const auto& text : puffer.m_apZeilen) {
        m_rZeilen.push_back({static_cast<CLe*>(text->GetElement('L')), static_cast<CFa*>(text->GetElement('F')),
                             text->m_strKlassen});
    }
}
