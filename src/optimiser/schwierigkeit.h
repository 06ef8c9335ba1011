#pragma once
// The difficulty values of the placing passes: before each pass every
// class, teacher and room gets two values between 0 and 255 from the
// scarcity of its free periods against what it still has to place and from
// the open lessons that load it; rooms then balance their values along
// their chains of alternative rooms.

class CElListe;
class CRaum;
class CStpEl;
class CUntListe;

// The scarcity weight of a base and a slack count (the model's Knappheit).
[[nodiscard]] int SchwierigkeitsWert(int basis, int spiel);

// Balances a room with the end of its alternative-room chain (mode bits:
// 1 slack, 2 difficulty, 4 copy). Returns what the room's chain balancing
// returns.
int AusweichAusgleich(CRaum& raum, int modus);

// The per-element step: a room that passes its load on, or an element with
// nothing left to place, keeps its values.
void CalcSchwierigkeit(CStpEl& element);
// The per-element step over a list, each value capped at 255.
void CalcSchwierigkeitListe(CElListe& liste);
// Every lesson with open periods adds its load share to its classes,
// teachers and rooms.
void AddUntSchwierigkeit(CUntListe& unterrichte);
// One sweep of room balancing over the room list (mode 1, 2, 4 or 8).
void AusweichAbgleich(int modus);
// The whole pre-computation of a placing pass.
void SchwierigkeitenBerechnen();
