#pragma once

#include "res/Resources.h"

// Where the front end sends a WAVE image to be heard. Play starts at once without
// blocking, replaces a sound still playing, and fails silently.
class CSoundOut {
public:
    virtual ~CSoundOut() = default;
    virtual void Play(ResourceBytes wave) = 0;
};
