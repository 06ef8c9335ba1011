// The E-Stat import's row reader: one row of the selected table into the
// interchange record of its kind.

#include <string>

#include "base/datumformat.h"
#include "interfaces/estat/imexestat.h"
#include "interfaces/imexsatz.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/klammerfeld.h"
#include "model/sttfach.h"

namespace imexestatlesen {
namespace {

// The head of a statistics text of the interchange records.
constexpr std::string_view kStatistikKopf = "DEBAWU  {";

// Field numbers of the interchange record.
enum Feld {
    kName = 0,
    kId = 1,
    kKlasseName = 3,
    kNachname = 5,
    kLehrerAdresse = 7,
    kFachLang = 7,
    kSttFach = 6,
    kSttStunden = 7,
    kStatistik = 10,
    kVorname = 20,
    kJahrgang = 20,
    kKlasse = 22,
    kSchuelerGeschlecht = 23,
    kVon = 24,
    kPersonalNr = 25,
    kBis = 25,
    kGeburt = 26,
    kLehrerGeschlecht = 26,
    kLehrerGeburt = 28,
};

std::string Datum(const std::string& text) { return text.empty() ? text : ConvertDateText(text, kPunkteZuYmd); }

// "0" (unknown) reads as "2".
std::string Geschlecht(std::string text) { return text == "0" ? "2" : text; }

// The yyyymmdd number of a dotted date; 0 when empty or not a date.
int Ymd(const std::string& text) { return AtoiText(Datum(text)); }

}  // namespace
}  // namespace imexestatlesen

int CImExEStat::ReadRecord(CImExSatz& satz)
{
    using namespace imexestatlesen;
    satz.ClearFelder();
    const int gelesen = CImExXml::ReadRecord(satz);
    if (gelesen < 0) return gelesen;
    const auto zelle = [this](int spalte) { return GetZellText(spalte); };
    const auto statistik = [&zelle](std::initializer_list<int> spalten) {
        std::string text(kStatistikKopf);
        for (const int spalte : spalten) AddKlammerFeld(text, zelle(spalte));
        return text;
    };
    const auto id = [&satz, &zelle] {
        const std::string text = zelle(0);
        satz.SetZeile(1, text, CImExSatzKern::kFeldErsetzen);
        satz.SetFeld(kId, text);
    };
    switch (satz.GetSatzArt(0)) {
    case kImExFach: {
        id();
        satz.SetFeld(kName, zelle(1));
        satz.SetFeld(kNachname, zelle(2));
        satz.SetFeld(kFachLang, zelle(3));
        const int heute = GetHeute().GetYmd();
        const std::string von = zelle(4);
        const std::string bis = zelle(5);
        if ((!von.empty() && Ymd(von) > heute) || (!bis.empty() && Ymd(bis) < heute)) return 1;
        break;
    }
    case kImExLehrer: {
        id();
        std::string name = zelle(1);
        if (name.empty()) name = zelle(13);
        if (!name.empty()) satz.SetFeld(kName, name);
        satz.SetFeld(kNachname, zelle(2));
        satz.SetFeld(kVorname, zelle(3));
        satz.SetFeld(kLehrerGeburt, Datum(zelle(4)));
        satz.SetFeld(kLehrerGeschlecht, Geschlecht(zelle(5)));
        satz.SetFeld(kLehrerAdresse, zelle(6));
        satz.SetFeld(kPersonalNr, zelle(14));
        break;
    }
    case kImExKlasse: {
        id();
        const std::string name = zelle(1);
        satz.SetFeld(kName, name);
        satz.SetFeld(kKlasseName, name);
        satz.SetFeld(kNachname, name);
        satz.SetFeld(kJahrgang, zelle(4));
        satz.SetFeld(kVon, Datum(zelle(13)));
        satz.SetFeld(kBis, Datum(zelle(14)));
        satz.SetFeld(kStatistik, statistik({6, 3, 2, 15, 7, 8, 9}));
        break;
    }
    case kImExStudent: {
        id();
        if (const std::string name = zelle(1); !name.empty()) satz.SetFeld(kName, name);
        satz.SetFeld(kNachname, zelle(2));
        satz.SetFeld(kVorname, zelle(3));
        // DD.MM.YYYY: a year written "00.." is one of the 1900s.
        std::string geburt = zelle(4);
        if (geburt.size() >= 8 && geburt.compare(6, 2, "00") == 0) geburt.replace(6, 2, "19");
        satz.SetFeld(kGeburt, Datum(geburt));
        satz.SetFeld(kSchuelerGeschlecht, Geschlecht(zelle(7)));
        std::string klasse = zelle(16);
        if (klasse.empty()) {
            if (const std::string klassenId = zelle(11); !klassenId.empty()) {
                CElListe* klassen = TheDaten().GetListe('K');
                const CElement* kla = klassen != nullptr ? klassen->FindByKey(klassenId, 0) : nullptr;
                if (kla != nullptr) klasse = kla->m_strName;
            }
        }
        satz.SetFeld(kKlasse, klasse);
        break;
    }
    case kImExStTafel:
        id();
        satz.SetFeld(kStatistik, statistik({1, 2, 3, 4, 5}));
        satz.SetFeld(kSttFach, zelle(6));
        satz.SetFeld(kSttStunden, zelle(7));
        break;
    default:
        break;
    }
    return 0;
}
