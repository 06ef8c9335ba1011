#include "settings/assistseiten.h"

#include <array>

#include "base/texttabelle.h"

namespace {

constexpr std::array<SAssistSeite, kAssistSeiten> kAssistSeitenTabelle{{
    {EAssistSeite::Start, 0, 61510, "61511,61512,61542"},
    {EAssistSeite::Datum, 0, 61515, "61516,61517,61534"},
    {EAssistSeite::Zeitraster, 0, 61535, "61536,61537,61578,61538"},
    {EAssistSeite::Raeume, 'R', 61518, "61519,61520,61522,61556,61557,61523"},
    {EAssistSeite::Klassen, 'K', 61527, "61530,61520,61521,61522,61556,61557,61524"},
    {EAssistSeite::Lehrer, 'L', 61528, "61531,61583,61520,61522,61556,61557,61525"},
    {EAssistSeite::Faecher, 'F', 61529, "61532,61520,61522,61556,61557,61526"},
    {EAssistSeite::Kernzeiten, 0, 61569, "61570,61571,61572,61573,61574"},
    {EAssistSeite::UntFaecher, 'F', 61545, "61543,61558,61551"},
    {EAssistSeite::UntKlassen, 'K', 61546, "61547,61550,61558,61551"},
    {EAssistSeite::UntLehrer, 'L', 61544, "61549,61548,61558,61551"},
    {EAssistSeite::Uebersicht, 0, 61585, "61584,61589,61593,61604,61551"},
}};

}  // namespace

const SAssistSeite& AssistSeite(int index)
{
    return kAssistSeitenTabelle.at(static_cast<std::size_t>(index));
}

bool AssistAufgabeBehaelt(EAssistAufgabe aufgabe, EAssistSeite seite)
{
    switch (aufgabe) {
    case EAssistAufgabe::Schuljahr:
        return seite == EAssistSeite::Datum || seite == EAssistSeite::Zeitraster;
    case EAssistAufgabe::Stammdaten:
        return seite >= EAssistSeite::Raeume && seite <= EAssistSeite::Faecher;
    case EAssistAufgabe::Unterricht:
        return seite >= EAssistSeite::UntFaecher && seite <= EAssistSeite::Uebersicht;
    case EAssistAufgabe::Kernzeiten:
        return seite == EAssistSeite::Kernzeiten;
    }
    return false;
}

EAssistAufgabe AssistNaechsteAufgabe(EAssistAufgabe aufgabe)
{
    switch (aufgabe) {
    case EAssistAufgabe::Schuljahr:
        return EAssistAufgabe::Stammdaten;
    case EAssistAufgabe::Stammdaten:
        return EAssistAufgabe::Kernzeiten;
    case EAssistAufgabe::Kernzeiten:
    case EAssistAufgabe::Unterricht:
        break;
    }
    return EAssistAufgabe::Unterricht;
}

std::string AssistHilfeText(std::string_view liste)
{
    std::string text;
    while (!liste.empty()) {
        const std::size_t komma = liste.find(',');
        const std::string_view teil = liste.substr(0, komma);
        liste = komma == std::string_view::npos ? std::string_view() : liste.substr(komma + 1);
        const int nr = std::stoi(std::string(teil));
        text += "\xC2\xB0";
        for (int zeile = 1; zeile <= 9; ++zeile) {
            bool gefunden = false;
            const std::string inhalt = LinguaText(nr, zeile, &gefunden);
            if (!gefunden) break;
            text += ' ';
            text += inhalt;
        }
        text += "\n\n";
    }
    return text;
}

std::string AssistTitelText(EAssistSeite seite)
{
    return LinguaText(AssistSeite(static_cast<int>(seite)).nTitel, 1);
}

CAssistFolge::CAssistFolge(IAssistSeitenDienste* dienste)
    : m_pDienste(dienste != nullptr ? dienste : &m_KeineDienste)
{
    AlleSeiten();
}

void CAssistFolge::AlleSeiten()
{
    m_aSeiten.clear();
    for (int i = 0; i < kAssistSeiten; ++i) m_aSeiten.push_back(static_cast<EAssistSeite>(i));
}

void CAssistFolge::Aktivieren(int index)
{
    if (index == m_nAktiv) return;
    m_pDienste->SeiteVerlassen(Aktiv());
    m_nAktiv = index;
    m_pDienste->SeiteAktiviert(Aktiv());
}

void CAssistFolge::Waehlen(int index)
{
    if (index < 0 || index >= static_cast<int>(m_aSeiten.size())) return;
    Aktivieren(index);
}

void CAssistFolge::Weiter()
{
    m_strFensterText.clear();
    if (m_nAktiv == 0) {
        // From the full set, also when a tab click led back to the start
        // page of another task.
        AlleSeiten();
        std::vector<EAssistSeite> behalten{EAssistSeite::Start};
        for (EAssistSeite seite : m_aSeiten) {
            if (AssistAufgabeBehaelt(m_eAufgabe, seite)) behalten.push_back(seite);
        }
        m_aSeiten = std::move(behalten);
    }
    m_bZurueck = m_bUebersicht = true;
    if (m_nAktiv + 1 < static_cast<int>(m_aSeiten.size())) {
        if (Aktiv() == EAssistSeite::UntLehrer) m_pDienste->UnterrichtUebernehmen();
        Aktivieren(m_nAktiv + 1);
        m_eTextSeite = Aktiv();
    } else {
        // The last page of a task: back to the start, the next task proposed.
        Aktivieren(1);
        m_eAufgabe = AssistNaechsteAufgabe(m_eAufgabe);
        Zurueck();
    }
    switch (Aktiv()) {
    case EAssistSeite::Start:
        m_strFensterText = LinguaText(31015, 1);
        break;
    case EAssistSeite::Datum:
        m_strFensterText = LinguaText(61513, 1);
        break;
    case EAssistSeite::Raeume:
        m_strFensterText = LinguaText(61513, 2);
        break;
    case EAssistSeite::Kernzeiten:
        m_strFensterText = LinguaText(61513, 4);
        break;
    case EAssistSeite::UntLehrer:
        m_strFensterText = LinguaText(61513, 3);
        if (!m_pDienste->KannUnterrichtAnlegen()) m_pDienste->KeinUnterrichtMoeglich();
        break;
    default:
        break;
    }
}

void CAssistFolge::Zurueck()
{
    const int a = m_nAktiv;
    if (a >= 1) {
        if (a == static_cast<int>(m_aSeiten.size()) - 1) m_bWeiter = true;
        if (Aktiv() == EAssistSeite::Uebersicht) m_pDienste->UebersichtLaden();
        Aktivieren(a - 1);
        m_eTextSeite = Aktiv();
    }
    if (a == 1) {
        AlleSeiten();
        m_bZurueck = m_bUebersicht = false;
    }
    if (m_nAktiv == 0) m_strFensterText = LinguaText(31015, 1);
}

void CAssistFolge::Uebersicht()
{
    m_bWeiter = true;
    m_bZurueck = m_bUebersicht = false;
    Aktivieren(0);
    AlleSeiten();
    m_eTextSeite = EAssistSeite::Start;
    m_strFensterText = LinguaText(31015, 1);
}
