#pragma once
// CLandRegeln: the rules of the school's country and region. A school has
// at most one rule object (a part of the school; CreateLandRegeln selects it
// from the country and region codes); regions without rules have none, and the free Regional*
// functions below then give the neutral answer. The object checks what the
// user types into certain input fields (CheckFeld), supplies the lesson code
// lists some regions prescribe (lesson types, reasons, kinds) and two
// numbered catalogues, and checks school numbers.

#include <cstdint>
#include <string_view>
#include <variant>

class CElement;
class CUnt;

// One row of a lesson-type or lesson-kind list: the one-character code and
// its text. The row "<kein Eintrag>" has the code blank.
struct CUntCodeZeile {
    char code = ' ';
    std::string_view text;
};

// One row of the lesson-reason list: category (1 or 2), code and text.
struct CUntGrundZeile {
    std::uint8_t kategorie = 0;
    char code = ' ';
    std::string_view text;
};

// One row of a numbered catalogue.
struct CKatalogZeile {
    std::int32_t nr = 0;
    std::string_view text;
};

// The object a field check is about: the edited element or lesson, or none.
using CRegelObjekt = std::variant<std::monostate, CElement*, CUnt*>;

class CLandRegeln {
public:
    CLandRegeln() = default;
    virtual ~CLandRegeln() = default;
    CLandRegeln(const CLandRegeln&) = delete;
    CLandRegeln& operator=(const CLandRegeln&) = delete;

    // 1 when the text of the input field is accepted, 0 when it is rejected
    // (the message has been shown then). Field ids the rules do not know are
    // accepted.
    virtual int CheckFeld(int feldId, std::string_view text, CRegelObjekt objekt) = 0;
    // True for an upper-level vocational school (Brandenburg).
    [[nodiscard]] virtual bool IsOSZ() const { return false; }

    // Lesson types: count, row (0-based, not range-tested), index of the row
    // whose code is the one-character text (-1 when none).
    virtual int GetUntArtAnz() { return 0; }
    virtual const CUntCodeZeile* GetUntArt(int /*zeile*/) { return nullptr; }
    virtual int FindUntArt(std::string_view /*text*/) { return -1; }
    // Lesson reasons; the category takes part in no comparison.
    virtual int GetUntGrundAnz() { return 0; }
    virtual const CUntGrundZeile* GetUntGrund(int /*zeile*/) { return nullptr; }
    virtual int FindUntGrund(std::string_view /*text*/, int /*kategorie*/) { return -1; }
    // Lesson kinds.
    virtual int GetUntTypAnz() { return 0; }
    virtual const CUntCodeZeile* GetUntTyp(int /*zeile*/) { return nullptr; }
    virtual int FindUntTyp(std::string_view /*text*/) { return -1; }
    // Numbered catalogues (1 school forms, 2 grade levels); the text is
    // compared with the row's number in decimal.
    virtual int GetKatalogAnz(int /*katalog*/) { return 0; }
    virtual const CKatalogZeile* GetKatalogEintrag(int /*katalog*/, int /*zeile*/) { return nullptr; }
    virtual int FindKatalogEintrag(int /*katalog*/, std::string_view /*text*/) { return -1; }

protected:
    // True when the school number is invalid under the region's rule; only
    // the rules' own CheckFeld asks.
    [[nodiscard]] virtual bool IsSchulNrUngueltig(std::string_view /*text*/) const { return false; }
};

// Replaces the current rule object by the one of the country and region
// (exact comparison): "IE"; "DE" with "BRAN", "BAY", "MEVO", "RHPF" or
// "BAWU"; "AT". Anything else leaves no object.
void CreateLandRegeln(std::string_view land, std::string_view region);
// The current rule object; null when no rules apply.
CLandRegeln* GetLandRegeln();

// The operations of the current rule object, with the neutral answer when
// there is none (accepted, false, 0, null, -1).
int CheckRegionalRule(int feldId, std::string_view text, CRegelObjekt objekt = {});
// The field check of a dialog's data exchange: 1 while the dialog loads or
// without rules; otherwise the field check without an object, whose 0 fails
// the exchange.
int CheckRegionalField(bool speichern, int feldId, std::string_view text);
bool RegionalIsOSZ();
int RegionalGetUntArtAnz();
const CUntCodeZeile* RegionalGetUntArt(int zeile);
int RegionalFindUntArt(std::string_view text);
int RegionalGetUntGrundAnz();
const CUntGrundZeile* RegionalGetUntGrund(int zeile);
int RegionalFindUntGrund(std::string_view text, int kategorie);
int RegionalGetUntTypAnz();
const CUntCodeZeile* RegionalGetUntTyp(int zeile);
int RegionalFindUntTyp(std::string_view text);
int RegionalGetKatalogAnz(int katalog);
const CKatalogZeile* RegionalGetKatalogEintrag(int katalog, int zeile);
int RegionalFindKatalogEintrag(int katalog, std::string_view text);
