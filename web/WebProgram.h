#pragma once

class CPebrixView;
class CWebHost;

// The program the page runs, for the files of web/ beside its entry points (WebMain.cpp):
// its host and view, null until pebrix_start.
CWebHost* ProgramHost();
CPebrixView* ProgramView();

// Pins the calendar time that seeds the games to `seconds` (the tests' fixed clock).
void PinClock(long long seconds);
