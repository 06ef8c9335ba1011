#pragma once
// CSchuljKalender: the school-year calendar view. One grid row per month of
// the school year with 42 weekday-aligned day columns; the planner marks a
// lesson group's period and its interruptions by dragging over days (mouse,
// or Shift with the arrow keys), and takes the result over into the group.
// The range rules live in calendar/kalenderbereiche.h, the effect of a drag
// in calendar/kalendermarkierung.h: the view paints what they hold. The
// holidays pane, the element absence and the focus calendars build on this
// view through its mode fields and virtual operations.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/elementbefehle.h"
#include "base/standardbefehle.h"
#include "calendar/kalenderbereiche.h"
#include "calendar/kalendermarkierung.h"
#include "calendar/kalenderraster.h"
#include "base/schrift.h"
#include "base/seitenlayout.h"
#include "document/hdocansicht.h"
#include "report/ui/reportview.h"

class CElement;
class CFerien;
class CGridDruckDlg;
class CGru;
class CHDoc;
class CMaske;
class CSchuljKalenderPropSheet;
class CTextLabel;
class CFarbButton;
class CVSFlexGridEx;
class CUnt;
class QCheckBox;
class QLabel;
class QPushButton;

// The print settings of the calendar views, kept in the views file's
// section "schoolyearcalendar".
struct CSjKalDruckWerte {
    int m_nSpaltenbreite = 0;  // "SPALTENBREITE": printed day column width, 0 automatic
    int m_nAnzSpalten = 0;     // "ANZ-SPALTEN": columns per page
    int m_nSchraeg = 0;        // "SCHRAEGDRUCK": caption layout of the print dialog
    int m_bFixWh = 0;          // "ANZSPALTENWH": first columns on every page
    int m_bAufSeite = 0;       // "RESTRICTTOPAGE": restricted to the page width
};

// The colours of the view (0x00BBGGRR): the first five and the week types
// come from the colour table "FarbenDesSjKalenders".
struct CSchuljKalFarben {
    std::uint32_t m_nLeer = 0xFFFFFF;
    std::uint32_t m_nMarkiert = 0x4BFF4B;
    std::uint32_t m_nAndereWoche = 0xBEBEBE;
    std::uint32_t m_nFerien = 0x0080FF;
    std::uint32_t m_nFeiertag = 0x001CFF;
    std::array<std::uint32_t, 16> m_aWoche{0xFFE0E0, 0xFFC0C0, 0xFFA0A0, 0xFF4040, 0xFF1010, 0xA000A0,
                                           0x800080, 0x400040, 0x00FFFF, 0x00EFEF, 0x00DFDF, 0x4CFF4B,
                                           0x4BDF4B, 0x4BBF4B, 0x4B9F4B, 0x4B7F4B};
    // Colours 0-19 of the colour table.
    void AusTabelle(const std::array<std::uint32_t, 20>& tabelle);
};

class CSchuljKalender : public CReportView, public IHDocAnsicht {
    Q_OBJECT
public:
    // Controls and commands.
    static constexpr int kIdGitter = 18132;
    static constexpr int kIdUebernahme = 18130;
    static constexpr int kIdOk = 1;
    static constexpr int kIdAbbrechen = 2;
    static constexpr int kIdHilfe = 18157;
    static constexpr int kIdWochenAnzeige = 18155;
    static constexpr int kIdFarben = 18227;
    static constexpr int kIdInvertieren = 18455;
    static constexpr int kIdKopieren = befehl::kKopieren;
    static constexpr int kIdEinfuegen = befehl::kEinfuegen;
    static constexpr int kIdErstesElement = befehl::kErstesElement;
    static constexpr int kIdVorigesElement = befehl::kVorherigesElement;
    static constexpr int kIdFokusKnopf = 18498;  // 16 buttons
    static constexpr int kIdUnterrichtsfrei = 18141;
    static constexpr int kIdFeiertagBox = 18140;
    static constexpr int kIdDatum = 18137;
    static constexpr int kIdKalenderwoche = 18081;
    static constexpr int kIdLegende = 18148;
    static constexpr int kIdLegFerien = 18149;
    static constexpr int kIdLegAndereWoche = 18150;
    static constexpr int kIdLegFeiertag = 18151;
    static constexpr int kIdLegWochenende = 18152;
    static constexpr int kIdLegGruppe = 18153;
    static constexpr int kIdLegLeer = 18154;
    static constexpr int kIdWochenLabel = 18082;  // 16 labels
    static constexpr int kHilfeKontext = 149149;
    static constexpr std::uint32_t kFarbeOhneTag = 0xDCDCDC;

    explicit CSchuljKalender(QWidget* parent = nullptr);
    ~CSchuljKalender() override;

    // The document whose hints reach the view and which a take-over marks
    // modified (may be null).
    void SetDokument(CHDoc* doc);
    // Texts, grid, the group and the mask that opened the window (both may
    // be null), the value sheet, the fill and the layout.
    virtual void OnInitialUpdate(CGru* gru, CMaske* oeffner);

    // ---- Virtual operations -------------------------------------------------
    virtual void Abbrechen();
    virtual void OkUebernahme();
    virtual void MarkierungAnwenden(int zeile, int spalte);
    virtual void ZusatzMarken() {}
    virtual void BereicheLaden(CElement* element);
    virtual void LegendeAufbauen();
    virtual void WerteBlattZeigen(CUnt* unt, CGru* gru, int gruppe);
    virtual void KnopfBilderSetzen();
    virtual void KalenderAufbauen();
    virtual void NeuLaden();

    // ---- Commands -------------------------------------------------------------
    void Uebernahme();
    void WochenAnzeigeUmschalten();
    void FarbenEinstellen();
    void Invertieren();
    void Kopieren();
    void Einfuegen();
    void FokusKnopf(int index);
    bool BefehlAusfuehren(int id) override;

    void OnUpdate(IHDocAnsicht* sender, std::uint32_t hint, void* objekt) override;

    // ---- Printing ---------------------------------------------------------------
    // befehl::kDrucken: the print dialog, and on OK the print of the chosen list.
    void FilePrint() override;
    // befehl::kSeitenansicht: the print dialog, and on OK the preview.
    void FilePrintPreview() override;
    // The grid print dialog for the calendar; on OK the settings are taken
    // over and the chosen list becomes the view's report. False on Cancel
    // or an unknown list.
    bool DruckDialog();
    // Runs the dialog (tests replace it); true for OK.
    std::function<bool(CGridDruckDlg&)> m_fnDruckDialogLauf;
    // The last grid column from column 32 on that holds a day, plus one;
    // 31 when none does.
    [[nodiscard]] int LetzteSpalte() const;
    // The number stored by the print dialog.
    [[nodiscard]] int GetLetzteSpalte() const { return m_nLetzteSpalte; }
    void GetBereich(CDatum& von, CDatum& bis) const;
    [[nodiscard]] std::string GetDruckTitel() const;
    // The title of the window the view lies in.
    [[nodiscard]] std::string GetFensterTitel() const;
    [[nodiscard]] const CSjKalDruckWerte& DruckWerte() const { return m_Druck; }
    [[nodiscard]] CSeitenLayout& Seite() { return m_Seite; }
    [[nodiscard]] const CSeitenLayout& Seite() const { return m_Seite; }
    [[nodiscard]] const CSchrift& DruckSchrift() const { return m_Schrift; }
    void DruckEinstellungenLesen();
    void DruckEinstellungenSchreiben() const;
    void SpaltenLaden();
    void SpaltenSpeichern() const;

    // ---- Grid events ------------------------------------------------------------
    void VorMausDruck(short taste, short shift, float x, float y, bool& abbrechen);
    void MausDruck(short taste, short shift, float x, float y);
    void MausZug(short taste, short shift, float x, float y);
    void MausLos(short taste, short shift, float x, float y);
    void TasteDruck(short& taste, short shift);
    void TasteLos(short& taste, short shift);
    void InfoZeileAktualisieren();
    void SpalteGeaendert(int zeile, int spalte);

    // ---- Other operations ---------------------------------------------------------
    void SetBereich(const CDatum& von, const CDatum& bis);
    [[nodiscard]] int ZeileVonDatum(const CDatum& datum) const { return m_Raster.ZeileVonDatum(datum); }
    [[nodiscard]] static int SpalteVonDatum(const CDatum& datum) { return CSchuljKalRaster::SpalteVonDatum(datum); }
    [[nodiscard]] CDatum DatumVonZelle(int zeile, int spalte) const { return m_Raster.DatumVonZelle(zeile, spalte); }
    void GruppeLaden(CGru* gru);
    // True when the day's cell has the marked colour; in the calendars that
    // say so, a weekend day follows the last school day before it.
    [[nodiscard]] bool IstMarkiert(const CDatum& datum) const;
    // The state of a day, from which its colour follows.
    [[nodiscard]] CKalTagZustand TagZustand(const CDatum& datum) const;

    [[nodiscard]] CVSFlexGridEx& Grid() const { return *m_pGrid; }
    [[nodiscard]] CSchuljKalenderBereiche& Kalender() { return m_Kal; }
    [[nodiscard]] const CSchuljKalenderBereiche& Kalender() const { return m_Kal; }
    [[nodiscard]] CSchuljKalenderPropSheet* Blatt() const { return m_pBlatt.get(); }
    [[nodiscard]] const CSchuljKalFarben& Farben() const { return m_Farben; }
    [[nodiscard]] CGru* Gruppe() const { return m_pGruppe; }
    // The lesson the calendar shows; null but in the lesson calendar.
    [[nodiscard]] virtual const CUnt* Unterricht() const { return nullptr; }
    // The control of a number (buttons, labels, check boxes); null when none.
    [[nodiscard]] QWidget* Steuerelement(int id) const;
    [[nodiscard]] bool IstWochenAnzeige() const { return m_bWochenAnzeige; }
    [[nodiscard]] const std::vector<const CFerien*>& FerienListe() const { return m_aFerien; }
    [[nodiscard]] const std::vector<const CFerien*>& FeiertagListe() const { return m_aFeiertage; }
    [[nodiscard]] int Spaltenbreite(int spalte) const;

    // Mode fields.
    bool m_bAbbruch = false;
    bool m_bZiehen = false;
    bool m_bTastatur = false;
    bool m_bWochenAnzeige = false;
    bool m_bNurLesen = false;

public:
    // The legend, every column of the grid with its rows, the buttons and the sheet below.
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* ereignis) override;

    // The controls placed by their bottom edge; the sheet follows the grid.
    void Layout();
    void GitterEinrichten();
    // Paints a run of cells in reading order.
    void LaufFaerben(int z1, int s1, int z2, int s2, std::uint32_t farbe);
    // The same, cells without a day light grey; restoring, days outside the
    // edited period white.
    void LaufMitGrenzenFaerben(int z1, int s1, int z2, int s2, std::uint32_t farbe, bool zurueck);
    void MarkierungZeichnen(int altZeile, int altSpalte, int neuZeile, int neuSpalte);
    void FerienFaerben(const std::vector<const CFerien*>& liste, std::uint32_t farbe);
    [[nodiscard]] std::uint32_t MalFarbe(KalMalArt art) const;
    // The day cell under the mouse or, outside the day area, the current cell.
    void MausZelle(int& zeile, int& spalte) const;
    void ZiehenBeginnen(int zeile, int spalte);
    void ZiehenErweitern(int zeile, int spalte);
    void ZiehenBeenden(int zeile, int spalte);
    void FerienKopieren();
    // The current element of the mask that opened the window, while it
    // lives; null otherwise.
    [[nodiscard]] CElement* OeffnerElement() const;
    // True where a weekend day counts as marked with the school day before.
    [[nodiscard]] virtual bool WochenendeFolgtSchultag() const { return false; }
    [[nodiscard]] bool ZelleMarkiert(const CDatum& datum) const;

    CSchuljKalenderBereiche m_Kal;
    CSchuljKalRaster m_Raster;
    CSchuljKalFarben m_Farben;
    CKalZiehen m_Ziehen;
    std::uint32_t m_nMalFarbe = 0x4BFF4B;
    std::uint32_t m_nZurueckFarbe = 0xFFFFFF;
    std::uint32_t m_nZurueckAussenFarbe = 0xFFFFFF;
    bool m_bSechsterTagFrei = false;
    int m_nAnkerZeile = 0;
    int m_nAnkerSpalte = 0;
    int m_nEndZeile = 0;
    int m_nEndSpalte = 0;
    int m_nAnzahlFokus = 0;  // focus periods of the focus calendar

    CGru* m_pGruppe = nullptr;
    CMaske* m_pOeffner = nullptr;
    std::weak_ptr<const int> m_OeffnerLebt;
    CHDoc* m_pDoc = nullptr;
    std::unique_ptr<CSchuljKalenderPropSheet> m_pBlatt;
    // Holidays (list A) and public holidays (list B), copies owned here.
    std::vector<std::unique_ptr<CFerien>> m_aFerienKopien;
    std::vector<const CFerien*> m_aFerien;
    std::vector<const CFerien*> m_aFeiertage;
    // Column widths in twips: year, month, every day column.
    int m_nBreiteJahr = 500;
    int m_nBreiteMonat = 900;
    int m_nBreiteTag = 320;
    CSjKalDruckWerte m_Druck;
    CSeitenLayout m_Seite;
    CSchrift m_Schrift;
    int m_nLetzteSpalte = 31;

private:
    void SteuerelementeAnlegen();
    QPushButton* Knopf(int id, const QString& text);

    CVSFlexGridEx* m_pGrid = nullptr;  // children of the view
    std::map<int, QWidget*> m_Steuerelemente;
    std::array<QLabel*, 16> m_apWochenLabel{};
    std::array<CFarbButton*, 16> m_apFokusKnoepfe{};
};
