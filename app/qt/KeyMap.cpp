/*
 * Translates between the program's keys and Qt's with one table searched in both directions, and
 * builds Qt key sequences from accelerators. A command id leads to its accelerator, then through
 * ToKeySequence and ToQtKey to the keys, so a key missing from the table has no usable sequence
 * either.
 */
#include "app/qt/KeyMap.h"

namespace {

struct KeyPair {
    CKey key;
    Qt::Key qt;
};

// Each program key stands here once. Enter is paired with the main Return key; FromQtKey handles
// the keypad's separately, before the search.
constexpr KeyPair kKeys[] = {
    {CKey::N, Qt::Key_N},
    {CKey::C, Qt::Key_C},
    {CKey::F1, Qt::Key_F1},
    {CKey::Z, Qt::Key_Z},
    {CKey::Backspace, Qt::Key_Backspace},
    {CKey::Left, Qt::Key_Left},
    {CKey::Right, Qt::Key_Right},
    {CKey::Up, Qt::Key_Up},
    {CKey::Down, Qt::Key_Down},
    {CKey::Space, Qt::Key_Space},
    {CKey::Enter, Qt::Key_Return},
    {CKey::Escape, Qt::Key_Escape},
    {CKey::Q, Qt::Key_Q},
    {CKey::H, Qt::Key_H},
    {CKey::S, Qt::Key_S},
    {CKey::Home, Qt::Key_Home},
    {CKey::End, Qt::Key_End},
};

}  // namespace

Qt::Key ToQtKey(CKey key) {
    for (const KeyPair& pair : kKeys) {
        if (pair.key == key) {
            return pair.qt;
        }
    }
    return Qt::Key_unknown;
}

bool IsModifierKey(int key) {
    switch (key) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Meta:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
        case Qt::Key_Hyper_L:
        case Qt::Key_Hyper_R:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock:
            return true;
        default:
            return false;
    }
}

std::optional<CKey> FromQtKey(int key) {
    if (key == Qt::Key_Enter) {
        return CKey::Enter;  // the keypad's
    }
    for (const KeyPair& pair : kKeys) {
        if (pair.qt == key) {
            return pair.key;
        }
    }
    return std::nullopt;
}

QKeySequence ToKeySequence(const CAccelerator& accel) {
    const Qt::Key key = ToQtKey(accel.key);
    // Ctrl is the one modifier carried over: N with ctrl set becomes Ctrl+N, without it plain N.
    return QKeySequence(accel.ctrl ? QKeyCombination(Qt::ControlModifier, key)
                                   : QKeyCombination(key));
}

QKeySequence AcceleratorKeys(int id) {
    // When several accelerators give the same command, the first in the list wins.
    for (const CAccelerator& accel : Accelerators()) {
        if (accel.id == id) {
            return ToKeySequence(accel);
        }
    }
    return {};
}
