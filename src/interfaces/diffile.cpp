// The classic DIF/ASCII transfer: field writers, export and import.

#include "interfaces/diffile.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "base/datum.h"
#include "base/meldung.h"
#include "interfaces/difelement.h"
#include "interfaces/difelementspalten.h"
#include "interfaces/difunt.h"
#include "interfaces/difuntexport.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/importuebernahme.h"
#include "model/namensindex.h"
#include "model/untliste.h"

static_assert(IDifDatei::kDatumBeginn == CImExFile::kRichtungBeginn && IDifDatei::kDatumEnde == CImExFile::kRichtungEnde);

namespace {

// Message 42.1: the file cannot be reached.
constexpr int kMeldungKeinZugriff = -(42 * 100 + 1);
// The views' hint after an import.
constexpr int kHinweisImport = 0x20;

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
    return liste != nullptr ? GetElement(n, *liste) : nullptr;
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
    if (!lesbar || (m_pUntListe != nullptr && GetAblehnungen() > 0)) return -1;
    NachImport(lauf);
    return 0;
}

bool CDifFile::ImportZeilen()
{
    CDifUntZustand zustand;
    while (ReadNextLine() && !m_strZeile.empty()) {
        if (const std::string grund = ZeileUnlesbar(true); !grund.empty()) {
            AblehnungMelden(grund);
            return false;
        }
        if (m_pElListe != nullptr) {
            if (CElement* element = GetElement(difelement::kName, *m_pElListe)) ReadDifElement(*element, *this);
        } else if (m_pUntListe != nullptr) {
            ReadDifUntZeile(*this, zustand);
        }
    }
    if (zustand.m_nUnr != 0) EndDifUnt(zustand);
    return true;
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
