// Removing the runs with a redraw after each: the player sees one run vanish at a time.

#include "model/Puzzle.h"
#include "render/Surface.h"

int CPuzzle::RemoveLines(CDC& dc, std::vector<int>* lengths) {
    int result = 0;
    while (const int length = RemoveFirstRun()) {
        if (lengths != nullptr) {
            lengths->push_back(length);
        }
        // The scheme is the one the last full frame was drawn with.
        Draw(dc, m_skin);
        result = 1;
    }
    return result;
}
