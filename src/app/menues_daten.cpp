// The entries of the full menu 129 and the Light menu 137.
#include "app/menues.h"

#include "document/befehle.h"

namespace {

constexpr SMenuEintrag Punkt(int id) {
    SMenuEintrag e;
    e.id = id;
    return e;
}
constexpr SMenuEintrag Punkt(int id, std::string_view text) {
    SMenuEintrag e = Punkt(id);
    e.titel = text;
    return e;
}
constexpr SMenuEintrag Trenner() {
    SMenuEintrag e;
    e.art = MenuArt::Trenner;
    return e;
}
constexpr SMenuEintrag LetzteDateien() {
    SMenuEintrag e;
    e.art = MenuArt::LetzteDateien;
    e.id = befehl::kLetzteDatei;
    return e;
}
constexpr SMenuEintrag Dynamisch(int von, int bis) {
    SMenuEintrag e;
    e.art = MenuArt::Dynamisch;
    e.id = von;
    e.idBis = bis;
    return e;
}
constexpr SMenuEintrag Popup(int textNr, std::string_view titel, int gruppe,
                             std::span<const SMenuEintrag> kinder) {
    SMenuEintrag e;
    e.art = MenuArt::Popup;
    e.textNr = textNr;
    e.titel = titel;
    e.gruppe = gruppe;
    e.kinder = kinder;
    return e;
}

// clang-format off
constexpr SMenuEintrag kVoll_3[] = {
    Punkt(30147),
    Punkt(30148),
    Punkt(30149),
    Punkt(30150),
};
constexpr SMenuEintrag kVoll_5[] = {
    Punkt(30041),
    Punkt(30042),
    Punkt(30043),
    Punkt(30044),
    Punkt(30045),
    Punkt(30047),
    Punkt(30049),
    Punkt(30046),
    Punkt(30087),
    Punkt(30128),
    Punkt(30181),
    Punkt(30048),
    Punkt(30098),
    Punkt(30142),
    Punkt(30226),
    Punkt(30228),
    Punkt(30114),
    Punkt(30115),
    Punkt(30132),
};
constexpr SMenuEintrag kVoll_6[] = {
    Punkt(30050),
    Punkt(30052),
    Punkt(30053),
    Punkt(30054),
    Punkt(30055),
    Punkt(30051),
    Punkt(30088),
    Punkt(30129),
    Punkt(30230),
    Punkt(30223),
    Punkt(30099),
    Punkt(30141),
    Punkt(30225),
    Punkt(30193),
    Punkt(30116),
};
constexpr SMenuEintrag kVoll_7[] = {
    Punkt(30123),
    Punkt(30124),
    Punkt(30126),
    Punkt(30182),
    Punkt(30122),
    Punkt(30110),
    Punkt(30250),
};
constexpr SMenuEintrag kVoll_4[] = {
    Punkt(30040),
    Punkt(30077),
    Trenner(),
    Popup(16145, "&Export DIF-Datei", 11, kVoll_5),
    Popup(16146, "&Import DIF-Datei", 12, kVoll_6),
    Trenner(),
    Punkt(30096),
    Punkt(30156),
    Punkt(30117),
    Punkt(30247),
    Punkt(30090),
    Punkt(30093),
    Punkt(30165),
    Trenner(),
    Popup(13004, "&AT Österreich UPIS-RAP", 13, kVoll_7),
    Punkt(30067),
    Punkt(30138),
    Punkt(30134),
    Punkt(30068),
    Punkt(30143),
    Punkt(30161),
    Punkt(30232),
    Punkt(30082),
    Punkt(30159),
    Punkt(30097),
    Punkt(30221),
    Punkt(30222),
    Punkt(30239),
    Punkt(30241),
    Punkt(30286),
    Punkt(30130),
    Punkt(30157),
    Punkt(30194),
    Punkt(30158),
    Punkt(30243),
    Punkt(30139),
    Punkt(30164),
    Punkt(30245),
    Punkt(30237),
    Punkt(30267),
    Punkt(30294),
    Punkt(30071),
    Punkt(30121),
    Punkt(30102),
    Punkt(30233),
    Punkt(30070),
    Punkt(30101),
    Punkt(30069),
    Punkt(30066),
    Punkt(30178),
    Punkt(30248),
    Punkt(30283),
};
constexpr SMenuEintrag kVoll_2[] = {
    Punkt(57600),
    Punkt(57601),
    Punkt(30038),
    Punkt(30036),
    Punkt(30037),
    Trenner(),
    Punkt(30145),
    Popup(8027, "&Hilfsfunktionen", 6, kVoll_3),
    Trenner(),
    Popup(16140, "&Import / Export", 5, kVoll_4),
    Trenner(),
    Punkt(57607),
    Punkt(57609),
    Punkt(57606),
    Trenner(),
    Punkt(30258),
    Trenner(),
    LetzteDateien(),
    Trenner(),
    Punkt(57665),
};
constexpr SMenuEintrag kVoll_8[] = {
    Punkt(57643),
    Punkt(57644),
    Trenner(),
    Punkt(57635),
    Punkt(57634),
    Punkt(57637),
    Punkt(30174),
    Trenner(),
    Punkt(30000),
    Punkt(30001),
    Punkt(30003),
    Punkt(30002),
};
constexpr SMenuEintrag kVoll_9[] = {
    Punkt(30007),
    Punkt(30008),
    Punkt(30009),
    Punkt(30018),
    Punkt(30064),
    Punkt(30032),
    Punkt(30033),
    Punkt(30035),
    Punkt(30080),
    Punkt(30256),
    Punkt(30024),
    Trenner(),
    Punkt(30188),
    Punkt(30162),
    Punkt(30205),
    Punkt(30065),
    Trenner(),
    Punkt(30010),
    Dynamisch(91, 99),
};
constexpr SMenuEintrag kVoll_10[] = {
    Punkt(30011),
    Punkt(30012),
    Punkt(30013),
    Dynamisch(81, 89),
    Trenner(),
    Punkt(30022),
    Punkt(30026),
    Punkt(30290),
    Punkt(30219),
    Punkt(30253),
    Punkt(30034),
    Punkt(30031),
    Trenner(),
    Punkt(30189),
    Punkt(30185),
    Punkt(30192),
    Punkt(30280),
};
constexpr SMenuEintrag kVoll_11[] = {
    Punkt(30023),
    Punkt(30021),
    Punkt(30287),
    Punkt(30030),
    Punkt(30025),
    Punkt(30183),
    Punkt(30184),
    Trenner(),
    Punkt(30027),
    Punkt(30028),
    Punkt(30056),
    Trenner(),
    Punkt(30118),
};
constexpr SMenuEintrag kVoll_12[] = {
    Punkt(30014),
    Punkt(30015),
    Punkt(30017),
    Punkt(30173),
    Punkt(30063),
    Trenner(),
    Punkt(30016),
    Dynamisch(61, 80),
};
constexpr SMenuEintrag kVoll_13[] = {
    Punkt(30152),
    Punkt(30151),
};
constexpr SMenuEintrag kVoll_14[] = {
    Punkt(30020),
    Punkt(30019),
    Punkt(30075),
    Punkt(30091),
    Punkt(30151),
    Trenner(),
    Punkt(59472),
    Punkt(59392),
    Punkt(59393),
};
constexpr SMenuEintrag kVoll_16[] = {
    Punkt(30095),
    Punkt(30085),
    Trenner(),
    Punkt(30076),
    Punkt(32051),
    Punkt(30078),
    Punkt(30146),
    Punkt(30079),
    Punkt(30160),
    Punkt(30153),
    Punkt(30168),
};
constexpr SMenuEintrag kVoll_17[] = {
    Punkt(30072),
    Punkt(30266),
    Punkt(30111),
    Punkt(30176),
};
constexpr SMenuEintrag kVoll_18[] = {
    Punkt(30092),
    Punkt(30093),
    Punkt(30094),
    Punkt(30140),
    Punkt(30206),
};
constexpr SMenuEintrag kVoll_19[] = {
    Punkt(30103),
    Punkt(30186),
    Punkt(30166),
    Punkt(30108),
    Punkt(30104),
    Punkt(30135),
    Punkt(30120),
    Punkt(30144),
    Trenner(),
    Punkt(30169),
    Punkt(30203),
};
constexpr SMenuEintrag kVoll_20[] = {
    Punkt(30057),
    Punkt(30058),
    Punkt(30107),
};
constexpr SMenuEintrag kVoll_21[] = {
    Punkt(30301),
    Punkt(30260),
    Trenner(),
    Punkt(30309),
    Punkt(30310),
    Punkt(30311),
};
constexpr SMenuEintrag kVoll_15[] = {
    Punkt(30060),
    Popup(16312, "&Vertretungsplanung", 19, kVoll_16),
    Popup(16300, "&Periodenstundenplan", 20, kVoll_17),
    Popup(16260, "&Studentenstundenplan", 21, kVoll_18),
    Popup(11512, "&Kursplanung", 22, kVoll_19),
    Popup(16190, "&Abteilungsstundenplan", 23, kVoll_20),
    Trenner(),
    Punkt(30131),
    Popup(0, "&Datenbank", 2, kVoll_21),
};
constexpr SMenuEintrag kVoll_22[] = {
    Punkt(30112),
    Trenner(),
    Punkt(57650),
    Punkt(57651),
    Punkt(57652),
    Punkt(57649),
    Punkt(30084),
};
// The help popup is the same in both menus.
constexpr SMenuEintrag kHilfe[] = {
    Punkt(57667),
    Punkt(30204),
    Punkt(30236),
    Trenner(),
    Punkt(57664),
};
constexpr SMenuEintrag kVoll_1[] = {
    Popup(0, "&Datei", 2, kVoll_2),
    Popup(0, "&Bearbeiten", 7, kVoll_8),
    Popup(0, "&Stammdaten", 9, kVoll_9),
    Popup(0, "&Unterricht", 14, kVoll_10),
    Popup(0, "&Planung", 15, kVoll_11),
    Popup(0, "S&tundenplan", 10, kVoll_12),
    Popup(0, "Be&richte", 16, kVoll_13),
    Popup(0, "&Einstellungen", 17, kVoll_14),
    Popup(0, "&Module", 18, kVoll_15),
    Popup(0, "&Fenster", 24, kVoll_22),
    Popup(0, "&?", 25, kHilfe),
};
constexpr SMenuEintrag kLight_4[] = {
    Punkt(30041),
    Punkt(30042),
    Punkt(30043),
    Punkt(30044),
    Punkt(30045),
    Punkt(30046),
};
constexpr SMenuEintrag kLight_5[] = {
    Punkt(30050),
    Punkt(30051),
    Punkt(30052),
    Punkt(30053),
    Punkt(30054),
};
constexpr SMenuEintrag kLight_3[] = {
    Punkt(30077),
    Popup(16145, "&Export DIF-Datei", 11, kLight_4),
    Popup(16146, "&Import DIF-Datei", 12, kLight_5),
    Trenner(),
    Punkt(30081, "A-Österreich UPIS-RAP"),
    Punkt(30110),
    Punkt(30139),
    Punkt(30067),
    Punkt(30082),
    Punkt(30068),
    Punkt(30097),
    Punkt(30071),
    Punkt(30102),
    Punkt(30070),
    Punkt(30101),
    Punkt(30069),
    Punkt(30066),
    Punkt(30090),
};
constexpr SMenuEintrag kLight_2[] = {
    Punkt(57600),
    Punkt(57601),
    Punkt(30038),
    Punkt(30036),
    Punkt(30037),
    Trenner(),
    Popup(16140, "&Import / Export", 5, kLight_3),
    Trenner(),
    Punkt(57607),
    Punkt(57609),
    Punkt(57606),
    Trenner(),
    LetzteDateien(),
    Trenner(),
    Punkt(57665),
};
constexpr SMenuEintrag kLight_6[] = {
    Punkt(57643),
    Punkt(57644),
    Trenner(),
    Punkt(57635),
    Punkt(57634),
    Punkt(57637),
    Trenner(),
    Punkt(30000),
    Punkt(30001),
    Punkt(30003),
    Punkt(30002),
};
constexpr SMenuEintrag kLight_7[] = {
    Punkt(30188),
    Punkt(30007),
    Punkt(30008),
    Punkt(30009),
    Punkt(30018),
};
constexpr SMenuEintrag kLight_8[] = {
    Punkt(30011),
    Punkt(30012),
};
constexpr SMenuEintrag kLight_9[] = {
    Punkt(30023),
    Punkt(30021),
    Punkt(30025),
    Punkt(30028),
    Punkt(30056),
};
constexpr SMenuEintrag kLight_10[] = {
    Punkt(30014),
    Punkt(30015),
    Punkt(30017),
};
constexpr SMenuEintrag kLight_11[] = {
    Punkt(30020),
    Punkt(30019),
    Punkt(30091),
    Punkt(30151),
    Trenner(),
    Punkt(59392),
    Punkt(59393),
    Punkt(30155),
};
constexpr SMenuEintrag kLight_12[] = {
    Punkt(30095),
    Punkt(30085),
    Trenner(),
    Punkt(30075),
    Punkt(30078),
    Punkt(30160),
    Punkt(30080),
    Punkt(30072),
};
constexpr SMenuEintrag kLight_13[] = {
    Punkt(57650),
    Punkt(57651),
    Punkt(57652),
    Punkt(57649),
    Punkt(30084),
};
constexpr SMenuEintrag kLight_1[] = {
    Popup(0, "&Datei", 2, kLight_2),
    Popup(0, "&Bearbeiten", 7, kLight_6),
    Popup(0, "&Stammdaten", 9, kLight_7),
    Popup(0, "&Unterricht", 14, kLight_8),
    Popup(0, "&Planung", 15, kLight_9),
    Popup(0, "S&tundenplan", 10, kLight_10),
    Popup(0, "&Einstellungen", 17, kLight_11),
    Popup(16312, "&Vertretungsplanung", 19, kLight_12),
    Popup(0, "&Fenster", 24, kLight_13),
    Popup(0, "&?", 25, kHilfe),
};
// clang-format on

}  // namespace

std::span<const SMenuEintrag> Hauptmenue(int menueId) {
    if (menueId == menue::kVoll) return kVoll_1;
    if (menueId == menue::kLight) return kLight_1;
    return {};
}
