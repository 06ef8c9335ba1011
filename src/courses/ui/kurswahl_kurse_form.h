#pragma once
// CSkwKursForm: the course pane of the student course-choice window. It
// lists the courses of the window's course list that none of the current
// student's lines names, green where a course would fit the current line;
// a double-click, the left arrow or a drag onto the choice grid enters
// courses into the line, the right arrow or a drop of alternatives from the
// choice grid takes them out. It owns the pane's three options and keeps
// them in the view settings.

#include <cstdint>
#include <vector>

#include <QWidget>

struct CKursDetailAnfrage;
class CKla;
class CKurs;
class CStudent;
class CUnt;
class CVSFlexGridEx;
class CWal;
class QCheckBox;
class QLabel;
class QMimeData;
class QToolButton;

// What the pane asks of the window that holds it (its state object, which
// the choice grid shares); the student course-choice window's frame
// implements it.
class ISkwKursFenster {
public:
    virtual ~ISkwKursFenster() = default;
    [[nodiscard]] virtual CStudent* GetStudent() const = 0;  // the current student
    [[nodiscard]] virtual CWal* GetWahl() const = 0;         // the current line
    [[nodiscard]] virtual CKla* GetKlasse() const = 0;       // the selected class
    [[nodiscard]] virtual const std::vector<CKurs*>& GetKurse() const = 0;
    // The largest number of alternatives of a line, for the choice grid.
    virtual void SetAlternativSpalten(int anzahl) = 0;
    // The courses become alternatives of the line (none: a new line).
    virtual void AddKurseToWahl(const std::vector<CKurs*>& kurse, CWal* zeile) = 0;
    // The selected alternatives of the choice grid leave their lines.
    virtual void RemoveEintraege() = 0;
    // The current course goes into every equal line of all students.
    virtual void ExtendAllWahlen() = 0;
    // The current course's lesson leaves the course choice.
    virtual void SetKurseNichtWaehlbar() = 0;
    // The pane's options: with parallel courses, next line after entering.
    virtual void SetOptionen(bool parallel, bool naechsteZeile) = 0;
    // The course sort flags (256 or 1024): at the start and on a change,
    // after which the window fills its course list with them and orders
    // the choice grid's lines anew.
    virtual void SetKursSortierung(int flags, bool geaendert) = 0;
    virtual void ShowKurs(const CKursDetailAnfrage& anfrage) = 0;  // the detail form
    virtual void MarkKursStunden(CUnt* unt) = 0;                   // the time grid's marks
    virtual void FlushHints() = 0;                                 // pending view hints
    // A pane of the window became active.
    virtual void OnViewActivated() = 0;
    // A command of the choice grid the pane passes on: the element commands
    // (first, last, next, previous student), befehl::kDrucken print, befehl::kSeitenansicht preview.
    virtual void WahlGridBefehl(int id) = 0;
};

class CSkwKursForm final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kForm = 4106;
    static constexpr int kKlasseLabel = 16490;
    static constexpr int kJahrgangLabel = 16491;
    static constexpr int kGridId = 16496;
    static constexpr int kPfeilLinks = 16499;
    static constexpr int kPfeilRechts = 16500;
    static constexpr int kPfeilAlle = 16498;
    static constexpr int kParallel = 16502;
    static constexpr int kNaechsteZeile = 16503;
    static constexpr int kFachSortierung = 16642;
    // The drags of the window: courses from this pane, alternatives from
    // the choice grid.
    static constexpr int kZiehKurse = 99;
    static constexpr int kZiehAlternativen = 97;

    // Reads the options from the view settings, then builds and fills.
    explicit CSkwKursForm(ISkwKursFenster& fenster, QWidget* parent = nullptr);
    // Writes the options to the view settings.
    ~CSkwKursForm() override;
    CSkwKursForm(const CSkwKursForm&) = delete;
    CSkwKursForm& operator=(const CSkwKursForm&) = delete;

    // Labels, the window's alternative-column count, the rows and colours.
    void Refresh();
    // Only the rows' colours (the current line changed).
    void Recolour();

    // The courses of the selected rows in selection order.
    [[nodiscard]] std::vector<CKurs*> AusgewaehlteKurse() const;
    // The course of a data row; null for the heading row or outside.
    [[nodiscard]] CKurs* KursInZeile(int zeile) const;

    // Gestures and commands.
    void OnDoppelklick();                  // the row under the pointer
    void OnPfeilLinks();                   // 16499
    void OnPfeilRechts();                  // 16500
    void OnPfeilAlle();                    // 16498
    void OnNichtWaehlbar();                // 34002
    void OnZeilenwechsel(int alteZeile, int neueZeile);
    // The pane became active: the window is told, then the current row's
    // course is shown as by a row change.
    void OnAktiviert();
    // Passes the choice grid's commands on; false for any other id.
    bool OnBefehl(int id);
    // A drop on the pane: alternatives of the choice grid leave their lines.
    void OnAblage(const QMimeData* daten);

    // Drag data of the window: the kind, the source and the courses.
    [[nodiscard]] static QMimeData* ZiehDaten(int art, const void* quelle, const std::vector<CKurs*>& kurse);
    // The kind of drag data of the window (0 for others), its source and
    // its courses.
    static int ZiehArt(const QMimeData* daten, const void** quelle = nullptr, std::vector<CKurs*>* kurse = nullptr);

    // The options.
    [[nodiscard]] bool MitParallelkursen() const { return m_bParallel; }
    [[nodiscard]] bool NaechsteZeile() const { return m_bNaechsteZeile; }
    [[nodiscard]] int GetSortFlags() const { return m_nSortFlags; }

    [[nodiscard]] CVSFlexGridEx& Grid() const { return *m_pGrid; }
    [[nodiscard]] QLabel& KlasseLabel() const { return *m_pKlasse; }
    [[nodiscard]] QLabel& JahrgangLabel() const { return *m_pJahrgang; }
    [[nodiscard]] QToolButton& Knopf(int id) const;
    [[nodiscard]] QCheckBox& Option(int id) const;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void InitGrid();
    void Fill();
    // The grid edit check for the current student.
    [[nodiscard]] bool DarfBearbeiten() const;
    void StartZiehen();

    ISkwKursFenster& m_rFenster;
    CVSFlexGridEx* m_pGrid = nullptr;
    QLabel* m_pKlasse = nullptr;
    QLabel* m_pJahrgang = nullptr;
    QToolButton* m_pLinks = nullptr;
    QToolButton* m_pRechts = nullptr;
    QToolButton* m_pAlle = nullptr;
    QCheckBox* m_pParallel = nullptr;
    QCheckBox* m_pNaechste = nullptr;
    QCheckBox* m_pSortierung = nullptr;
    std::vector<CKurs*> m_apListe;  // the listed courses
    bool m_bParallel = false;
    bool m_bNaechsteZeile = false;
    int m_nSortFlags = 256;
    int m_nSortSpalte = 0;  // remembered heading sort; order 0: none
    int m_nSortOrdnung = 0;
    bool m_bZiehen = false;  // a drag may start from the pressed selected row
};
