#include "substitution/vtrimport.h"

#include <fstream>
#include <memory>
#include <string>
#include <utility>

#include "base/meldung.h"
#include "base/programm.h"
#include "document/ascidoc.h"
#include "model/absenzgrund.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/elementdatei.h"
#include "model/elliste.h"
#include "model/lesezustand.h"
#include "model/vertretungsdatei.h"
#include "planning/diagitem.h"
#include "substitution/absenz.h"
#include "substitution/abszeitraum.h"
#include "substitution/tavero.h"
#include "substitution/veranstaltung.h"
#include "substitution/vertretung.h"
#include "values/leglaettung.h"

namespace {

// The first characters of every data file of the program.
constexpr std::string_view kKopf = "AA01 kv-Horix";
constexpr int kKeineDatendatei = -1000401;  // "Datei falsch - keine kv-Horix-Datei"
constexpr int kAllesLoeschen = 40016;        // the planning is replaced: continue?

struct CVtrImportDiagHaken {
    using Typ = VtrImportDiagOeffner;
};

// A record read only to be compared: the manager's current records and
// its highest absence number stay as they were.
class CImportVergleich {
public:
    CImportVergleich()
        : m_Tavero(TheTavero()),
          m_pAbsenz(m_Tavero.m_pAktAbsenz),
          m_pVertretung(m_Tavero.m_pAktVertretung),
          m_pVeranstaltung(m_Tavero.m_pAktVeranstaltung),
          m_pZeitraum(m_Tavero.m_pAktZeitraum),
          m_nMaxAbsenz(m_Tavero.m_nMaxAbsenz),
          m_nFlags2(m_Tavero.m_Flags2)
    {
        m_Tavero.m_Flags2 &= static_cast<std::uint8_t>(~CTavero::kImport);
    }
    ~CImportVergleich()
    {
        m_Tavero.m_pAktAbsenz = m_pAbsenz;
        m_Tavero.m_pAktVertretung = m_pVertretung;
        m_Tavero.m_pAktVeranstaltung = m_pVeranstaltung;
        m_Tavero.m_pAktZeitraum = m_pZeitraum;
        m_Tavero.m_nMaxAbsenz = m_nMaxAbsenz;
        m_Tavero.m_Flags2 = static_cast<std::uint8_t>((m_Tavero.m_Flags2 & ~CTavero::kImport) | (m_nFlags2 & CTavero::kImport));
    }
    CImportVergleich(const CImportVergleich&) = delete;
    CImportVergleich& operator=(const CImportVergleich&) = delete;

private:
    CTavero& m_Tavero;
    CAbsenz* m_pAbsenz;
    CVertretung* m_pVertretung;
    CVeranstaltung* m_pVeranstaltung;
    CAbsZeitraum* m_pZeitraum;
    int m_nMaxAbsenz;
    std::uint8_t m_nFlags2;
};

bool IstVtrUnterSatz(std::string_view tag) { return tag == "Va" || tag == "Vk"; }
bool IstVaUnterSatz(std::string_view tag)
{
    return tag == "Wa" || tag == "Wk" || tag == "Wt" || tag == "Wl" || tag == "Wr";
}

// The import file handed line by line to the run.
class CVtrImportDatei final : public CAsciDoc {
public:
    explicit CVtrImportDatei(CVtrImport& import) : m_Import(import) {}
    int ReadLine(const std::string& zeile) override { return m_Import.Zeile(zeile) ? 0 : 1; }

private:
    CVtrImport& m_Import;
};

// An absence reason of the file: one of the same short name takes its data
// over, a new one joins the list.
void AbsenzGrundUebernehmen(std::string_view zeile)
{
    CElListe* liste = TheDaten().GetListe('W');
    std::unique_ptr<CAbsenzGrund> grund = AbsenzGrundFromRecord(zeile, false);
    // The record made it the reader's current element; nothing follows it.
    TheLeseZustand().Vergessen(grund.get());
    if (liste == nullptr || grund == nullptr) return;
    if (CElement* vorhanden = liste->FindByName(grund->m_strName, 0)) {
        const bool geloescht = vorhanden->IsGeloescht();
        grund->SetGeloescht(geloescht);
        vorhanden->CopyFrom(*grund, 0);
        return;
    }
    grund->SetGeloescht(false);
    liste->Add(std::move(grund));
}

}  // namespace

void SetVtrImportDiagOeffner(VtrImportDiagOeffner oeffner) { TheDienste().Wert<CVtrImportDiagHaken>() = std::move(oeffner); }

int CVtrImport::ReadVtrImportZeile(std::string_view zeile)
{
    CTavero& tavero = TheTavero();
    const std::string_view tag = zeile.substr(0, 2);
    if (tag == "0A") {
        std::unique_ptr<CAbsenz> absenz;
        {
            const CImportVergleich vergleich;
            absenz = CAbsenz::CAbsenzFromRecord(zeile);
        }
        return tavero.PruefeImportAbsenz(absenz.get());
    }
    if (tag == "0V") {
        std::unique_ptr<CVertretung> vertretung;
        {
            const CImportVergleich vergleich;
            vertretung = CVertretung::FromRecord(zeile);
        }
        const int ergebnis = tavero.IstVertretungVorhanden(*vertretung);
        // The sub-records that follow belong to the record read next, or
        // are skipped with this one.
        m_pVertretung = nullptr;
        return ergebnis;
    }
    if (tag == "0W") {
        std::unique_ptr<CVeranstaltung> veranstaltung;
        {
            const CImportVergleich vergleich;
            veranstaltung = CVeranstaltung::FromRecord(zeile);
        }
        m_pVeranstaltung = nullptr;
        return tavero.IstVeranstaltungVorhanden(*veranstaltung);
    }
    if (tag == "0X") {
        std::unique_ptr<CAbsZeitraum> zeitraum;
        {
            const CImportVergleich vergleich;
            zeitraum = CAbsZeitraum::FromRecord(zeile);
        }
        return tavero.IstAbsBereichVorhanden(*zeitraum);
    }
    if (IstVtrUnterSatz(tag)) return m_pVertretung != nullptr && m_pVertretung == tavero.m_pAktVertretung ? 0 : 1;
    if (IstVaUnterSatz(tag)) return m_pVeranstaltung != nullptr && m_pVeranstaltung == tavero.m_pAktVeranstaltung ? 0 : 1;
    return 1;
}

void CVtrImport::Beginnen(bool behalten)
{
    CTavero& tavero = TheTavero();
    m_bMitDiagnose = behalten;
    m_bGestoppt = false;
    m_pVertretung = nullptr;
    m_pVeranstaltung = nullptr;
    if (behalten) {
        tavero.m_Flags2 |= CTavero::kImport;
    } else {
        tavero.m_Flags2 &= static_cast<std::uint8_t>(~CTavero::kImport);
    }
    tavero.Reset(0);
}

bool CVtrImport::Zeile(std::string_view zeile)
{
    if (m_bGestoppt) return false;
    CTavero& tavero = TheTavero();
    IVertretungsDatei* datei = GetVertretungsDatei();
    if (datei == nullptr) return false;
    const std::string_view tag = zeile.substr(0, 2);
    if (m_bMitDiagnose) {
        // An absence conflict: nothing from the substitutions on.
        if (tag == "0V" && (tavero.m_Flags2 & CTavero::kImportKonflikt) != 0) {
            tavero.DeaktiviereImport();
            m_bGestoppt = true;
            return false;
        }
        if (ReadVtrImportZeile(zeile) == 1) return true;
    }
    if (tag == "0A") {
        datei->ReadAbsenz(zeile);
    } else if (tag == "0V") {
        datei->ReadVertretung(zeile);
        m_pVertretung = tavero.m_pAktVertretung;
    } else if (tag == "0W") {
        datei->ReadVeranstaltung(zeile);
        m_pVeranstaltung = tavero.m_pAktVeranstaltung;
    } else if (tag == "0X") {
        datei->ReadZeitraum(zeile);
    } else if (IstVtrUnterSatz(tag) || IstVaUnterSatz(tag)) {
        datei->ReadUnterSatz(zeile);
    } else if (tag == "0G") {
        ReadLeGlaettung(zeile);
    } else if (tag == "0K") {
        datei->ReadKalenderTag(zeile);
    } else if (tag == "Ks" || tag == "Kt" || tag == "Kn") {
        datei->ReadKalenderUnterSatz(zeile);
    } else if (tag == "00" && zeile.size() > 2 && zeile[2] == 'W') {
        AbsenzGrundUebernehmen(zeile);
    }
    return true;
}

void CVtrImport::Beenden()
{
    CTavero& tavero = TheTavero();
    tavero.AfterRead();
    const bool konflikt = (tavero.m_Flags2 & CTavero::kImport) != 0 && (tavero.m_Flags2 & CTavero::kImportKonflikt) != 0;
    tavero.m_Flags2 &= static_cast<std::uint8_t>(~CTavero::kImport);
    if (konflikt && tavero.ImportDiag() != nullptr) {
        if (const VtrImportDiagOeffner& oeffner = TheDienste().Wert<CVtrImportDiagHaken>()) oeffner(tavero.ImportDiag());
    }
}

int CVtrImport::ImportVtrDaten(const std::filesystem::path& pfad, bool behalten, bool still)
{
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei) return -1;
    std::string kopf(kKopf.size(), '\0');
    datei.read(kopf.data(), static_cast<std::streamsize>(kopf.size()));
    datei.close();
    if (kopf != kKopf) {
        ShowMeldung(kKeineDatendatei, {}, 0, {}, 0, MB_OK | MB_ICONWARNING);
        return -1;
    }
    if (!still && !behalten) {
        if (ShowMeldung(kAllesLoeschen, {}, 0, {}, 0, MB_OKCANCEL | MB_ICONQUESTION) != IDOK) return -1;
    }
    if (!DateiLesen(pfad, behalten)) return -1;
    MarkDokumentGeaendert();
    return 0;
}

bool CVtrImport::DateiLesen(const std::filesystem::path& pfad, bool behalten)
{
    Beginnen(behalten);
    CVtrImportDatei datei(*this);
    const bool gelesen = datei.OnOpenDocument(pfad);
    Beenden();
    return gelesen;
}
