#pragma once

#include <string_view>

#include "app/ResourceTables.h"

// The program's keys by the names the page's keyboard events give them (KeyboardEvent.key,
// letters in lower case). The page passes a key to the program as its position here.
struct KeyName {
    CKey key;
    std::string_view name;
};

inline constexpr KeyName kKeyNames[] = {
    {CKey::N, "n"},
    {CKey::C, "c"},
    {CKey::F1, "F1"},
    {CKey::Z, "z"},
    {CKey::Q, "q"},
    {CKey::H, "h"},
    {CKey::S, "s"},
    {CKey::Backspace, "Backspace"},
    {CKey::Left, "ArrowLeft"},
    {CKey::Right, "ArrowRight"},
    {CKey::Up, "ArrowUp"},
    {CKey::Down, "ArrowDown"},
    {CKey::Space, " "},
    {CKey::Enter, "Enter"},
    {CKey::Escape, "Escape"},
    {CKey::Home, "Home"},
    {CKey::End, "End"},
};

// The page's name of a key; empty for one it has none for.
constexpr std::string_view NameOf(CKey key) {
    for (const KeyName& entry : kKeyNames) {
        if (entry.key == key) {
            return entry.name;
        }
    }
    return {};
}
