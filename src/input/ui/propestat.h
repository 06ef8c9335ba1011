#pragma once
// The E-Stat pages of the element property sheet for Baden-Württemberg:
// the statistics data of a class (CPropEstat), a teacher (CPropEstatLe) and
// a subject (CPropEstatFa), kept in the element's statistics text, and the
// "externer Student" flag of a student (CPropEstatSt). The value lists come
// from the E-Stat exchange.

#include <vector>

#include "input/statistiktext.h"
#include "input/ui/erfseite.h"

class CElement;
class CVSFlexGridEx;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QPushButton;

// Shared by the pages with a statistics text.
class CStatistikSeite : public CErfSeite {
    Q_OBJECT
public:
    using CErfSeite::CErfSeite;

protected:
    // The mask's current element; null without one.
    [[nodiscard]] CElement* Element() const;
    // The header of the school's country and state.
    [[nodiscard]] static std::string Kopf();
    // Stores the text through the edit check; a refusal reads the page
    // again from the element.
    void TextSpeichern(const std::string& text);
    // A combo box of the id with the entries (id as item data).
    QComboBox* NeueCombo(int id, int breite);
    // A labelled edit of the id in the row.
    QLineEdit* NeuesEdit(QGridLayout& raster, int zeile, int id, const char* text);
    static void Waehlen(QComboBox& combo, int id);
    [[nodiscard]] static int GewaehlteId(const QComboBox& combo);
    virtual void Lesen() = 0;

    const CElement* m_pGelesen = nullptr;
};

class CPropEstat final : public CStatistikSeite {
    Q_OBJECT
public:
    explicit CPropEstat(CMaske* maske, QWidget* parent = nullptr);
    void Laden() override;
    [[nodiscard]] const CEStatKlasse& Werte() const { return m_Werte; }

private:
    void Lesen() override;
    void Zeigen();
    void AbhaengigeListen();
    void Speichern();
    void Uebernehmen();

    CEStatKlasse m_Werte;
    QComboBox* m_pKlassenart = nullptr;
    QComboBox* m_pProfil = nullptr;
    QComboBox* m_pBildungsgang = nullptr;
    QComboBox* m_pBeruf = nullptr;
    std::vector<QCheckBox*> m_aFlags;
    QLineEdit* m_pPlanBez = nullptr;
    QLineEdit* m_pOrt = nullptr;
    QLineEdit* m_pParallel = nullptr;
    CVSFlexGridEx* m_pMerkmale = nullptr;
};

class CPropEstatLe final : public CStatistikSeite {
    Q_OBJECT
public:
    explicit CPropEstatLe(CMaske* maske, QWidget* parent = nullptr);
    void Laden() override;

private:
    void Lesen() override;
    void Uebernehmen();
    // The address (18450), reductions (18456), functions (18463) and events
    // (18466) of the page's teacher in their dialogs; OK marks the document
    // modified and shows the page again.
    void OnKnopf(int id);

    CEStatLehrer m_Werte;
    std::vector<QComboBox*> m_aCombos;
    QCheckBox* m_pErstes = nullptr;
    QLineEdit* m_pHistorie = nullptr;
    QLineEdit* m_pKinder = nullptr;
    QLineEdit* m_pGeburtsort = nullptr;
};

class CPropEstatFa final : public CStatistikSeite {
    Q_OBJECT
public:
    explicit CPropEstatFa(CMaske* maske, QWidget* parent = nullptr);
    void Laden() override;

private:
    void Lesen() override;

    int m_nLehrfach = 0;
    QComboBox* m_pLehrfach = nullptr;
};

class CPropEstatSt final : public CErfSeite {
    Q_OBJECT
public:
    explicit CPropEstatSt(CMaske* maske, QWidget* parent = nullptr);
    void Laden() override;
    [[nodiscard]] QCheckBox* Extern() const { return m_pExtern; }

private:
    void OnExtern();
    // "&Laden": the external students' file of the E-Stat folder.
    void OnStudentenLaden();

    QCheckBox* m_pExtern = nullptr;
    QPushButton* m_pStudentenLaden = nullptr;
    QPushButton* m_pStudentenSpeichern = nullptr;
};
