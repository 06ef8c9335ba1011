#include "interfaces/germany/imexmvstat.h"

#include <pugixml.hpp>

#include <cctype>
#include <system_error>

#include "base/happ.h"
#include "base/kennbuchstaben.h"
#include "base/texttabelle.h"
#include "interfaces/germany/mvstattexte.h"
#include "interfaces/imexhilfen.h"
#include "interfaces/imexsatz.h"
#include "interfaces/xmldom.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/le.h"
#include "model/student.h"
#include "model/unt.h"

namespace {

// The catalogue's own data comes before its values.
constexpr int kMvKatalogKopf = 3;

std::string MvKindText(pugi::xml_node knoten, std::string_view name) { return FindChildText(knoten, name, {}, {}); }

pugi::xml_node MvKind(pugi::xml_node knoten, std::string_view name) { return FindChildByAttribute(knoten, name, {}, {}); }

// The field only for a text: a missing child leaves it empty.
void MvFeld(CImExSatz& satz, CImExFeld feld, const std::string& text)
{
    if (!text.empty()) satz.SetFeld(feld, text);
}

}  // namespace

// ---- conversions ----------------------------------------------------------

std::string MVStatDatum(std::string_view text)
{
    if (text.size() != 8) return "00000000";
    return std::string(text.substr(4, 4)) + std::string(text.substr(2, 2)) + std::string(text.substr(0, 2));
}

std::string MVStatGeschlecht(std::string_view text) { return text == "1" ? "1" : "2"; }

int MVStatArt(std::string_view text)
{
    if (text.size() != 1) return 0;
    const char c = text.front();
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
    return 0;
}

int MVStatBilingual(std::string_view text)
{
    if (text.empty()) return 0;
    switch (std::tolower(static_cast<unsigned char>(text.front()))) {
    case 'p': return 1;
    case 'e': return 2;
    case 'f': return 3;
    default: return 0;
    }
}

// ---- entries and problems -------------------------------------------------

void CMVStatAbgleichEintrag::Apply()
{
    if (m_pElement == nullptr) return;
    const auto setze = [this](CImExFeld feld, std::string& ziel) {
        const std::string text = Feld(feld);
        if (!text.empty()) ziel = text;
    };
    setze(CElFeld::Name, m_pElement->m_strName);
    setze(CElFeld::Langname, m_pElement->m_strLangname);
    if (auto* le = dynamic_cast<CLe*>(m_pElement); le != nullptr && m_cArt == 'L') {
        setze(CLeFeld::Vorname, le->m_strVorname);
        setze(CLeFeld::Titel, le->m_strTitel);
    } else if (auto* student = dynamic_cast<CStudent*>(m_pElement); student != nullptr && m_cArt == 'T') {
        setze(CStudentFeld::Vorname, student->m_strVorname);
    }
    m_pElement->MarkChanged(0);
}

std::string CMVStatEinheit::UnterrichtNummern(std::string_view trenner) const
{
    std::string text;
    for (const CUnt* unt : m_apUnterrichte) {
        text += std::to_string(unt->m_nNummer);
        text += trenner;
    }
    return text;
}

CMVStatProblem::CMVStatProblem(const CMVStatEinheit* einheit, CElement* element, int textZeile)
    : CDiagItem(0, textZeile, einheit != nullptr && !einheit->m_apUnterrichte.empty() ? einheit->m_apUnterrichte.front() : nullptr,
                element, element)
{
    if (einheit != nullptr) {
        m_nEinheit = einheit->m_nNummer;
        m_strUnr = einheit->UnterrichtNummern(",");
        if (!m_strUnr.empty()) m_strUnr.pop_back();
    }
}

std::string CMVStatProblem::GetValueText() const { return LinguaText(mvstat::kProblemTexte, m_nWert); }

std::vector<std::string> MVStatProblemZeile(const CMVStatProblem& problem, int nummer)
{
    return {std::to_string(nummer), problem.m_nEinheit > 0 ? std::to_string(problem.m_nEinheit) : std::string(),
            problem.m_strUnr, problem.m_pElement != nullptr ? GetImExName(problem.m_pElement) : std::string(),
            problem.GetValueText()};
}

std::vector<std::string> MVStatProblemUeberschriften()
{
    std::vector<std::string> texte;
    for (int zeile = 2; zeile <= 6; ++zeile) texte.push_back(LinguaText(mvstat::kDiagTexte, zeile));
    return texte;
}

// ---- the worker -----------------------------------------------------------

CMVStatXml::CMVStatXml(char modus, std::filesystem::path ordner) : CImExXml(modus, ordner), m_Ordner(std::move(ordner))
{
    if (const CHApp* app = CHApp::Get()) m_bDebug = app->GetSettingInt(mvstat::kSektion, "Debug", 0, 1) != 0;
}

CMVStatXml::~CMVStatXml() = default;

void CMVStatXml::SetTabelle(const std::string& datei, std::string wurzel, std::string zeile)
{
    SetFileName(m_Ordner / datei);
    m_strWurzel = std::move(wurzel);
    m_strZeile = std::move(zeile);
}

int CMVStatXml::Open(int /*art*/)
{
    if (GetModus() == kExport) {
        if (CreateXmlDocument(m_pDokument) != 0 || !m_pDokument) return kErzeugen;
        return m_pDokument->append_child(m_strWurzel.c_str()) ? 0 : kErzeugen;
    }
    std::error_code fehler;
    if (!std::filesystem::is_regular_file(GetFileName(), fehler)) return kNichtGefunden;
    if (LoadDocument() != 0) return kOeffnen;
    const pugi::xml_node wurzel = m_pDokument->document_element();
    if (!wurzel || CompareNational(wurzel.name(), m_strWurzel) != 0) return kOeffnen;
    if (SelectTable(m_strZeile) != 0 || GetRowCount() == 0) return kOeffnen;
    return 0;
}

int CMVStatXml::Close()
{
    if (GetModus() != kExport) return 0;
    return Save() != 0 ? kSpeichern : 0;
}

int CMVStatXml::Save()
{
    if (!m_pDokument) return -1;
    SetFehler(SaveXmlDocument(GetFileName(), *m_pDokument, 0));
    return GetFehler() != 0 ? -1 : 0;
}

int CMVStatXml::ReadRecord(CImExSatz& satz)
{
    satz.ClearFelder();
    if (CImExXml::ReadRecord(satz) != 0) return -1;
    const pugi::xml_node zeile = GetAktuelleZeile();
    const auto schluessel = [&satz](const std::string& id) {
        satz.SetFeld(CElFeld::Fremdschluessel, id);
        satz.SetZeile(1, id, CImExSatzKern::kFeldErsetzen);
    };
    switch (satz.GetSatzArt(0)) {
    case kImExLehrer: {
        schluessel(MvKindText(zeile, "Lehrernummer"));
        const pugi::xml_node grund = MvKind(MvKind(zeile, "Lehrerdaten"), "Grunddaten");
        const std::string name = MvKindText(grund, "Name");
        MvFeld(satz, CElFeld::Name, name);
        MvFeld(satz, CElFeld::Langname, name);
        MvFeld(satz, CLeFeld::Vorname, MvKindText(grund, "Vorname"));
        MvFeld(satz, CLeFeld::Titel, MvKindText(grund, "Titel"));
        satz.SetFeld(CLeFeld::Geschlecht, MVStatGeschlecht(MvKindText(grund, "Geschlecht")));
        satz.SetFeld(CLeFeld::Geburtsdatum, MVStatDatum(MvKindText(grund, "Geburtsdatum")));
        return 0;
    }
    case kImExKlasse: {
        const std::string name = MvKindText(zeile, "Klassenname");
        schluessel(name);
        MvFeld(satz, CElFeld::Name, name);
        MvFeld(satz, CElFeld::Langname, name);
        return 0;
    }
    case kImExStudent: {
        schluessel(MvKindText(zeile, "Schuelernummer"));
        const pugi::xml_node grund = MvKind(MvKind(zeile, "Schuelerdaten"), "Grunddaten");
        const std::string name = MvKindText(grund, "Name");
        MvFeld(satz, CElFeld::Name, name);
        MvFeld(satz, CElFeld::Langname, name);
        MvFeld(satz, CStudentFeld::Vorname, MvKindText(grund, "Vorname"));
        satz.SetFeld(CStudentFeld::Geschlecht, MVStatGeschlecht(MvKindText(grund, "Geschlecht")));
        satz.SetFeld(CStudentFeld::Geburtsdatum, MVStatDatum(MvKindText(grund, "Geburtsdatum")));
        return 0;
    }
    case kImExFach: return ReadFach(satz, zeile);
    default: return 1;
    }
}

int CMVStatXml::ReadFach(CImExSatz& satz, pugi::xml_node zeile)
{
    const std::string id = MvKindText(zeile, "Katalogwert_ID");
    if (CompareNational(id, "999") == 0) return 1;
    satz.SetFeld(CElFeld::Fremdschluessel, id);
    satz.SetZeile(1, id, CImExSatzKern::kFeldErsetzen);
    MvFeld(satz, CElFeld::Name, MvKindText(zeile, "Kurz"));
    MvFeld(satz, CElFeld::Langname, MvKindText(zeile, "Lang"));
    return 0;
}

bool CMVStatXml::KatalogWaehlen()
{
    for (CImExSatz satz; IsImportEnd(satz) == 0; AfterRecord()) {
        if (CImExXml::ReadRecord(satz) != 0) return false;
        const pugi::xml_node katalog = GetAktuelleZeile();
        if (CompareNational(MvKindText(katalog, "Katalogname"), "Fächer") != 0) continue;
        if (SelectTable("*", katalog) != 0) return false;
        for (int i = 0; i < kMvKatalogKopf; ++i) AfterRecord();
        return true;
    }
    return false;
}

int CMVStatXml::DateiImport(int art, const MVStatAbgleichFn& abgleich)
{
    m_apEintraege.clear();
    int ergebnis = Open(art);
    if (ergebnis != 0) return ergebnis;
    CImExSatz satz(art);
    if (art != kImExFach || KatalogWaehlen()) {
        while (IsImportEnd(satz) == 0) {
            const int gelesen = ReadRecord(satz);
            if (gelesen < 0) {
                ergebnis = kUngueltig;
                break;
            }
            if (gelesen == 0 && !satz.IsFlagI()) {
                auto eintrag = std::make_unique<CMVStatAbgleichEintrag>(satz);
                eintrag->m_nRow = GetRowIndex();
                eintrag->m_nZeile = GetQuellZeile();
                eintrag->m_pElement = satz.FindElement({}, 0);
                m_apEintraege.push_back(std::move(eintrag));
            }
            AfterRecord();
        }
    }
    satz.CommitKind();
    if (ergebnis == 0) Abgleichen(abgleich);
    m_apEintraege.clear();
    const int geschlossen = Close();
    return ergebnis != 0 ? ergebnis : geschlossen;
}

void CMVStatXml::Abgleichen(const MVStatAbgleichFn& abgleich)
{
    if (m_apEintraege.empty()) return;
    std::vector<CDatenabgleichEintrag*> eintraege;
    for (const auto& eintrag : m_apEintraege) eintraege.push_back(eintrag.get());
    if (!abgleich || !abgleich(eintraege)) return;
    bool geaendert = false;
    for (const auto& eintrag : m_apEintraege) {
        if (eintrag->m_pElement != nullptr) {
            eintrag->Apply();
            geaendert = true;
        } else if (eintrag->m_bChecked != 0) {
            eintrag->m_Satz.SetZeile(0, eintrag->Feld(CElFeld::Name), CImExSatzKern::kFeldErsetzen);
            CElement* neu = nullptr;
            if (eintrag->m_Satz.ImportElement(neu, 1) == 0) geaendert = true;
            // A value the school refuses (a birth date that is no day) is
            // named with the item's line; the element keeps its value.
            SatzAblehnungMelden(eintrag->m_Satz, eintrag->m_nZeile);
        }
    }
    if (!geaendert) return;
    if (CElListe* liste = TheDaten().GetListe(m_apEintraege.front()->m_cArt)) {
        liste->m_nFlags |= CElListe::kAenderungWerte | CElListe::kAenderungAnsicht;
        liste->UpdateIfChanged();
    }
}
