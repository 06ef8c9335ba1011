// The schema and the column catalogue of the E-Stat tables, as data.

#include "interfaces/estat/estatschema.h"

#include <array>
#include <memory>
#include <span>

namespace estatschema_daten {

struct CSchemaSpalte {
    std::string_view name;
    std::string_view typ;
    int breite;
    int nachkomma;
    bool pflicht;
    bool primaer;
};

// SVN_UNTERRICHTSELEMENT
constexpr std::array<CSchemaSpalte, 9> kSchema1{{
    {"UE_UNTERRICHTSELEMENT_ID", "number", 16, 0, true, true},
    {"UE_SST_SCHULSTELLEN_ID", "number", 8, 0, true, false},
    {"UE_BEZEICHNUNG", "string", 100, 0, true, false},
    {"UE_LFD_NR", "number", 5, 0, true, false},
    {"UE_ANZAHL_UWOCHEN", "number", 8, 0, true, false},
    {"UE_IST_STUNDEN", "float", 5, 1, true, false},
    {"UE_VON", "date", 10, 0, false, false},
    {"UE_BIS", "date", 10, 0, false, false},
    {"UE_BEMERKUNG", "string", 240, 0, false, false},
}};

// SVN_ZUORD_KLASSE_UELEMENT
constexpr std::array<CSchemaSpalte, 4> kSchema2{{
    {"ZKU_ZUORD_KLASSE_UELEMENT_ID", "number", 16, 0, true, true},
    {"ZKU_KL_KLASSE_ID", "number", 8, 0, true, false},
    {"ZKU_UE_UNTERRICHTSELEMENT_ID", "number", 16, 0, true, false},
    {"ZKU_KST_KLASSE_STUNDENTAFEL_ID", "number", 8, 0, true, false},
}};

// SVN_ZUORD_LEHRER_UELEMENT
constexpr std::array<CSchemaSpalte, 3> kSchema3{{
    {"ZLU_ZUORD_LEHRER_UELEMENT_ID", "number", 16, 0, true, true},
    {"ZLU_LEH_LEHRER_ID", "number", 16, 0, true, false},
    {"ZLU_UE_UNTERRICHTSELEMENT_ID", "number", 16, 0, true, false},
}};

// SVN_KLASSE_STUNDENTAFEL
constexpr std::array<CSchemaSpalte, 11> kSchema4{{
    {"KST_KLASSE_STUNDENTAFEL_ID", "number", 8, 0, true, true},
    {"KST_KL_KLASSE_ID", "number", 8, 0, true, false},
    {"KST_BF_BSST_UFACH_ID", "number", 8, 0, false, false},
    {"KST_UK_BSST_UKATEGORIE_ID", "number", 8, 0, false, false},
    {"KST_K_KLASSE_STT_UKATEGORIE_ID", "number", 8, 0, false, false},
    {"KST_LBE_LEHRBEREICH_ID", "number", 8, 0, true, false},
    {"KST_UFACH_SCHULE", "string", 240, 0, false, false},
    {"KST_SOLL_STUNDEN_SCHULE", "float", 5, 1, true, false},
    {"KST_BEMERKUNG", "string", 240, 0, false, false},
    {"KST_REIHENFOLGE", "number", 4, 0, false, false},
    {"KST_ANZAHL_GEN_UE", "number", 4, 0, false, false},
}};

// SVN_KORREKTUR
constexpr std::array<CSchemaSpalte, 6> kSchema5{{
    {"KRR_TABELLENNAME", "string", 50, 0, true, true},
    {"KRR_DATENSATZ_ID", "number", 16, 0, false, false},
    {"KRR_ATTRIBUT_BEZEICHNUNG", "string", 50, 0, false, false},
    {"KRR_WERT_ALT", "string", 240, 0, false, false},
    {"KRR_WERT_NEU", "string", 240, 0, false, false},
    {"KRR_ERC_CODE_ID", "number", 8, 0, false, false},
}};

// SVN_SD_LEHRBEREICH
constexpr std::array<CSchemaSpalte, 10> kSchema6{{
    {"LBE_LEHRBEREICH_ID", "number", 8, 0, true, true},
    {"LBE_SCHLUESSEL", "string", 10, 0, false, false},
    {"LBE_KUERZEL", "string", 10, 0, false, false},
    {"LBE_KURZ_BEZEICHNUNG", "string", 50, 0, false, false},
    {"LBE_LANG_BEZEICHNUNG", "string", 240, 0, false, false},
    {"LBE_WL_SCHULTYP_ID", "number", 8, 0, false, false},
    {"LBE_WL_UNTERRICHTSART_ID", "number", 8, 0, false, false},
    {"LBE_BEMERKUNG", "string", 240, 0, false, false},
    {"LBE_VON", "date", 10, 0, false, false},
    {"LBE_BIS", "date", 10, 0, false, false},
}};

// SVN_KLASSE_STT_UKATEGORIE
constexpr std::array<CSchemaSpalte, 6> kSchema7{{
    {"K_KLASSE_STT_UKATEGORIE_ID", "number", 8, 0, true, true},
    {"K_LFD_NR", "number", 4, 0, true, false},
    {"K_WL_UNTERRICHTSFORM_ID", "number", 8, 0, true, false},
    {"K_WL_UKATEGORIE_ID", "number", 8, 0, true, false},
    {"K_JS_BSST_JGSTUFE_ID", "number", 8, 0, true, false},
    {"K_KL_KLASSE_ID", "number", 8, 0, true, false},
}};

// SVN_ADRESSE
constexpr std::array<CSchemaSpalte, 8> kSchema8{{
    {"ADR_ADRESSE_ID", "number", 16, 0, true, true},
    {"ADR_PLZ_STRASSE", "string", 10, 0, false, false},
    {"ADR_STRASSE", "string", 100, 0, false, false},
    {"ADR_HAUSNUMMER", "string", 10, 0, false, false},
    {"ADR_ORT", "string", 100, 0, false, false},
    {"ADR_ORTSTEIL", "string", 100, 0, false, false},
    {"ADR_GEMEINDEKENNZIFFER", "number", 8, 0, false, false},
    {"ADR_SG_STAAT_ID", "number", 8, 0, false, false},
}};

// SVN_SCHUELER
constexpr std::array<CSchemaSpalte, 17> kSchema9{{
    {"SCH_SCHUELER_ID", "number", 16, 0, true, true},
    {"SCH_SCHUELER_SVSW_ID", "string", 12, 0, false, false},
    {"SCH_NACHNAME", "string", 100, 0, true, false},
    {"SCH_VORNAME1", "string", 240, 0, true, false},
    {"SCH_GEBURTSDATUM", "date", 10, 0, true, false},
    {"SCH_GEBURTSORT", "string", 100, 0, true, false},
    {"SCH_SG_GEBURTSLAND_ID", "number", 8, 0, true, false},
    {"SCH_GESCHLECHT", "number", 1, 0, true, false},
    {"SCH_WL_MUTTERSPRACHE_ID", "number", 8, 0, true, false},
    {"SCH_ADR_ADRESSE_ID", "number", 16, 0, false, false},
    {"SCH_SG_STAATSANGEH_ID1", "number", 8, 0, true, false},
    {"SCH_KL_KLASSE_ID", "number", 8, 0, false, false},
    {"SCH_WL_SCHUELER_STATUS_ID", "number", 8, 0, true, false},
    {"SCH_IST_UMSCHUELER", "number", 1, 0, true, false},
    {"SCH_WL_HERKUNFTSART_ID", "number", 1, 0, true, false},
    {"SCH_HAT_HEIMUNTERBRINGUNG", "number", 1, 0, true, false},
    {"SCH_KLASSE_ID", "string", 240, 0, false, false},
}};

// SVN_ZUORD_SCHUELER_UELMENT
constexpr std::array<CSchemaSpalte, 3> kSchema10{{
    {"ZSU_ZUORD_SCHUELER_UELMENT_ID", "number", 16, 0, true, true},
    {"ZSU_SCH_SCHUELER_ID", "number", 16, 0, true, false},
    {"ZSU_UE_UNTERRICHTSELEMENT_ID", "number", 16, 0, true, false},
}};

// SVN_LEHRER
constexpr std::array<CSchemaSpalte, 15> kSchema11{{
    {"LEH_LEHRER_ID", "number", 16, 0, false, true},
    {"LEH_LEHRER_SVSW_ID", "string", 12, 0, false, false},
    {"LEH_NACHNAME", "string", 100, 0, true, false},
    {"LEH_VORNAME", "string", 100, 0, true, false},
    {"LEH_GEBURTSDATUM", "date", 10, 0, true, false},
    {"LEH_GESCHLECHT", "number", 1, 0, true, false},
    {"LEH_ADR_ADRESSE_ID", "number", 16, 0, false, false},
    {"LEH_WL_FAMILIENSTAND_ID", "number", 8, 0, true, false},
    {"LEH_WL_KONFESSION_ID", "number", 8, 0, false, false},
    {"LEH_SG_STAATSANGEH_ID", "number", 8, 0, true, false},
    {"LEH_ANZAHL_KINDER", "number", 2, 0, false, false},
    {"LEH_GEBURTSORT", "string", 100, 0, false, false},
    {"LEH_PERSONALNUMMER2", "number", 8, 0, false, false},
    {"LEH_KUERZEL", "string", 100, 0, false, false},
    {"LEH_PERSONALNUMMER", "number", 8, 0, false, false},
}};

// SVN_BESCHAEFT_VERH
constexpr std::array<CSchemaSpalte, 11> kSchema12{{
    {"BV_BESCHAEFT_VERH_ID", "number", 8, 0, false, true},
    {"BV_LEH_LEHRER_ID", "number", 16, 0, true, false},
    {"BV_IST_STAMM_BESCHVERH", "number", 1, 0, true, false},
    {"BV_LFD_NR", "number", 5, 0, true, false},
    {"BV_ADB_AMTSDIENSTBEZ_ID", "number", 8, 0, true, false},
    {"BV_WL_LEHRERKATEGORIE_ID", "number", 8, 0, true, false},
    {"BV_WL_SCHULTYP_ID", "number", 8, 0, false, false},
    {"BV_IST_STUNDEN", "float", 5, 1, true, false},
    {"BV_VON", "date", 10, 0, true, false},
    {"BV_BIS", "date", 10, 0, false, false},
    {"BV_SZW_SCHULZWEIG_ID", "number", 8, 0, false, false},
}};

// SVN_KLASSE
constexpr std::array<CSchemaSpalte, 20> kSchema13{{
    {"KL_KLASSE_ID", "number", 8, 0, true, true},
    {"KL_BEZEICHNUNG", "string", 14, 0, true, false},
    {"KL_BDG_BILDUNGSGANG_ID", "number", 8, 0, true, false},
    {"KL_BB_BSST_BLDG_ID", "number", 8, 0, true, false},
    {"KL_JAHRGANGSTUFE", "number", 8, 0, true, false},
    {"KL_PARALLEL_KL_NR", "string", 240, 0, false, false},
    {"KL_WL_KLASSEN_ART_ID", "number", 8, 0, true, false},
    {"KL_IST_INTEGRATIVE_KLASSE", "number", 1, 0, true, false},
    {"KL_IST_PLAN_KLASSE", "number", 1, 0, true, false},
    {"KL_PLAN_KL_BEZEICHNUNG", "string", 240, 0, false, false},
    {"KL_BEMERKUNG", "string", 240, 0, false, false},
    {"KL_UNTERRICHTSWOCHENZAHL", "number", 10, 0, true, false},
    {"KL_SST_SCHULSTELLEN_ID", "number", 8, 0, true, false},
    {"KL_AKTIV_VON", "date", 10, 0, true, false},
    {"KL_AKTIV_BIS", "date", 10, 0, true, false},
    {"KL_ABF_AUSBILDUNGSBERUF_ID", "number", 8, 0, false, false},
    {"KL_IST_AUSGELAGERT", "number", 1, 0, true, false},
    {"KL_ORT_AUSGELAGERT", "string", 100, 0, false, false},
    {"KL_IST_AUSSENKLASSE", "number", 1, 0, true, false},
    {"KL_LEH_KLASSENLEHRER_ID", "number", 16, 0, false, false},
}};

// SVN_KLASSE_EMERKMAL
constexpr std::array<CSchemaSpalte, 3> kSchema14{{
    {"KE_KLASSE_EMERKMAL_ID", "number", 8, 0, true, true},
    {"KE_KL_KLASSE_ID", "number", 8, 0, true, false},
    {"KE_WL_ERLMERKMAL_ID", "number", 8, 0, true, false},
}};

// SVN_SD_UNTERRICHTSFACH
constexpr std::array<CSchemaSpalte, 6> kSchema15{{
    {"UF_UNTERRICHTSFACH_ID", "number", 8, 0, false, false},
    {"UF_KUERZEL", "string", 10, 0, false, false},
    {"UF_KURZ_BEZEICHNUNG", "string", 50, 0, false, false},
    {"UF_LANG_BEZEICHNUNG", "string", 240, 0, false, false},
    {"UF_VON", "date", 10, 0, false, false},
    {"UF_BIS", "date", 10, 0, false, false},
}};

// SVN_SCHUELER_KURSWAHL
constexpr std::array<CSchemaSpalte, 6> kSchema16{{
    {"KW_SCHUELER_KURSWAHL_ID", "number", 8, 0, true, true},
    {"KW_SCH_SCHUELER_ID", "number", 16, 0, true, false},
    {"KW_IST_SCHRIFTL_PRUEFUNG", "number", 1, 0, true, false},
    {"KW_IST_MUENDL_PRUEFUNG", "number", 1, 0, true, false},
    {"KW_KURSNUMMER_GESAMT", "number", 3, 0, false, false},
    {"KW_KST_KLASSE_STUNDENTAFEL_ID", "number", 8, 0, true, false},
}};

// SVN_KLASSE_KLAMMERUNG
constexpr std::array<CSchemaSpalte, 4> kSchema17{{
    {"KLA_KLASSE_KLAMMERUNG_ID", "number", 8, 0, true, true},
    {"KLA_KL_KLASSE_ID", "number", 8, 0, true, false},
    {"KLA_KL_STAT_KLASSE_ID", "number", 8, 0, true, false},
    {"KLA_BEZEICHNUNG", "string", 240, 0, false, false},
}};

// SVN_LEHRER_REDUKTION
constexpr std::array<CSchemaSpalte, 12> kSchema18{{
    {"LR_LEHRER_REDUKTION_ID", "number", 8, 0, true, true},
    {"LR_LEH_LEHRER_ID", "number", 16, 0, true, false},
    {"LR_RKT_REDUKTION_ID", "number", 8, 0, true, false},
    {"LR_RG_REDUKTIONSGRUND_ID", "number", 8, 0, true, false},
    {"LR_DSR_REDUKTION_ID", "number", 8, 0, false, false},
    {"LR_WL_SCHULTYP_ID", "number", 8, 0, false, false},
    {"LR_ANZAHL_STUNDEN", "float", 5, 2, true, false},
    {"LR_BEFRISTUNG_VON", "date", 10, 0, false, false},
    {"LR_BEFRISTUNG_BIS", "date", 10, 0, false, false},
    {"LR_KOMMENTAR", "string", 100, 0, false, false},
    {"LR_IST_DIENSTST_REDUKTION", "number", 1, 0, true, false},
    {"LR_SZW_SCHULZWEIG_ID", "number", 8, 0, true, false},
}};

// SVN_LEHRERBEFAEHIGUNG
constexpr std::array<CSchemaSpalte, 3> kSchema19{{
    {"LB_LEHRERBEFAEHIGUNG_ID", "number", 8, 0, true, true},
    {"LB_LEH_LEHRER_ID", "number", 16, 0, true, false},
    {"LB_WL_LEHRBEFAEHIGUNG_ID", "number", 8, 0, true, false},
}};

// SVN_LEHRFACH
constexpr std::array<CSchemaSpalte, 4> kSchema20{{
    {"LEF_LEHRFACH_ID", "number", 8, 0, true, true},
    {"LEF_LB_LEHRERBEFAEHIGUNG_ID", "number", 8, 0, true, false},
    {"LEF_WL_LEHRFACH_ID", "number", 8, 0, true, false},
    {"LEF_WL_PRUEFUNGSBEZUG_ID", "number", 8, 0, true, false},
}};

// SVN_LEHRER_FKT_AUFG
constexpr std::array<CSchemaSpalte, 6> kSchema21{{
    {"LF_LEHRER_FKT_AUFG_ID", "number", 8, 0, true, true},
    {"LF_LEH_LEHRER_ID", "number", 16, 0, true, false},
    {"LF_WL_LEHRFACH_ID", "number", 8, 0, false, false},
    {"LF_WL_LEHRER_FKT_AUFG_ID", "number", 8, 0, true, false},
    {"LF_VON", "date", 10, 0, true, false},
    {"LF_BIS", "date", 10, 0, false, false},
}};

// SVN_VORGANG
constexpr std::array<CSchemaSpalte, 11> kSchema22{{
    {"VO_VORGANG_ID", "number", 8, 0, true, true},
    {"VO_LEH_LEHRER_ID", "number", 16, 0, true, false},
    {"VO_DST_SCHLUESSEL", "string", 8, 0, true, false},
    {"VO_WL_VORGANG_ART_ID", "number", 8, 0, true, false},
    {"VO_WL_SCHULTYP_ID", "number", 8, 0, false, false},
    {"VO_SZW_SCHULZWEIG_ID", "number", 8, 0, false, false},
    {"VO_IST_IMPORT", "number", 1, 0, true, false},
    {"VO_VON", "date", 10, 0, true, false},
    {"VO_BIS", "date", 10, 0, false, false},
    {"VO_ANZAHL_STUNDEN", "float", 5, 1, false, false},
    {"VO_KOMMENTAR", "string", 240, 0, false, false},
}};

struct CSchemaTabelle {
    std::string_view tabelle;
    std::span<const CSchemaSpalte> spalten;
};

constexpr std::array<CSchemaTabelle, 22> kSchemata{{
    {"SVN_UNTERRICHTSELEMENT", kSchema1},
    {"SVN_ZUORD_KLASSE_UELEMENT", kSchema2},
    {"SVN_ZUORD_LEHRER_UELEMENT", kSchema3},
    {"SVN_KLASSE_STUNDENTAFEL", kSchema4},
    {"SVN_KORREKTUR", kSchema5},
    {"SVN_SD_LEHRBEREICH", kSchema6},
    {"SVN_KLASSE_STT_UKATEGORIE", kSchema7},
    {"SVN_ADRESSE", kSchema8},
    {"SVN_SCHUELER", kSchema9},
    {"SVN_ZUORD_SCHUELER_UELMENT", kSchema10},
    {"SVN_LEHRER", kSchema11},
    {"SVN_BESCHAEFT_VERH", kSchema12},
    {"SVN_KLASSE", kSchema13},
    {"SVN_KLASSE_EMERKMAL", kSchema14},
    {"SVN_SD_UNTERRICHTSFACH", kSchema15},
    {"SVN_SCHUELER_KURSWAHL", kSchema16},
    {"SVN_KLASSE_KLAMMERUNG", kSchema17},
    {"SVN_LEHRER_REDUKTION", kSchema18},
    {"SVN_LEHRERBEFAEHIGUNG", kSchema19},
    {"SVN_LEHRFACH", kSchema20},
    {"SVN_LEHRER_FKT_AUFG", kSchema21},
    {"SVN_VORGANG", kSchema22},
}};

constexpr std::array<std::string_view, 9> kGruppeA{
    "A_ABSCHLUSS_ID",
    "A_SCHLUESSEL",
    "A_KUERZEL",
    "A_KURZ_BEZEICHNUNG",
    "A_LANG_BEZEICHNUNG",
    "A_IST_ALLGEMEIN",
    "A_IST_BERUFLICH",
    "A_VON",
    "A_BIS",
};
constexpr std::array<std::string_view, 16> kGruppeADB{
    "ADB_AMTSDIENSTBEZ_ID",
    "ADB_SCHLUESSEL",
    "ADB_KUERZEL",
    "ADB_AMTSZULAGE",
    "ADB_KURZ_BEZEICHNUNG_M",
    "ADB_KURZ_BEZEICHNUNG_W",
    "ADB_LANG_BEZEICHNUNG_M",
    "ADB_LANG_BEZEICHNUNG_W",
    "ADB_IST_SONSTIGER_LEHRER",
    "ADB_IST_WI_TE_LEHRER",
    "ADB_IST_FUNKT_REL_LEHRER",
    "ADB_BEMERKUNG",
    "ADB_VON",
    "ADB_BIS",
    "ADB_ZUSATZTXT_KV",
    "ADB_ZUSATZTXT_LBV",
};
constexpr std::array<std::string_view, 10> kGruppeABF{
    "ABF_AUSBILDUNGSBERUF_ID",
    "ABF_SCHLUESSEL",
    "ABF_KUERZEL",
    "ABF_KURZ_BEZEICHNUNG",
    "ABF_LANG_BEZEICHNUNG",
    "ABF_DAUER",
    "ABF_HAT_AUSBLD_VERTRAG",
    "ABF_VON",
    "ABF_BIS",
    "ABF_WL_BERUFSFELD_ID",
};
constexpr std::array<std::string_view, 13> kGruppeBDG{
    "BDG_BILDUNGSGANG_ID",
    "BDG_SCHLUESSEL",
    "BDG_KUERZEL",
    "BDG_KURZ_BEZEICHNUNG",
    "BDG_LANG_BEZEICHNUNG",
    "BDG_DAUER",
    "BDG_VON",
    "BDG_BIS",
    "BDG_WL_ZEITFORM_ID",
    "BDG_WL_BERUFSFELD_ID",
    "BDG_WL_SCHULTYP_ID",
    "BDG_WL_MINISTERIUM_ID",
    "BDG_SF_SCHULFORM_ID",
};
constexpr std::array<std::string_view, 7> kGruppeBB{
    "BB_BSST_BLDG_ID",
    "BB_IST_SCHULVERSUCH",
    "BB_VON",
    "BB_BIS",
    "BB_BEMERKUNG",
    "BB_WL_PROFIL_ID",
    "BB_BDG_BILDUNGSGANG_ID",
};
constexpr std::array<std::string_view, 6> kGruppeJS{
    "JS_BSST_JGSTUFE_ID",
    "JS_JAHRGANGSSTUFE",
    "JS_SUMME_JG_MIN",
    "JS_SUMME_JG_MAX",
    "JS_IST_OBERSTUFE",
    "JS_BB_BSST_BLDG_ID",
};
constexpr std::array<std::string_view, 5> kGruppeBF{
    "BF_BSST_UFACH_ID",
    "BF_S_SOLL_MIN",
    "BF_S_SOLL_MAX",
    "BF_UF_UNTERRICHTSFACH_ID",
    "BF_UK_BSST_UKATEGORIE_ID",
};
constexpr std::array<std::string_view, 7> kGruppeUK{
    "UK_BSST_UKATEGORIE_ID",
    "UK_LFD_NR",
    "UK_BLOCKSUMME_MIN",
    "UK_BLOCKSUMME_MAX",
    "UK_WL_UKATEGORIE_ID",
    "UK_WL_UNTERRICHTSFORM_ID",
    "UK_JS_BSST_JGSTUFE_ID",
};
constexpr std::array<std::string_view, 10> kGruppeLBE{
    "LBE_LEHRBEREICH_ID",
    "LBE_SCHLUESSEL",
    "LBE_KUERZEL",
    "LBE_KURZ_BEZEICHNUNG",
    "LBE_LANG_BEZEICHNUNG",
    "LBE_BEMERKUNG",
    "LBE_VON",
    "LBE_BIS",
    "LBE_WL_UNTERRICHTSART_ID",
    "LBE_WL_SCHULTYP_ID",
};
constexpr std::array<std::string_view, 6> kGruppeLF{
    "LF_LEHRER_FKT_AUFG_ID",
    "LF_LEH_LEHRER_ID",
    "LF_WL_LEHRFACH_ID",
    "LF_WL_LEHRER_FKT_AUFG_ID",
    "LF_VON",
    "LF_BIS",
};
constexpr std::array<std::string_view, 11> kGruppeRKT{
    "RKT_REDUKTION_ID",
    "RKT_SCHLUESSEL",
    "RKT_KUERZEL",
    "RKT_KURZ_BEZEICHNUNG",
    "RKT_LANG_BEZEICHNUNG",
    "RKT_BEMERKUNG",
    "RKT_VON",
    "RKT_BIS",
    "RKT_WL_REDUKTIONSART_ID",
    "RKT_WL_REDUKTIONSZUORD_ID",
    "RKT_SAT_SCHULART_ID",
};
constexpr std::array<std::string_view, 10> kGruppeRG{
    "RG_REDUKTIONSGRUND_ID",
    "RG_SCHLUESSEL",
    "RG_KUERZEL",
    "RG_KURZ_BEZEICHNUNG",
    "RG_LANG_BEZEICHNUNG",
    "RG_BEMERKUNG",
    "RG_VON",
    "RG_BIS",
    "RG_WL_REDUKTIONSZUORD_ID",
    "RG_RKT_REDUKTION_ID",
};
constexpr std::array<std::string_view, 11> kGruppeSAT{
    "SAT_SCHULART_ID",
    "SAT_SCHLUESSEL",
    "SAT_KUERZEL",
    "SAT_KURZ_BEZEICHNUNG",
    "SAT_LANG_BEZEICHNUNG",
    "SAT_BEMERKUNG",
    "SAT_VON",
    "SAT_BIS",
    "SAT_DEPUTAT_WISS",
    "SAT_DEPUTAT_FACHPR",
    "SAT_SZW_SCHULZWEIG_ID",
};
constexpr std::array<std::string_view, 12> kGruppeSF{
    "SF_SCHULFORM_ID",
    "SF_SCHLUESSEL",
    "SF_KUERZEL",
    "SF_KURZ_BEZEICHNUNG",
    "SF_LANG_BEZEICHNUNG",
    "SF_SCHUELER_MIN_GROESSE",
    "SF_KLASSENTEILER",
    "SF_SORT_NR",
    "SF_BEMERKUNG",
    "SF_VON",
    "SF_BIS",
    "SF_SAT_SCHULART_ID",
};
constexpr std::array<std::string_view, 9> kGruppeSZW{
    "SZW_SCHULZWEIG_ID",
    "SZW_SCHLUESSEL",
    "SZW_KUERZEL",
    "SZW_KURZ_BEZEICHNUNG",
    "SZW_LANG_BEZEICHNUNG",
    "SZW_BEMERKUNG",
    "SZW_VON",
    "SZW_BIS",
    "SZW_WL_BEREICH_ID",
};
constexpr std::array<std::string_view, 9> kGruppeSG{
    "SG_STAATSANGEH_ID",
    "SG_SCHLUESSEL",
    "SG_KUERZEL",
    "SG_KURZ_BEZEICHNUNG",
    "SG_LANG_BEZEICHNUNG",
    "SG_KONTINENT",
    "SG_BEMERKUNG",
    "SG_VON",
    "SG_BIS",
};
constexpr std::array<std::string_view, 9> kGruppeUF{
    "UF_UNTERRICHTSFACH_ID",
    "UF_SCHLUESSEL",
    "UF_KUERZEL",
    "UF_KURZ_BEZEICHNUNG",
    "UF_LANG_BEZEICHNUNG",
    "UF_IST_FREMDSPRACHE",
    "UF_BEMERKUNG",
    "UF_VON",
    "UF_BIS",
};
constexpr std::array<std::string_view, 9> kGruppeWL{
    "WL_WERTELISTE_ID",
    "WL_SCHLUESSEL",
    "WL_KUERZEL",
    "WL_KURZ_BEZEICHNUNG",
    "WL_LANG_BEZEICHNUNG",
    "WL_BEMERKUNG",
    "WL_VON",
    "WL_BIS",
    "WL_WT_WERTE_TYP_ID",
};
constexpr std::array<std::string_view, 12> kGruppeSTR{
    "STR_SCHULTRAEGER_ID",
    "STR_SCHLUESSEL",
    "STR_KUERZEL",
    "STR_KURZ_BEZEICHNUNG",
    "STR_LANG_BEZEICHNUNG",
    "STR_SCHULTRAEGER_ART",
    "STR_LFD_VERW_ANTRAG",
    "STR_BEMERKUNG",
    "STR_VON",
    "STR_BIS",
    "STR_WL_SCHULTRKATEGORIE_ID",
    "STR_ADR_ADRESSE_ID",
};
constexpr std::array<std::string_view, 11> kGruppeDST{
    "DST_DIENSTSTELLE_ID",
    "DST_SCHLUESSEL",
    "DST_ANREDE",
    "DST_KURZ",
    "DST_INOFFIZIELL_1",
    "DST_INOFFIZIELL_2",
    "DST_INOFFIZIELL_3",
    "DST_BETRIEBSNUMMER",
    "DST_HAT_INTERNET_ANSCHLUSS",
    "DST_WL_OE_TYP_ID",
    "DST_WL_DSTTYP_ID",
};
constexpr std::array<std::string_view, 14> kGruppeSST{
    "SST_SCHULSTELLEN_ID",
    "SST_LFD_NR",
    "SST_NAME_OFFIZIELL",
    "SST_HAT_EIGENE_COMPRM",
    "SST_HAT_FREMDE_COMPRM_NUTZ",
    "SST_WL_ARBEITSAMTSBEZIRK_ID",
    "SST_WL_SERVER_BS_ID",
    "SST_WL_SERVER_BS_ID2",
    "SST_DST_DIENSTSTELLE_ID",
    "SST_KI_KIRCHENBEZIRK_ID",
    "SST_KO_ORDINARIAT_ID",
    "SST_DE_DEKANAT_ID",
    "SST_ADR_ADRESSE_ID",
    "SST_OKR_OBERKIRCHENRAT_ID",
};
constexpr std::array<std::string_view, 15> kGruppeADR{
    "ADR_ADRESSE_ID",
    "ADR_PLZ_STRASSE",
    "ADR_STRASSE",
    "ADR_HAUSNUMMER",
    "ADR_PLZ_POSTFACH",
    "ADR_POSTFACH",
    "ADR_ORT",
    "ADR_ORTSTEIL",
    "ADR_GEMEINDEKENNZIFFER",
    "ADR_IST_KORREKT",
    "ADR_FEHLERMELDUNG",
    "ADR_SG_STAAT_ID",
    "ADR_RB_GKZ",
    "ADR_RG_GKZ",
    "ADR_LSK_GKZ",
};
constexpr std::array<std::string_view, 18> kGruppeBV{
    "BV_BESCHAEFT_VERH_ID",
    "BV_IST_STAMM_BESCHVERH",
    "BV_LFD_NR",
    "BV_BEFRISTUNGS_DATUM",
    "BV_IST_STUNDEN",
    "BV_REGELSTUNDEN",
    "BV_VON",
    "BV_BIS",
    "BV_LEH_LEHRER_ID",
    "BV_WL_SCHULTYP_ID",
    "BV_WL_LEHRERART_ID",
    "BV_WL_HAUSHALTSKAPITEL_ID",
    "BV_WL_LEHRERKATEGORIE_ID",
    "BV_WL_BESCHAEFT_ART_ID",
    "BV_WL_HAUSHALTSTITEL_ID",
    "BV_DST_DIENSTSTELLE_ID",
    "BV_SZW_SCHULZWEIG_ID",
    "BV_ADB_AMTSDIENSTBEZ_ID",
};
constexpr std::array<std::string_view, 44> kGruppeLEH{
    "LEH_LEHRER_ID",
    "LEH_PERSONALNUMMER",
    "LEH_PERS_PK",
    "LEH_LEHRER_SVSW_ID",
    "LEH_PERSONALNUMMER2",
    "LEH_NACHNAME",
    "LEH_NAMENSZUSATZ",
    "LEH_GEBURTSNAME",
    "LEH_VORNAME",
    "LEH_KUERZEL",
    "LEH_GEBURTSDATUM",
    "LEH_GEBURTSORT",
    "LEH_GESCHLECHT",
    "LEH_ANZAHL_KINDER",
    "LEH_ANSPARPHASE_VON",
    "LEH_ANSPARPHASE_BIS",
    "LEH_VORAUS_GEBTERMIN",
    "LEH_TATS_GEBTERMIN",
    "LEH_MUTTERSCHUTZ_VON",
    "LEH_MUTTERSCHUTZ_BIS",
    "LEH_AUSFALL_VON",
    "LEH_AUSFALL_BIS",
    "LEH_AUSFALL_KOMMENTAR",
    "LEH_BESCHAEFTIGT_SEIT",
    "LEH_ARBEITSGEBIET_LBV",
    "LEH_BEHINDERUNGSGRAD",
    "LEH_DATUM_SCHWERBEH_AUSW",
    "LEH_ARBEITSZEITKONTO",
    "LEH_KONTAKT_DATUM",
    "LEH_LETZE_BEURT_DATUM",
    "LEH_EINTRITT_DATUM",
    "LEH_AUSTRITT_DATUM",
    "LEH_ANSPARPHASE",
    "LEH_KR_STELLVERTR_STD",
    "LEH_WL_EINTRITT_ART_ID",
    "LEH_WL_PROMOTION_PROFESSUR_ID",
    "LEH_WL_AKADEMISCHER_TITEL_ID",
    "LEH_WL_BESONDERHEIT_ID",
    "LEH_WL_FAMILIENSTAND_ID",
    "LEH_WL_BEHINDERUNGSKAT_ID",
    "LEH_WL_AUSFALL_ART_ID",
    "LEH_WL_KONFESSION_ID",
    "LEH_SG_STAATSANGEH_ID",
    "LEH_ADR_ADRESSE_ID",
};
constexpr std::array<std::string_view, 3> kGruppeLB{
    "LB_LEHRERBEFAEHIGUNG_ID",
    "LB_LEH_LEHRER_ID",
    "LB_WL_LEHRBEFAEHIGUNG_ID",
};
constexpr std::array<std::string_view, 4> kGruppeLEF{
    "LEF_LEHRFACH_ID",
    "LEF_WL_LEHRFACH_ID",
    "LEF_WL_PRUEFUNGSBEZUG_ID",
    "LEF_LB_LEHRERBEFAEHIGUNG_ID",
};
constexpr std::array<std::string_view, 13> kGruppeLR{
    "LR_LEHRER_REDUKTION_ID",
    "LR_ANZAHL_STUNDEN",
    "LR_BEFRISTUNG_VON",
    "LR_BEFRISTUNG_BIS",
    "LR_KOMMENTAR",
    "LR_AKTENZEICHEN",
    "LR_IST_DIENSTST_REDUKTION",
    "LR_LEH_LEHRER_ID",
    "LR_DSR_REDUKTION_ID",
    "LR_WL_SCHULTYP_ID",
    "LR_RKT_REDUKTION_ID",
    "LR_DST_DIENSTSTELLE_ID",
    "LR_RG_REDUKTIONSGRUND_ID",
};
constexpr std::array<std::string_view, 6> kGruppeLFK{
    "LFK_LEHRER_FKT_ID",
    "LFK_VON",
    "LFK_BIS",
    "LFK_LEH_LEHRER_ID",
    "LFK_WL_LEHRFACH_ID",
    "LFK_WL_LEHRER_FKT_ID",
};
constexpr std::array<std::string_view, 46> kGruppeSCH{
    "SCH_SCHUELER_ID",
    "SCH_SCHUELER_SVSW_ID",
    "SCH_NACHNAME",
    "SCH_VORNAME1",
    "SCH_VORNAME2",
    "SCH_GEBURTSDATUM",
    "SCH_GEBURTSORT",
    "SCH_GESCHLECHT",
    "SCH_UEBERSIEDLUNGSJAHR",
    "SCH_HAT_SPRACHFOERDERUNG",
    "SCH_RELIGION_ABGEMELDET_AM",
    "SCH_EINTRITTSDATUM_AKT_BG",
    "SCH_AUSTRITTSDATUM_AKT_BG",
    "SCH_EINSCHULUNGSDATUM",
    "SCH_SCHULZUGEH_SEIT",
    "SCH_IST_UMSCHUELER",
    "SCH_BETREUUNGSUMFANG",
    "SCH_PRAKTIKUMSTEILNAME_TAGE",
    "SCH_PRAKTIKUMSTEILNAME_WOCHEN",
    "SCH_HAT_HEIMUNTERBRINGUNG",
    "SCH_NAMENSZUSATZ",
    "SCH_WOHNORT_IM_SCHULBEZIRK",
    "SCH_RELIGION_ABGEMELDET_BIS",
    "SCH_BENOETIGT_SONDERPU",
    "SCH_HAT_SONDERPU",
    "SCH_HAT_KLZIEL_ERREICHT",
    "SCH_DATUM_KLZIEL",
    "SCH_IST_SCHWERSTBEHINDERT",
    "SCH_DEAKTIVIERUNGSDATUM",
    "SCH_WL_RELIGIONSUNTERRICHT_ID",
    "SCH_WL_KONFESSION_ID",
    "SCH_WL_SCHUELER_STATUS_ID",
    "SCH_WL_PROFIL_ID",
    "SCH_WL_MUTTERSPRACHE_ID",
    "SCH_WL_HERKUNFTSART_ID",
    "SCH_WL_SCHULPFLICHT_ID",
    "SCH_WL_BETREUUNGSART_ID",
    "SCH_SG_GEBURTSLAND_ID",
    "SCH_SG_STAATSANGEH_ID1",
    "SCH_SG_STAATSANGEH_ID2",
    "SCH_DST_DIENSTSTELLE_ID",
    "SCH_KL_KLASSE_ID",
    "SCH_ABF_AUSBILDUNGSBERUF_ID",
    "SCH_ADR_ADRESSE_ID",
    "SCH_ABB_AUSBILDUNGSBETRIEB_ID",
    "SCH_KLASSE_ID",
};
constexpr std::array<std::string_view, 21> kGruppeKL{
    "KL_KLASSE_ID",
    "KL_BEZEICHNUNG",
    "KL_JAHRGANGSTUFE",
    "KL_PARALLEL_KL_NR",
    "KL_IST_INTEGRATIVE_KLASSE",
    "KL_IST_PLAN_KLASSE",
    "KL_PLAN_KL_BEZEICHNUNG",
    "KL_BEMERKUNG",
    "KL_UNTERRICHTSWOCHENZAHL",
    "KL_AKTIV_VON",
    "KL_AKTIV_BIS",
    "KL_IST_AUSGELAGERT",
    "KL_ORT_AUSGELAGERT",
    "KL_IST_AUSSENKLASSE",
    "KL_LEH_STKLLEHRER_ID",
    "KL_LEH_KLASSENLEHRER_ID",
    "KL_WL_KLASSEN_ART_ID",
    "KL_BB_BSST_BLDG_ID",
    "KL_BDG_BILDUNGSGANG_ID",
    "KL_SST_SCHULSTELLEN_ID",
    "KL_ABF_AUSBILDUNGSBERUF_ID",
};
constexpr std::array<std::string_view, 3> kGruppeSBA{
    "SBA_SCHUELER_BEHINDART_ID",
    "SBA_WL_BEHINDERUNGSART_ID",
    "SBA_SCH_SCHUELER_ID",
};
constexpr std::array<std::string_view, 4> kGruppeSD{
    "SD_SCHUELER_BLDG_ID",
    "SD_BLDG_STATUS",
    "SD_BDG_BILDUNGSGANG_ID",
    "SD_SCH_SCHUELER_ID",
};
constexpr std::array<std::string_view, 9> kGruppeKST{
    "KST_KLASSE_STUNDENTAFEL_ID",
    "KST_UFACH_SCHULE",
    "KST_SOLL_STUNDEN_SCHULE",
    "KST_BEMERKUNG",
    "KST_UK_BSST_UKATEGORIE_ID",
    "KST_LBE_LEHRBEREICH_ID",
    "KST_KL_KLASSE_ID",
    "KST_BF_BSST_UFACH_ID",
    "KST_K_KLASSE_STT_UKATEGORIE_ID",
};
constexpr std::array<std::string_view, 6> kGruppeK{
    "K_KLASSE_STT_UKATEGORIE_ID",
    "K_LFD_NR",
    "K_WL_UNTERRICHTSFORM_ID",
    "K_WL_UKATEGORIE_ID",
    "K_JS_BSST_JGSTUFE_ID",
    "K_KL_KLASSE_ID",
};
constexpr std::array<std::string_view, 8> kGruppeUE{
    "UE_UNTERRICHTSELEMENT_ID",
    "UE_BEZEICHNUNG",
    "UE_LFD_NR",
    "UE_ANZAHL_UWOCHEN",
    "UE_IST_STUNDEN",
    "UE_VON",
    "UE_BIS",
    "UE_SST_SCHULSTELLEN_ID",
};
constexpr std::array<std::string_view, 4> kGruppeZKU{
    "ZKU_ZUORD_KLASSE_UELEMENT_ID",
    "ZKU_UE_UNTERRICHTSELEMENT_ID",
    "ZKU_KST_KLASSE_STUNDENTAFEL_ID",
    "ZKU_KL_KLASSE_ID",
};
constexpr std::array<std::string_view, 3> kGruppeZSU{
    "ZSU_ZUORD_SCHUELER_UELMENT_ID",
    "ZSU_SCH_SCHUELER_ID",
    "ZSU_UE_UNTERRICHTSELEMENT_ID",
};
constexpr std::array<std::string_view, 3> kGruppeZLU{
    "ZLU_ZUORD_LEHRER_UELEMENT_ID",
    "ZLU_LEH_LEHRER_ID",
    "ZLU_UE_UNTERRICHTSELEMENT_ID",
};
constexpr std::array<std::string_view, 3> kGruppeBGA{
    "BGA_BLDGANG_ABSCHLUSS_ID",
    "BGA_BDG_BILDUNGSGANG_ID",
    "BGA_A_ABSCHLUSS_ID",
};
constexpr std::array<std::string_view, 3> kGruppeEVB{
    "EVB_ERFORDERLICHE_VORB_ID",
    "EVB_BDG_BILDUNGSGANG_ID",
    "EVB_A_ABSCHLUSS_ID",
};
constexpr std::array<std::string_view, 3> kGruppeUS{
    "US_ZUORD_UFACH_SZWEIG_ID",
    "US_UF_UNTERRICHTSFACH_ID",
    "US_SZW_SCHULZWEIG_ID",
};
constexpr std::array<std::string_view, 3> kGruppeWD{
    "WD_ZUORD_WL_DSTTYP_ID",
    "WD_WL_DST_TYP_ID",
    "WD_WL_WERTELISTE_ID",
};
constexpr std::array<std::string_view, 3> kGruppeWO{
    "WO_ZUORD_WL_OETYP_ID",
    "WO_WL_OE_TYP_ID",
    "WO_WL_WERTELISTE_ID",
};
constexpr std::array<std::string_view, 5> kGruppeWS{
    "WS_ZUORD_WL_SZWEIG_ID",
    "WS_BEREICH",
    "WS_SL_FLG_FLK",
    "WS_WL_WERTELISTE_ID",
    "WS_SZW_SCHULZWEIG_ID",
};
constexpr std::array<std::string_view, 10> kGruppeZBD{
    "ZBD_ZUORD_BLDGANG_DST_ID",
    "ZBD_LFD_NR",
    "ZBD_DATUM_GENEHMIGUNG",
    "ZBD_SCHULVERSUCH_VON",
    "ZBD_SCHULVERSUCH_BIS",
    "ZBD_WL_ZBD_STATUS_ID",
    "ZBD_WL_HAUSHALTSKAPITEL_ID",
    "ZBD_STR_SCHULTRAEGER_ID",
    "ZBD_DST_DIENSTSTELLE_ID",
    "ZBD_BDG_BILDUNGSGANG_ID",
};
constexpr std::array<std::string_view, 8> kGruppeKRR{
    "KRR_KORREKTUR_ID",
    "KRR_TABELLENNAME",
    "KRR_DATENSATZ_ID",
    "KRR_ATTRIBUT_BEZEICHNUNG",
    "KRR_ATTRIBUT_DATENTYP",
    "KRR_WERT_ALT",
    "KRR_WERT_NEU",
    "KRR_ERC_CODE_ID",
};
constexpr std::array<std::string_view, 8> kGruppeERR{
    "ERR_FEHLER_ID",
    "ERR_TABELLENNAME",
    "ERR_DATENSATZ_ID",
    "ERR_ATTRIBUT_BEZEICHNUNG",
    "ERR_ATTRIBUT_DATENTYP",
    "ERR_WERT",
    "ERR_ERC_CODE_ID",
    "ERR_BEMERKUNG",
};
constexpr std::array<std::string_view, 3> kGruppeERC{
    "ERC_CODE_ID",
    "ERC_BESCHREIBUNG",
    "ERC_BEMERKUNG",
};

constexpr std::array<CEStatKatalogGruppe, 48> kKatalog{{
    {"A", kGruppeA.data(), 9},
    {"ADB", kGruppeADB.data(), 16},
    {"ABF", kGruppeABF.data(), 10},
    {"BDG", kGruppeBDG.data(), 13},
    {"BB", kGruppeBB.data(), 7},
    {"JS", kGruppeJS.data(), 6},
    {"BF", kGruppeBF.data(), 5},
    {"UK", kGruppeUK.data(), 7},
    {"LBE", kGruppeLBE.data(), 10},
    {"LF", kGruppeLF.data(), 6},
    {"RKT", kGruppeRKT.data(), 11},
    {"RG", kGruppeRG.data(), 10},
    {"SAT", kGruppeSAT.data(), 11},
    {"SF", kGruppeSF.data(), 12},
    {"SZW", kGruppeSZW.data(), 9},
    {"SG", kGruppeSG.data(), 9},
    {"UF", kGruppeUF.data(), 9},
    {"WL", kGruppeWL.data(), 9},
    {"STR", kGruppeSTR.data(), 12},
    {"DST", kGruppeDST.data(), 11},
    {"SST", kGruppeSST.data(), 14},
    {"ADR", kGruppeADR.data(), 15},
    {"BV", kGruppeBV.data(), 18},
    {"LEH", kGruppeLEH.data(), 44},
    {"LB", kGruppeLB.data(), 3},
    {"LEF", kGruppeLEF.data(), 4},
    {"LR", kGruppeLR.data(), 13},
    {"LFK", kGruppeLFK.data(), 6},
    {"SCH", kGruppeSCH.data(), 46},
    {"KL", kGruppeKL.data(), 21},
    {"SBA", kGruppeSBA.data(), 3},
    {"SD", kGruppeSD.data(), 4},
    {"KST", kGruppeKST.data(), 9},
    {"K", kGruppeK.data(), 6},
    {"UE", kGruppeUE.data(), 8},
    {"ZKU", kGruppeZKU.data(), 4},
    {"ZSU", kGruppeZSU.data(), 3},
    {"ZLU", kGruppeZLU.data(), 3},
    {"BGA", kGruppeBGA.data(), 3},
    {"EVB", kGruppeEVB.data(), 3},
    {"US", kGruppeUS.data(), 3},
    {"WD", kGruppeWD.data(), 3},
    {"WO", kGruppeWO.data(), 3},
    {"WS", kGruppeWS.data(), 5},
    {"ZBD", kGruppeZBD.data(), 10},
    {"KRR", kGruppeKRR.data(), 8},
    {"ERR", kGruppeERR.data(), 8},
    {"ERC", kGruppeERC.data(), 3},
}};

}  // namespace estatschema_daten

void GetEStatSchema(int schema, CXmlSpalten& spalten)
{
    if (schema < 1 || schema > static_cast<int>(estatschema_daten::kSchemata.size())) return;
    int position = 0;
    for (const auto& s : estatschema_daten::kSchemata[static_cast<std::size_t>(schema - 1)].spalten) {
        spalten.push_back(std::make_unique<CXmlSpalte>(s.name, position++, s.typ, s.breite, s.nachkomma, s.pflicht,
                                                       s.primaer));
    }
}

std::string_view EStatSchemaTabelle(int schema)
{
    if (schema < 1 || schema > static_cast<int>(estatschema_daten::kSchemata.size())) return {};
    return estatschema_daten::kSchemata[static_cast<std::size_t>(schema - 1)].tabelle;
}

int EStatKatalogNummer(std::string_view name)
{
    for (const CEStatKatalogGruppe& gruppe : estatschema_daten::kKatalog) {
        for (int i = 0; i < gruppe.anzahl; ++i) {
            if (gruppe.namen[i] == name) return i;
        }
    }
    return -1;
}

int EStatKatalogGruppen() { return static_cast<int>(estatschema_daten::kKatalog.size()); }

const CEStatKatalogGruppe& EStatKatalogGruppe(int index)
{
    return estatschema_daten::kKatalog.at(static_cast<std::size_t>(index));
}
