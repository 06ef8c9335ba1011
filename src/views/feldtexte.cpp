// The plain text attributes of the kinds' own fields.

#include "views/detail/feldtexte.h"

#include "model/absenzgrund.h"
#include "model/detail/fasatzspalten.h"
#include "model/element.h"
#include "model/fa.h"
#include "model/gru.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/stpel.h"
#include "model/student.h"

namespace feldtexte {

std::string* Text(CElement& element, int feldId)
{
    switch (feldId) {
    case 18268: return &element.m_strFremdschluessel;
    case 18367: return &element.m_strFremddaten;
    default: break;
    }
    switch (element.m_cArt) {
    case 'F':
        if (feldId == 12017) return &static_cast<CFa&>(element).m_strFachgruppe;
        return nullptr;
    case 'K': {
        auto& kla = static_cast<CKla&>(element);
        switch (feldId) {
        case 12039: return &kla.m_strVorjahrName;
        case 12566: return &kla.m_strHauptklasse;
        case 12994: return &kla.m_strStammschule;
        default: return nullptr;
        }
    }
    case 'L': {
        auto& le = static_cast<CLe&>(element);
        switch (feldId) {
        case 12042: return &le.m_strPersonalNr;
        case 12043: return &le.m_strStatus;
        case 12041: return &le.m_strVorname;
        case 12102: return &le.m_strTitel;
        case 12494: return &le.m_strStammschule;
        case 12559: return &le.m_strEntfallGrund;
        case 12987: return &le.m_strEmail;
        case 12814: return &le.m_strTelefon;
        case 13212: return &le.m_strExternId;
        case 13214: return &le.m_strHandy;
        default: return nullptr;
        }
    }
    case 'T': {
        auto& student = static_cast<CStudent&>(element);
        switch (feldId) {
        case 12255: return &student.m_strVorname;
        case 12257: return &student.m_strIdNummer;
        case 13079: return &student.m_strEmail;
        default: return nullptr;
        }
    }
    case 'R': {
        auto& raum = static_cast<CRaum&>(element);
        switch (feldId) {
        case 12819: return &raum.m_strGang1;
        case 12820: return &raum.m_strGang2;
        default: return nullptr;
        }
    }
    default: return nullptr;
    }
}

CFlagFeld Flag(CElement& element, int feldId)
{
    if (element.m_cArt == 'W') {
        auto& grund = static_cast<CAbsenzGrund&>(element);
        switch (feldId) {
        case 12407: return {&grund.m_nGrundFlags, CAbsenzGrund::kZ};
        case 12462: return {&grund.m_nGrundFlags, CAbsenzGrund::kG};
        case 13103: return {&grund.m_nGrundFlags, CAbsenzGrund::kF};
        case 13182: return {&grund.m_nGrundFlags, CAbsenzGrund::kA};
        default: return {};
        }
    }
    if (element.m_cArt == 'K' || element.m_cArt == 'L') {
        auto& klale = static_cast<CKlaLe&>(element);
        switch (feldId) {
        case 12872: return {&klale.m_nGrenzFlags, CKlaLe::kRandSperren};
        case 12870: return {&klale.m_nGrenzFlags, CKlaLe::kMittagHohl};
        case 12871: return {&klale.m_nGrenzFlags, CKlaLe::kEinHalbtag};
        default: break;
        }
    }
    if (element.m_cArt == 'K') {
        auto& kla = static_cast<CKla&>(element);
        if (feldId == 12864) return {&kla.m_nKlaFlagsA, CKla::kHohlstunden};
        if (feldId == 12865) return {&kla.m_nKlaFlagsA, CKla::kTeilzeit};
        return {};
    }
    if (element.m_cArt == 'L') {
        auto& le = static_cast<CLe&>(element);
        switch (feldId) {
        case 12866: return {&le.m_nLeFlagsA, CLe::kFlagA};
        case 12867: return {&le.m_nLeFlagsA, CLe::kFlagB};
        case 12868: return {&le.m_nLeFlagsA, CLe::kFlagC};
        case 12869: return {&le.m_nLeFlagsA, CLe::kFlagD};
        default: return {};
        }
    }
    if (element.m_cArt != 'F') return {};
    auto& fa = static_cast<CFa&>(element);
    switch (feldId) {
    case 12859: return {&fa.m_nCodes1, CFa::kDoppelStreng};
    case 12863: return {&fa.m_nCodes1, CFa::kDoppelUeberPause};
    case 12858: return {&fa.m_nCodes1, CFa::kWahlfach};
    case 12856: return {&fa.m_nCodes1, CFa::kHauptfach};
    case 12860: return {&fa.m_nCodes1, CFa::kNichtRand};
    case 12857: return {&fa.m_nCodes1, CFa::kRandfach};
    case 12861: return {&fa.m_nCodes1, CFa::kMehrmalsAmTag};
    // The letter 'a' bit is edited as "(A)" and as the reduction flag.
    case 12855:
    case 13179: return {&fa.m_nCodes1, CFa::kAlleKlassen};
    case 12478: return {&fa.m_nCodes2, CFa::kBereitschaft};
    case 13209: return {&fa.m_nCodes2, CFa::kBereitschaftWert};
    case 12547: return {&fa.m_nCodes2, CFa::kNichtVertreten};
    case 12479: return {&fa.m_nCodes2, CFa::kEntfallNichtZaehlen};
    default: return {};
    }
}

char* Zeichen(CElement& element, int feldId)
{
    if (element.m_cArt == 'R' && feldId == 12823) return &static_cast<CRaum&>(element).m_cDisloz;
    if (element.m_cArt == 'K' && feldId == 12035) return &static_cast<CKla&>(element).m_cKlGruppe;
    if (element.m_cArt == 'L' && feldId == 13220) return &static_cast<CLe&>(element).m_cOptKennzeichen;
    if (element.m_cArt == 'T' && feldId == 12686) return &static_cast<CStudent&>(element).m_cOptimierung;
    if (element.m_cArt != 'F') return nullptr;
    auto& fa = static_cast<CFa&>(element);
    if (feldId == 12007) return &fa.m_cFolgeKla;
    if (feldId == 12006) return &fa.m_cFolgeLe;
    return nullptr;
}

CZahlFeld Zahl(CElement& element, int feldId)
{
    if (element.m_cArt == 'K') {
        auto& kla = static_cast<CKla&>(element);
        if (feldId == 12033) return {&kla.m_nHfTagMax, &kla.m_nKlaFlagsA, CKla::kHfTagLeer, 0, 99, 99};
        if (feldId == 12034) return {&kla.m_nHfFolgeMax, &kla.m_nKlaFlagsA, CKla::kHfFolgeLeer, 0, 99, 99};
        if (feldId == 12036) return {&kla.m_nJahrgang, &kla.m_nKlaFlagsB, CKla::kJahrgangLeer, 0, 99, 0};
    }
    if (element.m_cArt == 'R' && feldId == 12821) {
        auto& raum = static_cast<CRaum&>(element);
        return {&raum.m_nGewicht, &raum.m_nRaumFlags, CRaum::kGewichtLeer, 0, 99, CRaum::kStandardGewicht};
    }
    if (element.m_cArt == 'L') {
        auto& le = static_cast<CLe&>(element);
        if (feldId == 12096) return {&le.m_nFolgeMax, &le.m_nLeFlagsB, CLe::kFolgeLeer, 0, 99, 99};
        if (feldId == 12030) return {&le.m_nTagesrandPause, &le.m_nLeFlagsB, CLe::kTagesrandLeer, 0, 99, 0};
        if (feldId == 12555) return {&le.m_nVertretungsSperre, nullptr, 0, 0, 9, 0};
        if (feldId == 12557) return {&le.m_nBereitschaftMax, nullptr, 0, 0, 99, 1};
    }
    return {};
}

CPaarFeld Paar(CElement& element, int feldId)
{
    if (element.m_cArt != 'K' && element.m_cArt != 'L') return {};
    auto& klale = static_cast<CKlaLe&>(element);
    switch (feldId) {
    case 12031:
    case 12091:
        return {&klale.m_nMittagMin, &klale.m_nMittagMax, &klale.m_nGrenzFlags, CKlaLe::kMittagMinLeer,
                CKlaLe::kMittagMaxLeer};
    case 12032:
    case 12092:
        return {&klale.m_nStdProTagMin, &klale.m_nStdProTagMax, &klale.m_nGrenzFlags, CKlaLe::kStdMinLeer,
                CKlaLe::kStdMaxLeer};
    default: break;
    }
    if (element.m_cArt == 'L' && feldId == 12094) {
        auto& le = static_cast<CLe&>(element);
        return {&le.m_nHohlMin, &le.m_nHohlMax, &le.m_nLeFlagsB, CLe::kHohlMinLeer, CLe::kHohlMaxLeer};
    }
    return {};
}

CDatumFeld Datum(CElement& element, int feldId)
{
    switch (element.m_cArt) {
    case 'K': {
        auto& kla = static_cast<CKla&>(element);
        if (feldId == 12806) return {&kla.m_DatumVon, &kla.m_nKlaFlagsA, CKla::kVonLeer, 1, false};
        if (feldId == 12807) return {&kla.m_DatumBis, &kla.m_nKlaFlagsA, CKla::kBisLeer, 2, false};
        return {};
    }
    case 'G': {
        auto& gru = static_cast<CGru&>(element);
        if (feldId == 12137) return {&gru.m_Von, &gru.m_nDatumFlags, CGru::kVonLeer, 1, false};
        if (feldId == 12138) return {&gru.m_Bis, &gru.m_nDatumFlags, CGru::kBisLeer, 2, false};
        return {};
    }
    case 'L': {
        auto& le = static_cast<CLe&>(element);
        if (feldId == 12492) return {&le.m_Geburtsdatum, &le.m_nLeFlagsC, CLe::kGeburtLeer, 0, true};
        if (feldId == 12585) return {&le.m_Eintritt, &le.m_nLeFlagsC, CLe::kEintrittLeer, 0, true};
        if (feldId == 12586) return {&le.m_Austritt, &le.m_nLeFlagsC, CLe::kAustrittLeer, 0, true};
        return {};
    }
    case 'T': {
        auto& student = static_cast<CStudent&>(element);
        if (feldId == 12787) return {&student.m_Geburtsdatum, &student.m_nStudentFlags, CStudent::kGeburtLeer, 0, true};
        return {};
    }
    default: return {};
    }
}

CKurzFeld Kurz(CElement& element, int feldId)
{
    if (element.m_cArt == 'K') {
        auto& kla = static_cast<CKla&>(element);
        if (feldId == 12040) return {&kla.m_nMaennlich, &kla.m_nKlaFlagsA, CKla::kMaennlichLeer, 0, 99, 0};
        if (feldId == 12101) return {&kla.m_nWeiblich, &kla.m_nKlaFlagsA, CKla::kWeiblichLeer, 0, 99, 0};
    }
    if (element.m_cArt == 'R' && feldId == 12818) {
        auto& raum = static_cast<CRaum&>(element);
        return {&raum.m_nKapazitaet, &raum.m_nRaumFlags, CRaum::kKapazitaetLeer, 0, CRaum::kMaxKapazitaet, 0};
    }
    return {};
}

CDezimalFeld Dezimal(CElement& element, int feldId)
{
    if (element.m_cArt != 'L') return {};
    auto& le = static_cast<CLe&>(element);
    switch (feldId) {
    case 12830: return {&le.m_nWochenSoll, &le.m_nLeFlagsB, CLe::kWochenSollLeer, 3, true};
    case 12194: return {&le.m_nWochenSollMax, &le.m_nLeFlagsB, CLe::kWochenSollMaxLeer, 3, true};
    case 12831: return {&le.m_nJahresSoll, &le.m_nLeFlagsB, CLe::kJahresSollLeer, 2, true};
    case 13117: return {&le.m_nJahresSollMax, &le.m_nLeFlagsB, CLe::kJahresSollMaxLeer, 2, true};
    case 13210: return {&le.m_nStundensatz, &le.m_nLeFlagsC, CLe::kStundensatzLeer, 2, false};
    default: return {};
    }
}

CGeschlechtFeld Geschlecht(CElement& element, int feldId)
{
    if (element.m_cArt == 'L') {
        auto& le = static_cast<CLe&>(element);
        if (feldId == 12496) return {&le.m_nLeFlagsA, CLe::kMaennlich, CLe::kWeiblich, true, 12548};
        if (feldId == 12548) return {&le.m_nLeFlagsA, CLe::kWeiblich, CLe::kMaennlich, false, 12496};
    }
    if (element.m_cArt == 'T') {
        auto& student = static_cast<CStudent&>(element);
        if (feldId == 12261) return {&student.m_nStudentFlags, CStudent::kMaennlich, CStudent::kWeiblich, true, 12262};
        if (feldId == 12262) return {&student.m_nStudentFlags, CStudent::kWeiblich, CStudent::kMaennlich, false, 12261};
    }
    return {};
}

bool IsAliasFeld(int feldId) { return feldId == 12038 || feldId == 12265 || feldId == 12267; }

bool IsFaktorFeld(int feldId) { return feldId == 12833 || feldId == 12139; }

CMinutenFeld Minuten(CElement& element, int feldId)
{
    const auto kurz = [](std::int16_t& wert, std::uint8_t& leer, std::uint8_t bit, int standard) -> CMinutenFeld {
        return {nullptr, &leer, bit, static_cast<std::uint16_t>(standard), &wert};
    };
    // The minimum break the planner leaves for a class, teacher or room.
    if ((element.m_cArt == 'K' && feldId == 12207) || (element.m_cArt == 'L' && feldId == 12253) ||
        (element.m_cArt == 'R' && feldId == 12276)) {
        auto& stpEl = static_cast<CStpEl&>(element);
        return kurz(stpEl.m_nMinPause, stpEl.m_nStpFlags, CStpEl::kPauseLeer, CStpEl::kStandardPause);
    }
    if (element.m_cArt == 'K' || element.m_cArt == 'L') {
        auto& klale = static_cast<CKlaLe&>(element);
        const int tag = CKlaLe::kGanzerTag;
        switch (feldId) {
        case 12209:
        case 12226: return kurz(klale.m_nMinutenProTagMin, klale.m_nGrenzFlags, CKlaLe::kMinutenMinLeer, 0);
        case 12216:
        case 12227: return kurz(klale.m_nMinutenProTagMax, klale.m_nGrenzFlags2, CKlaLe::kMinutenMaxLeer, tag);
        case 12211:
        case 12229: return kurz(klale.m_nMittagMinutenMin, klale.m_nGrenzFlags2, CKlaLe::kMittagMinutenMinLeer, 0);
        case 12217:
        case 12233:
            return kurz(klale.m_nMittagMinutenMax, klale.m_nGrenzFlags2, CKlaLe::kMittagMinutenMaxLeer,
                        CKlaLe::kMittagMinutenStandard);
        default: break;
        }
        if (element.m_cArt == 'K') {
            auto& kla = static_cast<CKla&>(element);
            if (feldId == 12215) return kurz(kla.m_nPausenMax, kla.m_nKlaFlagsB, CKla::kPausenLeer, tag);
            if (feldId == 12213) return kurz(kla.m_nHfZeitMax, kla.m_nKlaFlagsB, CKla::kHfZeitLeer, tag);
        } else {
            auto& le = static_cast<CLe&>(element);
            if (feldId == 12223) return kurz(le.m_nHohlZeitMin, le.m_nLeFlagsC, CLe::kHohlZeitLeer, 0);
            if (feldId == 12224) return kurz(le.m_nPausenZeitMax, le.m_nLeFlagsC, CLe::kPausenZeitLeer, tag);
            if (feldId == 12231) return kurz(le.m_nFolgeZeitMax, le.m_nLeFlagsC, CLe::kFolgeZeitLeer, tag);
        }
        return {};
    }
    if (element.m_cArt != 'F') return {};
    auto& fa = static_cast<CFa&>(element);
    const auto grenze = [&fa](CFa::Minuten i) -> CMinutenFeld {
        return {&fa.m_aMinuten[i], &fa.m_nLeer, fasatzspalten::MinutenLeer(i), CFa::kMinutenStandard[i]};
    };
    switch (feldId) {
    case 12236: return grenze(CFa::kWocheMin);
    case 12237: return grenze(CFa::kWocheMax);
    case 12239: return grenze(CFa::kNachmittagMin);
    case 12240: return grenze(CFa::kNachmittagMax);
    case 12242: return grenze(CFa::kPause1);
    case 12244: return grenze(CFa::kPause2);
    case 12246: return grenze(CFa::kStunde);
    default: return {};
    }
}

}  // namespace feldtexte
