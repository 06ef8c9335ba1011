#pragma once
// The client of a time-request mask window: the form above the grid, the
// window's own toolbar, and the frame content that hands the pens, colours,
// copy into periods, navigation and the clipboard to the panes.

class CChildFrame;
class CMask0;
class CMaske;

bool ZeitwunschClientBauen(CChildFrame& rahmen, CMask0& maske, CMaske& laufzeit);
