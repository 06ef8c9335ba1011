#include "interfaces/austria/ppatmdl.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <system_error>

#include "base/dateiablage.h"
#include "base/datum.h"
#include "base/happ.h"
#include "base/kalender.h"
#include "base/pfade.h"
#include "base/kennbuchstaben.h"
#include "base/linguaformat.h"
#include "base/lokalzeit.h"
#include "base/meldung.h"
#include "base/nachfrage.h"
#include "base/periodenzahl.h"
#include "base/schuljahrbasis.h"
#include "base/taginfo.h"
#include "base/textrand.h"
#include "base/texttabelle.h"
#include "base/winstil.h"
#include "interfaces/austria/atmdldatei.h"
#include "interfaces/austria/atmonatsbericht.h"
#include "interfaces/austria/fmddatei.h"
#include "interfaces/dateifehler.h"
#include "interfaces/dateiohnefall.h"
#include "model/imexsatzkern.h"
#include "model/beschreibung.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "grid/gridkern.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/periode.h"
#include "model/periodenverw.h"
#include "model/schuljahr.h"
#include "model/schuljahrhilfen.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "values/leglaettung.h"
#include "values/mitverwendung.h"

namespace ppatmdl {

constexpr int kKeineLehrer = -(40142 * 100 + 1);   // "Die Auswahl beinhaltet keine Lehrer ..."
constexpr int kMdlDatenFehlen = -(40144 * 100 + 1);  // "Es fehlen MDL-Daten von mitverwendeten Lehrern !"
constexpr int kKeinExportname = -(40003 * 100 + 1);
constexpr int kDateiVorhanden = 40004;
constexpr int kKeineWoche = -(40039 * 100 + 1);
constexpr int kDateiNichtErzeugt = 40038;
constexpr std::int32_t kEineStunde = 100000;

// The first day of the month inside the school year and the calendar weeks
// of the month's days inside the school year, in order.
struct CMonatsWochen {
    int m_nErsterTag = 0;
    std::vector<int> m_anWochen;
};

CMonatsWochen WochenDesMonats(int jahr, int monat)
{
    CMonatsWochen ergebnis;
    const CSchuljahrBasis& sj = AktuellesSchuljahr();
    const int erster = TagAusTeilen(jahr, monat, 1);
    const int von = std::max(erster, sj.m_Beginn.GetTag());
    const int bis = std::min(erster + CTagInfo(erster).m_nMonatsLaenge - 1, sj.m_Ende.GetTag());
    ergebnis.m_nErsterTag = von;
    for (int tag = von; tag <= bis; ++tag) {
        const int kw = CTagInfo(tag).m_nKW;
        if (ergebnis.m_anWochen.empty() || ergebnis.m_anWochen.back() != kw) ergebnis.m_anWochen.push_back(kw);
    }
    return ergebnis;
}

char MischeTag(char a, char b)
{
    for (const char zeichen : {'1', 'F', '-'}) {
        if (a == zeichen || b == zeichen) return zeichen;
    }
    return a;
}

bool NurZiffern(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string Upper(std::string_view text) { return MakeUpperNational(text); }

// Why a teacher line of a monthly file cannot be taken: a count that is no
// unsigned number, or day marks the week grid would refuse; empty when it
// can.
std::string FmdZeilenFehler(std::string_view zeile)
{
    struct Feld {
        std::size_t von;
        std::size_t bis;
        int hoechstens;
    };
    for (const Feld& feld : {Feld{18, 19, 99}, Feld{21, 25, 99999}, Feld{35, 36, 99}}) {
        if (feld.von >= zeile.size()) continue;
        const std::string_view text = Getrimmt(zeile.substr(feld.von, feld.bis - feld.von + 1));
        if (!NurZiffern(text)) {
            return FormatLinguaText(CImExSatzKern::kTextAblehnung, 2, static_cast<int>(feld.von) + 1, std::string(text).c_str(), 0,
                                    feld.hoechstens);
        }
    }
    const std::string_view tage = zeile.substr(27, 7);
    if (!std::all_of(tage.begin(), tage.end(), [](char c) { return std::string_view("0-1Ff").find(c) != std::string_view::npos; })) {
        return FormatLinguaText(CImExSatzKern::kTextAblehnung, 13, std::string(tage).c_str());
    }
    return {};
}

}  // namespace ppatmdl

int JahrDesMonats(int monat)
{
    const CDatum& beginn = AktuellesSchuljahr().m_Beginn;
    const int ymd = beginn.GetYmd();
    return ymd / 10000 + (monat < ymd / 100 % 100 ? 1 : 0);
}

CPPATMDL::CPPATMDL() = default;
CPPATMDL::~CPPATMDL() = default;

std::filesystem::path CPPATMDL::FmdOrdnerPfad() const { return FmdOrdner(m_strFMDPath); }

int CPPATMDL::Rechnen(int monat)
{
    if (!m_bNeuRechnen) return static_cast<int>(m_aKonten.size());
    if (!PruefeMdlGlaettung()) return 0;
    m_aKonten.clear();
    for (CLe* lehrer : m_apAuswahl) {
        if (lehrer != nullptr) m_aKonten.push_back(CMonatsKonto::FuerMonat(*lehrer, monat));
    }
    m_nRechenMonat = monat;
    m_bDetail = !m_bNurSummen;
    if (m_aKonten.empty()) return 0;
    const int jahr = JahrDesMonats(monat);
    GridLesen();
    if (m_bGeaendert) FMDSchreiben(jahr, monat);
    if (MitverwendungSuchen(jahr, monat) < 0) {
        GridFuellen(false);
        return -2;
    }
    const int beginn = AktuellesSchuljahr().m_Beginn.GetYmd() / 100;
    FMDVormonate(beginn, jahr * 100 + monat);
    if (FMDPruefen(jahr, monat) != 0) {
        GridFuellen(false);
        return -1;
    }
    FMDUebernehmen();
    for (const auto& konto : m_aKonten) konto->Rechnen(m_bDetail ? 1 : 0, 0);
    GridFuellen(false);
    m_bNeuRechnen = false;
    return static_cast<int>(m_aKonten.size());
}

int CPPATMDL::MitverwendungSuchen(int jahr, int monat)
{
    m_Mitverwendung.clear();
    int ersteWoche = 0;
    int letzteWoche = 0;
    MonatsWochen(monat, jahr, ersteWoche, letzteWoche, kImSchuljahr);
    if (ersteWoche == 0) {
        ShowMeldung(ppatmdl::kKeineWoche);
        return -1;
    }
    const int monatVon = TagAusTeilen(jahr, monat, 1);
    const int monatBis = monatVon + CTagInfo(monatVon).m_nMonatsLaenge;
    const bool perioden = GetPeriodenZahl() > 1;
    CUntListe& liste = TheUntListe();
    liste.NaeUnt(CUntListe::kNaeStart);
    int periode = -1;
    while (CUnt* unt = liste.NaeUnt(CUntListe::kNaeNaechster, &periode)) {
        if (perioden) {
            const CPeriode* satz = periode >= 0 ? ThePeriodenVerw().GetPeriode(periode) : nullptr;
            if (satz == nullptr || (satz->m_nFlags & 0x01) != 0) continue;
            if (satz->m_Von.GetTag() > monatBis || satz->m_Bis.GetTag() < monatVon) continue;
        }
        if (unt->m_nNummer == 0 || unt->IsGeloescht()) continue;
        for (const CKoppZeile& linie : unt->m_aKoppZeilen) {
            auto* lehrer = dynamic_cast<CLe*>(linie.GetElement(*unt, 'L'));
            if (lehrer == nullptr || std::find(m_apAuswahl.begin(), m_apAuswahl.end(), lehrer) == m_apAuswahl.end()) {
                continue;
            }
            const CElement* fach = linie.GetElement(*unt, 'F');
            bool mv = fach != nullptr && ppatmdl::Upper(fach->m_strName).starts_with("MV");
            if (!mv && fach != nullptr) mv = ppatmdl::Upper(BeschreibungText(fach, 0)).starts_with("MV");
            std::string schule(kFmdSchuleUnbekannt);
            const CKla* fsKlasse = nullptr;
            std::vector<CKla*> klassen;
            linie.GetKlassen(*unt, klassen);
            for (const CKla* kla : klassen) {
                if (kla == nullptr || !ppatmdl::Upper(kla->m_strName).starts_with("FS")) continue;
                fsKlasse = kla;
                std::string text = kla->m_strStammschule;
                if (text.empty()) text = kla->m_strLangname.substr(0, std::min<std::size_t>(6, kla->m_strLangname.size()));
                if (IstFmdSchulNummer(text)) schule = text;
            }
            if (!mv && fsKlasse == nullptr) continue;
            if (schule == kFmdSchuleUnbekannt) {
                if (fsKlasse == nullptr) {
                    ShowMeldungText("Im Untericht " + std::to_string(unt->m_nNummer) + " des Lehrers " + lehrer->m_strName +
                                    " muß eine FS-Klasse mit der Schulnummer der Fremdschule eingetragen werden.");
                } else {
                    ShowMeldungText("Bitte tragen Sie bei der Klasse " + fsKlasse->m_strName +
                                    " im Feld Stammschule die Schulnummer der Fremdschule ein.");
                }
            }
            auto& eintrag = m_Mitverwendung[lehrer->m_strName];
            if (eintrag == nullptr) eintrag = std::make_unique<CMitverwendung>(*lehrer);
            eintrag->AddWochen(schule, ersteWoche, letzteWoche);
        }
    }
    return 0;
}

int CPPATMDL::FMDLesen(CMitverwendung* eintrag, const std::filesystem::path& datei, CMitverwendungSchule* schule)
{
    CImExFile file(CImExBase::kImport, datei);
    if (file.Open(0) != 0) return -1;
    ppatmdl::CMonatsWochen wochen;
    int wochentag1 = 1;
    int ersteSchulKw = CTagInfo(AktuellesSchuljahr().m_Beginn.GetTag()).m_nKW;
    while (file.ReadNextLine()) {
        const std::string zeile = file.m_strZeile;
        if (zeile.empty()) break;
        if (zeile.starts_with("00")) {
            const int jahr = FmdZahl(zeile, 10, 13);
            const int monat = FmdZahl(zeile, 15, 16);
            if (monat < 1 || monat > 12 || jahr < 1901) continue;
            wochen = ppatmdl::WochenDesMonats(jahr, monat);
            wochentag1 = CTagInfo(wochen.m_nErsterTag).m_nWochentag;
            continue;
        }
        if (!zeile.starts_with("L0") || zeile.size() <= 33) continue;
        if (const std::string fehler = ppatmdl::FmdZeilenFehler(zeile); !fehler.empty()) {
            file.AblehnungMelden(fehler);
            continue;
        }
        const std::string name(Getrimmt(std::string_view(zeile).substr(3, 11)));
        const int woche = FmdZahl(zeile, 15, 16);
        int anzVertr = FmdZahl(zeile, 18, 19);
        const bool ersteWoche = !wochen.m_anWochen.empty() && woche == wochen.m_anWochen.front();
        if (ersteWoche && wochentag1 != 1 && woche != ersteSchulKw) anzVertr = 0;
        if (eintrag != nullptr) {
            if (name != eintrag->GetLehrer().m_strPersonalNr || schule == nullptr) continue;
            CMitverwendungWoche* item = schule->FindWoche(woche);
            if (item == nullptr) continue;
            item->m_strTage = zeile.substr(27, 7);
            item->m_nAnzVertr = anzVertr;
            item->m_nAnzOrd = FmdZahl(zeile, 21, 25);
            item->m_nVBFLZ = zeile.size() < 36 ? 0 : FmdZahl(zeile, 35, 36);
            item->m_bGeliefert = true;
            continue;
        }
        if (anzVertr <= 0) continue;
        const auto position = std::find(wochen.m_anWochen.begin(), wochen.m_anWochen.end(), woche);
        const auto index = position - wochen.m_anWochen.begin();
        if (position == wochen.m_anWochen.end() || index >= CMitverwendung::kWochenZaehler) continue;
        for (auto& [kurzname, mv] : m_Mitverwendung) {
            if (mv->GetLehrer().m_strPersonalNr != name) continue;
            mv->m_anWochenZaehler[static_cast<std::size_t>(index)] += anzVertr;
            break;
        }
    }
    file.Close();
    return 0;
}

void CPPATMDL::FMDVormonate(int von, int bis)
{
    const std::filesystem::path ordner = FmdOrdnerPfad();
    for (auto& [kurzname, mv] : m_Mitverwendung) mv->m_nFremdVertretungen = 0;
    for (int jm = von; jm < bis; jm = jm % 100 == 12 ? (jm / 100 + 1) * 100 + 1 : jm + 1) {
        const int jahr = jm / 100;
        const int monat = jm % 100;
        for (auto& [kurzname, mv] : m_Mitverwendung) mv->m_anWochenZaehler.fill(0);
        for (const std::filesystem::path& datei : DateienOhneFall(ordner, FmdMuster(jahr, monat))) {
            // Only the files of real school numbers: six digits after the
            // year and month characters.
            const std::string name = datei.filename().string();
            const std::size_t vorn = FmdJahrMonat(jahr, monat).size();
            if (name.size() != vorn + 10 || !IstFmdSchulNummer(std::string_view(name).substr(vorn, 6))) continue;
            FMDLesen(nullptr, datei, nullptr);
        }
        for (auto& [kurzname, mv] : m_Mitverwendung) {
            int ersteSchulwoche = 0;
            int letzteSchulwoche = 0;
            MonatsWochen(monat, jahr, ersteSchulwoche, letzteSchulwoche, kSchulwochen | kImSchuljahr);
            mv->Zaehlen(ersteSchulwoche);
        }
    }
}

int CPPATMDL::FMDPruefen(int jahr, int monat)
{
    const std::filesystem::path ordner = FmdOrdnerPfad();
    int ergebnis = 0;
    for (auto& [kurzname, mv] : m_Mitverwendung) {
        for (const auto& schule : mv->m_aSchulen) {
            const std::string name = FmdDateiName(jahr, monat, schule->m_strSchulNummer);
            const std::filesystem::path datei = name.empty() ? std::filesystem::path{} : DateiOhneFall(ordner, name);
            if (!datei.empty()) FMDLesen(mv.get(), datei, schule.get());
            for (const auto& woche : schule->m_aWochen) {
                if (!woche->m_bGeliefert) ergebnis = 1;
            }
        }
    }
    return ergebnis;
}

void CPPATMDL::FMDUebernehmen()
{
    for (const auto& konto : m_aKonten) {
        const CLe* lehrer = konto->GetLehrer();
        if (lehrer == nullptr) continue;
        const auto gefunden = m_Mitverwendung.find(lehrer->m_strName);
        if (gefunden == m_Mitverwendung.end()) continue;
        const CMitverwendung& mv = *gefunden->second;
        konto->m_nFremdVertretungen = mv.m_nFremdVertretungen;
        for (CLeVtrKonto& woche : konto->m_aWochen) {
            int kw = 0;
            int kwJahr = 0;
            TheSchuljahr().GetKWVonSchulwoche(woche.m_nSchulwoche, kw, kwJahr);
            std::vector<const CMitverwendungWoche*> items;
            for (const auto& schule : mv.m_aSchulen) {
                if (const CMitverwendungWoche* item = schule->FindWoche(kw)) items.push_back(item);
            }
            if (items.empty()) continue;
            woche.m_strTage = "0000000";
            for (const CMitverwendungWoche* item : items) {
                woche.m_nVtrBezahlt += item->m_nAnzVertr * ppatmdl::kEineStunde;
                if (item->m_nAnzVertr > 0 && woche.m_nVtrUnbezahlt < item->m_nAnzVertr * ppatmdl::kEineStunde) {
                    woche.m_nVtrUnbezahlt = ppatmdl::kEineStunde;
                }
                woche.m_nAnzOrd += item->m_nAnzOrd * ppatmdl::kEineStunde;
                woche.m_nHalbVtr = static_cast<std::uint8_t>(woche.m_nHalbVtr + item->m_nVBFLZ);
                for (std::size_t tag = 0; tag < 7 && tag < item->m_strTage.size(); ++tag) {
                    woche.m_strTage[tag] = ppatmdl::MischeTag(woche.m_strTage[tag], item->m_strTage[tag]);
                }
            }
        }
        for (CLeVtrKonto& woche : konto->m_aWochen) woche.ZaehleEntfallstage();
    }
}

void CPPATMDL::FMDSchreiben(int jahr, int monat)
{
    if (!m_bGeaendert) return;
    std::vector<std::string> nummern;
    if (m_pGrid != nullptr) {
        for (int zeile = 1; zeile < m_pGrid->GetRows(); ++zeile) {
            const std::string nummer = m_pGrid->GetTextMatrix(zeile, kSpalteSchule);
            if (!nummer.empty() && std::find(nummern.begin(), nummern.end(), nummer) == nummern.end()) {
                nummern.push_back(nummer);
            }
        }
    }
    const std::filesystem::path ordner = FmdOrdnerPfad();
    CNachfrage frage;
    for (const std::string& nummer : nummern) {
        const std::string name = FmdDateiName(jahr, monat, nummer);
        const std::filesystem::path pfad =
            (ordner.empty() ? std::filesystem::path{} : ordner) / (name.empty() ? FmdJahrMonat(jahr, monat) + nummer + ".FMD" : name);
        CImExFile datei(CImExBase::kExport, pfad);
        if (name.empty() || datei.Open(0) != 0) {
            frage.Show(FormatLinguaText(ppatmdl::kDateiNichtErzeugt, 1, pfad.string().c_str()));
            continue;
        }
        datei.WriteLine(FmdKopf(nummer, jahr, monat));
        for (const auto& [kurzname, mv] : m_Mitverwendung) {
            for (const auto& schule : mv->m_aSchulen) {
                if (schule->m_strSchulNummer != nummer) continue;
                for (const auto& woche : schule->m_aWochen) {
                    if (!woche->m_bGeliefert) continue;
                    datei.WriteLine(FmdLehrerZeile(mv->GetLehrer().m_strPersonalNr, woche->m_nWoche, woche->m_nAnzVertr,
                                                   woche->m_nAnzOrd, woche->m_strTage, woche->m_nVBFLZ));
                }
            }
        }
        if (datei.Close() != 0) frage.Show(FormatLinguaText(ppatmdl::kDateiNichtErzeugt, 1, pfad.string().c_str()));
    }
    m_bGeaendert = false;
}

void CPPATMDL::GridFuellen(bool nurKopf)
{
    if (m_pGrid == nullptr) return;
    CGridKern& grid = *m_pGrid;
    grid.SetRedraw(0);
    grid.SetCols(kSpalten);
    int zeilen = 1;
    if (!nurKopf) {
        for (const auto& [kurzname, mv] : m_Mitverwendung) {
            for (const auto& schule : mv->m_aSchulen) zeilen += static_cast<int>(schule->m_aWochen.size());
        }
    }
    grid.SetRows(zeilen);
    grid.SetFixedRows(1);
    grid.SetFixedCols(3);
    grid.SetColHidden(kSpalteAnzOrd, true);
    grid.SetEditable(1);
    constexpr std::array<std::pair<int, int>, kSpalten> kKoepfe{
        {{1052, 2}, {1024, 1}, {6048, 1}, {40401, 1}, {40401, 2}, {40401, 8}, {6024, 1}}};
    for (int spalte = 0; spalte < kSpalten; ++spalte) {
        const auto [nr, linie] = kKoepfe[static_cast<std::size_t>(spalte)];
        grid.SetTextMatrix(0, spalte, LinguaText(nr, linie));
    }
    grid.SetMergeCells(grid::kVerbindenFrei);
    for (int spalte = 0; spalte <= kSpalteWoche; ++spalte) grid.SetMergeCol(spalte, true);
    int zeile = 1;
    if (!nurKopf) {
        for (const auto& [kurzname, mv] : m_Mitverwendung) {
            for (const auto& schule : mv->m_aSchulen) {
                for (const auto& woche : schule->m_aWochen) {
                    grid.SetTextMatrix(zeile, kSpalteLehrer, mv->GetLehrer().m_strName);
                    grid.SetTextMatrix(zeile, kSpalteSchule, schule->m_strSchulNummer);
                    grid.SetTextMatrix(zeile, kSpalteWoche, std::to_string(woche->m_nWoche));
                    grid.SetTextMatrix(zeile, kSpalteAnzVertr, std::to_string(woche->m_nAnzVertr));
                    grid.SetTextMatrix(zeile, kSpalteAnzOrd, std::to_string(woche->m_nAnzOrd));
                    grid.SetTextMatrix(zeile, kSpalteVBFLZ, std::to_string(woche->m_nVBFLZ));
                    grid.SetTextMatrix(zeile, kSpalteTage, woche->m_strTage);
                    grid.SetRowData(zeile, CGridWert(static_cast<const void*>(woche.get())));
                    grid.SetCell(grid::Zelle::Hintergrund, zeile, 0, zeile, kSpalteWoche,
                                 CGridWert(static_cast<std::int32_t>(woche->m_bGeliefert ? kFarbeGeliefert : kFarbeFehlt)));
                    ++zeile;
                }
            }
        }
        if (zeilen > 1) {
            grid.SetCell(grid::Zelle::Ausrichtung, 1, 0, zeilen - 1, kSpalteWoche, CGridWert(std::int32_t{0}));
            grid.SetCell(grid::Zelle::Ausrichtung, 1, kSpalteTage, zeilen - 1, kSpalteTage, CGridWert(std::int32_t{0}));
        }
    }
    grid.AutoSize(0, kSpalten - 1);
    grid.SetRedraw(1);
}

void CPPATMDL::GridLesen()
{
    if (m_pGrid == nullptr) return;
    CGridKern& grid = *m_pGrid;
    for (int zeile = 1; zeile < grid.GetRows(); ++zeile) {
        const CGridWert daten = grid.GetRowData(zeile);
        auto* woche = static_cast<CMitverwendungWoche*>(const_cast<void*>(daten.AlsZeiger()));
        if (woche == nullptr) continue;
        if (m_fnStrg && m_fnStrg()) woche->m_bGeliefert = true;
        woche->m_nAnzVertr = FmdZahl(grid.GetTextMatrix(zeile, kSpalteAnzVertr), 0, 31);
        woche->m_nAnzOrd = FmdZahl(grid.GetTextMatrix(zeile, kSpalteAnzOrd), 0, 31);
        woche->m_nVBFLZ = FmdZahl(grid.GetTextMatrix(zeile, kSpalteVBFLZ), 0, 31);
        const std::string tage = grid.GetTextMatrix(zeile, kSpalteTage);
        woche->m_strTage = tage.substr(0, std::min<std::size_t>(7, tage.size()));
    }
}

bool CPPATMDL::GridPruefen(int zeile, int spalte, std::string& text)
{
    if (spalte <= kSpalteWoche) return true;
    if (spalte >= kSpalteAnzVertr && spalte <= kSpalteVBFLZ) {
        if (!ppatmdl::NurZiffern(text)) return false;
    } else if (spalte == kSpalteTage) {
        if (text.size() > 7) return false;
        if (!std::all_of(text.begin(), text.end(), [](char c) { return std::string_view("0-1Ff").find(c) != std::string_view::npos; })) {
            return false;
        }
        text.append(7 - text.size(), '0');
    } else {
        return false;
    }
    if (m_pGrid != nullptr) {
        auto* woche = static_cast<CMitverwendungWoche*>(const_cast<void*>(m_pGrid->GetRowData(zeile).AlsZeiger()));
        if (woche != nullptr) woche->m_bGeliefert = true;
        m_pGrid->SetCell(grid::Zelle::Hintergrund, zeile, 0, zeile, kSpalteWoche,
                         CGridWert(static_cast<std::int32_t>(kFarbeGeliefert)));
    }
    m_bNeuRechnen = true;
    m_bGeaendert = true;
    return true;
}

void CPPATMDL::MonatSchreiben(CATMDLDatei& datei, int monat)
{
    datei.SetKonten(m_aKonten, monat);
    datei.SchreibeKopf();
    datei.Schreiben();
}

int CPPATMDL::Transfer()
{
    if (m_strMDLFile.empty()) {
        ShowMeldung(ppatmdl::kKeinExportname);
        return -1;
    }
    const std::filesystem::path pfad = GespeicherteDatei(m_strMDLFile, KonfigOrdner(), std::filesystem::current_path());
    std::error_code fehler;
    if (std::filesystem::exists(pfad, fehler) &&
        ShowMeldung(ppatmdl::kDateiVorhanden, pfad.string(), 0, {}, 0, MB_YESNO | MB_ICONQUESTION) != IDYES) {
        return -1;
    }
    int monat = m_nMonat;
    const bool bereich = m_nMonat2 != m_nMonat;
    if (bereich) {
        AuswahlPeriode(monat);
        MonatAnzeigen(monat);
    }
    const int ergebnis = Rechnen(monat);
    if (ergebnis <= 0) {
        if (ergebnis == 0) ShowMeldung(ppatmdl::kKeineLehrer);
        if (ergebnis == -1) ShowMeldung(ppatmdl::kMdlDatenFehlen);
        return -1;
    }
    CATMDLDatei datei(pfad, m_bSeptember && !bereich, m_nAusgabeArt, m_bFremdlehrer);
    if (m_fnUhr) datei.SetUhr(m_fnUhr());
    if (datei.Open(0) != 0) {
        DateiFehlerZeigen(datei);
        return -1;
    }
    MonatSchreiben(datei, monat);
    int status = 0;
    while (monat != m_nMonat2) {
        monat = monat == 12 ? 1 : monat + 1;
        MonatAnzeigen(monat);
        AuswahlPeriode(monat);
        m_bNeuRechnen = true;
        const int anzahl = Rechnen(monat);
        if (anzahl <= 0) {
            datei.Close();
            if (anzahl == 0) ShowMeldung(ppatmdl::kKeineLehrer);
            if (anzahl == -1) ShowMeldung(ppatmdl::kMdlDatenFehlen);
            status = -1;
            break;
        }
        MonatSchreiben(datei, monat);
    }
    if (status == 0 && datei.Close() != 0) {
        DateiFehlerZeigen(datei);
        status = -1;
    }
    if (status == 0) {
        MonatAnzeigen(0);
        if (bereich) {
            AuswahlPeriode(m_nMonat);
            m_Mitverwendung.clear();
            m_bNeuRechnen = true;
            GridFuellen(false);
        }
    }
    return status;
}

CPPATFremdlehrerMDL::CPPATFremdlehrerMDL()
{
    const CHApp* app = CHApp::Get();
    if (app != nullptr) m_strOrdner = app->GetSettingString("AT-FMD", "Exportpath", "", 1);
}

CPPATFremdlehrerMDL::~CPPATFremdlehrerMDL() = default;

CMonatsKonten CPPATFremdlehrerMDL::Rechnen(int monat)
{
    CMonatsKonten konten;
    if (!PruefeMdlGlaettung()) return konten;
    const CElListe* liste = TheDaten().GetListe('L');
    if (liste == nullptr) return konten;
    for (const auto& element : liste->Elemente()) {
        auto* lehrer = dynamic_cast<CLe*>(element.get());
        if (lehrer == nullptr || lehrer->IsGeloescht()) continue;
        CLe& kopie = ElementFuerMonat(*lehrer, monat);
        if (!kopie.IstFremdlehrer()) continue;
        auto konto = CMonatsKonto::FuerMonat(kopie, monat);
        konto->Rechnen(0, 1);
        konten.push_back(std::move(konto));
    }
    return konten;
}

int CPPATFremdlehrerMDL::Transfer(int monat)
{
    const CMonatsKonten konten = Rechnen(monat);
    if (konten.empty()) {
        ShowMeldung(ppatmdl::kKeineLehrer);
        return -1;
    }
    const int jahr = JahrDesMonats(monat);
    const std::string& nummer = TheDaten().m_strSchulNummer;
    const std::string name = FmdDateiName(jahr, monat, nummer);
    const std::filesystem::path pfad = FmdOrdner(m_strOrdner) / (name.empty() ? FmdJahrMonat(jahr, monat) + nummer + ".FMD" : name);
    if (name.empty()) {
        ShowMeldungText(FormatLinguaText(ppatmdl::kDateiNichtErzeugt, 1, pfad.string().c_str()));
        return -1;
    }
    CATMDLDatei datei(pfad, false, kMdlUndStatistik, false);
    if (datei.Open(0) != 0) {
        DateiFehlerZeigen(datei);
        return -1;
    }
    datei.SetKonten(konten, monat);
    datei.SchreibeFMD(jahr, monat);
    if (datei.Close() != 0) {
        DateiFehlerZeigen(datei);
        return -1;
    }
    return 0;
}

std::string MonatsText(int monat, int monat2)
{
    return monat == monat2 ? std::to_string(monat) : std::to_string(monat) + "-" + std::to_string(monat2);
}

bool MonatsTextLesen(std::string_view text, int& monat, int& monat2)
{
    const auto fuehrend = [](std::string_view teil) { return std::atoi(std::string(teil).c_str()); };
    const std::size_t strich = text.find('-');
    const int von = fuehrend(text.substr(0, strich));
    const int bis = strich == std::string_view::npos ? von : fuehrend(text.substr(strich + 1));
    if (von < 1 || von > 12 || bis < 1 || bis > 12) return false;
    monat = von;
    monat2 = bis;
    return true;
}

SSeptemberRegel SeptemberRegel(int kalenderMonat, int monat, int monat2, bool test)
{
    SSeptemberRegel regel;
    regel.boxFrei = test;
    if (kalenderMonat == 9 && monat == 9) regel.ausgabe = true;
    if (kalenderMonat == 10 && monat == 9) {
        regel.ausgabe = false;
        regel.boxFrei = true;
    }
    if (monat != monat2) {
        regel.ausgabe = false;
        regel.boxFrei = false;
    }
    regel.ausgabeArt = regel.ausgabe ? kNurMdl : kMdlUndStatistik;
    regel.artenFrei = !regel.ausgabe;
    return regel;
}

std::string PdfDateiName(std::string_view kurzname)
{
    std::string name(kurzname);
    std::replace_if(name.begin(), name.end(), [](char c) { return c == '/' || c == '\\'; }, '_');
    if (name.find("..") != std::string::npos || name.empty()) std::replace(name.begin(), name.end(), '.', '_');
    return (name.empty() ? std::string("_") : name) + ".pdf";
}

std::filesystem::path PdfOrdner() { return std::filesystem::path(GetDateiablagePfad(kAblageImEx)) / "Mail"; }

int CPPATMDL::RechnenMitMeldung(int monat, bool keineLehrer)
{
    const int ergebnis = Rechnen(monat);
    if (ergebnis == 0 && keineLehrer) ShowMeldung(ppatmdl::kKeineLehrer);
    if (ergebnis == -1) ShowMeldung(ppatmdl::kMdlDatenFehlen);
    return ergebnis;
}

bool CPPATMDL::FMDSpeichernFragen()
{
    if (!m_bGeaendert) return false;
    if (ShowMeldung(-(40148 * 100 + 3), {}, 0, {}, 0, MB_YESNO | MB_ICONQUESTION) == IDYES) {
        FMDSchreiben(JahrDesMonats(m_nMonat), m_nMonat);
    } else {
        // The edits stay in the grid only; the files keep what they had.
        m_bGeaendert = false;
    }
    return true;
}

std::unique_ptr<CATMDLBericht> CPPATMDL::ErstelleBericht(const CSchrift* schrift)
{
    GridLesen();
    FMDSpeichernFragen();
    if (RechnenMitMeldung(m_nMonat, true) <= 0) return nullptr;
    auto bericht = std::make_unique<CATMDLBericht>(m_aKonten, schrift);
    bericht->SetDetailliert(m_bDetail);
    return bericht;
}

int CPPATMDL::AuswahlOptionen() const
{
    return (m_bFremdlehrer ? 0x02 : 0) | (m_nAusgabeArt == kMdlUndStatistik || m_nAusgabeArt == kNurStatistik ? 0x20 : 0);
}
