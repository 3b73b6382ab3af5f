#include "app/qt/AudioSinkOut.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

#include "app/qt/WaveFormat.h"

CAudioSinkOut::CAudioSinkOut(QObject* parent) : QObject(parent) {}

CAudioSinkOut::~CAudioSinkOut() {
    Stop();
}

void CAudioSinkOut::Stop() {
    if (m_sink) {
        m_sink->stop();
        m_sink.reset();
    }
    if (m_buffer.isOpen()) {
        m_buffer.close();
    }
}

void CAudioSinkOut::Play(ResourceBytes wave) {
    // A new sound cuts off the one still playing, even when the new one cannot play.
    Stop();
    CWaveFormat pcm;
    if (!ParseWave(wave, pcm) || pcm.data.empty()) {
        return;
    }
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        return;
    }
    QAudioFormat format;
    format.setSampleRate(pcm.sampleRate);
    format.setChannelCount(pcm.channels);
    format.setSampleFormat(pcm.bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    if (!device.isFormatSupported(format)) {
        return;
    }
    // The bytes are embedded in the program and stay valid for the whole run.
    m_buffer.setData(QByteArray::fromRawData(reinterpret_cast<const char*>(pcm.data.data()),
                                             static_cast<qsizetype>(pcm.data.size())));
    if (!m_buffer.open(QIODevice::ReadOnly)) {
        return;
    }
    m_sink = std::make_unique<QAudioSink>(device, format);
    connect(m_sink.get(), &QAudioSink::stateChanged, this, [this](QAudio::State state) {
        // At the end of the data the sink goes idle; let the device go.
        if (state == QAudio::IdleState && m_sink) {
            m_sink->stop();
        }
    });
    m_sink->start(&m_buffer);
}
