#pragma once
// CKlausurMatrixView: the matrix pane of the exam matrix. Its filters
// (grade, class, statistics code), the date, first period and duration of
// the planned exam and a grid with one column per planned course: "Fach",
// "Lehrer", "Klasse(n)", "Klausur", "Rest", "Gesamt", "Kollisionen", beside
// the label, sum (hidden) and distinct columns. The courses live in the
// descriptor; the view adds (34110, bands 16714) and removes them (34111,
// Space, Delete), takes the exam over (16800) and builds the exam the
// period view and the conflicts window show. The first period shows label
// numbers; the exam takes period indexes.

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include <QWidget>

#include "exams/ui/klausurmatrix_panes.h"
#include "exams/klausurmatrix_kern.h"

class CBericht;
class CDatumEdit;
class CElementFilterCombo;
class CFensterKlausurMatrix;
class CKla;
class CKlausur;
class CKurs;
class CVSFlexGridEx;
class QLineEdit;
class QPushButton;
class QSpinBox;
struct CKursFilter;

class CKlausurMatrixView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kKursDazu = 34110;
    static constexpr int kKursWeg = 34111;
    static constexpr int kBaender = 16714;
    static constexpr int kUebernehmen = 16800;
    static constexpr int kStundenNeu = 16801;
    static constexpr int kDruckListe = 102;
    static constexpr int kHilfe = 0x2104E;
    // The grid's rows and its three fixed columns (logical positions).
    enum Zeile { kFach, kLehrer, kKlassen, kKlausur, kRest, kGesamt, kKollisionen, kZeilen };
    enum Fest { kLabel, kSumme, kVerschieden, kFeste };
    static constexpr int kGridOben = 100;
    static constexpr int kMaxDauer = 24;

    explicit CKlausurMatrixView(CFensterKlausurMatrix& fenster, QWidget* parent = nullptr);
    // Stores the fixed columns' order and widths.
    ~CKlausurMatrixView() override;

    // Filters from the course planning, date, periods, grid, then the matrix.
    void OnInitialUpdate();
    // Rebuilds the matrix and the period view.
    void Aktualisieren();
    // The exam the matrix stands for (not listed; the caller owns it).
    [[nodiscard]] std::unique_ptr<CKlausur> BaueKlausur() const;
    // The period view only (date, duration, 16801).
    void StundenNeu();

    bool BefehlAusfuehren(int id);
    [[nodiscard]] bool BefehlFrei(int id) const;

    void KurseHinzufuegen();
    void BaenderHinzufuegen();
    void KurseEntfernen();
    void KlausurUebernehmen();
    void Drucken(bool vorschau);

    void OnGradeSelected();
    void OnClassSelected();
    // A period-view row: the date becomes that weekday of the week shown and
    // the first period that period.
    void SlotGewaehlt(int wochentag, int stunde);
    // The first period as index (1 = first period of the day).
    [[nodiscard]] int ErsteStunde() const;
    [[nodiscard]] int Dauer() const;
    [[nodiscard]] int Tag() const;
    [[nodiscard]] CKlausurMatrixFilter Filter() const;

    // The grid column of a logical fixed column; the course of a column.
    [[nodiscard]] int FestSpalte(int fest) const { return m_aFestPos[static_cast<std::size_t>(fest)]; }
    [[nodiscard]] CKurs* KursInSpalte(int spalte) const;
    [[nodiscard]] int KursIndexInSpalte(int spalte) const;
    // The grid's column rules: a move across the fixed columns' border is
    // turned back, a move among them followed; the first course column's
    // width goes to every course column.
    void VorSpaltenZug(int spalte, int& position) const;
    void NachSpaltenZug(int spalte, int position);
    void NachGroesse(int spalte);
    // Space and Delete remove the course of the column, Home goes to the
    // first course column.
    void Taste(short& taste);

    void SetStundenView(CKlausurMatrixStundenView* view) { m_pStunden = view; }
    void SetDetailView(CKlausurMatrixDetailView* view) { m_pDetails = view; }
    void SetDialogAusfuehrung(KlausurMatrixDialogFn fn) { m_fnDialog = std::move(fn); }
    // Where the list goes (a preview or the printer); tests look at it.
    using BerichtAusgabeFn = std::function<void(std::unique_ptr<CBericht> bericht, bool vorschau)>;
    void SetBerichtAusgabe(BerichtAusgabeFn fn) { m_fnBerichtAusgabe = std::move(fn); }

    [[nodiscard]] CVSFlexGridEx& Grid() const { return *m_pGrid; }
    [[nodiscard]] CElementFilterCombo& JahrgangCombo() const { return *m_pJahrgang; }
    [[nodiscard]] CElementFilterCombo& KlassenCombo() const { return *m_pKlasse; }
    [[nodiscard]] QLineEdit& StatistikFeld() const { return *m_pStatistik; }
    [[nodiscard]] CDatumEdit& Datum() const { return *m_pDatum; }
    [[nodiscard]] QSpinBox& ErsteFeld() const { return *m_pErste; }
    [[nodiscard]] QSpinBox& DauerFeld() const { return *m_pDauer; }
    [[nodiscard]] const CKlausurMatrixErgebnis& Ergebnis() const { return m_Ergebnis; }
    [[nodiscard]] int GetJahrgang() const { return m_nJahrgang; }
    [[nodiscard]] CKla* GetKlasse() const { return m_pKlasseWahl; }

private:
    [[nodiscard]] CKursFilter KursFilter() const;
    // The descriptor's courses found again in the course list.
    void KurseAbgleichen();
    void DetailsZeigen(int spalte);
    // The ticked entries of a list, or nothing on Cancel.
    [[nodiscard]] bool Waehlen(const QString& titel, const std::vector<std::string>& namen, std::vector<bool>& gewaehlt);
    void FesteSpaltenLaden();
    void FesteSpaltenSpeichern() const;

    CFensterKlausurMatrix& m_Fenster;
    CKlausurMatrixErgebnis m_Ergebnis;
    int m_nJahrgang = 0;
    CKla* m_pKlasseWahl = nullptr;  // not owned
    bool m_bAktualisiert = false;   // the grid is being filled
    std::array<int, kFeste> m_aFestPos{0, 1, 2};     // grid column of each fixed column
    std::array<int, kFeste> m_aFestBreite{500, 500, 500};
    int m_nKursBreite = 0;  // the course columns' width once the user set one
    CKlausurMatrixStundenView* m_pStunden = nullptr;  // panes beside it
    CKlausurMatrixDetailView* m_pDetails = nullptr;
    KlausurMatrixDialogFn m_fnDialog;
    BerichtAusgabeFn m_fnBerichtAusgabe;

    CElementFilterCombo* m_pJahrgang = nullptr;
    CElementFilterCombo* m_pKlasse = nullptr;
    QLineEdit* m_pStatistik = nullptr;
    CDatumEdit* m_pDatum = nullptr;
    QSpinBox* m_pErste = nullptr;
    QSpinBox* m_pDauer = nullptr;
    CVSFlexGridEx* m_pGrid = nullptr;
};
