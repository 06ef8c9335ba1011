#pragma once
// The rule classes of the regions that have rules, one per country or
// German state. CreateLandRegeln creates them; the rest of the program goes
// through CLandRegeln.

#include <string_view>

#include "model/landregeln.h"

class CElement;
class CLe;

// Austria: staff numbers by school type, entry and leave dates.
class CLandRegelnAT final : public CLandRegeln {
public:
    int CheckFeld(int feldId, std::string_view text, CRegelObjekt objekt) override;
};

// Baden-Württemberg: the 8-character office number.
class CLandRegelnBAWU final : public CLandRegeln {
public:
    int CheckFeld(int feldId, std::string_view text, CRegelObjekt objekt) override;

protected:
    [[nodiscard]] bool IsSchulNrUngueltig(std::string_view text) const override;
};

// The lesson code lists Bavaria and Rhineland-Palatinate share: the lesson
// types (a short list when the profile's "DedUD"/"Atlantis" is 1), kinds
// and reasons, and the checks of their three input fields.
class CLandRegelnUntCodes : public CLandRegeln {
public:
    int CheckFeld(int feldId, std::string_view text, CRegelObjekt objekt) override;
    // Reads the partner-system setting anew: 3 with the setting 1, else 13.
    int GetUntArtAnz() override;
    const CUntCodeZeile* GetUntArt(int zeile) override;
    int FindUntArt(std::string_view text) override;
    int GetUntGrundAnz() override;
    const CUntGrundZeile* GetUntGrund(int zeile) override;
    int FindUntGrund(std::string_view text, int kategorie) override;
    int GetUntTypAnz() override;
    const CUntCodeZeile* GetUntTyp(int zeile) override;
    int FindUntTyp(std::string_view text) override;

private:
    int m_nPartnerSystem = 0;  // the setting as last read
};

// Bavaria: the code lists and the second line text of a lesson.
class CLandRegelnBAY final : public CLandRegelnUntCodes {
public:
    int CheckFeld(int feldId, std::string_view text, CRegelObjekt objekt) override;
};

// Rhineland-Palatinate: the code lists.
class CLandRegelnRHPF final : public CLandRegelnUntCodes {};

// Brandenburg: key lists kept as descriptions, school numbers.
class CLandRegelnBRAN final : public CLandRegeln {
public:
    int CheckFeld(int feldId, std::string_view text, CRegelObjekt objekt) override;
    [[nodiscard]] bool IsOSZ() const override;

protected:
    [[nodiscard]] bool IsSchulNrUngueltig(std::string_view text) const override;
};

// Mecklenburg-Western Pomerania: lesson types and two catalogues.
class CLandRegelnMEVO final : public CLandRegeln {
public:
    int CheckFeld(int feldId, std::string_view text, CRegelObjekt objekt) override;
    int GetUntArtAnz() override;
    const CUntCodeZeile* GetUntArt(int zeile) override;
    int FindUntArt(std::string_view text) override;
    int GetKatalogAnz(int katalog) override;
    const CKatalogZeile* GetKatalogEintrag(int katalog, int zeile) override;
    int FindKatalogEintrag(int katalog, std::string_view text) override;
};

// Ireland: teacher numbers, status, post, reference numbers, school numbers
// and the time of non-class contacts.
class CLandRegelnIE final : public CLandRegeln {
public:
    int CheckFeld(int feldId, std::string_view text, CRegelObjekt objekt) override;
    // The reference number in the text against the teachers': 1 not in
    // 1..999, -1 another teacher has it, else 0 (also without a teacher).
    virtual int CheckReferenzNr(std::string_view text, const CLe* le);

protected:
    [[nodiscard]] bool IsSchulNrUngueltig(std::string_view text) const override;
};

// False when another teacher than `objekt` (deleted ones left out) has the
// same non-empty staff number (case-sensitive).
bool IsPersNrEindeutig(std::string_view text, const CElement* objekt);
