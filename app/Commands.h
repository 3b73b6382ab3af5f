#pragma once

class CHost;
class CPebrixView;
struct CCmdUI;

// Routes a menu or accelerator command as the program's framework would: the view
// first, then the application's own commands (About, Exit). False when nothing
// handles it (Ctrl+C, for one).
bool RouteCommand(CPebrixView& view, CHost& host, int id);

// The update handler of a command's menu item, if there is one; false when none.
bool RouteUpdateCommand(const CPebrixView& view, int id, CCmdUI& ui);

// Help > About Pebrix: the About box, modal.
void OnAppAbout(CHost& host);
