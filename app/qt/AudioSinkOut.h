#pragma once

#include <QBuffer>
#include <QObject>
#include <memory>

#include "app/qt/SoundOut.h"

class QAudioSink;

// Plays WAVE images through Qt Multimedia's default audio output. The output is
// looked up at the first sound, so a machine without sound costs nothing at start-up.
class CAudioSinkOut : public QObject, public CSoundOut {
    Q_OBJECT
public:
    explicit CAudioSinkOut(QObject* parent = nullptr);
    ~CAudioSinkOut() override;

    void Play(ResourceBytes wave) override;
    // A sound has been handed to the audio device and not yet stopped.
    bool IsPlaying() const { return m_sink != nullptr; }

private:
    void Stop();

    std::unique_ptr<QAudioSink> m_sink;
    QBuffer m_buffer;
};
