#include "calendar/periodendlgdaten.h"

#include <cstdio>
#include <memory>

#include "base/datum.h"
#include "base/meldung.h"
#include "base/schuljahrbasis.h"
#include "base/texttabelle.h"
#include "calendar/kalender.h"
#include "exams/klausur.h"
#include "model/fensterdienste.h"
#include "model/periode.h"
#include "model/periodenverw.h"
#include "model/untdatenbank.h"

namespace {

constexpr int Zeile(int nr, int zeile) { return -(nr * 100 + zeile); }
constexpr int kFeldFehlt = Zeile(40048, 1);        // "Dieses Feld muß eingegeben werden."
constexpr int kDatumUngueltig = Zeile(40049, 1);   // "Ungültige Datumseingabe."
constexpr int kNameDoppelt = Zeile(7, 1);          // "Name wurde mehrmals definiert"
constexpr int kBereichDoppelt = Zeile(42000, 1);   // "Es gibt bereits eine Periode mit diesem Zeitbereich."
constexpr int kKeineSchultage = Zeile(42001, 1);   // "Diese Periode hat keine Schultage."
constexpr int kLoeschenFrage = Zeile(6508, 1);     // "Periode löschen ?"
constexpr int kKeinPeriodenRecht = Zeile(10270, 4);
constexpr int kTextPeriode = 6018;                 // 1 "Periode"
constexpr int kRechtBearbeiten = 245;
constexpr int kRechtDrucken = 239;
constexpr int kRechtModus = 130;
constexpr int kNeuVerschiebungen = 4;

std::string_view Getrimmt(std::string_view text)
{
    const auto anfang = text.find_first_not_of(" \t");
    if (anfang == std::string_view::npos) return {};
    const auto ende = text.find_last_not_of(" \t");
    return text.substr(anfang, ende - anfang + 1);
}

bool HatRecht(int recht)
{
    if (!IsUntDbModus()) return true;
    CUntDbDienst* dienst = GetUntDbDienst();
    return dienst == nullptr || dienst->HatRecht(recht, 0, kRechtModus) != 0;
}

}  // namespace

CPeriodenDlgDaten::CPeriodenDlgDaten(CPeriodenVerw& verw) : m_Verw(verw)
{
    m_pAuswahl = m_Verw.m_pAktivePeriode;
    if (m_pAuswahl == nullptr && !m_Verw.m_apPerioden.empty()) {
        m_pAuswahl = m_Verw.m_apPerioden.front().get();
        if (m_Verw.m_apPerioden.size() > 1) {
            m_Verw.m_pAktivePeriode = m_pAuswahl;
            m_Verw.m_nAktivIndex = 0;
        }
    }
    KlemmeDaten();
}

int CPeriodenDlgDaten::Zeilen() const { return static_cast<int>(m_Verw.m_apPerioden.size()); }

int CPeriodenDlgDaten::AuswahlIndex() const { return m_pAuswahl != nullptr ? m_Verw.IndexOf(m_pAuswahl) : -1; }

bool CPeriodenDlgDaten::DarfBearbeiten() { return HatRecht(kRechtBearbeiten); }

bool CPeriodenDlgDaten::DarfDrucken() { return HatRecht(kRechtDrucken); }

bool CPeriodenDlgDaten::KannLoeschen() const
{
    return m_pAuswahl != nullptr && m_pAuswahl->m_pMutter != nullptr && DarfBearbeiten();
}

std::string CPeriodenDlgDaten::DatumText(const CDatum& datum)
{
    if (datum.IsEmpty()) return {};
    const int ymd = datum.GetYmd();
    char text[24];
    std::snprintf(text, sizeof text, "%d.%d.%02d", ymd % 100, ymd / 100 % 100, ymd / 10000 % 100);
    return text;
}

std::string CPeriodenDlgDaten::ZellText(int index, int spalte) const
{
    const CPeriode* periode = m_Verw.GetPeriode(index);
    if (periode == nullptr || periode->IsGeloescht()) return {};
    switch (spalte) {
    case kName: return periode->m_strName;
    case kLangname: return periode->m_strLangName;
    case kVon: return DatumText(periode->m_Von);
    case kBis: return DatumText(periode->m_Bis);
    case kFixiert: return (periode->m_nFlags & CPeriode::kFixiert) != 0 ? "1" : "0";
    case kTage: return std::to_string(periode->GetSchultage());
    case kMutter: return periode->m_pMutter != nullptr ? periode->m_pMutter->m_strName : std::string();
    default: return {};
    }
}

bool CPeriodenDlgDaten::NameFrei(std::string_view name, const CPeriode* ausser) const
{
    if (m_Verw.m_apPerioden.size() < 2) return true;
    for (const auto& andere : m_Verw.m_apPerioden) {
        if (andere.get() != ausser && !andere->IsGeloescht() && andere->m_strName == name) {
            ShowMeldung(kNameDoppelt);
            return false;
        }
    }
    return true;
}

bool CPeriodenDlgDaten::DatumSetzen(CPeriode& periode, bool bis, std::string_view text)
{
    if (text.empty()) {
        ShowMeldung(kFeldFehlt);
        return false;
    }
    CDatum datum = bis ? periode.m_Bis : periode.m_Von;
    if (datum.ParseInput(text, 1 | 2) == 0 || datum.IsEmpty()) {
        ShowMeldung(kDatumUngueltig);
        return false;
    }
    CDatum& ziel = bis ? periode.m_Bis : periode.m_Von;
    if (!(ziel == datum)) {
        ziel = datum;
        m_bGeaendert = true;
    }
    return true;
}

bool CPeriodenDlgDaten::SetzeZelle(int index, int spalte, std::string_view roh)
{
    CPeriode* periode = m_Verw.GetPeriode(index);
    if (periode == nullptr || periode->IsGeloescht() || spalte == kTage || spalte == kMutter) return false;
    const std::string_view text = Getrimmt(roh);
    if (text == ZellText(index, spalte)) return true;
    if (!DarfBearbeiten()) return false;
    switch (spalte) {
    case kName:
        if (text.empty()) {
            ShowMeldung(kFeldFehlt);
            return false;
        }
        if (!NameFrei(text, periode)) return false;
        periode->m_strName = text;
        break;
    case kLangname: periode->m_strLangName = text; break;
    case kVon:
    case kBis:
        if (!DatumSetzen(*periode, spalte == kBis, text)) return false;
        break;
    case kFixiert: SetzeFixiert(index, text == "1"); return true;
    default: return false;
    }
    if (periode == m_pAuswahl) KlemmeDaten();
    return true;
}

void CPeriodenDlgDaten::SetzeFixiert(int index, bool fixiert)
{
    CPeriode* periode = m_Verw.GetPeriode(index);
    if (periode == nullptr) return;
    if (fixiert) {
        periode->m_nFlags |= CPeriode::kFixiert;
    } else {
        periode->m_nFlags &= static_cast<std::uint8_t>(~CPeriode::kFixiert);
    }
}

void CPeriodenDlgDaten::KlemmeDaten()
{
    if (m_pAuswahl == nullptr) return;
    const CSchuljahrBasis& schuljahr = AktuellesSchuljahr();
    if (schuljahr.m_Beginn.IsEmpty() || schuljahr.m_Ende.IsEmpty()) return;
    CDatum& von = m_pAuswahl->m_Von;
    CDatum& bis = m_pAuswahl->m_Bis;
    if (von.IsEmpty() || von.GetTag() < schuljahr.m_Beginn.GetTag()) von = schuljahr.m_Beginn;
    if (von.GetTag() > schuljahr.m_Ende.GetTag()) von = schuljahr.m_Ende;
    if (bis.IsEmpty() || bis.GetTag() > schuljahr.m_Ende.GetTag()) bis = schuljahr.m_Ende;
    if (bis.GetTag() < von.GetTag()) bis = von;
}

void CPeriodenDlgDaten::Anwenden()
{
    m_Verw.Uebernehmen(0);
    m_Verw.Abschliessen();
}

bool CPeriodenDlgDaten::Pruefen()
{
    if (!m_bGeaendert || m_pAuswahl == nullptr) return true;
    for (const auto& andere : m_Verw.m_apPerioden) {
        if (andere.get() != m_pAuswahl && !andere->IsGeloescht() && andere->m_Von == m_pAuswahl->m_Von &&
            andere->m_Bis == m_pAuswahl->m_Bis) {
            ShowMeldung(kBereichDoppelt);
            return false;
        }
    }
    Anwenden();
    m_bGeaendert = false;
    if (m_pAuswahl->GetSchultage() == 0) ShowMeldung(kKeineSchultage);
    return true;
}

bool CPeriodenDlgDaten::Waehlen(int index)
{
    CPeriode* periode = m_Verw.GetPeriode(index);
    if (periode == nullptr || periode->IsGeloescht()) return false;
    if (periode == m_pAuswahl) return true;
    if (!Pruefen()) return false;
    m_pAuswahl = periode;
    KlemmeDaten();
    return true;
}

std::pair<std::string, std::string> CPeriodenDlgDaten::NeuerNameVorschlag() const
{
    std::string name = LinguaText(kTextPeriode, 1) + std::to_string(m_Verw.m_apPerioden.size());
    return {name, name};
}

bool CPeriodenDlgDaten::NeuePeriode(const std::string& name, const std::string& langname)
{
    if (m_pAuswahl == nullptr || !Pruefen() || !NameFrei(name, nullptr)) return false;
    auto neu = std::make_unique<CPeriode>();
    neu->CopyFrom(*m_pAuswahl);
    neu->m_strName = name;
    neu->m_strLangName = langname;
    neu->m_nFlags &= static_cast<std::uint8_t>(~(CPeriode::kGeloescht | CPeriode::kGeaendert));
    neu->m_nDbNr = 0;
    neu->m_Von = m_pAuswahl->m_Von;
    neu->m_Von.ToWochenAnfang();
    neu->m_Von.AddTage(7);
    neu->m_Bis = AktuellesSchuljahr().m_Ende;
    const auto gleicherBereich = [&] {
        for (const auto& andere : m_Verw.m_apPerioden) {
            if (!andere->IsGeloescht() && andere->m_Von == neu->m_Von && andere->m_Bis == neu->m_Bis) return true;
        }
        return false;
    };
    for (int i = 0; i < kNeuVerschiebungen && gleicherBereich(); ++i) neu->m_Von.AddTage(7);
    neu->m_pMutter = m_pAuswahl;
    neu->m_strMutterName = m_pAuswahl->m_strName;
    m_pAuswahl = neu.get();
    m_Verw.m_apPerioden.push_back(std::move(neu));
    Anwenden();
    m_bGeaendert = true;
    return true;
}

bool CPeriodenDlgDaten::Loeschen()
{
    if (!KannLoeschen()) return false;
    if (ShowMeldung(kLoeschenFrage, m_pAuswahl->m_strName, 0, {}, 0, MB_YESNO) != IDYES) return false;
    CPeriode* weg = m_pAuswahl;
    m_Verw.SetAktivePeriode(0);
    m_Verw.Abschliessen();
    weg->m_nFlags |= CPeriode::kGeloescht;
    m_pAuswahl = nullptr;
    Anwenden();
    m_bGeaendert = false;
    m_pAuswahl = m_Verw.GetPeriode(0);
    KlemmeDaten();
    return true;
}

bool CPeriodenDlgDaten::Ok()
{
    if (!Pruefen()) return false;
    if (m_pAuswahl == nullptr) return true;
    if (IsUntDbModus()) {
        CUntDbDienst* dienst = GetUntDbDienst();
        if (dienst != nullptr && dienst->HatPeriodenRecht(m_pAuswahl->m_nDbNr) == 0) {
            ShowMeldung(kKeinPeriodenRecht);
            return false;
        }
    }
    if (m_Verw.m_apPerioden.size() > 1) {
        m_Verw.m_pAktivePeriode = m_pAuswahl;
        m_Verw.m_nAktivIndex = m_Verw.IndexOf(m_pAuswahl);
    }
    return true;
}

void PeriodenNachDialog(CPeriodenVerw& verw)
{
    verw.AenderungAbschliessen();
    const CPeriode* aktiv = verw.m_pAktivePeriode != nullptr ? verw.m_pAktivePeriode : verw.GetPeriode(0);
    CKalender& kalender = TheKalender();
    if (aktiv != nullptr && !aktiv->m_Von.IsEmpty() && !(aktiv->m_Von == kalender.m_AktDatum)) {
        kalender.SetAktTag(aktiv->m_Von.GetTag(), nullptr, true);
    }
    // The exams follow their days into the terms as they now stand.
    TheKlausurListe().PeriodenAbgleich();
    if (IFensterDienste* dienste = GetFensterDienste()) dienste->UpdateTitel();
}
