// The classic DIF/ASCII transfer: field writers, export and import.

#include "interfaces/diffile.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "base/datum.h"
#include "base/linguaformat.h"
#include "base/meldung.h"
#include "base/textrand.h"
#include "interfaces/difelement.h"
#include "interfaces/difelementspalten.h"
#include "interfaces/difunt.h"
#include "interfaces/difuntexport.h"
#include "interfaces/difuntfelder.h"
#include "interfaces/imexsatz.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/imexsatzkern.h"
#include "model/importuebernahme.h"
#include "model/namensindex.h"
#include "model/untliste.h"

static_assert(IDifDatei::kDatumBeginn == CImExFile::kRichtungBeginn && IDifDatei::kDatumEnde == CImExFile::kRichtungEnde);

namespace {

// Message 42.1: the file cannot be reached.
constexpr int kMeldungKeinZugriff = -(42 * 100 + 1);
// The views' hint after an import.
constexpr int kHinweisImport = 0x20;
// Line of the import messages: a column named an element that was made.
constexpr int kTextNeuAngelegt = 22;

}  // namespace

CDifFile::CDifFile(char modus, std::filesystem::path pfad) : CImExFile(modus, std::move(pfad))
{
    SetTrennzeichen(',', '"');
}

// ---- writing ----------------------------------------------------------------

void CDifFile::NewLine() { m_strZeile.clear(); }

void CDifFile::PutText(std::string_view text)
{
    if (!text.empty()) {
        m_strZeile += GetBegrenzer();
        m_strZeile += text;
        m_strZeile += GetBegrenzer();
    }
    m_strZeile += GetTrenner();
}

void CDifFile::PutChar(char zeichen)
{
    if (zeichen == ' ' || zeichen == '\0') {
        PutText({});
    } else {
        PutText(std::string_view(&zeichen, 1));
    }
}

void CDifFile::PutElement(const CElement* element) { PutText(element != nullptr ? element->m_strName : std::string()); }

void CDifFile::PutInt(int wert)
{
    m_strZeile += std::to_string(wert);
    m_strZeile += GetTrenner();
}

void CDifFile::PutIntOrEmpty(int wert, bool leer)
{
    if (leer) {
        m_strZeile += GetTrenner();
    } else {
        PutInt(wert);
    }
}

void CDifFile::PutDecimal(int wert, bool leer, int stellen)
{
    if (leer) {
        m_strZeile += GetTrenner();
        return;
    }
    int teiler = 1;
    for (int i = 0; i < stellen; ++i) teiler *= 10;
    const int ganz = wert / teiler;
    const int rest = std::abs(wert % teiler);
    char text[32];
    // -0.5 has the quotient 0: its sign goes in front by hand.
    std::snprintf(text, sizeof text, "%s%d.%.*d", wert < 0 && ganz == 0 ? "-" : "", ganz, stellen, rest);
    m_strZeile += text;
    m_strZeile += GetTrenner();
}

void CDifFile::PutDate(const CDatum& datum, bool leer)
{
    if (leer) {
        PutText({});
    } else if (datum.IsEmpty()) {
        PutText("        ");
    } else {
        const int ymd = datum.GetYmd();
        char text[16];
        std::snprintf(text, sizeof text, "%.4d%.2d%.2d", ymd / 10000, ymd / 100 % 100, ymd % 100);
        PutText(text);
    }
}

void CDifFile::WriteLine()
{
    if (m_strZeile.size() >= 2) CImExFile::WriteLine(m_strZeile);
}

// ---- reading ----------------------------------------------------------------

CElement* CDifFile::GetElement(int n, CElListe& liste) const
{
    const std::string name = GetField(n);
    if (name.empty() || name == ".") return nullptr;
    return liste.FindByName(name, CElListe::kNameAnlegen | CElListe::kNameStill);
}

CElement* CDifFile::GetElement(int n, char art)
{
    CElListe* liste = TheDaten().GetListe(art);
    if (liste == nullptr) return nullptr;
    // A name the list does not have makes the element; the message list
    // says so, for a misspelt name would otherwise go unseen.
    const std::string name = GetField(n);
    if (!name.empty() && name != "." && liste->FindByName(name, CElListe::kNameStill) == nullptr) {
        HinweisMelden(FormatLinguaText(CImExSatzKern::kTextAblehnung, kTextNeuAngelegt, n, name.c_str()));
    }
    return GetElement(n, *liste);
}

void CDifFile::GetColours(int n, CElement& element) const
{
    const int flag = (element.m_nFlags1 & CElement::kEigeneFarben) != 0 ? 1 : 0;
    if (GetZahlenPaar(n, element.m_nVordergrund, element.m_nHintergrund, flag) != 0) {
        element.m_nFlags1 |= CElement::kEigeneFarben;
    }
}

// ---- export -----------------------------------------------------------------

int CDifFile::Export()
{
    SetModus(kExport);
    if (Open() != 0) {
        if (!m_bOhneMeldung) ShowMeldung(kMeldungKeinZugriff);
        return -1;
    }
    if (m_pElListe != nullptr) {
        for (const auto& element : m_pElListe->Elemente()) {
            if (!element->IsGeloescht()) WriteDifElement(*element, *this);
        }
    } else if (m_pUntListe != nullptr) {
        for (const auto& unt : m_pUntListe->Unterrichte()) {
            if (unt->IsGeloescht()) continue;
            if ((m_nFlags & kStundenplan) != 0) {
                WriteDifStundenplan(*this, *unt);
            } else {
                WriteDifUnterricht(*this, *unt);
            }
        }
    }
    if (Close() != 0) {
        if (!m_bOhneMeldung) ShowMeldung(kMeldungKeinZugriff);
        return -1;
    }
    return 0;
}

// ---- import -----------------------------------------------------------------

int CDifFile::Import()
{
    SetModus(kImport);
    if (Open() != 0) {
        if (!m_bOhneMeldung) ShowMeldung(kMeldungKeinZugriff);
        return -1;
    }
    TheDaten().RefreshViews(0);
    // A read that fails leaves the school as it was.
    CImportLauf lauf;
    bool lesbar = true;
    {
        const CNamensIndexZeit namensIndex(CNamensIndexZeit::kVollstaendig);
        lesbar = ImportZeilen();
    }
    Close();
    // A file cut short or of another encoding or separator fails whole; a
    // lesson line is refused after its lesson was emptied for it: the file
    // fails too, and the school stays as it was.
    if (!lesbar || GetAblehnungen() > 0) return -1;
    NachImport(lauf);
    return 0;
}

bool CDifFile::ImportZeilen()
{
    CDifUntZustand zustand;
    // The columns of a line; a file read without a list takes nothing.
    const int spalten = m_pElListe != nullptr   ? DifElementSpalten(m_pElListe->m_cArt)
                        : m_pUntListe != nullptr ? difunt::kZeilenWertDezimal
                                                 : 0;
    while (ReadNextLine() && !m_strZeile.empty()) {
        std::string grund = ZeileUnlesbar(true);
        if (grund.empty()) grund = ZeileAbgeschnitten(static_cast<std::size_t>(spalten));
        if (grund.empty() && m_pElListe != nullptr) grund = NameZuLang({difelement::kName, difelement::kLangname});
        if (grund.empty()) grund = SchluesselGelesen(zustand.m_nUnr);
        if (!grund.empty()) {
            AblehnungMelden(grund);
            return false;
        }
        if (m_pElListe != nullptr) {
            if (CElement* element = GetElement(difelement::kName, *m_pElListe)) ReadDifElement(*element, *this);
        } else if (m_pUntListe != nullptr) {
            ReadDifUntZeile(*this, zustand);
        }
        // A line the reader refused fails the file: the school stays as it
        // was.
        if (GetAblehnungen() > 0) return false;
    }
    if (zustand.m_nUnr != 0) EndDifUnt(zustand);
    return true;
}

std::string CDifFile::SchluesselGelesen(int offeneNummer)
{
    const std::string schluessel(Getrimmt(GetField(difelement::kName)));
    if (schluessel.empty() || (m_pElListe == nullptr && m_pUntListe == nullptr)) return {};
    if (m_pElListe != nullptr) return SchluesselWiederholt(m_pElListe->m_cArt, schluessel);
    // A lesson's lines follow each other: its number after another
    // lesson's lines would empty what its first lines gave.
    const std::optional<double> nummer = CImExSatzKern::ZahlAusText(schluessel);
    if (!nummer || *nummer == offeneNummer) return {};
    return SchluesselWiederholt(kImExUntZeile, schluessel);
}

void CDifFile::NachImport(CImportLauf& lauf)
{
    CDaten& daten = TheDaten();
    if (m_pElListe != nullptr) {
        m_pElListe->m_nFlags |= CElListe::kAenderungAnsicht | CElListe::kAenderungWerte;
        m_pElListe->UpdateIfChanged();
    }
    if (m_pUntListe != nullptr) {
        m_pUntListe->SetAenderung(CUntListe::kGeaendert2 | CUntListe::kWerteNeu | CUntListe::kUntNeu);
        m_pUntListe->UpdateIfChanged(0);
    }
    lauf.Uebernehmen();
    daten.UpdateAllViews(kHinweisImport);
    daten.OpenStartWindows();
}
